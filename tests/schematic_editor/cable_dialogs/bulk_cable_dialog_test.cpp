/*
 * Runs the grid that edits all cable definitions of a schematic at once. run() blocks while the
 * modal dialog is open, so the work on the grid sits in a callback given to expectDialog()
 * beforehand, and the checks on the schematic come after run() returns. Inside the dialog, edits,
 * sorting and imports touch the grid alone; OK carries them over to the cables as one undo step,
 * and Cancel drops them. The helpers reach cells and column titles with real mouse and key events,
 * so that the handlers are tested too.
 */
#include "cable_base.h"
#include "core/foundation/files/text_file.h"
#include "core/model/cable/cable_cores.h"
#include "schematic_editor/dialogs/bulk_cables/bulk_cable_dialog.h"
#include "schematic_editor/dialogs/bulk_cables/cable_grid_columns.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QHeaderView>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>

namespace quimbel::zarvel {
namespace {

using test::expectChooser;
using test::expectDialog;
using test::expectMessage;
using test::Ui;
using BulkCableEditor = ZarvelTest;

/// Three cables on two folios: W10 and W2 on the first, W1 on the second.
Sketch threeCables(const QString& path = {})
{
    Sketch sketch;
    // The definitions are stored as W10, W2, W1, the order that the row numbers and ListDCa
    // indexes below rely on. The call on(1) puts W1 on the second folio, and on(0) returns to the
    // first.
    sketch.cable("W10", {4000, 4000}, {8000, 4000}, "1-2-3")
        .cable("W2", {4000, 8000}, {8000, 8000}, "1-2")
        .on(1)
        .cable("W1", {4000, 4000}, {8000, 4000}, "1-2-3")
        .on(0);
    // Builds the cores of each cable from its notation, so that later checks can see them renamed.
    for (TDefCable& cable : sketch->ListDCa)
        InitialiserSelonNotation(cable, true);
    // Two cables share "Moteur" and one has "Pompe", which gives the grouped list a group of two
    // and a group of one.
    sketch->ListDCa[0].Champ[3].Text = "Moteur";
    sketch->ListDCa[1].Champ[3].Text = "Pompe";
    sketch->ListDCa[2].Champ[3].Text = "Moteur";
    sketch->ListDCa[1].LPd = {{"CABLE", "H1"}, {"GAINE", "G1"}};
    sketch->FileName = path;
    return sketch;
}

BulkEditGrid<TDefCable>& gridOf(Ui& ui)
{
    return ui.window<TDlg178>().grid();
}

void clickTitle(Ui& ui, int column, Qt::MouseButton button = Qt::LeftButton)
{
    QHeaderView& header = *gridOf(ui).horizontalHeader();
    // Scrolls first, since the section's position is measured from the visible edge and a hidden
    // column would put the click outside the viewport.
    gridOf(ui).scrollTo(gridOf(ui).model()->index(0, column));
    const QPoint centre(header.sectionViewportPosition(column) + header.sectionSize(column) / 2,
                        header.height() / 2);
    QTest::mouseClick(header.viewport(), button, {}, centre);
}

void hoverTitle(Ui& ui, int column)
{
    QHeaderView& header = *gridOf(ui).horizontalHeader();
    gridOf(ui).scrollTo(gridOf(ui).model()->index(0, column));
    const QPointF over(header.sectionViewportPosition(column) + 2, header.height() / 2);
    // The event is built by hand and sent directly, so the result doesn't depend on where the real
    // pointer is; no button is held, as in plain hovering.
    QMouseEvent move(QEvent::MouseMove, over, header.viewport()->mapToGlobal(over), Qt::NoButton,
                     Qt::NoButton, {});
    QApplication::sendEvent(header.viewport(), &move);
}

void rightClickCell(Ui& ui, int row, int column)
{
    BulkEditGrid<TDefCable>& grid = gridOf(ui);
    grid.scrollTo(grid.model()->index(row, column));
    // The rectangle is taken after scrolling, because it is relative to the viewport.
    const QRect cell = grid.visualRect(grid.model()->index(row, column));
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, cell.center());
}

/// Types into a cell as a user does: a double click opens its editor, Enter closes it.
void typeInCell(Ui& ui, int row, int column, const QString& text)
{
    gridOf(ui).scrollTo(gridOf(ui).model()->index(row, column));
    ui.doubleClickCell("ST", row, column);
    // The cell editor takes the focus when it opens, which is how it is found without knowing its
    // type.
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor);
    // Selects the old text, so that the typed text replaces it instead of being added to it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // The grid commits and closes the editor after the key.
}

QStringList columnOf(Ui& ui, int column)
{
    // Reads from top to bottom as displayed, so the result shows the current sort order.
    QStringList texts;
    for (int row = 0; row < gridOf(ui).rowCount(); ++row)
        texts << gridOf(ui).text(row, column);
    return texts;
}

void runPython(const QStringList& arguments)
{
    QProcess python;
    python.start("/usr/bin/python3", arguments);
    // Waits at most 60 seconds; the script must have ended before the test imports the sheet it
    // edits.
    python.waitForFinished(60000);
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
}

// Returns a reference into the schematic's own list, so use it before anything changes that list,
// such as an undo.
const TDefCable& cableNamed(const TSchema& schema, const QString& designator)
{
    const auto found = std::ranges::find(schema.ListDCa, designator,
                                         [](const TDefCable& cable) { return cable.Repere.Text; });
    EXPECT_NE(found, schema.ListDCa.end()) << designator.toStdString();
    return *found;
}

TEST_F(BulkCableEditor, SortsByTheCableListsOrdersWithoutTouchingTheCablesUntilOk)
{
    open(threeCables());
    // The text that would be saved serves as a fingerprint of the whole schematic.
    const QString before = savedText();
    expectDialog("Dlg178", [&](Ui& ui) {
        EXPECT_EQ(ui.text("LabNb"), "[ 3 ]");
        EXPECT_EQ(columnOf(ui, cableColumn::designator), (QStringList{"W10", "W2", "W1"}))
            << "by folio at first";
        typeInCell(ui, 1, cableColumn::notation, "A-B");
        typeInCell(ui, 0, cableColumn::editedDesignator, "W5");
        // Row 0, W10, is now W5. The title of the original designators sorts by the edited ones,
        // so that cable moves from the first row to the last.
        clickTitle(ui, cableColumn::designator);
        EXPECT_EQ(columnOf(ui, cableColumn::editedDesignator), (QStringList{"W1", "W2", "W5"}))
            << "the edited designators, in the natural order";
        // A right click on this title clears the whole column, and the last row stands for it.
        clickTitle(ui, cableColumn::designatorShown, Qt::RightButton);
        EXPECT_FALSE(gridOf(ui).isChecked(2, cableColumn::designatorShown));
        clickTitle(ui, cableColumn::notation);
        EXPECT_EQ(columnOf(ui, cableColumn::notation), (QStringList{"1-2-3", "1-2-3", "A-B"}))
            << "by the edited notation";
        EXPECT_EQ(ui.text("PanCD"), "Clic: Trier par: Notation");
        hoverTitle(ui, cableColumn::designatorShown);
        EXPECT_EQ(ui.text("PanCD"),
                  "Repère: Clic G:Sélectionner tout / Clic D: Déselectionner tout");
        gridOf(ui).scrollToItem(gridOf(ui).item(0, 0));
        ui.gallery("bulk_cable_editor");
        EXPECT_EQ(savedText(), before) << "sorting and typing change the grid alone";
        ui.cancel();
    });
    // The callback above runs during this call.
    run(Cmd::EditAllCables);
    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(window().history().canUndo());

    expectDialog("Dlg178", [&](Ui& ui) {
        // The cancelled edits are gone and the rows are again W10, W2, W1, so rows 0, 1 and 2
        // address those cables.
        typeInCell(ui, 1, cableColumn::notation, "A-B");
        typeInCell(ui, 0, cableColumn::editedDesignator, "W5");
        typeInCell(ui, 2, cableColumn::field(3), "Ventilateur");
        // Each product takes two columns, class then code. Offset 2 is therefore the class of the
        // second product, which turns GAINE G1 into FIL G1.
        typeInCell(ui, 1, cableColumn::firstProduct + 2, "FIL");
        // Sorts before OK, so the checks below prove that each row still writes to its own cable
        // after the rows have moved.
        clickTitle(ui, cableColumn::field(3));
        EXPECT_EQ(columnOf(ui, cableColumn::field(3)),
                  (QStringList{"Moteur", "Pompe", "Ventilateur"}));
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::EditAllCables);
    EXPECT_EQ(cableNamed(schema(), "W5").Champ[3].Text, "Moteur");
    EXPECT_EQ(cableNamed(schema(), "W1").Champ[3].Text, "Ventilateur");
    const TDefCable& renamed = cableNamed(schema(), "W2");
    EXPECT_EQ(renamed.Brin.Notation, "A-B");
    EXPECT_EQ(renamed.LBrinC.back().Texte, "B");
    EXPECT_EQ(renamed.LPd[1], (TNewProduitData{"FIL", "G1", 1}))
        << "a class typed over an existing product replaces its class alone";
    EXPECT_EQ(window().history().undoCaption(), "Annuler: Editer tous les câbles ( définition )")
        << "named for the operation, not for the folios the title shows";
    // A single undo must restore every edited cable and leave nothing more to undo.
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before) << "one undo step";
    EXPECT_FALSE(window().history().canUndo());
}

TEST_F(BulkCableEditor, TakesBackDesignatorsAndNotationsFromASpreadsheetEditedElsewhere)
{
    const QTemporaryDir folder;
    const QString sheet = folder.filePath("cables.xlsx");
    const QString editor =
        test::sourcePath("schematic_editor/rules_and_numbers/edit_round_trip_sheet.py");
    open(threeCables(folder.filePath("pompe.zv")));
    const QString before = savedText();
    expectDialog("Dlg178", [&](Ui& ui) {
        expectChooser(sheet);
        ui.click("BitBtn9");
        EXPECT_EQ(ui.text("LabXLS"), sheet);
        // Row 1 of the sheet holds the titles, so sheet row 3 is grid row 1, W2, and sheet row 4
        // is grid row 2, W1.
        runPython({editor, sheet, "Repère", "3", "W20"});
        runPython({editor, sheet, "Notation", "4", "R-S-T"});

        expectChooser(sheet);
        ui.click("BitBtn10");
        EXPECT_EQ(columnOf(ui, cableColumn::editedDesignator), (QStringList{"W10", "W20", "W1"}));
        clickTitle(ui, cableColumn::editedDesignator);
        EXPECT_EQ(gridOf(ui).text(2, cableColumn::notation), "R-S-T") << "sorting keeps edits";

        // With this option the dialog expects other columns than the sheet was exported with;
        // answering No gives up the import.
        ui.check("CBOptXls");
        expectChooser(sheet);
        expectMessage("Le nombre de colonnes du fichier importé", Answer::No);
        ui.click("BitBtn10");
        ui.cancel();
    });
    run(Cmd::EditAllCables);
    EXPECT_EQ(savedText(), before) << "Annuler after an import";

    expectDialog("Dlg178", [&](Ui& ui) {
        EXPECT_TRUE(ui.isChecked("CBOptXls")) << "the dialog keeps its options";
        // Back to the setting used for the export, so the same sheet is accepted now.
        ui.check("CBOptXls", false);
        expectChooser(sheet);
        ui.click("BitBtn10");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::EditAllCables);
    // W20 is the former W2: only its designator was edited, so its notation is unchanged.
    EXPECT_EQ(cableNamed(schema(), "W20").Brin.Notation, "1-2");
    const TDefCable& renamed = cableNamed(schema(), "W1");
    EXPECT_EQ(renamed.Brin.Notation, "R-S-T");
    // W1 had three cores and R-S-T names three, so they are renamed one for one.
    ASSERT_EQ(renamed.LBrinC.size(), 3);
    EXPECT_EQ(renamed.LBrinC.front().Texte, "R") << "the cores take the new names";
}

TEST_F(BulkCableEditor, ListsTheCablesGroupedByAFieldAndSavesTheList)
{
    const QTemporaryDir folder;
    const QString text = folder.filePath("liste.txt");
    open(threeCables(folder.filePath("pompe.kvs")));
    expectDialog("Dlg178", [&](Ui& ui) {
        // Row 3 of the combo box groups by the field filled in threeCables(). With CB1 checked,
        // the text shown separates the designators from the count with tabs.
        ui.choose("CBoRp", 3).check("CB1").check("CBOpen2", false);
        const QString list = ui.get<QTextEdit>("RE").toPlainText();
        EXPECT_TRUE(list.contains("Liste des câbles ( définition )"));
        EXPECT_TRUE(list.contains("W10, W1\t\t2 x Moteur")) << list.toStdString();
        EXPECT_TRUE(list.contains("W2\t\t1 x Pompe"));
        ui.check("CB1", false).gallery("bulk_cable_list");
        expectChooser(text);
        ui.click("BitBtn5");
        ui.cancel();
    });
    run(Cmd::EditAllCables);
    const QString saved = readTextFile(text);
    EXPECT_TRUE(saved.contains("Fichier: " + folder.filePath("pompe.kvs")));
    // The file is saved after CB1 was cleared, and has a colon in place of the tabs and a carriage
    // return before each line feed.
    EXPECT_TRUE(saved.contains("W10, W1: 2 x Moteur\r\n")) << saved.toStdString();
}

TEST_F(BulkCableEditor, PicksAProductInTheCableBaseForACell)
{
    open(threeCables());
    expectDialog("Dlg178", [&](Ui& ui) {
        // With the option off, the right click ends in a message and opens no chooser.
        OptionsCourantes.UseTrabel = false;
        expectMessage("Onglet Trabel");
        rightClickCell(ui, 0, cableColumn::firstProduct);

        // Created while the dialog is already open, so the base has to be looked up at the click.
        makeCableBase("INSERT INTO CABLE VALUES ('H1', 'H07RN-F', 'Souple', 'Nexal', '1...3', '');"
                      "INSERT INTO CABLE VALUES ('H2', 'U1000', 'Rigide', 'Armel', '1-2', '');");
        OptionsCourantes.UseTrabel = true;
        // A second modal dialog opens over the first, so its own callback is announced from within
        // the outer one.
        expectDialog("Dlg154ZVC", [](Ui& chooser) {
            EXPECT_THAT(chooser.window<QWidget>().windowTitle().toStdString(),
                        testing::HasSubstr("Sélectionner un produit pour: W10"));
            chooser.choose("LBLClasse", "CABLE");
            auto& products = chooser.get<QTableView>("SMDBGridProduit");
            // Rows count from 0, so this is H2, the second product inserted.
            products.selectRow(1);
            EXPECT_TRUE(chooser.ok());
        });
        // The click lands on the code column, yet the choice fills both the class and the code.
        rightClickCell(ui, 0, cableColumn::firstProduct + 1);
        EXPECT_EQ(gridOf(ui).text(0, cableColumn::firstProduct), "CABLE");
        EXPECT_EQ(gridOf(ui).text(0, cableColumn::firstProduct + 1), "H2");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::EditAllCables);
    // W10 had no product before; the chosen one becomes its only entry, with a quantity of 1.
    EXPECT_EQ(cableNamed(schema(), "W10").LPd, (TListNewProduitData{{"CABLE", "H2", 1}}));
}

TEST_F(BulkCableEditor, KeepsOpenOnAForbiddenCharacterAndAsksAboutDoubledCores)
{
    open(threeCables());
    expectDialog("Dlg178", [&](Ui& ui) {
        // The character ¤ is refused in a cable's field, so OK reports it and the dialog stays
        // open for a correction.
        typeInCell(ui, 0, cableColumn::field(1), "a¤b");
        expectMessage("Les caractères suivants");
        EXPECT_FALSE(ui.ok());
        gridOf(ui).setText(0, cableColumn::field(1), "ab");
        // Core 1 appears twice in this one cable, hence the count of 1 in the question. Answering
        // No still lets OK go through.
        gridOf(ui).setText(0, cableColumn::notation, "1-1-3");
        expectMessage("Nombre de câbles concernés: 1", Answer::No);
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::EditAllCables);
    EXPECT_EQ(cableNamed(schema(), "W10").Brin.Notation, "1-1-3") << "the report only informs";
}

TEST_F(BulkCableEditor, RefusesToOpenOnASchematicWithoutCables)
{
    open(Sketch());
    // Only the message is announced: with no cables there is nothing to list, and the command ends
    // without its dialog.
    expectMessage("Aucun câble ( définition ) à éditer");
    run(Cmd::EditAllCables);
}

} // namespace
} // namespace quimbel::zarvel
