/*
 * Collects a replacement request and runs it on a document, either for one typed pair of texts or
 * for the pairs of a workbook's first sheet. The presence of workbook_ decides between the two:
 * while it is set, the typed texts are ignored. checkRequest has to accept a request before run
 * gets it, as run uses the sheet without testing it. The same run serves the preview, on a clone,
 * and apply, on the document of the edit; scope and options read the controls again at each call.
 */
#include "core/editor/dialogs/find_replace/find_replace_dialog.h"

#include "core/editor/dialogs/preview/result_preview_dialog.h"
#include "core/editor/panels/folio_scope.h"
#include "core/editor/workbooks/format_choice.h"
#include "core/editor/workbooks/grid_export.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/text_walk.h"
#include "core/model/schematic/schematic_text_kinds.h"
#include "core/widgets/dialog/file_chooser.h"

#include <QHeaderView>
#include <QTableWidget>

namespace quimbel {

namespace {

constexpr int usedColumns = 2;

/// The rows up to the last that holds a cell with something in it.
int filledRowCount(const Worksheet& sheet)
{
    // Going backwards relies on the rows being sorted by index, and stops at the first one with
    // content. With text in rows 0 and 4 and blank cells in row 7, the result is 5.
    for (auto row = sheet.rows.rbegin(); row != sheet.rows.rend(); ++row) {
        for (const auto& [column, cell] : row->second) {
            if (!cell.isEmpty())
                return row->first + 1;
        }
    }
    return 0;
}

/// The columns up to the last that holds a cell with something in it.
int filledColumnCount(const Worksheet& sheet)
{
    // Here every row has to be read, since the widest may be anywhere. A cell in column 3 makes
    // the count at least 4.
    int count = 0;
    for (const auto& [row, cells] : sheet.rows) {
        for (const auto& [column, cell] : cells) {
            if (!cell.isEmpty())
                count = std::max(count, column + 1);
        }
    }
    return count;
}

Worksheet trimmed(const Worksheet& sheet)
{
    Worksheet result = sheet;
    result.rowCount = filledRowCount(sheet);
    result.columnCount = filledColumnCount(sheet);
    // Rows past the last filled one go, but blank rows between filled ones stay and are still
    // counted. A sheet with no content ends with no rows and both counts at 0, which checkRequest
    // then refuses.
    std::erase_if(result.rows, [&](const auto& row) { return row.first >= result.rowCount; });
    return result;
}

QString shownCell(const Worksheet& sheet, int column, int row)
{
    // A position without a cell is normal in a sparse sheet and shows as an empty text.
    const SheetCell* cell = sheet.cell(column, row);
    return cell ? cell->displayedText() : QString();
}

} // namespace

TDlg153::TDlg153(EditorHost& host) : Dialog(host, "Dlg153", tr("Chercher & Remplacer"))
{
    setHelpTopic("Dlg153_ChercherRemplacer");
    TJppPageControl* pages = form().pageTree("JPP");
    addSearchPage(pages->page(tr("Chercher / Remplacer")));
    addWorkbookPage(pages->page(tr("Avancé")));
    addButton(
        "BtnApercu", tr("Aperçu"), [this] { previewResult(); }, "document-preview")
        ->setToolTip(modificationPreviewTitle(document()));
    rememberState();
    wanted_->setFocus(); // The text to find is what the keyboard wants first.
}

void TDlg153::addSearchPage(const Form& page)
{
    const Form folios = page.group(tr("Rechercher sur"));
    folios.heading(tr("Folio"));
    scope_ = folios.add(
        new FolioScope(host(), *this, {.number = 500, .info = TInfoDlg115::m115_NbSymb}));
    scope_->setChoice(FolioScope::Choice::all);

    const Form columns = page.row();
    addKinds(columns.group(tr("Rechercher dans ")));
    const Form texts = columns.column();
    const Form pair = texts.group(tr("Texte"));
    wanted_ = pair.text("Edit1", tr("Chercher"));
    replacement_ = pair.text("Edit2", tr("Remplacer par"));
    addOptions(texts.group(tr("Options")));
}

void TDlg153::addKinds(const Form& group)
{
    group.heading(tr("Objet"));
    const std::pair<QString, std::pair<QString, QString>> kinds[] = {
        {textKeys::symbols, {"CBSym", tr("Les symboles")}},
        {textKeys::texts, {"CBTex", tr("Les textes")}},
        {textKeys::titleBlockTexts, {"CBTexC", tr("Les textes [ Cartouche ]")}},
        {textKeys::textZones, {"CBZoT", tr("Les zones de texte")}},
        {textKeys::wireNumbers, {"CBNum", tr("Les numéros")}},
        {textKeys::tables, {"CBTab", tr("Les tableaux")}},
        {textKeys::cables, {"CBCab", tr("Les câbles ( définition )")}},
    };
    // A kind gets a box only if the document offers it, so kinds_ can be shorter than the table
    // above. Code that uses kinds_ has to go by its keys, not by a position in that table.
    const std::vector<ObjectTexts> offered = objectTexts(document());
    for (const auto& [key, control] : kinds) {
        if (findObjectTexts(offered, key))
            kinds_.push_back({key, group.check(control.first, control.second, true)});
    }
    const Form buttons = group.row();
    // Both buttons keep their own copy of this function, because the local one is gone by the time
    // they are clicked. It goes through kinds_ at that moment.
    const auto checkAll = [this](bool on) {
        for (const KindBox& kind : kinds_)
            kind.box->setChecked(on);
    };
    buttons.button("BtnTous", tr("Tous"), [=] { checkAll(true); });
    buttons.button("BtnAucun", tr("Aucun"), [=] { checkAll(false); });
}

void TDlg153::addOptions(const Form& group)
{
    ignoreCase_ = group.check("CB10", tr("Ignorer la casse"));
    wholeWord_ = group.check("CB11", tr("Mot entier"));
    exactContent_ = group.check("CB12", tr("Contenu exact"));
    everyOccurrence_ = group.check("CB13", tr("Remplacer toutes les occurences"));
}

void TDlg153::addWorkbookPage(const Form& page)
{
    const Form group = page.group(tr("A partir d'un fichier tableau"));
    const Form file = group.row();
    file.button(
        "BtnOuvrir", tr("Ouvrir"), [this] { openWorkbook(); }, "document-open");
    workbookLabel_ = file.label(tr("[ --- ]")).named("LabXLS");
    // A long path wraps rather than widening the page.
    workbookLabel_->setWordWrap(true);
    workbookLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    rows_ = group.add(new QTableWidget(0, usedColumns), "ST");
    rows_->setHorizontalHeaderLabels({"A", "B"});
    rows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rows_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

void TDlg153::openWorkbook()
{
    const auto path =
        chooseFileToOpen(this, {.filter = readableWorkbooksFilter(), .fileName = workbookPath_});
    // The old path has just served as the chooser's starting name, so it can be cleared now.
    // Cancelling the chooser or failing to read the file therefore leaves no workbook, and the
    // dialog goes back to the typed texts.
    workbook_.reset();
    workbookPath_.clear();
    if (path) {
        if (std::optional<Workbook> read = readChosenWorkbook(this, *path)) {
            // Trimmed once on arrival, so that the table shown, the checks on row and column
            // counts and the replacement all work from the same counts.
            for (Worksheet& each : read->sheets)
                each = trimmed(each);
            workbook_ = std::move(read);
            workbookPath_ = *path;
        }
    }
    showWorkbook();
}

void TDlg153::showWorkbook()
{
    workbookLabel_->setText(workbook_ ? workbookPath_ : tr("[ --- ]"));
    const Worksheet* shown = sheet();
    const int count = shown ? shown->rowCount : 0;
    rows_->setRowCount(count);
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < usedColumns; ++column)
            rows_->setItem(row, column, new QTableWidgetItem(shownCell(*shown, column, row)));
    }
}

const Worksheet* TDlg153::sheet() const
{
    // Null both without a workbook and with one that has no sheets; callers must tell these apart
    // through workbook_ if it matters. Sheets after the first are not used.
    return workbook_ && !workbook_->sheets.empty() ? &workbook_->sheets.front() : nullptr;
}

FindReplaceScope TDlg153::scope() const
{
    FindReplaceScope scope{.folios = scope_->folios()};
    for (const KindBox& kind : kinds_) {
        if (kind.box->isChecked())
            scope.kinds << kind.key;
    }
    return scope;
}

TOptionChercherRemplacer TDlg153::options() const
{
    return {.flags = {.all = everyOccurrence_->isChecked(), .ignoreCase = ignoreCase_->isChecked()},
            .wholeWord = wholeWord_->isChecked(),
            .exactContent = exactContent_->isChecked()};
}

bool TDlg153::checkRequest()
{
    // An empty search text matters only without a workbook, since the pairs then come from its
    // rows. The checks go on in an order where each refusal stops the rest.
    if (!workbook_ && wanted_->text().isEmpty())
        return refuse(tr("Le texte à chercher est vide"), wanted_);
    if (!scope_->validate())
        return false;
    if (scope().kinds.isEmpty())
        return refuse(tr("Il faut sélectionner au minimum un objet"));
    if (!workbook_)
        return true;
    const Worksheet* rows = sheet();
    if (!rows || rows->rowCount == 0)
        return refuse(tr("Le tableau importé doit comporter au minimum 1 ligne."));
    // The count comes from trimming, so a column whose cells are all empty does not help: text in
    // column A alone gives 1 and is refused.
    if (rows->columnCount < usedColumns)
        return refuse(tr("Le tableau importé doit comporter au minimum 2 colonnes."));
    // Extra columns are reported but accepted. Text up to column D gives 4: the message appears,
    // and the request still passes.
    if (rows->columnCount > usedColumns)
        AfficherMessage(tr("Le tableau importé comporte plus de 2 colonnes.\r\r"
                           "Seules les colonnes A et B sont utilisées."),
                        MessageKind::Information);
    return true;
}

void TDlg153::run(FolioDocument& target)
{
    if (workbook_)
        runWorkbook(target);
    else
        PasseChercherRemplacer(target, scope(), wanted_->text(), replacement_->text(), options());
}

void TDlg153::runWorkbook(FolioDocument& target)
{
    const QString operation = tr("Chercher & Remplacer / A partir d'un fichier tableau");
    beginJournalReport(target.FileName, windowTitle());
    journal().Titre(operation, workbookPath_);
    JournalDebutOperation(operation);
    // The sheet is dereferenced without a test: this relies on checkRequest having found at least
    // one row. The replacement sits between the opening and the closing of the journal report, so
    // that what it logs falls within it.
    ChercherRemplacerTableau(target, scope(), *sheet(), options());
    endJournalReport();
}

void TDlg153::previewResult()
{
    // Replacements are tried on a clone, so the open document is not altered by a preview.
    const std::unique_ptr<FolioDocument> copy = document().clone();
    if (validateFields() && checkRequest())
        run(*copy);
    TParamApercuSchema173 texts = modificationPreview(*copy, {});
    texts.PanApTitre = texts.Caption;
    TDlg173(this, host(), *copy, host().activeFolio(), texts).exec();
}

void TDlg153::apply(DocumentEdit& edit)
{
    run(edit.document());
}

} // namespace quimbel
