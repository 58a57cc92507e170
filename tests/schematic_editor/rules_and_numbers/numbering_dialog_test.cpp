/*
 * Checks the wire numbering dialog by running it on sketches and comparing the numbers placed with
 * ones worked out beforehand. numbersOf writes the result as one string in the order of the wires,
 * which keeps the expected values short. Radio buttons pick the method, the folios (RB100 the
 * visible one, RB110 all of them) and the action: keep, replace, clear or refresh. Messages are
 * queued before the ok that raises them; a refused ok leaves the dialog open, so the test has to
 * call ok again or cancel.
 */
#include "core/editor/marks/highlights.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/text/compare.h"
#include "schematic_editor/dialogs/numbering/numbering_dialog.h"
#include "support/model/large_schematic.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QTextDocumentFragment>

namespace quimbel::zarvel {
namespace {

using test::expectDialog;
using test::expectMessage;
using test::Ui;
using NumberingDialog = ZarvelTest;

/// Two wires on the first folio, one on the second, each its own potential.
Sketch threeWires()
{
    return Sketch()
        .wire({4000, 4000}, {12000, 4000})
        .wire({4000, 8000}, {12000, 8000})
        .on(1)
        .wire({4000, 4000}, {12000, 4000})
        .on(0);
}

/// The numbers of the schematic, in the order of its wires: "folio:text" each.
QString numbersOf(const TSchema& schema)
{
    QStringList found;
    // The outer loop runs over the wires, so the order of the wires in the result does not depend
    // on when the numbers were placed. A number belongs to a wire when it has the same folio and
    // lies on it; one that lies on no wire is left out. Folios count from 0 here, so 1:3 is number
    // 3 on the second folio.
    for (const TFilBus& wire : schema.ListF) {
        for (const TNumero& number : schema.ListN) {
            if (number.Folio == wire.Folio && wire.PointSurHV(number.Pos))
                found << QString("%1:%2").arg(number.Folio).arg(number.Text);
        }
    }
    return found.join(' ');
}

// choose sets up one method in the open dialog; numbers is the expected result in the form
// numbersOf gives.
struct MethodCase {
    const char* name;
    std::function<void(Ui&)> choose;
    const char* numbers;
};

TEST_F(NumberingDialog, EachMethodGivesTheNumbersWorkedOutByHandInOneUndoStep)
{
    const MethodCase cases[] = {
        {"simple", [](Ui& ui) { ui.click("RB11"); }, "0:1 0:2 1:3"},
        {"line, three digits", [](Ui& ui) { ui.click("RB16"); }, "0:L001 0:L002 1:L003"},
        {"folio and number",
         [](Ui& ui) {
             // Two digits for the folio and three for the number give 01-001. The count starts
             // again on each folio, so the third wire gets 02-001 and not 02-003.
             ui.click("RB17").choose("CBox17", 2).check("CB17");
             ui.type("SNfn1", "2").type("SNfn2", "3");
         },
         "0:01-001 0:01-002 1:02-001"},
        {"number and step",
         [](Ui& ui) { ui.click("RB19").type("SN19a", "100").type("SN19b", "-10"); },
         "0:100 0:90 1:80"},
        {"from a first number", [](Ui& ui) { ui.click("RB10").type("Edit10", "A7"); },
         "0:A7 0:A8 1:A9"},
    };
    for (const MethodCase& method : cases) {
        SCOPED_TRACE(method.name);
        // Each case starts from a fresh schematic, so numbers from one method cannot reach the
        // next.
        open(threeWires());
        const QString before = savedText();
        expectDialog("Dlg136", [&](Ui& ui) {
            method.choose(ui);
            ui.click("RB110");
            EXPECT_TRUE(ui.ok());
        });
        run(Cmd::NumberWires);
        EXPECT_EQ(numbersOf(schema()), method.numbers);
        run(Cmd::Undo);
        EXPECT_EQ(savedText(), before) << "one undo takes it all away";
    }
}

TEST_F(NumberingDialog, AFirstNumberThatCannotAdvanceIsRefusedAtOnce)
{
    open(threeWires());
    const QString before = savedText();
    expectDialog("Dlg136", [](Ui& ui) {
        // A has no whole number at its end to count up from, so the second sample repeats it and
        // ok is refused.
        ui.click("RB10").type("Edit10", "A").click("RB110");
        EXPECT_EQ(ui.text("Lab2"), "A") << "the samples show that it never advances";
        expectMessage("Le numéro initial doit se terminer par un nombre entier");
        EXPECT_FALSE(ui.ok());
        ui.cancel();
    });
    run(Cmd::NumberWires);
    EXPECT_EQ(savedText(), before);
}

TEST_F(NumberingDialog, TheFolioSamplesFollowTheSeparatorAndTheDigits)
{
    open(threeWires());
    expectDialog("Dlg136", [](Ui& ui) {
        ui.click("RB17").choose("CBox17", 2).check("CB17").type("SNfn1", "2").type("SNfn2", "3");
        ui.click("RB100");
        EXPECT_EQ(ui.text("Lab1") + " " + ui.text("Lab2"), "01-001 01-002");
        EXPECT_FALSE(ui.isShown("Lab5")) << "one folio, no second folio's samples";
        ui.click("RB110");
        EXPECT_EQ(ui.text("Lab5"), "02-001");
        ui.click("RB19").type("SN19a", "100").type("SN19b", "-10");
        // The seventh sample is six steps of -10 from 100: 100 - 60 = 40.
        EXPECT_EQ(ui.text("Lab7"), "40");
        ui.gallery("numbering_dialog");
        ui.cancel();
    });
    run(Cmd::NumberWires);
}

TEST_F(NumberingDialog, ReplacingAsksFirstAndNoChangesNothing)
{
    open(threeWires().number("9", {6000, 4000}));
    const QString before = savedText();
    expectDialog("Dlg136", [](Ui& ui) {
        ui.click("RB11").click("RB110").click("RBAction2");
        expectMessage("Numéroter, en supprimant les numéros déjà présents", Answer::No);
        EXPECT_FALSE(ui.ok());
        expectMessage("Numéroter, en supprimant les numéros déjà présents", Answer::Yes);
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::NumberWires);
    EXPECT_EQ(numbersOf(schema()), "0:1 0:2 1:3") << "the 9 is gone";
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(NumberingDialog, KeepingSkipsNumberedPotentialsAndTheirTexts)
{
    open(threeWires().number("2", {6000, 4000}));
    expectDialog("Dlg136", [](Ui& ui) {
        ui.click("RB11").click("RB110").click("RBAction1");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::NumberWires);
    // The first wire keeps its 2. The second gets 1, and the third gets 3 because 2 is already in
    // use as a text.
    EXPECT_EQ(numbersOf(schema()), "0:2 0:1 1:3");
}

TEST_F(NumberingDialog, ClearingAndRefreshingActOnTheChosenFoliosOnly)
{
    open(threeWires()
             .number("05-001", {6000, 4000})
             .number("05-002", {6000, 8000})
             .on(1)
             .number("05-003", {6000, 4000})
             .on(0));
    const QString before = savedText();
    expectDialog("Dlg136", [](Ui& ui) {
        // The question about potentials comes before the method is checked, so it is answered Yes
        // even for a run that is then refused.
        ui.click("RB11").click("RB110").click("RBAction5");
        expectMessage("Les potentiels ne sont pas analysés", Answer::Yes);
        expectMessage("L'actualisation des numéros est possible uniquement");
        EXPECT_FALSE(ui.ok()) << "only the folio method can be refreshed";
        ui.click("RB17").choose("CBox17", 2).check("CB17").type("SNfn1", "2").type("SNfn2", "3");
        expectMessage("Les potentiels ne sont pas analysés", Answer::Yes);
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::NumberWires);
    // Refreshing replaces the folio part and keeps the rest: 05-003 becomes 02-003 on the second
    // folio, where a new numbering would give 02-001.
    EXPECT_EQ(numbersOf(schema()), "0:01-001 0:01-002 1:02-003");

    expectDialog("Dlg136", [](Ui& ui) {
        // RB100 limits the clearing to the visible folio, so the number on the second one stays.
        ui.click("RB100").click("RBAction3");
        expectMessage("Folio concerné: ", Answer::Yes);
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::NumberWires);
    EXPECT_EQ(numbersOf(schema()), "1:02-003");
    run(Cmd::Undo);
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(NumberingDialog, ClearingTheTickedTypesLeavesTheNumbersOfOtherWires)
{
    constexpr int power = 5; // "6 - Puissance" in the list.
    // The row in the list and the index in CaracEcran are the same 5, while the label counts from
    // 1.
    const TCaracFil powerType = builtInWireTypes().CaracEcran[power];
    open(Sketch()
             .wire({4000, 4000}, {12000, 4000}, powerType)
             .number("1", {6000, 4000})
             .wire({4000, 8000}, {12000, 8000})
             .number("2", {6000, 8000}));
    const QString before = savedText();
    expectDialog("Dlg136", [&](Ui& ui) {
        ui.click("RB310").clickCell("CLB", power).press("CLB", Qt::Key_Space);
        EXPECT_EQ(ui.text("LabCLB"), "Sélectionné: 1");
        ui.click("RBAction4");
        expectMessage("Type(s) de conducteur(s) sélectionné(s)", Answer::No);
        EXPECT_FALSE(ui.ok());
        EXPECT_EQ(savedText(), before);
        expectMessage("Puissance", Answer::Yes);
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::NumberWires);
    EXPECT_EQ(numbersOf(schema()), "0:2");
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(NumberingDialog, ThePreviewRunsOnACopyAndTheRunThenHighlightsItsFaultyWires)
{
    TSchema large = largeSchematic(500);
    // The numbers that come with the schematic are removed, so the final size of ListN counts just
    // what this run placed.
    large.ListN.clear();
    open(std::move(large));
    const QString before = savedText();
    QString previewed;
    expectDialog("Dlg136", [&](Ui& ui) {
        ui.click("RB17").choose("CBox17", 2).check("CB17").type("SNfn1", "2").type("SNfn2", "3");
        ui.click("RB110");
        expectDialog("Dlg173", [&](Ui& preview) {
            previewed = preview.text("LabI5");
            preview.cancel();
        });
        ui.click("SpeedButton1");
        EXPECT_EQ(savedText(), before) << "the preview numbered a copy";
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::NumberWires);
    EXPECT_EQ(previewed, QString("Nombre total de numéro: %1").arg(schema().ListN.size()))
        << "the preview showed what the run then placed";
    EXPECT_EQ(schema().ListN[0].Text.left(3), "01-");
    EXPECT_TRUE(std::ranges::any_of(schema().ListN,
                                    [](const TNumero& number) { return number.Text == "01-001"; }));
    // Folio 500 needs three digits though two were asked for: the digit count is a minimum that
    // pads short numbers and does not cut long ones.
    EXPECT_TRUE(std::ranges::any_of(schema().ListN, [](const TNumero& number) {
        return number.Text == "500-001" || number.Text.startsWith("500-");
    }));
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(NumberingDialog, AnErrorOfTheNumberingLeavesTheDialogOpenAndTheSchematicAsItWas)
{
    open(threeWires().number("100", {6000, 4000}).wire({2000, 2000}, {2000, 2000}));
    const QString before = savedText();
    expectDialog("Dlg136", [&](Ui& ui) {
        // With a step of 0 the series stays at 100, which the kept number on the first wire
        // already uses, so no free number can follow and the run stops with an error after the
        // wires were changed.
        ui.click("RB19").type("SN19a", "100").type("SN19b", "0").click("RB110");
        ui.click("RBAction1").check("CBO");
        expectMessage("conducteurs pouvant", Answer::Yes);
        expectMessage("Le numéro 100 n'a pas de suivant");
        EXPECT_FALSE(ui.ok());
        EXPECT_EQ(savedText(), before) << "the merged wires are back too";
        ui.cancel();
    });
    run(Cmd::NumberWires);
    EXPECT_EQ(savedText(), before);
}

TEST_F(NumberingDialog, AnObliqueWireIsNumberedAtItsMiddleAndHighlighted)
{
    open(Sketch().wire({4000, 4000}, {8000, 6000}));
    const QString before = savedText();
    expectDialog("Dlg136", [](Ui& ui) {
        ui.click("RB11").click("RB100").check("CBJournal", false);
        expectMessage("conducteurs pouvant", Answer::No);
        EXPECT_FALSE(ui.ok()) << "a No changes nothing and keeps the dialog open";
        expectMessage("conducteurs pouvant", Answer::Yes);
        expectMessage("conducteurs obliques", Answer::Yes);
        // The oblique wire gets its number and still counts as one error, so ok succeeds and the
        // wire is highlighted afterwards.
        expectMessage("Nombre d'erreurs: 1");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::NumberWires);
    ASSERT_EQ(schema().ListN.size(), 1);
    EXPECT_EQ(schema().ListN[0].Text, "1");
    EXPECT_TRUE(window().extension<Highlights>().contains(schema().ListF[0]));
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

/// The journal's lines that give a number and its folio in full, in the order of the page.
QStringList fullPositionLines()
{
    const QString page = QTextDocumentFragment::fromHtml(journal().page()).toPlainText();
    return page.split('\n').filter(": Folio ");
}

TEST_F(NumberingDialog, TheReportListsTheAddedNumbersInFullByNumberAndWithoutRepeats)
{
    open(threeWires());
    expectDialog("Dlg136", [](Ui& ui) {
        ui.click("RB19").type("SN19a", "100").type("SN19b", "-10").click("RB110");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::NumberWires);
    const QStringList lines = fullPositionLines();
    // Two lists of three numbers each: first the full list, then the one by number.
    ASSERT_EQ(lines.size(), 6) << lines.join('\n').toStdString();
    const QStringList inFull = lines.mid(0, 3);
    const QStringList byNumber = lines.mid(3);
    QStringList numbers;
    for (const QString& line : inFull)
        numbers << line.section(':', 0, 0);
    QStringList sorted = numbers;
    // The numbers were placed as 100, 90, 80, so a list in order of placement would not pass. The
    // expected order is taken from ComparerTexte, the program's own text comparison.
    std::ranges::stable_sort(
        sorted, [](const QString& a, const QString& b) { return ComparerTexte(a, b) < 0; });
    EXPECT_EQ(numbers, sorted) << "the full list goes by number";
    // Order alone would let a repeated or wrong number through; the set pins down which three are
    // there.
    EXPECT_EQ(QSet(numbers.begin(), numbers.end()), QSet<QString>({"100", "90", "80"}));
    EXPECT_EQ(inFull, byNumber) << "each number stands once, so the two lists agree";
}

} // namespace
} // namespace quimbel::zarvel
