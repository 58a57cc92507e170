/*
 * Adapts the editor window to documents made of folios. It keeps shownFolio_, the folio last
 * displayed, and compares it with the active one after each change, to move the view when they
 * differ. It also hands the saver its callbacks, looks after the preview and the lock file on
 * closing, and counts editing time with a clock that pointer moves start. View, counter and text
 * format are written through documentWithoutUndo(), outside the undo steps.
 */
#include "core/editor/window/folio_window.h"

#include "core/editor/files/document_preview.h"
#include "core/editor/files/document_saver.h"
#include "core/editor/view/sheet_painter.h"
#include "core/editor/window/pointer_position.h"
#include "core/foundation/files/lock_file.h"
#include "core/foundation/options/editor_options.h"
#include "core/model/document/checks/linked_files.h"
#include "core/model/document/folio_text.h"
#include "core/widgets/dialog/dialog_state.h"

#include <QTimerEvent>

namespace quimbel {

namespace {
constexpr int editingTickSeconds = 10;
constexpr TPoint sheetBorders{800, 800};

// Only a FormatError leads to the fallback; other exceptions pass through.
TTraitStyle lineStyleOr(const QString& stored, const TTraitStyle& fallback)
{
    try {
        return fromLine<TTraitStyle>(stored);
    } catch (const FormatError&) {
        return fallback;
    }
}

} // namespace

FolioWindow::FolioWindow(std::unique_ptr<FolioDocument> document, bool newFile,
                         const EditorOptions& options, SnapTable snaps)
    : EditorWindow(std::move(document), newFile, options, std::move(snaps)),
      shownFolio_(static_cast<FolioDocument&>(ownedDocument()).activeFolio())
{
    connect(&editHistory(), &EditHistory::documentRestored, this, [this] {
        // The snapshot also held the folio's view of the time, which the user has left since.
        if (activeFolio() == shownFolio_ && this->document().FolioValide(shownFolio_))
            MemoriserVueAct();
        tellExtensions(&Extension::documentRestored);
    });
    // Qt calls slots in the order of connection, so the tool, connected by the base constructor,
    // hears of a change before the window follows it.
    connect(&editHistory(), &EditHistory::documentChanged, this, &FolioWindow::followDocument);
}

// The file's step is used only if the options want it and the table holds exactly that length;
// otherwise the options' index applies.
int FolioWindow::initialSnap() const
{
    const auto& wanted = options().Demarre;
    const std::optional<int> stored = snapTable().indexOf(document().Dive1.Accro);
    return wanted.AccroDuFichier && stored ? *stored : wanted.Accro;
}

// The line style is read before the base installs the idle tool, so that it is ready from the
// first tool on.
void FolioWindow::start()
{
    const QString lineStyle = DialogState("MDI").LireTexte("courant_trait");
    lineStyle_ = lineStyleOr(lineStyle, {.ColorT = clFuchsia, .Width = 100});
    EditorWindow::start();
}

// The callbacks capture this window, so the saver must not outlive it.
DocumentSaver FolioWindow::folioSaver(DocumentFormat format, bool isModel)
{
    format.keepView = [this] {
        documentWithoutUndo().Dive1 = {.Accro = viewport().Accro(),
                                       .PasGrille = viewport().PasGrille};
    };
    // Switches the format of the text zones and returns the function that puts the former one
    // back. That function holds a reference into the document, which must still exist when it
    // runs.
    format.chooseFormat = [this](bool firstVersions) -> std::function<void()> {
        FormatLigneZoneTexte& zones = documentWithoutUndo().textZoneFormat;
        const FormatLigneZoneTexte former =
            std::exchange(zones, firstVersions ? FormatLigneZoneTexte::WithoutAttribute
                                               : FormatLigneZoneTexte::WithAttribute);
        return [&zones, former] { zones = former; };
    };
    format.pictures = [this] {
        return std::pair(NbImageValide(document()), ListeImage(document()));
    };
    return {*this, std::move(format), isModel};
}

bool FolioWindow::Fermer()
{
    if (!EditorWindow::Fermer())
        return false;
    // Read after the base has agreed to close: a document that markSavedAs() has named meanwhile
    // is no longer new and goes on to the steps below.
    if (isNewFile())
        return true;
    if (options().AfficherApercuMDI)
        ApercuFichier_CreerImageApercu(*this);
    if (options().VerifierOuvertureSimultane)
        SupprimerFichierVerrou(document().FileName);
    return true;
}

void FolioWindow::followDocument()
{
    // An edit may have removed the active folio, or made another one active.
    documentWithoutUndo().setActiveFolio(activeFolio());
    // The exchange records the new folio before the view moves and the signal goes out. Extensions
    // are told after that, whether or not the folio changed.
    if (std::exchange(shownFolio_, activeFolio()) != activeFolio()) {
        AppliquerVue(shownFolio().Vue.Act);
        emit activeFolioChanged();
    }
    tellExtensions(&Extension::documentChanged);
    Rafraichir();
}

QString FolioWindow::visibleFolioText() const
{
    return TexteFolioVisible(document());
}

PointerPosition FolioWindow::describePointer(TPoint point) const
{
    // The qualified name is needed, because the member function hides the free one inside the
    // class.
    return quimbel::describePointer(*this, point, Unite());
}

TPoint FolioWindow::extent() const
{
    // Without a valid folio the extent is empty; otherwise the page gains 800 units, or 8 mm, in
    // each direction.
    if (!document().FolioValide(activeFolio()))
        return {};
    return document().folio(activeFolio()).DimPage + sheetBorders;
}

void FolioWindow::paintContents(QPainter& painter)
{
    paintSheet(painter, *this);
}

void FolioWindow::pointerTravelled()
{
    // The clock runs only after a move, so that an idle window never wakes.
    if (!editingClock_.isActive())
        editingClock_.start(editingTickSeconds * 1000, Qt::VeryCoarseTimer, this);
    // Set again at each new point, and cleared by the next tick.
    documentWithoutUndo().Compteur.SourisMove = true;
}

// Each tick uses up the flag. Ten seconds with a move add 10 to the counter if the view has the
// focus, and nothing otherwise. A tick without a move stops the clock until pointerTravelled()
// starts it again.
void FolioWindow::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != editingClock_.timerId())
        return;
    TTimeCompteur& counter = documentWithoutUndo().Compteur;
    if (!std::exchange(counter.SourisMove, false))
        editingClock_.stop();
    else if (view().hasFocus())
        counter.Compteur = checkedAdd(counter.Compteur, editingTickSeconds);
}

} // namespace quimbel
