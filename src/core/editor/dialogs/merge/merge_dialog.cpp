/*
 * Gathers files in an ordered list, takes the user's options and merges the folios of those files
 * into a document. LFusion holds the chosen files, and the list widget is redrawn from it after an
 * entry is added, moved or removed, so a row number is also an index into LFusion. The preview
 * button and the final apply both go through merge(), the first on a clone and the second on the
 * document being edited. merge() opens a journal report and leaves its closing to the caller. One
 * document at a time is kept in previewed_ for the side panel.
 */
#include "core/editor/dialogs/merge/merge_dialog.h"

#include "core/editor/dialogs/preview/result_preview_dialog.h"
#include "core/editor/host/document_kind.h"
#include "core/editor/panels/folio_preview_panel.h"
#include "core/foundation/error.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/program/program_profile.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/folios/folio_management.h"
#include "core/widgets/dialog/file_chooser.h"
#include "core/widgets/journal/choice_report.h"

#include <QFileInfo>
#include <QListWidget>
#include <QStyle>

namespace quimbel {

namespace {

// Room for the names of the files, beside a preview that still shows a folio's objects.
constexpr int listWidth = 280;
constexpr int previewWidth = 340;

// The plural starts at two, as in French: 0 and 1 give "0 folio" and "1 folio", 2 gives "2
// folios".
QString countText(int count, const QString& noun)
{
    return QString::number(count) + ' ' + noun + (count >= 2 ? "s" : "");
}

QString missingFileText(const QString& path)
{
    return path + ": \r" + tr("Ce fichier est introuvable");
}

// Like the three functions after it, has the signature that moveEntry() expects: it takes the
// current row and the number of entries, and returns the row where the entry must end up.
int firstPlace(int, int)
{
    return 0;
}

int placeBefore(int row, int)
{
    // Row 0 stays at 0, which moveEntry() takes as nothing to move.
    return std::max(row - 1, 0);
}

int placeAfter(int row, int count)
{
    // With 3 entries, row 2 gives min(3, 2) = 2, so the last entry stays where it is.
    return std::min(row + 1, count - 1);
}

int lastPlace(int, int count)
{
    return count - 1;
}

} // namespace

// The base class is initialised before kind_, so the caption is read from the parameter before its
// contents are moved away.
TDlg180::TDlg180(EditorHost& host, MergeKind kind)
    : Dialog(host, "Dlg180", kind.words.caption), kind_(std::move(kind))
{
    setHelpTopic(programProfile().help.merge);
    const Form columns = form().row();
    TJppPageControl* pages = columns.pageTree("JPP");
    addFilesPage(pages->page(kind_.words.document));
    addOptionsPage(pages->page(tr("Options")));
    // A short screen scrolls the pages down, never sideways.
    ensurePolished();
    // The size hint is read after polishing, because the style can change the fonts and margins it
    // depends on. The scroll bar's extent is added so that a vertical bar does not take its width
    // from the controls.
    pages->setMinimumWidth(pages->sizeHint().width() +
                           style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    addPreview(columns.column());
    addButton(
        "BtnApercu", tr("Aperçu"), [this] { previewResult(); }, "document-preview")
        ->setToolTip(modificationPreviewTitle(document()));
    rememberState();
    // LFusion is still empty here; the call writes "[ 0 ]" in the count label.
    fillList();
}

void TDlg180::addFilesPage(const Form& page)
{
    const Form group = page.group(kind_.words.filesTitle);
    group.note(kind_.words.filesNote);
    const Form row = group.row();
    list_ = row.list("LBFusion").transient();
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setMinimumWidth(listWidth);
    // Reacts to clicks rather than to changes of the current row, so that fillList() can set the
    // current row without reading the file again.
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { previewFile(list_->row(item)); });
    const Form buttons = row.column();
    buttons.button(
        "BtnAjouter", tr("Ajouter..."), [this] { addFile(); }, "list-add");
    buttons.button(
        "BtnPremier", tr("En premier"), [this] { moveEntry(firstPlace); }, "go-top");
    buttons.button(
        "BtnMonter", tr("Monter d'un rang"), [this] { moveEntry(placeBefore); }, "go-up");
    buttons.button(
        "BtnDescendre", tr("Descendre d'un rang"), [this] { moveEntry(placeAfter); }, "go-down");
    buttons.button(
        "BtnDernier", tr("En dernier"), [this] { moveEntry(lastPlace); }, "go-bottom");
    buttons.button(
        "BtnSupprimer", tr("Supprimer"), [this] { removeEntry(); }, "list-remove");
    buttons.stretch();
    count_ = group.label().named("LabNb");
}

void TDlg180::addOptionsPage(const Form& page)
{
    const Form adding = page.group(tr("Lors de l'ajout"));
    adding.heading(kind_.words.keepHeading);
    names_ = adding.check("CBNom", tr("Le nom des folios"));
    numbers_ = adding.check("CBNum", tr("Le numéro des folios"), true);
    pictures_ = adding.check("CBIm", kind_.words.copyPictures);
    adding.indented()
        .note("( " + QFileInfo(document().FileName).absolutePath() + " )")
        .named("LabDir");
    checkNumbers_ = adding.check(
        "CBCon1", tr("Contrôler et avertir si des doublons de numéros existent"), true);

    const Form backgrounds = page.group(kind_.words.backgroundsTitle);
    backgrounds_ = backgrounds.check("CBSymS", kind_.words.backgroundsBox);
    // plates_ stays null for a kind without a plate, and options() tests for that.
    if (kind_.hasPlate)
        plates_ = page.group(tr("Support")).check("CBSupport", tr("Inclure le support"));

    // The third button is not kept in a member: options() takes its choice when neither of the
    // other two is checked.
    const Form symbols = page.group(kind_.words.symbolNames);
    keepSymbolNames_ = symbols.radio("RBs1", tr("Aucune modification")).set(true);
    prefixSymbolNames_ = symbols.radio("RBs2", tr("Renommer ( ajouter le préfixe Ex- )"));
    symbols.radio("RBs3", tr("Renommer ( si besoin / unicité garantie )"));
    if (!kind_.words.renameNote.isEmpty())
        symbols.indented().note(kind_.words.renameNote);

    showJournal_ =
        page.check("CBJournal", tr("Afficher le Journal")).tip(tr("Afficher le journal à la fin"));
}

void TDlg180::addPreview(const Form& side)
{
    setUnreported(side);
    const Form group = side.group(kind_.words.document);
    previewCaption_ = group.label().named("LabSch");
    preview_ = group.add(new FolioPreview(host(), {.navigation = true}));
    // The panel can change folio by itself, so the caption follows its signal. previewed_ is null
    // until a file is shown and again after a failed preview, when there is no folio to name.
    connect(preview_, &FolioPreview::folioChanged, this, [this](int folio) {
        if (previewed_)
            previewCaption_->setText(kind_.words.document + ": " +
                                     TexteFolioPublic(*previewed_, folio));
    });
    preview_->setToolTip(tr("Cliquer pour changer de folio "));
    preview_->setMaximumWidth(previewWidth);
    preview_->showMessage(tr("[ Fichier non sélectionné ]"));
}

// Reads the chosen file once, and uses the result both for the counts shown in the list and for
// the preview. A cancelled choice changes nothing.
void TDlg180::addFile()
{
    const DocumentKind::FileType type = host().documentKind().document;
    const auto path = chooseFileToOpen(
        this, {.filter = type.filter(), .folder = type.folder, .defaultSuffix = type.suffix});
    if (!path)
        return;
    if (!QFileInfo::exists(*path)) {
        AfficherMessage(missingFileText(*path) + "\r\r" + kind_.words.cannotAdd);
        return;
    }
    // The file is read before LFusion grows, so a file that fails to load is reported and leaves
    // no entry behind.
    try {
        std::unique_ptr<FolioDocument> added = document().readModel(*path);
        // The counts must be taken before the document is moved into showPreviewed() below.
        LFusion.push_back({*path, added->folioCount(), int(added->ListS.size())});
        fillList(int(LFusion.size()) - 1);
        showPreviewed(std::move(added));
    } catch (const Error& error) {
        AfficherMessage(error.message(), MessageKind::Error);
    }
}

// Moves the current entry to the row that the given function computes, then selects it there, so
// that the same button can be pressed repeatedly.
void TDlg180::moveEntry(int (*place)(int row, int count))
{
    const int row = list_->currentRow();
    // A list can have a current row while nothing is selected, so both are checked.
    if (list_->selectedItems().isEmpty() || row < 0) {
        AfficherMessage(tr("Il faut sélectionner un élément dans la liste."));
        return;
    }
    const int target = place(row, int(LFusion.size()));
    if (target == row)
        return;
    // The target is the final index, counted after the removal. Moving row 1 of A B C D down gives
    // target 2: erasing leaves A C D, and inserting at 2 gives A C B D. For the last place the
    // target equals the shortened size, which is a valid position to insert at.
    TEnrFusion moved = LFusion[row];
    LFusion.erase(LFusion.begin() + row);
    LFusion.insert(LFusion.begin() + target, std::move(moved));
    fillList(target);
}

void TDlg180::removeEntry()
{
    const int row = list_->currentRow();
    if (row < 0 || row >= int(LFusion.size()))
        return;
    LFusion.erase(LFusion.begin() + row);
    // No row is passed, so fillList() leaves the choice of a new current row to the user.
    fillList();
}

// Redraws the whole list in the order of LFusion, with lines such as "a.ext: 3 folios, 1 symbole".
// A negative row means that none is to be made current.
void TDlg180::fillList(int selected)
{
    list_->clear();
    for (const TEnrFusion& entry : LFusion) {
        list_->addItem(QFileInfo(entry.Fichier).fileName() + ": " +
                       countText(entry.NbFolio, tr("folio")) + ", " +
                       countText(entry.NbSymbole, tr("symbole")));
    }
    if (selected >= 0)
        list_->setCurrentRow(selected);
    count_->setText(QString("[ %1 ]").arg(LFusion.size()));
}

// Reads the file again from disk, as it may have changed or gone since it was added. A missing
// file and one that fails to load both fall through to the same message below.
void TDlg180::previewFile(int row)
{
    if (row < 0 || row >= int(LFusion.size()))
        return;
    const QString& path = LFusion[row].Fichier;
    try {
        if (QFileInfo::exists(path))
            return showPreviewed(document().readModel(path));
    } catch (const Error&) {
    }
    // With previewed_ null, the folioChanged handler no longer writes a caption.
    previewed_.reset();
    previewCaption_->clear();
    preview_->showMessage(tr("Ce fichier est introuvable"));
}

// Takes ownership, because the document is needed after this call: the folioChanged handler reads
// it whenever the panel changes folio. The first folio is shown at the start.
void TDlg180::showPreviewed(std::unique_ptr<FolioDocument> document)
{
    previewed_ = std::move(document);
    preview_->showFolio(*previewed_, 0);
    previewCaption_->setText(kind_.words.document + ": " + TexteFolioPublic(*previewed_, 0));
}

// Turns the state of the controls into the options of the merge. Uniqueness is the starting value
// for the names and is replaced only if one of the two stored buttons is checked.
TOptionFusion TDlg180::options() const
{
    auto naming = TNomSymboleFusion::Unicite;
    if (keepSymbolNames_->isChecked())
        naming = TNomSymboleFusion::Aucun;
    else if (prefixSymbolNames_->isChecked())
        naming = TNomSymboleFusion::PrefixeEx;
    return {.GarderNom = names_->isChecked(),
            .GarderNumero = numbers_->isChecked(),
            .CopierImages = pictures_->isChecked(),
            .SymbolesSupport = backgrounds_->isChecked(),
            .CopierSupport = plates_ && plates_->isChecked(),
            .ControlerNumeros = checkNumbers_->isChecked(),
            .NomSymbole = naming};
}

// The paths keep the order of the list, which is the order handed to the merge.
QStringList TDlg180::files() const
{
    QStringList paths;
    for (const TEnrFusion& entry : LFusion)
        paths << entry.Fichier;
    return paths;
}

// Begins the journal report and writes the choices into it. The report remains open for what the
// merge adds.
void TDlg180::reportChoices(const FolioDocument& target)
{
    beginJournalReport(target.FileName, windowTitle());
    DebutListeChoix();
    JournalChoixDialogue(form());
    FinListeChoix(true);
}

/// Gives the pictures that the merge asks to copy.
QStringList TDlg180::merge(FolioDocument& target)
{
    // Written before merging, so that the choices are in the journal even if the merge throws.
    reportChoices(target);
    // The files are read anew for each merge; the counts stored in the list play no part in it.
    const DocumentReader read = [this](const QString& path) { return document().readModel(path); };
    const QStringList pictures = FusionnerSchemas(target, files(), options(), read, kind_);
    return pictures;
}

// Runs the real merge on a clone, so the open document is unchanged whatever the outcome. The list
// is validated here because this button does not go through the acceptance of the dialog.
void TDlg180::previewResult()
{
    if (!validate())
        return;
    const std::unique_ptr<FolioDocument> copy = document().clone();
    try {
        merge(*copy); // The preview copies no picture.
    } catch (const Error& error) {
        // merge() has already begun a report, so it is ended here before the message is shown.
        journal().Terminer(false);
        AfficherMessage(error.message(), MessageKind::Error);
        return;
    }
    endJournalReport();
    TParamApercuSchema173 texts =
        modificationPreview(*copy, tr("Nombre total de folios: %1").arg(copy->folioCount()));
    texts.PanApTitre = texts.Caption;
    TDlg173(this, host(), *copy, copy->activeFolio(), texts).exec();
}

bool TDlg180::validate()
{
    if (LFusion.empty())
        return refuse(kind_.words.noneChosen, list_);
    return true;
}

// Merges into the document of the edit, then copies the pictures, updates the folio numbers and
// closes the journal.
void TDlg180::apply(DocumentEdit& edit)
{
    FolioDocument& target = edit.document();
    const QStringList pictures = merge(target);
    // The pictures go to the folder of the target document, the one that the options page shows
    // under the picture box.
    if (!pictures.isEmpty())
        copyMergedPictures(pictures, QFileInfo(target.FileName).absolutePath(), kind_.words);
    ActualiserNumeroFolio(target);
    JournalBilan();
    journal().TerminerFin(showJournal_->isChecked());
    AfficherJournalSiPoints();
    // Set last, so that an error thrown earlier leaves it false and done() does not touch the
    // host's folio.
    merged_ = true;
}

// The base class finishes first; then, only after a merge, the host is sent to the document's
// active folio.
void TDlg180::done(int result)
{
    Dialog::done(result);
    if (merged_)
        host().ChangerFolio(document().activeFolio());
}

} // namespace quimbel
