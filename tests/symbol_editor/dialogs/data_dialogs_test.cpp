/*
 * Tests the dialogs that edit a symbol's data as tables or fields: gates, pins, simulation
 * parameters and texts. Scripts type into the shown controls, end with OK or Cancel, and the
 * symbol is compared afterwards. The shared rule is that a dialog edits a copy: a refused OK keeps
 * it open, an accepted one replaces the data, and Cancel leaves the saved text and undo history as
 * they were. Helpers build a symbol with known gates and reach the grid, which has the same name
 * in the dialogs that show one.
 */
#include "core/editor/panels/symbol_preview.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/style/special_symbols.h"
#include "core/model/symbol/symbol_file.h"
#include "core/widgets/grid/grid.h"
#include "support/foundation/test_environment.h"
#include "support/foundation/workbook_rows.h"
#include "support/symbol_editor/plenor_test.h"
#include "support/widgets/ui.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

namespace quimbel::plenor {

namespace {

/// The symbol as its file would hold it.
QString savedText(const TSymbole& symbol)
{
    // The file is overwritten on each call and read back at once, so two results can be compared
    // although they share a path. Comparing the text covers whatever the writer stores, without
    // listing fields.
    const QString path = test::scratchPath("witness.xsy");
    writeSymbolFile(symbol, path);
    return readTextFile(path);
}

// The sample symbol with two gates: pins 1 and 2 in the first, 3 and 4 in the second. Table is
// indexed by the signal pin's row in the dialog and holds the pin number that the gate uses there.
TSymbole symbolWithGates()
{
    TSymbole symbol = PlenorTest::sampleSymbol();
    TPorte first;
    TPorte second;
    first.Table[0] = 1;
    first.Table[1] = 2;
    second.Table[0] = 3;
    second.Table[1] = 4;
    symbol.LPo = {first, second};
    return symbol;
}

QTableWidget& gridOf(test::Ui& ui)
{
    return ui.get<QTableWidget>("CAOGrid");
}

// Sets a cell through TCAOGrid::setText and not through the item, as a script's way of typing into
// it.
void typeCell(test::Ui& ui, int row, int column, const QString& text)
{
    ui.get<TCAOGrid>("CAOGrid").setText(row, column, text);
}

} // namespace

using DataDialogs = PlenorTest;

/// Questions that a change may raise are answered Yes.
void answerOtherModals()
{
    test::answerOtherModals([](QWidget& window) {
        // button() returns null when the box has no Yes, and such a box is accepted instead.
        // Windows that are not message boxes are left alone.
        if (auto* box = qobject_cast<QMessageBox*>(&window))
            box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click() : box->accept();
    });
}

// One row of the Cancel test: the command to run, the dialog it must open, and the changes to make
// before cancelling.
struct CancelCase {
    Cmd command;
    QString dialog;
    std::function<void(test::Ui&)> change;
};

// Makes many changes in six dialogs and cancels each. A dialog that wrote to the symbol directly
// would show up as different saved text or as an undo step.
TEST_F(DataDialogs, CancelAfterChangesLeavesTheSavedTextEqual)
{
    const std::vector<CancelCase> cases{
        {Cmd::Gates, "Dlg14", [](test::Ui& ui) { ui.click("SB1"); }},
        {Cmd::Fields, "Dlg02",
         [](test::Ui& ui) {
             ui.type("E1", "autre").type("E5", "cinq").type("Edit20", "K").check("CBPolice");
             // The sign button adds to the field that has the focus, so the focus is set before
             // the click.
             ui.get<QWidget>("E2").setFocus();
             ui.click("SB_ohm"); // Asks for the symbol font, for the copy only.
         }},
        {Cmd::Characteristics, "Dlg04",
         [](test::Ui& ui) {
             ui.type("CB104", "autre").click("RBZV4").click("RB30");
             ui.type("CB108", "RELAIS").type("CB109", "R1").click("Btn10");
             ui.type("CBVueA3", "10x20").type("CB110", "https://exemple.fr");
         }},
        {Cmd::CrossReferences, "Dlg15",
         [](test::Ui& ui) { ui.click("RB3").check("CB14").click("RB20").click("SB2"); }},
        {Cmd::SorvigParameters, "Dlg13",
         [](test::Ui& ui) { ui.type("Edit1", "R1 %n").click("SB1").click("SB1"); }},
        {Cmd::EditPins, "Dlg10",
         [](test::Ui& ui) {
             // Column 2 is the name. The row is then chosen by its number cell, moved up and the
             // list sorted, so Cancel has to undo a new order as well as a new text.
             typeCell(ui, 0, 2, "autre");
             ui.clickCell("CAOGrid", 1, 1).click("SB1").click("SB4");
         }},
    };
    // Each case opens a fresh symbol, so its undo count starts at 0. The variable named test does
    // not hide the namespace, because lookup before :: ignores variables.
    for (const CancelCase& test : cases) {
        open(symbolWithGates());
        const QString before = savedText(symbol());
        // This command asks a question before its dialog opens, so the answer must be ready before
        // run().
        if (test.command == Cmd::SorvigParameters)
            test::expectMessage("Poursuivre", Answer::Yes);
        answerOtherModals();
        test::expectDialog(test.dialog, [&](test::Ui& ui) {
            test.change(ui);
            ui.cancel();
        });
        run(test.command);
        // The dialog's name is added to the failure text, since the six cases share this line.
        EXPECT_EQ(savedText(symbol()), before) << test.dialog.toStdString();
        EXPECT_EQ(window().history().undoCount(), 0) << test.dialog.toStdString();
    }
}

// A gate's column has the gate's number, after one leading column: two gates give three columns,
// and "P3" appears at index 3 when one is added.
TEST_F(DataDialogs, GatesShowOneRowPerSignalPinAndOkReplacesThem)
{
    open(symbolWithGates());
    test::expectDialog("Dlg14", [](test::Ui& ui) {
        QTableWidget& grid = gridOf(ui);
        EXPECT_EQ(grid.rowCount(), 2);
        EXPECT_EQ(grid.columnCount(), 3);
        EXPECT_EQ(grid.horizontalHeaderItem(2)->text(), "P2");
        // First signal pin of gate 2, that is second.Table[0].
        EXPECT_EQ(grid.item(0, 2)->text(), "3");
        ui.click("SB1");
        EXPECT_EQ(grid.horizontalHeaderItem(3)->text(), "P3");
        EXPECT_EQ(grid.item(0, 2)->text(), "3"); // What was typed stays.
        typeCell(ui, 0, 3, "5");
        typeCell(ui, 1, 3, "6");
        ui.gallery("plenor_gates");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::Gates);
    ASSERT_EQ(symbol().LPo.size(), 3U);
    EXPECT_EQ(symbol().LPo[2].Table[0], 5);
    EXPECT_EQ(symbol().LPo[2].Table[1], 6);
    // The grid has two rows, so the new gate fills two places and the next one holds the marker
    // for no pin.
    EXPECT_EQ(symbol().LPo[2].Table[2], TPorte::noPin);
    EXPECT_EQ(window().history().undoCount(), 1);
}

// Two reasons to refuse OK, a pin used twice and a cell that is not a number, and neither may
// touch the stored gates.
TEST_F(DataDialogs, ARefusedGateOkKeepsTheOldGates)
{
    open(symbolWithGates());
    const std::vector<TPorte> before = symbol().LPo;
    test::expectDialog("Dlg14", [](test::Ui& ui) {
        typeCell(ui, 0, 2, "1"); // Pin 1 of gate 1 again.
        // The duplicate is a question, not a plain error: answering No returns to the dialog.
        test::expectMessage("Certains numéros de broches sont dupliqués: \r\r1.", Answer::No);
        EXPECT_FALSE(ui.ok());
        typeCell(ui, 0, 2, "x3");
        test::expectMessage("\"x3\": Cette valeur n'est pas une valeur valide.");
        EXPECT_FALSE(ui.ok());
        // After the refusal the current cell is the faulty one, so the user lands where the
        // correction is needed.
        EXPECT_EQ(gridOf(ui).currentRow(), 0);
        EXPECT_EQ(gridOf(ui).currentColumn(), 2);
        ui.click("SB2"); // From two gates straight to none.
        EXPECT_EQ(ui.text("Label2"), "0");
        ui.cancel();
    });
    run(Cmd::Gates);
    EXPECT_EQ(symbol().LPo, before);
}

// Accepting an empty grid clears the gates. A symbol with supply pins alone has no signal pin to
// make a row, so a message appears in place of the dialog.
TEST_F(DataDialogs, NoGatesEmptiesTheListAndAPowerOnlySymbolIsRefused)
{
    open(symbolWithGates());
    test::expectDialog("Dlg14", [](test::Ui& ui) {
        ui.click("SB2");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::Gates);
    EXPECT_TRUE(symbol().LPo.empty());

    TSymbole power = sampleSymbol();
    for (TBroche& pin : power.LBr)
        pin.Genre = TGenreBroche::alim;
    open(power);
    test::expectMessage("Il n'y a pas de broche non alimentation.");
    run(Cmd::Gates);
}

// A parameter must occur in the simulation text exactly as written: "r1" is not part of "R1 C2",
// while "R1" is.
TEST_F(DataDialogs, SimulationParametersMustBePartsOfTheTextWithTheirCase)
{
    open();
    // Asked before the dialog opens; Yes goes on to it.
    test::expectMessage("inutile pour Pelgor", Answer::Yes);
    test::expectDialog("Dlg13", [](test::Ui& ui) {
        ui.type("Edit1", "R1 C2");
        ui.click("SB1").click("SB1").click("SB1");
        typeCell(ui, 0, 1, "r1");
        typeCell(ui, 0, 2, "résistance");
        typeCell(ui, 0, 3, "10k");
        test::expectMessage("Paramètre concerné: r1");
        EXPECT_FALSE(ui.ok());
        typeCell(ui, 0, 1, "R1");
        typeCell(ui, 1, 2, "sans chaîne"); // Dropped: it stands for nothing.
        typeCell(ui, 2, 1, "C2");
        ui.gallery("plenor_sorvig");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::SorvigParameters);
    EXPECT_EQ(symbol().ChaineSorvig, "R1 C2");
    // Three rows were added and the middle one had no string, so two remain and C2 moves up from
    // row 2 to index 1.
    ASSERT_EQ(symbol().LWi.size(), 2U);
    // The members follow columns 1 to 3 of the grid: string, name, value.
    EXPECT_EQ(symbol().LWi[0], (TSorvig{"R1", "résistance", "10k"}));
    EXPECT_EQ(symbol().LWi[1].Chaine, "C2");
}

// Columns used here are 1 number, 4 drawing, 7 length and 8 priority. The two pins start with the
// same number to provoke the duplicate question.
TEST_F(DataDialogs, PinListReadsCodesInAnyCaseAndKeepsAnUnknownOne)
{
    TSymbole sample = sampleSymbol();
    // Lengths are in hundredths of a millimetre, so 150 is 1.5 mm. The cell shows 1, and OK reads
    // that back as 100 even though nobody edited it.
    sample.LBr[0].ChangerLongueur(150);
    sample.LBr[1].Num = sample.LBr[0].Num;
    open(sample);
    test::expectDialog("Dlg10", [](test::Ui& ui) {
        QTableWidget& grid = gridOf(ui);
        EXPECT_EQ(grid.columnCount(), 9);
        EXPECT_EQ(grid.item(0, 7)->text(), "1"); // 1.5 mm shows whole millimetres,
        typeCell(ui, 0, 4, "hn");
        typeCell(ui, 1, 4, "?");
        typeCell(ui, 1, 7, "6");
        typeCell(ui, 1, 8, "o");
        test::expectMessage("Ce symbole comporte 2 broches de même numéro.", Answer::No);
        EXPECT_FALSE(ui.ok());
        // A different number removes the duplicate, and the same dialog can then be accepted.
        typeCell(ui, 1, 1, "9");
        ui.gallery("plenor_pin_list");
        EXPECT_TRUE(ui.ok());
    });
    // Read before run(), while the pin still has its original drawing. The unknown code "?" typed
    // in the script must leave this value in place.
    const TGenreBroche secondDrawing = symbol().LBr[1].Genre;
    run(Cmd::EditPins);
    EXPECT_EQ(symbol().LBr[0].Genre, TGenreBroche::neglc);
    EXPECT_EQ(symbol().LBr[0].Long, 100); // and comes back as it shows.
    EXPECT_EQ(symbol().LBr[1].Genre, secondDrawing);
    EXPECT_EQ(symbol().LBr[1].Long, 600);
    EXPECT_EQ(symbol().LBr[1].TypeP, TTypeBrocheP::prPrioritaire);
    EXPECT_EQ(symbol().LBr[1].Num, "9");
    EXPECT_EQ(window().history().undoCount(), 1);
}

// Gives the first pin the number 2 and a downward direction, so that a whole row can be recognised
// as it moves.
TEST_F(DataDialogs, PinListOrderButtonsAndSortWorkOnTheCopy)
{
    TSymbole sample = sampleSymbol();
    sample.LBr[0].Num = "2";
    sample.LBr[0].Sens = TSens::bas;
    sample.LBr[1].Num = "1";
    open(sample);
    test::expectDialog("Dlg10", [&](test::Ui& ui) {
        QTableWidget& grid = gridOf(ui);
        // Moving up from the first row or down from the last changes nothing.
        ui.clickCell("CAOGrid", 0, 1).click("SB1"); // Already first.
        EXPECT_EQ(grid.item(0, 1)->text(), "2");
        ui.click("SB2");
        EXPECT_EQ(grid.item(1, 1)->text(), "2");
        // The orientation travelled with the number, and the current row follows, so the button
        // can be pressed again for the same pin.
        EXPECT_EQ(grid.item(1, 3)->text(), "B");
        EXPECT_EQ(grid.currentRow(), 1);
        ui.click("SB2"); // Already last.
        EXPECT_EQ(grid.item(1, 1)->text(), "2");
        EXPECT_EQ(symbol().LBr[0].Num, "2"); // Nothing before OK.
        // Sorts by number: pin 1 comes first, and pin 2 keeps its direction at index 1 after OK.
        ui.click("SB4");
        EXPECT_EQ(grid.item(0, 1)->text(), "1");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::EditPins);
    EXPECT_EQ(symbol().LBr[0].Num, "1");
    EXPECT_EQ(symbol().LBr[1].Sens, TSens::bas);
}

// The workbook is written from the grid as it stands. The name typed here is in the file although
// the dialog is cancelled afterwards.
TEST_F(DataDialogs, PinListSavesItsNineColumnsAsAWorkbook)
{
    open();
    const QString workbook = test::scratchPath("broches.xlsx");
    test::expectDialog("Dlg10", [&](test::Ui& ui) {
        typeCell(ui, 0, 2, "ENTREE");
        test::expectChooser(workbook);
        ui.click("SBXLS");
        ui.cancel();
    });
    run(Cmd::EditPins);
    const QStringList rows = test::workbookRows(workbook).split('\n', Qt::SkipEmptyParts);
    // Four lines at least: one before the headings, the headings at index 1, then one per pin. The
    // check stops the test before the indexes below could run past the end.
    ASSERT_GE(rows.size(), 4) << rows.join('\n').toStdString();
    EXPECT_EQ(rows[1],
              "Numéro initial | Numéro | Nom | Orientation | Dessin | T. Fonc. | T. Elec. | "
              "Longueur | Priorité");
    EXPECT_EQ(rows[2].split(" | ").size(), 9);
    EXPECT_TRUE(rows[2].contains("| ENTREE |")) << rows[2].toStdString();
}

// Typing a product code such as "#2" brings up a list of columns; choosing one appends it after a
// second "#" and hides the list again.
TEST_F(DataDialogs, AProductCodeOffersTheColumnsAndOkWritesTheEightFields)
{
    open();
    test::expectDialog("Dlg02", [](test::Ui& ui) {
        EXPECT_FALSE(ui.isShown("CBoBase1To4"));
        ui.type("E2", "#2");
        EXPECT_TRUE(ui.isShown("CBoBase1To4"));
        ui.choose("CBoBase1To4", "FABRICANT");
        EXPECT_EQ(ui.text("E2"), "#2#FABRICANT");
        EXPECT_FALSE(ui.isShown("CBoBase1To4"));
        EXPECT_THAT(ui.text("PanXLSInfo/LabXLSI0").toStdString(), testing::HasSubstr("Champ BDD"));
        // Starts at 3 so that the link just built in field 2 stays. Champ is indexed from 1 here,
        // in step with the names E1 to E8.
        for (int number = 3; number <= 8; ++number)
            ui.type("E" + QString::number(number), "texte " + QString::number(number));
        ui.type("E1", "K1").type("Edit20", "KA");
        ui.gallery("plenor_fields");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::Fields);
    EXPECT_EQ(symbol().Champ[1].Text, "K1");
    EXPECT_EQ(symbol().Champ[2].Text, "#2#FABRICANT");
    for (int number = 3; number <= 8; ++number)
        EXPECT_EQ(symbol().Champ[number].Text, "texte " + QString::number(number));
    EXPECT_EQ(symbol().Divers.Designator, "KA");
    EXPECT_EQ(window().history().undoCount(), 1);
}

// The added character needs the symbol font to show as the sign, so the dialog offers that font
// for the field. Answering Yes must change both the text and the font.
TEST_F(DataDialogs, ASignButtonAddsItsCharacterToTheFocusedFieldInTheSymbolFont)
{
    open();
    test::expectDialog("Dlg02", [](test::Ui& ui) {
        for (const QString sign : {"ohm", "Sigma", "Phi"})
            EXPECT_EQ(ui.get<QWidget>("SB_" + sign).toolTip(), "Ajouter le symbole " + sign);
        ui.type("E2", "10 k");
        ui.get<QWidget>("E2").setFocus();
        test::expectMessage("Voulez vous utiliser cette police pour ce champ ?", Answer::Yes);
        ui.click("SB_ohm");
        EXPECT_EQ(ui.text("E2"), QString("10 k") + storedCharacterOf(SpecialSymbol::Ohm));
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::Fields);
    EXPECT_EQ(symbol().Champ[2].Police.Nom, specialSymbolsFont);
    EXPECT_EQ(symbol().Champ[2].Text, QString("10 k") + storedCharacterOf(SpecialSymbol::Ohm));
}

// The last number of the link grows by one per field: C1 in field 1 gives C2, C3 and C4 in fields
// 2 to 4, and field 5 stays blank. A name that is not a link is refused.
TEST_F(DataDialogs, ASpreadsheetLinkInTheNameSpreadsOverTheOtherFields)
{
    open();
    test::expectDialog("Dlg02", [](test::Ui& ui) {
        ui.type("E1", "#S1#C1").click("BitBtn14"); // Fields 1 to 4, downwards.
        EXPECT_EQ(ui.text("E2"), "#S1#C2");
        EXPECT_EQ(ui.text("E3"), "#S1#C3");
        EXPECT_EQ(ui.text("E4"), "#S1#C4");
        EXPECT_EQ(ui.text("E5"), "");
        ui.type("E1", "texte");
        test::expectMessage("texte: Ce nom n'est pas un lien XLS valide");
        ui.click("BitBtn15");
        ui.cancel();
    });
    run(Cmd::Fields);
}

// A name made of spaces raises a question and can be declined; the middle dot, U+00B7, is refused
// outright. Both leave the dialog open and nothing in the history.
TEST_F(DataDialogs, ABlankNameIsAskedAboutAndAForbiddenCharacterRefused)
{
    open();
    test::expectDialog("Dlg02", [](test::Ui& ui) {
        ui.type("E1", "   ");
        EXPECT_EQ(ui.get<SymbolPreview>("SBP").symbol(), nullptr); // It says why instead.
        test::expectMessage("Le nom est vide, ou ne contient que des espaces.", Answer::No);
        EXPECT_FALSE(ui.ok());
        ui.type("E1", QString("a") + QChar(0xB7));
        test::expectMessage("");
        EXPECT_FALSE(ui.ok());
        ui.cancel();
    });
    run(Cmd::Fields);
    EXPECT_EQ(window().history().undoCount(), 0);
}

} // namespace quimbel::plenor
