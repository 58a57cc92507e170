/*
 * Builds a two-page dialog on the outside files that a document names: one page prints chosen
 * reports to the journal, the other lists the files for operations on them. The constructor
 * creates the controls first, then reads the stored folio set, folder and archive path, and last
 * fills the list. Kind boxes and the folio set together decide which records become rows, and a
 * change to either goes through refreshFilter and fillList. The list widget and rows_ run in
 * parallel, so an index in one is valid in the other.
 */
#include "core/editor/dialogs/links/link_manager_dialog.h"

#include "core/editor/dialogs/folio/select_folios_dialog.h"
#include "core/editor/host/editor_host.h"
#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/links/outside_file_report.h"
#include "core/model/object/folio_set_operations.h"
#include "core/widgets/journal/choice_report.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QStyle>

namespace quimbel {

namespace {

constexpr auto folderKey = "path";
constexpr auto archiveKey = "zip";
constexpr int rowsWidth = 460; ///< Enough for a path of a few folders.

// The prefix is for display only: rows_ keeps the kind and the bare path, so no operation has to
// take the text apart again. A kind without a case of its own gets an empty prefix.
QString rowPrefix(TTypeObjet kind)
{
    switch (kind) {
    case TTypeObjet::toFichierSTN:
        return tr("[ Fichier STN ] ");
    case TTypeObjet::toImageAP:
        return tr("[ Image AP ] ");
    case TTypeObjet::toDxfDwgAP:
        return tr("[ Dxf/Dwg AP] ");
    case TTypeObjet::toImage:
        return tr("[ Image ] ");
    case TTypeObjet::toTexturePNG:
        return tr("[ Texture PNG ] ");
    case TTypeObjet::toFichierLie:
        return tr("[ Fichier lié ] ");
    case TTypeObjet::toAucun:
        break;
    }
    return {};
}

} // namespace

// The order matters: refreshFilter and fillList read the kind boxes, the labels and SetFolioUser,
// so the pages must be built and the stored state read before either runs.
TDlg162::TDlg162(EditorHost& host)
    : FormDialog(host.widget(), "Dlg162", tr("Gestionnaire de liens")), host_(host)
{
    setHelpTopic("Dlg162_GestionnaireDeLiens");
    TJppPageControl* pages = form().pageTree("JPP");
    addInformationPage(pages->page(tr("Information")));
    addOperationPage(pages->page(tr("Opération")));
    // A short screen scrolls the pages down, never sideways.
    ensurePolished();
    // The polish comes first because style and fonts affect the size hint. The scroll bar's width
    // is added on top, so that a vertical bar, once shown, does not take its room from the
    // controls.
    pages->setMinimumWidth(pages->sizeHint().width() +
                           style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    rememberState();

    const DialogState stored = state();
    SetFolioUser = LireSetFolioDialogue(stored.LireTexte(folioSetKey), host.activeFolio());
    // The stored set goes through this check before the label and the list use it.
    host.document().folios().VerifierSetFolio(SetFolioUser);
    DossierCible = stored.LireTexte(folderKey, DossierDocumentsPublicsSuite());
    const QFileInfo document(host.document().FileName);
    // Without a stored path, the archive is placed beside the document and takes its name up to
    // the last dot: /work/plan.v2.abc gives /work/plan.v2.zip.
    FichierZIP = stored.LireTexte(
        archiveKey, document.absoluteDir().filePath(document.completeBaseName() + ".zip"));
    refreshFilter();
    fillList();
}

void TDlg162::addInformationPage(const Form& page)
{
    const FolioDocument& document = host_.document();
    // A function rather than a stored result: the files are collected afresh whenever a report
    // runs, so a report made after a change of links shows the new paths.
    const auto records = [&document] { return CollecterFichiers(document); };
    page.heading(tr("Liste d'information"));
    addInformationGroup(
        page, tr("Liste des images"),
        {{"CBI1", tr("Simple"), [&document] { listPictures(document, false); }},
         {"CBI2", tr("Triée par folio"), [&document] { listPictures(document, true); }}});
    // Returns the action for one box. The order is fixed when the box is built, while the
    // collecting waits until the report is asked for. The action outlives this method, so it holds
    // copies of records and order, and a reference to the host's document.
    const auto pictureFiles = [&document, records](OutsideFileOrder order) {
        return [&document, records, order] { listPictureFiles(document, records(), order); };
    };
    addInformationGroup(
        page, tr("Liste des fichiers images"),
        {{"CBFI1", tr("Simple"), pictureFiles(OutsideFileOrder::collected)},
         {"CBFI2", tr("Triée par folio"), pictureFiles(OutsideFileOrder::byFolio)},
         {"CBFI3", tr("Triée par fichier"), pictureFiles(OutsideFileOrder::byFile)}});
    const auto linkedFiles = [&document, records](OutsideFileOrder order) {
        return [&document, records, order] { listLinkedFiles(document, records(), order); };
    };
    addInformationGroup(
        page, tr("Liste des fichiers liés ( Lien externe symbole )"),
        {{"CBF1", tr("Simple"), linkedFiles(OutsideFileOrder::collected)},
         {"CBF2", tr("Triée par folio"), linkedFiles(OutsideFileOrder::byFolio)},
         {"CBF3", tr("Trié par symbole"), linkedFiles(OutsideFileOrder::bySymbol)},
         {"CBF4", tr("Triée par fichier lié"), linkedFiles(OutsideFileOrder::byFile)}});
    addInformationGroup(
        page, tr("Liste des fichiers Dxf/Dwg d'arrière-plan"),
        {{"CBDxf1", tr("Simple"), [&document] { listBackgroundDrawings(document, false); }},
         {"CBDxf2", tr("Triée par folio"),
          [&document] { listBackgroundDrawings(document, true); }}});
    // The two checks are titled for what they do rather than by their boxes' captions.
    if (document.numberingMethodFile()) {
        addInformationGroup(page, tr("Méthode de numérotation"),
                            {{"CBSTN", tr("Vérifier le fichier STN"),
                              [&document] { checkNumberingFile(document); }}});
        // back() is the box just added, since the group above holds exactly one. Another box in
        // that group, or a group added in between, would send this title to the wrong report.
        lists_.back().box->setProperty("title", tr("Vérification du fichier STN"));
    }
    addInformationGroup(page, tr("Image d'arrière-plan"),
                        {{"CBImAP", tr("Vérifier l'image d'arrière-plan"),
                          [&document] { checkBackgroundPicture(document); }}});
    lists_.back().box->setProperty("title", tr("Vérification de l'image d'arrière-plan"));
    // No document names a texture yet: the choice is there, and off.
    const Form textures = page.group(tr("Liste des textures PNG des symboles"), 2);
    textures.check("CBT1", tr("Simple")).enabled(false).transient();
    textures.check("CBT2", tr("Triée par folio")).enabled(false).transient();
    textures.widget()->setEnabled(false);

    const Form buttons = page.row();
    buttons.button(
        "BtnAfficher", tr("Afficher les listes"), [this] { showLists(); }, "view-list-text");
    // Acts on the boxes in lists_ alone, so the disabled texture boxes, which were never added
    // there, keep their state. The two buttons capture this function by value, as it is local and
    // they are clicked after the method has returned.
    const auto checkAll = [this](bool on) {
        for (const ListBox& each : lists_)
            each.box->setChecked(on);
    };
    buttons.button("BtnRAZ", tr("RAZ"), [=] { checkAll(false); });
    buttons.button("BtnToutes", tr("Toutes"), [=] { checkAll(true); });
    buttons.stretch();
}

// Each box carries its heading and title as properties, which showLists reads back for the
// journal's subtitle. The box and its action are stored as a pair, in the order of creation, and
// that is also the order in which the reports are printed.
void TDlg162::addInformationGroup(
    const Form& page, const QString& heading,
    const std::vector<std::tuple<QString, QString, std::function<void()>>>& boxes)
{
    const Form group = page.group(heading, 4);
    for (const auto& [name, caption, list] : boxes) {
        QCheckBox* box = group.check(name, caption);
        box->setProperty("heading", heading);
        box->setProperty("title", caption);
        lists_.push_back({box, list});
    }
}

void TDlg162::addOperationPage(const Form& page)
{
    const Form row = page.row();
    const Form left = row.column();
    list_ = left.list("CLB").transient();
    list_->setMinimumWidth(rowsWidth);
    // Ticking a row by hand or through the two buttons below emits itemChanged, so the count
    // follows without a call from either.
    connect(list_, &QListWidget::itemChanged, this, [this] { refreshCount(); });
    // The row number of the item is used directly as an index into rows_, which holds because
    // fillList appends to both together.
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { openRow(rows_.at(list_->row(item))); });
    const Form selection = left.row();
    selection.button("BtnTous", tr("Tous"), [this] {
        for (int index = 0; index < list_->count(); ++index)
            list_->item(index)->setCheckState(Qt::Checked);
    });
    selection.button("BtnAucun", tr("Aucun"), [this] {
        for (int index = 0; index < list_->count(); ++index)
            list_->item(index)->setCheckState(Qt::Unchecked);
    });
    count_ = selection.label().named("LabNb");
    selection.stretch();

    const Form right = row.column();
    addKindBoxes(right.group(tr("Filtre")));
    addOperationButtons(right);
}

// Creates one box for each kind that can be filtered. The STN box exists only if the document has
// a numbering method file, so code that looks up a kind must allow for its absence, as isShown
// does.
void TDlg162::addKindBoxes(const Form& group)
{
    const auto addKind = [&](TTypeObjet kind, const QString& name, const QString& caption) {
        QCheckBox* box = group.check(name, caption, true).transient();
        kinds_.push_back({kind, box});
        // clicked is emitted for the user's own clicks and not for setChecked, so setting a box
        // from code does not rebuild the list; such code has to call refreshFilter and fillList
        // itself.
        connect(box, &QCheckBox::clicked, this, [this] {
            refreshFilter();
            fillList();
        });
        return box;
    };
    addKind(TTypeObjet::toImage, "CBSelI", tr("Image [ I ]"));
    addKind(TTypeObjet::toFichierLie, "CBSelF", tr("Fichier lié [ F ]"));
    if (host_.document().numberingMethodFile())
        addKind(TTypeObjet::toFichierSTN, "CBSelS", tr("Fichier STN [ S ]"));
    // Created checked and then disabled: the user cannot clear it, so it does not make the filter
    // count as partial in refreshFilter.
    addKind(TTypeObjet::toTexturePNG, "CBSelP", tr("Texture PNG ( symbole )"))->setEnabled(false);
    addKind(TTypeObjet::toDxfDwgAP, "CBSelDxfAP", tr("Dxf / Dwg d'arrière-plan"));
    addKind(TTypeObjet::toImageAP, "CBSelImAP", tr("Image d'arrière-plan"));

    const Form folios = group.row();
    folios.iconButton("SB200", "view-filter", tr("Filtrer selon le folio"),
                      [this] { chooseFolios(); });
    filter_ = folios.label().named("LabSetF");
    folios.stretch();
    partial_ = group.banner(tr("Filtrage partiel")).named("PanSetF");
}

void TDlg162::addOperationButtons(const Form& column)
{
    const Form files = column.group(tr("Fichiers"), 2);
    files.button(
        "BtnOuvrir", tr("Ouvrir"), [this] { openFiles(); }, "document-open");
    files.button(
        "BtnCopier", tr("Copier"), [this] { copyFiles(); }, "edit-copy");
    files.button(
        "BtnVerifier", tr("Vérifier"), [this] { checkFiles(); }, "checkmark");
    files.button(
        "BtnZipper", tr("Zipper"), [this] { zipFiles(); }, "archive-insert");
    const Form links = column.group(tr("Liens"), 2);
    links.button(
        "BtnSupprimer", tr("Supprimer"), [this] { stripFolders(); }, "edit-delete");
    links.button(
        "BtnModifier", tr("Modifier"), [this] { moveLinks(); }, "document-edit");
    column.stretch();
}

// A kind without a box counts as not shown.
bool TDlg162::isShown(TTypeObjet kind) const
{
    const auto found = std::ranges::find(kinds_, kind, &KindBox::kind);
    return found != kinds_.end() && found->box->isChecked();
}

// Collects the files anew and rebuilds the rows from nothing. Every row comes back unchecked, so
// whoever needs the user's selection must copy it with checkedRows before calling this.
void TDlg162::fillList()
{
    const FolioDocument& document = host_.document();
    const std::vector<TEnrFichier> records = CollecterFichiers(document);
    std::vector<TEnrFichier> work;
    // The order of these two loops is the order of the list: STN file, background image,
    // background drawings, images, linked files. The first two kinds are copied as recorded, the
    // other three are merged by file first.
    for (const TTypeObjet kind : {TTypeObjet::toFichierSTN, TTypeObjet::toImageAP}) {
        if (isShown(kind))
            std::ranges::copy(recordsOf(records, kind), std::back_inserter(work));
    }
    for (const TTypeObjet kind :
         {TTypeObjet::toDxfDwgAP, TTypeObjet::toImage, TTypeObjet::toFichierLie}) {
        if (isShown(kind))
            std::ranges::copy(mergedByFile(records, kind), std::back_inserter(work));
    }

    // setCheckState on an item already in the list would emit itemChanged and recount the rows for
    // each one added. The signals are held back, and one refreshCount at the end does the work.
    const QSignalBlocker quiet(list_);
    list_->clear();
    rows_.clear();
    // With folios 0 and 2 chosen, a record on folio 2 is listed, one on folio 1 is skipped, and
    // one with a negative folio is kept.
    for (const TEnrFichier& record : work) {
        // The files of the whole document lie on no folio, and are always listed.
        if (record.Folio >= 0 && !SetFolioUser.contains(record.Folio))
            continue;
        // The row and its item are added together, after the filter; skipping a record between the
        // two would shift every later index.
        rows_.push_back({record.TypeObjet, record.Fichier});
        auto* item = new QListWidgetItem(rowPrefix(record.TypeObjet) + record.Fichier, list_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    refreshCount();
}

// Updates the label and the banner but not the rows, which is why its callers run fillList as
// well.
void TDlg162::refreshFilter()
{
    const FolioDocument& document = host_.document();
    filter_->setText(tr("Folio: ") + TexteSetFolio(document, SetFolioUser, FolioSetText::Short));
    // The banner shows as soon as one kind is cleared or one folio is left out: in a document of 4
    // folios, a set of 3 is enough, even with all kinds checked.
    const bool everyKind =
        std::ranges::all_of(kinds_, [](const KindBox& kind) { return kind.box->isChecked(); });
    const bool everyFolio = SetFolioUser == TSetFolio::all(document.folioCount());
    partial_->setVisible(!everyKind || !everyFolio);
}

void TDlg162::refreshCount()
{
    // The total is that of the listed rows, not of the files collected: 2 ticks among 7 rows left
    // by the filter read [ 2 / 7 ].
    count_->setText(QString("[ %1 / %2 ]").arg(checkedRows().size()).arg(rows_.size()));
}

// A cancelled choice returns before SetFolioUser is touched, so the list and its ticks stay as
// they were. An accepted one refills the list and loses the ticks.
void TDlg162::chooseFolios()
{
    TDlg115ZV choice(this, host_,
                     {.SetFolio = SetFolioUser,
                      .Mode = TInfoDlg115::m115_Taille,
                      .title = tr("Sélectionner des folios")});
    if (!choice.run())
        return;
    SetFolioUser = choice.SetFolio();
    refreshFilter();
    fillList();
}

// Returns copies in list order, which stay valid after fillList has cleared rows_.
std::vector<TDlg162::Row> TDlg162::checkedRows() const
{
    std::vector<Row> checked;
    for (int index = 0; index < list_->count(); ++index) {
        if (list_->item(index)->checkState() == Qt::Checked)
            checked.push_back(rows_.at(index));
    }
    return checked;
}

// The ticked reports go one after another into a single journal report, opened before the first
// and closed after the last. With no box ticked, the report is still opened and closed, with no
// list in it.
void TDlg162::showLists()
{
    beginJournalReport(host_.document().FileName, windowTitle());
    for (const ListBox& each : lists_) {
        if (!each.box->isChecked())
            continue;
        journal().SousTitre(each.box->property("heading").toString(),
                            each.box->property("title").toString());
        each.list();
    }
    journal().TerminerFin(true);
}

// Writes the three values under the same keys that the constructor reads, after the base class has
// saved its own part. The folder and the archive are those last chosen in an operation.
void TDlg162::saveState(DialogState& state)
{
    FormDialog::saveState(state);
    state.EcrireTexte(folioSetKey, SetFolioEnTexte(SetFolioUser));
    state.EcrireTexte(folderKey, DossierCible);
    state.EcrireTexte(archiveKey, FichierZIP);
}

} // namespace quimbel
