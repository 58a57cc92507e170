/*
 * Builds the bulk symbol editor around one grid of pending edits and carries them from display to
 * storage. showSymbols picks the symbols of the folios in SetFolio and fills the grid; the cell
 * handlers and sub-dialogs then change grid cells, and apply writes the rows into the symbols
 * through the DocumentEdit. The pages must be built before the remembered state is restored, since
 * restoring writes into their widgets. InitialDirExportXLS is shared by the spreadsheet exports
 * and remembered with the state. A new choice of folios or a copy of attributes ends in fillList,
 * so that the grouped list follows the grid.
 */
#include "core/editor/dialogs/bulk_symbols/bulk_symbol_dialog.h"

#include "core/editor/bulk_edit/bulk_list_text.h"
#include "core/editor/dialogs/bulk_symbols/symbol_grid_columns.h"
#include "core/editor/dialogs/folio/select_folios_dialog.h"
#include "core/editor/dialogs/product/product_selection_dialog.h"
#include "core/editor/dialogs/symbol_parts/copy_attributes_dialog.h"
#include "core/editor/library/dialogs/symbol_search_dialog.h"
#include "core/editor/products/database_messages.h"
#include "core/editor/workbooks/grid_export.h"
#include "core/formats/workbook/workbook.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/options/editor_options.h"
#include "core/model/document/folio_text.h"
#include "core/model/symbol/list/symbol_edits.h"
#include "core/model/symbol/list/symbol_sorting.h"
#include "core/widgets/controls/forbidden_characters.h"
#include "core/widgets/controls/page_control.h"

#include <QFileInfo>
#include <QTextEdit>

namespace quimbel {

namespace {

constexpr int defaultFirstColumnWidth = 150;
constexpr int narrowestFirstColumn = 100;
constexpr int widthStep = 20;

// The constructor reads these keys and saveState writes them; a changed key loses the remembered
// value.
const QString firstColumnKey = QStringLiteral("WCol0");
const QString exportFolderKey = QStringLiteral("ExportXLS");

/// Sort codes of the title clicks, as the journal and the remembered order know them.
QString sortHint(const QString& title)
{
    return QObject::tr("Clic: Trier par: ") + title;
}

/// Rows start in the natural order of the names, as the symbol lists show them.
std::vector<const TSymbole*> byName(const std::vector<const TSymbole*>& symbols)
{
    std::vector<const TSymbole*> sorted;
    sorted.reserve(symbols.size());
    // symbolOrder yields positions in symbols, so only pointers are rearranged and the document
    // keeps its own order.
    for (const int index : symbolOrder(symbols, sortByName, TTriAlpha::taAlphaN))
        sorted.push_back(symbols[index]);
    return sorted;
}

} // namespace

TDlg118::TDlg118(EditorHost& host, LinkedText linkedText)
    : Dialog(host, "Dlg118", tr("Editer tous les symboles")), linkedText_(std::move(linkedText)),
      SetFolio(TSetFolio::all(host.document().folioCount()))
{
    setHelpTopic("Dlg118_EditerTousLesSymboles");
    addEditionPage();
    addListPage();
    addExportPage();
    addAdvancedPage();
    rememberState({.placement = true});
    const DialogState state = this->state();
    grid_->setColumnWidth(symbolColumn::symbol,
                          state.LireEntier(firstColumnKey, defaultFirstColumnWidth));
    // Until a folder has been remembered, exports start in the document's own folder.
    InitialDirExportXLS = state.LireTexte(exportFolderKey, folderOf(host.document().FileName));
    roundTripFile_->setText(state.LireTexte("LabXLS", tr("[Aucun]")));
    // Connected once all four pages exist, so that adding pages cannot set off fillList while its
    // widgets are still missing.
    connect(pages(), &TJppPageControl::currentChanged, this, [this] { fillList(); });
    showSymbols();
    resize(1100, 640);
}

void TDlg118::addEditionPage()
{
    const Form page = addPage(tr("Edition"), "document-edit");
    const Form bar = page.row();
    bar.iconButton("SB3", "document-multiple", tr("Sélectionner les folios"),
                   [this] { chooseFolios(); });
    bar.iconButton("SB4", "view-sort-ascending", tr("Trier par nom constructeur"),
                   [this] { sortByColumn(symbolColumn::makerName); });
    bar.iconButton("SB5", "view-sort-ascending", tr("Trier par ref. constructeur 1"),
                   [this] { sortByColumn(symbolColumn::makerRef1); });
    bar.iconButton("SB2", "edit-copy", tr("Copier vers un tableur"),
                   [this] { grid_->CopierVersTableur(); });
    bar.button(
        "SBXLS", tr("Sauver ( XLS )"), [this] { saveGrid(); }, "document-save");
    gridAsText_ = bar.check("CBXLSFo", tr("Formater les cellules ( Texte )"));
    bar.stretch();
    count_ = bar.label().named("LabNb");

    grid_ = page.add(new BulkEditGrid<TSymbole>(symbolGridColumns(host().document())), "ST");
    grid_->setMinimumHeight(360);
    grid_->titleClicked = [this](int column, Qt::MouseButton) { explainTitle(column); };
    grid_->titleHovered = [this](int column) { explainTitle(column); };
    // The result of pressCell tells the grid whether the press was used up here.
    grid_->cellPressed = [this](int row, int column, Qt::MouseButton button) {
        return pressCell(row, column, button);
    };
    // Without mouse tracking, Qt emits cellEntered only while a button is held down, and the cell
    // hints would not follow a plain hover.
    grid_->setMouseTracking(true);
    connect(grid_, &QTableWidget::cellEntered, this,
            [this](int, int column) { explainCell(column); });
    const Form below = page.row();
    explanation_ = below.label({}, Tone::muted).named("PanCD");
    below.stretch();
    below.label(tr("Colonne Symbole:"), Tone::muted);
    below.iconButton("BtnLargPlus", "zoom-in", tr("Augmenter"),
                     [this] { grid_->setColumnWidth(0, grid_->columnWidth(0) + widthStep); });
    // The width stops at narrowestFirstColumn: from 110 a step of 20 would give 90, so 100 is set
    // instead. Widening has no such limit.
    below.iconButton("BtnLargMoins", "zoom-out", tr("Réduire"), [this] {
        grid_->setColumnWidth(0, std::max(grid_->columnWidth(0) - widthStep, narrowestFirstColumn));
    });
}

void TDlg118::addListPage()
{
    // Taken before addPage, when the count of pages equals the index the new page will get.
    // fillList compares it with the current page.
    listPage_ = pages()->count();
    const Form page = addPage(tr("Liste"), "view-list-details");
    const Form settings = page.row();
    const Form group = settings.group(tr("Regrouper par"));
    // The order of these entries is tied to groupColumns and fileNameItem in the list code, which
    // use the chosen index directly. An entry added or moved here must be added or moved there
    // too.
    groupBy_ = group.combo("CBoRp", {},
                           {tr("Valeur"), tr("Champ 3"), tr("Champ 4"), tr("Champ 5"),
                            tr("Champ 6"), tr("Champ 7"), tr("Champ 8"),
                            tr("Réf. Constructeur: Nom"), tr("Réf. Constructeur: Réf 1"),
                            tr("Réf. Constructeur: Réf 2"), tr("Nom du fichier"), tr("Commentaire"),
                            tr("Vue armoire"), tr("Localisation")});
    mastersWithSlaves_ = group.check("CBMaitreEsclave", tr("Regrouper les maitres + esclaves"));
    tabs_ = group.check("CBTab", tr("Utiliser des tabulations"));
    letterBreaks_ = group.check("CBLettre", tr("Séparer les changement de lettres"));
    const Form ignore = settings.group(tr("Ignorer"));
    // fillList tests these boxes by position, so their order is part of the meaning: single pin,
    // terminal, cable, input/output.
    ignored_ = {ignore.check("CBIgn1", tr("Les symboles à 1 broche")),
                ignore.check("CBIgn2", tr("Les symboles Bornes")),
                ignore.check("CBIgn3", tr("Les symboles Câbles")),
                ignore.check("CBIgn4", tr("Les symboles Entrée/Sortie"))};
    for (QWidget* control :
         std::initializer_list<QWidget*>{groupBy_, mastersWithSlaves_, tabs_, letterBreaks_})
        onAnyChange(control, [this] { fillList(); });
    for (QCheckBox* box : ignored_)
        connect(box, &QCheckBox::toggled, this, [this] { fillList(); });

    list_ = page.add(new QTextEdit, "RE");
    list_->setReadOnly(true);
    const Form buttons = page.row();
    // Copies the stored lines rather than the text widget's content, whereas the next button
    // leaves the copy to the widget and its selection.
    buttons.button("BtnCopierTout", tr("&Copier tout"), [this] { copyListLines(listLines_); });
    buttons.button("BtnCopierSel", tr("&Copier la sélection"), [this] { list_->copy(); });
    buttons.stretch();
    const Form saving = page.row();
    saving.button("BtnSauverTXT", tr("&Sauver ( format TXT )"), [this] { saveListAsText(false); });
    saving.button("BtnSauverRTF", tr("&Sauver ( format RTF )"), [this] { saveListAsText(true); });
    saving.button("BtnSauverXLS", tr("&Sauver ( format XLS )"), [this] { saveListAsWorkbook(); });
    saving.stretch();
    const Form options = page.row();
    opensList_ = options.check("CBOuvrir", tr("Ouvrir le fichier généré"));
    listAsText_ = options.check("CBFTexte", tr("Formater les cellules ( Texte )"));
    options.stretch();
}

void TDlg118::addExportPage()
{
    const Form page = addPage(tr("Export"), "document-export");
    const Form group = page.group(tr("Export : 1 ligne = 1 borne"));
    keepLinks_ = group.check("CBLienXLS", tr("Lien XLS : Garder le lien"));
    group.button(
        "BtnExportBorne", tr("Sauver ( XLS )"), [this] { exportPins(); }, "document-save");
    page.stretch();
}

void TDlg118::addAdvancedPage()
{
    const Form page = addPage(tr("Avancé"), "configure");
    const Form group = page.group(tr("Modifier les 8 champs par Export / Import XLS"));
    fieldsOnly_ = group.check("CBOptXls", tr("Exporter / Importer uniquement les 8 champs"));
    const Form first = group.row();
    first.button(
        "BtnExportXLS", tr("1 - Exporter le fichier XLS"), [this] { exportForRoundTrip(); },
        "document-export");
    opensRoundTrip_ = first.check("CBOuvrirXLS", tr("Ouvrir ensuite le fichier généré"));
    const Form file = group.row();
    roundTripFile_ = file.label().named("LabXLS");
    file.stretch();
    // The label doubles as storage for the path of the file. As long as it shows its placeholder
    // or names a file that has gone, the existence test makes the button do nothing.
    file.button("BitBtn12", tr("Ouvrir"), [this] {
        if (QFileInfo::exists(roundTripFile_->text()))
            OuvrirFichier(roundTripFile_->text());
    });
    group
        .note(tr("Saisir les nouvelles valeurs dans les colonnes « Nouveau », sans changer "
                 "l'ordre des lignes."))
        .named("Label21");
    group.button(
        "BtnImportXLS", tr("2 - Importer et modifier les champs"), [this] { importRoundTrip(); },
        "document-import");
    showJournal_ = page.check("CBJournal", tr("Afficher le Journal"), true);
    page.stretch();
}

// Collects the symbols whose folio is in SetFolio, leaving out those for which IsAlim holds, and
// refreshes the count, the window title and the list to match. The constructor calls it once, and
// chooseFolios again after each accepted choice.
void TDlg118::showSymbols()
{
    std::vector<const TSymbole*> symbols;
    for (const TSymbole& symbol : host().document().ListS) {
        if (SetFolio.contains(symbol.Folio) && !symbol.IsAlim())
            symbols.push_back(&symbol);
    }
    // The grid receives pointers to the symbols in ListS, not copies, so that list must not be
    // rebuilt while the dialog is using them.
    grid_->show(byName(symbols));
    count_->setText(QStringLiteral("[ %1 ]").arg(grid_->rowCount()));
    setWindowTitle(TitreAvecInfoSetFolio(host().document(), tr("Symbole"), SetFolio));
    fillList();
}

void TDlg118::chooseFolios()
{
    TDlg115ZV chooser(this, host(), {.SetFolio = SetFolio, .Mode = TInfoDlg115::m115_NbSymb});
    if (!chooser.run())
        return;
    // SetFolio is replaced only after the chooser was accepted; cancelling keeps both the old set
    // and the rows.
    SetFolio = chooser.SetFolio();
    showSymbols();
}

void TDlg118::sortByColumn(int column)
{
    grid_->sortBy(column);
    explainTitle(column);
}

// Explains what a click on the title does. A tick column takes the title of the column to its
// left, because headings such as "Vi." repeat: the one after "Nom" gives a hint starting with
// "Nom: ". A column that is neither a tick column nor sortable leaves the previous hint in place.
void TDlg118::explainTitle(int column)
{
    const QString title = grid_->model()->headerData(column, Qt::Horizontal).toString();
    if (grid_->GetColonne(column).NatureCol == TNatureCol::ncBool)
        explanation_->setText(grid_->model()->headerData(column - 1, Qt::Horizontal).toString() +
                              ": " + tr("Clic G:Sélectionner tout / Clic D: Déselectionner tout"));
    else if (grid_->columns()[column].sortable)
        explanation_->setText(sortHint(title));
}

// The hints announce the actions that pressCell carries out, so the column tests of the two must
// be changed together. Product columns run from firstProduct up to, but not including, comment.
void TDlg118::explainCell(int column)
{
    using namespace symbolColumn;
    if (column >= firstProduct && column < comment)
        explanation_->setText(tr("Clic droit: Sélectionner le produit"));
    else if (column == cabinetView)
        explanation_->setText(tr("Clic droit: Sélectionner la vue armoire"));
    else if (column == symbol)
        explanation_->setText(tr("Clic: Copier les attributs"));
    else
        explanation_->clear();
}

// Returns true when the press started an action, and false for the presses it has no use for, such
// as a left click outside the symbol column.
bool TDlg118::pressCell(int row, int column, Qt::MouseButton button)
{
    using namespace symbolColumn;
    if (button == Qt::LeftButton && column == symbol) {
        copyAttributesOf(row);
        return true;
    }
    if (button != Qt::RightButton)
        return false;
    if (column >= firstProduct && column < comment) {
        // Product columns come in pairs, class then code, and a click on either must open the pair
        // from its class column. At firstProduct + 3 the remainder is 1, which gives firstProduct
        // + 2; at firstProduct + 2 it is 0 and the column stays.
        chooseProduct(row, column - (column - firstProduct) % 2);
        return true;
    }
    if (column == cabinetView) {
        chooseCabinetView(row);
        return true;
    }
    return false;
}

// Opens the product chooser on the class and code now in the grid, and writes both cells back
// together so that they keep describing one product. Cancelling, or accepting without a code,
// leaves the cells alone; if several codes come back, the first one is used.
void TDlg118::chooseProduct(int row, int classColumn)
{
    if (!host().options().UseDusquel)
        return MessageBaseProduitsInactive();
    const QString productClass = grid_->text(row, classColumn);
    const QString code = grid_->text(row, classColumn + 1);
    TDlg154ZVB chooser(this, {.SymboleInfo = grid_->text(row, symbolColumn::symbol),
                              .Classe = productClass,
                              .Code = code,
                              .Initiale = productClass.isEmpty() && code.isEmpty()});
    if (!chooser.run() || chooser.codes().isEmpty())
        return;
    grid_->setText(row, classColumn, chooser.Classe());
    grid_->setText(row, classColumn + 1, chooser.codes().first());
}

// The view is identified by folder and file together, so both cells are given to the chooser and
// both are replaced when it is accepted.
void TDlg118::chooseCabinetView(int row)
{
    TDlg148 chooser(this, host().options());
    chooser.preselect({.Dossier = grid_->text(row, symbolColumn::cabinetFolder),
                       .Fichier = grid_->text(row, symbolColumn::cabinetView)});
    if (!chooser.run())
        return;
    const TDossierFichier& chosen = chooser.symbol().Divers.Fichier;
    grid_->setText(row, symbolColumn::cabinetView, chosen.Fichier);
    grid_->setText(row, symbolColumn::cabinetFolder, chosen.Dossier);
}

/// The copy lands in the grid; the symbols change only on OK.
void TDlg118::copyAttributesOf(int row)
{
    // A separate copy including the row's pending edits. The dialog's callback reads it by
    // reference and may replace the row it came from, so it must be neither a reference into the
    // grid nor shorter-lived than exec.
    const TSymbole source = grid_->edited(*grid_->objects()[row]);
    TDlg159 dialog(
        host(), source,
        [this, &source](const Selection<const TSymbole>& targets, const AttributeChoice& choice) {
            for (const TSymbole* target : targets) {
                // Each target starts from its own pending edits, so attributes outside the choice
                // keep what was typed for them.
                TSymbole copy = grid_->edited(*target);
                copyAttributes(copy, source, choice);
                grid_->replace(*target, std::move(copy));
            }
        });
    dialog.exec();
    // The copy may have changed names or values that the list groups by.
    fillList();
}

void TDlg118::saveGrid()
{
    Workbook workbook;
    ExporterCAOGridDansFeuille(workbook, *grid_, gridAsText_->isChecked());
    // The document's name without folder and extension is passed on as the name for the workbook.
    saveWorkbookAs(this, workbook, fileNameOf(SansExtension(host().document().FileName)),
                   InitialDirExportXLS);
}

// Writes the three values that the constructor restores; the base class adds its own state first.
void TDlg118::saveState(DialogState& state)
{
    Dialog::saveState(state);
    state.EcrireEntier(firstColumnKey, grid_->columnWidth(symbolColumn::symbol));
    state.EcrireTexte(exportFolderKey, InitialDirExportXLS);
    state.EcrireTexte("LabXLS", roundTripFile_->text());
}

/// Lists the rows whose price is not a number; they are stored as 0.
int TDlg118::checkPrices()
{
    Journal& out = journal();
    const QString title = tr("Vérification de la validité des prix");
    out.SousTitre(title, tr("Nombre de symboles: %1").arg(grid_->rowCount()));
    int invalid = 0;
    for (int row = 0; row < grid_->rowCount(); ++row) {
        const QString price = grid_->text(row, symbolColumn::price);
        // The test is whether a number was read, not its value, so a price of 0 counts as valid.
        // The same parser is used when the column is written, so the rows listed here are those
        // that end up as 0.
        if (parsePrice(price))
            continue;
        ++invalid;
        out.Texte(grid_->text(row, symbolColumn::symbol) + " " +
                  grid_->text(row, symbolColumn::position) + ": " + price + ": " +
                  tr("Prix non valide"));
    }
    if (invalid > 0)
        JournalAvertissement(true, {title, tr("Nombre de prix non valide: %1").arg(invalid)});
    else
        out.Texte(tr("Tous les prix sont valides"), clGreen, fsBold);
    return invalid;
}

// The grid is checked rather than the symbols, because the typed texts are not in the symbols yet.
bool TDlg118::validate()
{
    return GrilleSansCaractereInterdit(grid_);
}

// Writes the pending edits into the document. The report is opened first so that the price
// findings go into it, and it is closed with its balance once the symbols are written. Invalid
// prices are reported but do not stop the change.
void TDlg118::apply(DocumentEdit& edit)
{
    beginJournalReport(host().document().FileName, editCaption());
    checkPrices();
    // The grid holds symbols of the document as const; edit.change supplies the writable symbol
    // for each, which keeps the changes inside this edit.
    grid_->writeInto([&](const TSymbole& shown) -> TSymbole& { return edit.change(shown); });
    // Must follow writeInto, since it has to work on the new field texts.
    MasquerChampVide(edit.document().ListS);
    JournalBilan();
    journal().TerminerFin(NombrePointsAVerifier() > 0);
}

void MenuEditerTousLesSymboles(EditorHost& host, const TDlg118::LinkedText& linkedText)
{
    // This looks at the whole list, while showSymbols also filters it: a document holding only
    // symbols for which IsAlim is true still opens, with an empty grid.
    if (host.document().ListS.empty()) {
        AfficherMessage(tr("Aucun symbole à éditer"));
        return;
    }
    TDlg118(host, linkedText).exec();
}

} // namespace quimbel
