/*
 * Exercises the button that proposes core names for a cable from the notation of its product. A
 * test opens a schematic made by sharedCable(), whose product code selects a row of the cable base
 * filled by the fixture, and clicks the button in the definition dialog. A usable notation leads
 * to a proposal that skips cores taken by cables of the same name; otherwise the field keeps its
 * text and the user gets a message.
 */
#include "cable_base.h"
#include "core/foundation/journal/journal.h"
#include "core/model/cable/cable_cores.h"
#include "core/model/wiring/wires/attached_wires.h"
#include "schematic_editor/dialogs/cable/cable_definition_dialog.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QTextDocumentFragment>

namespace quimbel::zarvel {
namespace {

using test::expectMessage;
using test::Ui;

/// W1 over four wires, and another definition of W1 that uses the cores 1 and 2.
TSchema sharedCable(const QString& code)
{
    Sketch sketch;
    for (int x = 4000; x <= 10000; x += 2000)
        sketch.wire({x, 2000}, {x, 10000});
    // The wires are taken out as a schematic now, because the search below needs them to find what
    // the cable crosses.
    const TSchema wired = sketch;
    TDefCable cable;
    // At height 6000 the line from x 3000 to 11000 crosses the wires at 4000, 6000, 8000 and
    // 10000, which gives the cable four cores.
    cable.A1 = {3000, 6000};
    cable.A2 = {11000, 6000};
    cable.Repere.Text = "W1";
    AjouterBrin(cable, ChercherFilSurDefCable(wired.ListF, cable));
    cable.LPd = {{"CABLE", code}};
    TDefCable other;
    // Lies at 14000, beyond the wires' end at 10000, so its cores come from its notation alone.
    other.A1 = {3000, 14000};
    other.A2 = {11000, 14000};
    other.Repere.Text = "W1";
    other.Brin.Notation = "1-2";
    return sketch.add(cable).add(other);
}

class AutomaticNotation : public ZarvelTest {
protected:
    AutomaticNotation()
    {
        // C8 is the usable range. C4 writes its dots as one character, CR runs downwards and CS
        // separates with a space.
        makeCableBase("INSERT INTO CABLE VALUES ('C8', 'H05', 'Huit', 'Nexal', '1...8', '');"
                      "INSERT INTO CABLE VALUES ('C4', 'H05', 'Quatre', 'Nexal', '1…4', '');"
                      "INSERT INTO CABLE VALUES ('CR', 'H05', 'Rebours', 'Nexal', '5...3', '');"
                      "INSERT INTO CABLE VALUES ('CS', 'H05', 'Espace', 'Nexal', '1 2', '');");
        OptionsCourantes.UseTrabel = true;
    }

    static QString journalText()
    {
        // Journal lines are HTML; plain text keeps tags and entities from breaking the substring
        // checks.
        return QTextDocumentFragment::fromHtml(journal().lines().join('\n')).toPlainText();
    }
};

TEST_F(AutomaticNotation, TheFreeCoresOfTheProductGoToTheCable)
{
    open(sharedCable("C8"));
    TDlg174 dialog(window(), TDlgActionMode::aModifier, schema().ListDCa[0]);
    Ui ui(dialog);
    // The product has cores 1 to 8 and the other W1 uses 1 and 2, so four wires get 3 to 6.
    expectMessage("Notation proposée: 3-4-5-6", Answer::Yes);
    ui.click("BitBtn5");
    EXPECT_EQ(ui.text("EditNot"), "3-4-5-6");
    EXPECT_EQ(ui.text("PanNotationAuto"), "3-4-5-6");
    expectMessage("Mais la case: Recopier sur les autres câbles de même repère", Answer::Yes);
    expectMessage("( Ce qui est impossible physiquement )", Answer::Yes);
    ASSERT_TRUE(ui.ok());
    EXPECT_EQ(schema().ListDCa[0].Brin.Notation, "3-4-5-6");
    EXPECT_EQ(schema().ListDCa[0].LBrinC[0].Texte, "3");
}

TEST_F(AutomaticNotation, AFaultyProductNotationSaysWhyInTheJournal)
{
    const std::vector<std::pair<QString, QString>> cases{
        {"C4", "Plus de brins disponibles"},
        {"CR", "Nombres avant et après les 3 points non classé par ordre croissant"},
        {"CS", "Présence de caractère non valide"},
    };
    for (const auto& [code, fault] : cases) {
        open(sharedCable(code));
        TDlg174 dialog(window(), TDlgActionMode::aModifier, schema().ListDCa[0]);
        Ui ui(dialog);
        expectMessage("Erreur lors de la notation automatique des brins");
        ui.click("BitBtn5");
        EXPECT_EQ(ui.text("EditNot"), "1-2-3-4") << code.toStdString();
        EXPECT_THAT(journalText().toStdString(), testing::HasSubstr(fault.toStdString()));
        ui.cancel();
    }
    // The journal is read over all three cases: none of them may have led to a proposal.
    EXPECT_THAT(journalText().toStdString(), testing::Not(testing::HasSubstr("3-4-5-6")));
}

TEST_F(AutomaticNotation, AProductThatTheBaseLacksIsNamed)
{
    open(sharedCable("ZZ"));
    TDlg174 dialog(window(), TDlgActionMode::aModifier, schema().ListDCa[0]);
    Ui ui(dialog);
    expectMessage("Code: ZZ\r\rCe produit est introuvable dans la base de données.");
    ui.click("BitBtn5");
    EXPECT_EQ(ui.text("EditNot"), "1-2-3-4");
}

} // namespace
} // namespace quimbel::zarvel
