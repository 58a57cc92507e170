/*
 * Runs the bulk editor of cable definitions. The constructor builds three pages, restores the
 * stored state, then showCables fills the grid from the document and the list page from the grid.
 * Edits and chosen products stay in the grid until apply writes them through the DocumentEdit.
 * Choosing other folios goes through showCables again, which renews the grid, the count, the title
 * and the list together.
 */
#include "schematic_editor/dialogs/bulk_cables/bulk_cable_dialog.h"

#include "core/editor/dialogs/folio/select_folios_dialog.h"
#include "core/editor/dialogs/product/product_selection_dialog.h"
#include "core/editor/products/cable_product_choice.h"
#include "core/editor/products/database_options.h"
#include "core/editor/workbooks/grid_export.h"
#include "core/formats/workbook/workbook.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/model/cable/cable_list.h"
#include "core/model/document/folio_text.h"
#include "core/model/wiring/rules/preliminary_checks.h"
#include "core/widgets/controls/forbidden_characters.h"
#include "schematic_editor/dialogs/bulk_cables/cable_grid_columns.h"

#include <QHeaderView>

#include <algorithm>

namespace quimbel::zarvel {

namespace {

constexpr int gridWidth = 1100;
constexpr int gridHeight = 640;
constexpr int lowestGrid = 360;

// The constructor reads these keys and saveState writes them, so renaming one loses the value
// already stored under it.
const QString exportFolderKey = QStringLiteral("ExportXLS");
const QString roundTripFileKey = QStringLiteral("LabXLS");

// The product columns run from firstProduct up to, but not including, count: they are the last
// ones of the grid.
bool isProductColumn(int column)
{
    return column >= cableColumn::firstProduct && column < cableColumn::count;
}

} // namespace

TDlg178::TDlg178(SchematicHost& host)
    : SchematicDialog(host, "Dlg178", tr("Editer tous les câbles ( définition )")),
      SetFolio(TSetFolio::all(host.document().folioCount()))
{
    setHelpTopic("Dlg178_EditerTousLesCables");
    // The pages come before the state and the cables, since the code below writes to their
    // controls: roundTripFile_ takes the stored file name, and showCables uses the grid, the count
    // and the list.
    addEditionPage();
    addListPage();
    addAdvancedPage();
    rememberState({.placement = true});
    const DialogState state = this->state();
    InitialDirExportXLS = state.LireTexte(exportFolderKey, folderOf(host.document().FileName));
    roundTripFile_->setText(state.LireTexte(roundTripFileKey, tr("[Aucun]")));
    // The list is a copy of the grid's texts, so changing page rebuilds it to pick up what was
    // typed meanwhile.
    connect(pages(), &TJppPageControl::currentChanged, this, [this] { fillList(); });
    showCables();
    resize(gridWidth, gridHeight);
}

QStringList TDlg178::fieldNames() const
{
    const auto& names = host().options().DefCable.Nom;
    return QStringList(names.begin(), names.end());
}

void TDlg178::addEditionPage()
{
    const Form page = addPage(tr("Edition"), "document-edit");
    const Form bar = page.row();
    bar.iconButton("SB3", "document-multiple", tr("Sélectionner les folios"),
                   [this] { chooseFolios(); });
    bar.iconButton("SB2", "edit-copy", tr("Copier vers un tableur"),
                   [this] { grid_->CopierVersTableur(); });
    bar.button(
        "SBXLS", tr("Sauver ( XLS )"), [this] { saveGrid(); }, "document-save");
    gridAsText_ = bar.check("CBXLSFo", tr("Formater les cellules ( Texte )"));
    bar.stretch();
    count_ = bar.label().named("LabNb");

    grid_ = page.add(new BulkEditGrid<TDefCable>(cableGridColumns(host().document(), fieldNames())),
                     "ST");
    grid_->setMinimumHeight(lowestGrid);
    grid_->titleClicked = [this](int column, Qt::MouseButton) { explainTitle(column); };
    grid_->titleHovered = [this](int column) { explainTitle(column); };
    grid_->cellPressed = [this](int row, int column, Qt::MouseButton button) {
        return pressCell(row, column, button);
    };
    // Without mouse tracking, cellEntered would come only while a button is held down, and the
    // explanation would not follow the pointer.
    grid_->setMouseTracking(true);
    connect(grid_, &QTableWidget::cellEntered, this,
            [this](int, int column) { explainCell(column); });
    explanation_ = page.row().label({}, Tone::muted).named("PanCD");
}

// The grid works with pointers to the document's own cables, so these must stay in place while it
// shows them. The sort is stable: cables that compare equal keep their order in the document.
void TDlg178::showCables()
{
    std::vector<const TDefCable*> cables;
    for (const TDefCable& cable : host().document().ListDCa) {
        if (SetFolio.contains(cable.Folio))
            cables.push_back(&cable);
    }
    // The document's own order is not the dialog's business: the rows are sorted, not the list.
    std::ranges::stable_sort(cables, [](const TDefCable* a, const TDefCable* b) {
        return compareCables(*a, *b, cableOrder::folio) < 0;
    });
    grid_->show(std::move(cables));
    count_->setText(QStringLiteral("[ %1 ]").arg(grid_->rowCount()));
    setWindowTitle(TitreAvecInfoSetFolio(host().document(), tr("Repère"), SetFolio));
    // The list reads its texts from the grid, so it is filled only once the grid has its new rows.
    fillList();
}

void TDlg178::chooseFolios()
{
    TDlg115ZV chooser(this, host(), {.SetFolio = SetFolio, .Mode = TInfoDlg115::m115_NbSymb});
    if (!chooser.run())
        return;
    SetFolio = chooser.SetFolio();
    showCables();
}

// A Boolean column is explained with the title of the column on its left, so it can never be the
// first one. Titles that neither tick nor sort clear the explanation.
void TDlg178::explainTitle(int column)
{
    const auto titleOf = [this](int index) {
        return grid_->model()->headerData(index, Qt::Horizontal).toString();
    };
    if (grid_->GetColonne(column).NatureCol == TNatureCol::ncBool)
        explanation_->setText(titleOf(column - 1) + ": " +
                              tr("Clic G:Sélectionner tout / Clic D: Déselectionner tout"));
    else if (grid_->columns()[column].sortable)
        explanation_->setText(tr("Clic: Trier par: ") + titleOf(column));
    else
        explanation_->clear();
}

void TDlg178::explainCell(int column)
{
    const bool product = isProductColumn(column);
    grid_->viewport()->setCursor(product ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (product)
        explanation_->setText(tr("Clic droit: Sélectionner le produit"));
    else
        explanation_->clear();
}

// Returns true once a right click on a product column has been dealt with, even if the chooser was
// cancelled; other clicks return false.
bool TDlg178::pressCell(int row, int column, Qt::MouseButton button)
{
    if (button != Qt::RightButton || !isProductColumn(column))
        return false;
    // Product columns go in pairs, class then code. A click at offset 3 from firstProduct has
    // remainder 1 and goes back to offset 2, the class of the second pair; a click at offset 2
    // stays there.
    chooseProduct(row, column - (column - cableColumn::firstProduct) % 2);
    return true;
}

/// The cable base's own product dialog; the chosen class and code land in the grid alone.
void TDlg178::chooseProduct(int row, int classColumn)
{
    if (!cableProductChoicePossible(host().options().UseTrabel, host().options().UseDusquel))
        return;
    const QString productClass = grid_->text(row, classColumn);
    const QString code = grid_->text(row, classColumn + 1);
    // With neither class nor code in the row, the chooser is told to start afresh; otherwise it
    // opens on the product already there.
    const bool first = productClass.isEmpty() && code.isEmpty();
    TDlg154ZVB chooser(this, {.SymboleInfo = grid_->text(row, cableColumn::editedDesignator),
                              .Classe = productClass,
                              .Code = code,
                              .Initiale = first,
                              .DernierProduit = first,
                              .DernierTri = first,
                              .cables = !LireOptionZVCCable().UseMemeBaseZVB});
    // Cancelling or choosing nothing leaves both cells as they were. If several codes come back,
    // only the first is used.
    if (!chooser.run() || chooser.codes().isEmpty())
        return;
    grid_->setText(row, classColumn, chooser.Classe());
    grid_->setText(row, classColumn + 1, chooser.codes().first());
}

void TDlg178::saveGrid()
{
    Workbook workbook;
    ExporterCAOGridDansFeuille(workbook, *grid_, gridAsText_->isChecked());
    saveWorkbookAs(this, workbook, fileNameOf(SansExtension(host().document().FileName)),
                   InitialDirExportXLS);
}

void TDlg178::saveState(DialogState& state)
{
    SchematicDialog::saveState(state);
    state.EcrireTexte(exportFolderKey, InitialDirExportXLS);
    state.EcrireTexte(roundTripFileKey, roundTripFile_->text());
}

bool TDlg178::validate()
{
    return GrilleSansCaractereInterdit(grid_);
}

// The grid yields the const cables it was given, and edit.change exchanges each for one that may
// be written. The check for doubled strands follows because it must see the new values. It only
// informs: whatever the answer, the changes stay in the edit.
void TDlg178::apply(DocumentEdit& edit)
{
    grid_->writeInto([&](const TDefCable& shown) -> TDefCable& { return edit.change(shown); });
    const int doubled = VerifierDoublonNotationDefCable(edit.document(), false);
    if (doubled == 0)
        return;
    const QString question =
        tr("Câble ( Définition ) et gestion des brins: Recherche de doublons: \r\r"
           "Des câbles ont des brins en double.\r"
           "Nombre de câbles concernés: %1\r\r"
           "Voulez vous afficher le Journal pour plus de détails ?")
            .arg(doubled);
    if (confirm(question, MessageKind::Warning))
        journal().Afficher();
}

// With no cable definition at all, a message replaces the dialog, which would have no rows to
// show.
void MenuEditerTousLesCables(SchematicHost& host)
{
    if (host.document().ListDCa.empty()) {
        AfficherMessage(tr("Aucun câble ( définition ) à éditer"));
        return;
    }
    TDlg178(host).exec();
}

} // namespace quimbel::zarvel
