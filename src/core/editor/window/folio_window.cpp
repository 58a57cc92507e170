#include "core/editor/window/folio_window.h"

#include "core/editor/files/document_preview.h"
#include "core/editor/files/document_saver.h"
#include "core/editor/tools/view/idle_tool.h"
#include "core/editor/view/sheet_painter.h"
#include "core/editor/window/rulers.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/lock_file.h"
#include "core/foundation/options/editor_options.h"
#include "core/render/paint_context.h"
#include "core/widgets/dialog/dialog_state.h"

#include <QTimerEvent>

namespace quimbel {

namespace {
constexpr int editingTickSeconds = 10;
constexpr TPoint sheetBorders{800, 800};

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
                         const EditorOptions& options)
    : EditorWindow(std::move(document), options.Bak.NbAnnul), rulers_(new Rulers(*this, grid())),
      shownFolio_(static_cast<FolioDocument&>(ownedDocument()).activeFolio()), newFile_(newFile)
{
    connect(&editHistory(), &EditHistory::documentRestored, this, [this] {
        // The snapshot also held the folio's view of the time, which the user has left since.
        if (activeFolio() == shownFolio_ && this->document().FolioValide(shownFolio_))
            MemoriserVueAct();
        tellExtensions(&Extension::documentRestored);
    });
    connect(&editHistory(), &EditHistory::documentChanged, this, &FolioWindow::followDocument);
    connect(this, &EditorWindow::escaped, this, [this] { tellExtensions(&Extension::escape); });
    connect(this, &EditorWindow::toolChanged, this, [this] { wheel_.forgetCentre(); });
    connect(&view(), &CanvasView::resized, this, [this] {
        if (!settled_)
            AppliquerVueInitiale();
    });
}

void FolioWindow::start()
{
    const auto& wanted = options().Demarre;
    const auto stored = std::ranges::find(snapSteps, document().Dive1.Accro);
    const bool useStored = wanted.AccroDuFichier && stored != snapSteps.end();
    view().setSnap(useStored ? int(stored - snapSteps.begin()) : wanted.Accro);
    const QString lineStyle = DialogState("MDI").LireTexte("courant_trait");
    lineStyle_ = lineStyleOr(lineStyle, {.ColorT = clFuchsia, .Width = 100});
    rulers_->setVisible(options().Regle);
    replaceTool(makeIdleTool());
    showFileName();
}

void FolioWindow::showFileName()
{
    setWindowTitle(fileNameOf(document().FileName) + "[*]");
}

void FolioWindow::markSavedAs(const QString& path)
{
    documentWithoutUndo().FileName = path;
    newFile_ = false;
    showFileName();
    history().setModified(false);
    emit saved();
}

bool FolioWindow::Fermer()
{
    if (!saver().Fermer())
        return false;
    if (newFile_)
        return true;
    if (options().AfficherApercuMDI)
        ApercuFichier_CreerImageApercu(*this);
    if (options().VerifierOuvertureSimultane)
        SupprimerFichierVerrou(document().FileName);
    return true;
}

FolioWindow::~FolioWindow()
{
    // A derived window whose construction failed had no destructor to do it.
    if (!hostUsersDropped_)
        dropHostUsers();
}

void FolioWindow::dropHostUsers()
{
    hostUsersDropped_ = true;
    view().blockSignals(true);
    view().hide();
    dropTool();
    extensions_.clear();
}

void FolioWindow::followDocument()
{
    // An edit may have removed the active folio, or made another one active.
    documentWithoutUndo().setActiveFolio(activeFolio());
    if (std::exchange(shownFolio_, activeFolio()) != activeFolio()) {
        AppliquerVue(shownFolio().Vue.Act);
        emit activeFolioChanged();
    }
    tellExtensions(&Extension::documentChanged);
    Rafraichir();
}

std::unique_ptr<Tool> FolioWindow::makeIdleTool()
{
    return std::make_unique<IdleTool>(*this);
}

void FolioWindow::selectTool(TMode mode)
{
    setTool(makeIdleTool());
    emit toolRequested(mode);
}

void FolioWindow::AfficherMenuAction()
{
    if (options().PopupAction)
        emit actionMenuRequested();
}

void FolioWindow::setCursor(Cursor cursor)
{
    view().viewport()->setCursor(cursorFor(cursor));
}

Extension* FolioWindow::findExtension(std::type_index type) const
{
    for (const auto& [known, extension] : extensions_) {
        if (known == type)
            return extension.get();
    }
    return nullptr;
}

Extension& FolioWindow::addExtension(std::type_index type, std::unique_ptr<Extension> extension)
{
    return *extensions_.emplace_back(type, std::move(extension)).second;
}

void FolioWindow::tellExtensions(void (Extension::*news)())
{
    // By index: an extension may ask for another one.
    for (std::size_t index = 0; index < extensions_.size(); ++index)
        (*extensions_[index].second.*news)();
}

TPoint FolioWindow::extent() const
{
    if (!document().FolioValide(activeFolio()))
        return {};
    return document().folio(activeFolio()).DimPage + sheetBorders;
}

void FolioWindow::paintContents(QPainter& painter)
{
    paintSheet(painter, *this);
}

void FolioWindow::paintOverlay(QPainter& painter)
{
    const PaintContext context(painter, viewport().transform(), paintOptions());
    for (std::size_t index = 0; index < extensions_.size(); ++index)
        extensions_[index].second->paintOverlay(context);
    tool().paintOverlay(context.withInk(Ink::Ghost));
}

void FolioWindow::pointerPressed(const PointerEvent& event)
{
    settled_ = true;
    wheel_.forgetCentre();
    if (event.button != Qt::MiddleButton)
        EditorWindow::pointerPressed(event);
    else if (options().Souris.ClicSourisDeplacer)
        pan_.emplace(*this).press(event);
    else
        wheel_.switchAxis();
}

void FolioWindow::pointerMoved(const PointerEvent& event)
{
    const TPoint point = unit_ == TUnite::uRe ? event.snappedTo(tenthOfMillimetre) : event.snapped;
    if (std::exchange(lastPointer_, point) != point) {
        // The clock runs only after a move, so that an idle window never wakes.
        if (!editingClock_.isActive())
            editingClock_.start(editingTickSeconds * 1000, Qt::VeryCoarseTimer, this);
        documentWithoutUndo().Compteur.SourisMove = true;
        emit pointerAt(point);
    }
    if (pan_)
        pan_->move(event);
    else
        EditorWindow::pointerMoved(event);
}

void FolioWindow::pointerReleased(const PointerEvent& event)
{
    if (event.button != Qt::MiddleButton) {
        EditorWindow::pointerReleased(event);
    } else if (pan_) {
        pan_.reset();
        setCursor(tool().cursor());
    }
}

void FolioWindow::pointerDoubleClicked(const PointerEvent& event)
{
    if (event.button == Qt::LeftButton && options().Souris.DCModifier)
        selectTool(TMode::mModifier);
    pointerPressed(event);
}

void FolioWindow::wheelTurned(const PointerEvent& event, double notches)
{
    settled_ = true;
    wheel_.turn(*this, event, notches);
}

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
