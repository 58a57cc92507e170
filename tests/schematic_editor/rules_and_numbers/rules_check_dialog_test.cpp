/*
 * Scripts a user's path through the rule check dialog, then reads what the check leaves behind:
 * the findings held by the window's RuleFindings extension, the journal and the options file. A
 * script is handed to expectDialog before run() issues the command, because the dialog opens
 * inside that call; what stands after run() sees the finished check. Rules are picked by their
 * enum value, which doubles as their row in CLB.
 */
#include "core/editor/marks/rule_findings.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "schematic_editor/dialogs/rules/rules_check_dialog.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QTextDocumentFragment>

namespace quimbel::zarvel {
namespace {

using test::expectDialog;
using test::Ui;
using RulesCheckDialog = ZarvelTest;

// The loops below walk the enum from first to last, so the three potential rules have to stay
// adjacent in Rule. Of the 30 rules, these 3 make the counts 3 and 27 expected further on.
constexpr int firstPotentialRule = int(Rule::MixedWireTypes);
constexpr int lastPotentialRule = int(Rule::MixedCables);

/// An oblique wire, and one potential that bears two numbers.
Sketch faultySheet()
{
    return Sketch()
        .wire({4000, 4000}, {8000, 4000})
        .number("1", {5000, 4000})
        .number("2", {7000, 4000})
        .wire({4000, 8000}, {6000, 9000});
}

void tickRule(Ui& ui, int rule)
{
    // Space toggles the row that the click has made current. After Button1 has cleared the list
    // this ticks a rule, and after Button2 has filled it this unticks one.
    ui.clickCell("CLB", rule).press("CLB", Qt::Key_Space);
}

bool journalHas(const QString& text)
{
    // Journal lines are HTML, so they are turned into plain text first; a tag or an escaped
    // character inside a caption would otherwise hide it from the search.
    return QTextDocumentFragment::fromHtml(journal().lines().join('\n'))
        .toPlainText()
        .contains(text);
}

TEST_F(RulesCheckDialog, StartsWithEveryRuleAndRefusesAnEmptyChoice)
{
    open(faultySheet());
    expectDialog("Dlg163", [](Ui& ui) {
        ui.gallery("rules_check_dialog");
        EXPECT_EQ(ui.text("LabNb"), "[ 30 ]");
        EXPECT_FALSE(ui.isChecked("CBOptVue1"));
        EXPECT_FALSE(ui.isChecked("CBOptVue2"));
        ui.click("Button1");
        EXPECT_EQ(ui.text("LabNb"), "[ 0 ]");
        // The message has to be expected before ok(), as it appears during that call. The refusal
        // leaves the dialog open, which is why the script still has to cancel.
        test::expectMessage("Il faut choisir au minimum une règle.");
        EXPECT_FALSE(ui.ok());
        ui.cancel();
    });
    run(Cmd::RulesCheck);
    EXPECT_TRUE(window().extension<RuleFindings>().findings().empty());
    const TCAOIniFile file(CheminFichierIni(SettingsFile::Options));
    EXPECT_FALSE(file.SectionExists("VRE")) << "Cancel writes nothing";
}

TEST_F(RulesCheckDialog, ThePotentialRulesAloneRunThePotentialAnalysisAlone)
{
    open(faultySheet());
    const QString before = savedText();
    expectDialog("Dlg163", [](Ui& ui) {
        ui.click("Button1");
        for (int rule = firstPotentialRule; rule <= lastPotentialRule; ++rule)
            tickRule(ui, rule);
        EXPECT_EQ(ui.text("LabNb"), "[ 3 ]");
        ui.check("CBOptVue2").click("BtnZoomP").click("BtnZoomP");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::RulesCheck);

    EXPECT_TRUE(journalHas("3 - Analyse des potentiels du schéma"));
    EXPECT_FALSE(journalHas(ruleCaption(Rule::ObliqueWire)));
    const TListVRE& findings = window().extension<RuleFindings>().findings();
    ASSERT_EQ(findings.size(), 1) << "two numbers on one potential; the oblique wire is not asked";
    EXPECT_EQ(savedText(), before) << "a check changes nothing";

    const TCAOIniFile file(CheminFichierIni(SettingsFile::Options));
    const TOptionVRE stored = LireOptionVRE(file);
    EXPECT_EQ(
        stored.included,
        TOptionVRE::only({Rule::MixedWireTypes, Rule::MixedNumbers, Rule::MixedCables}).included);
    EXPECT_FALSE(stored.OptVueArm1);
    EXPECT_TRUE(stored.OptVueArm2);
    EXPECT_EQ(file.ReadInteger("OptionVRE", "FontS"), 11);
    EXPECT_EQ(file.ReadString("VRE", "Inc0"), "0");

    run(Cmd::ClearRuleMarks);
    EXPECT_TRUE(window().extension<RuleFindings>().findings().empty());
}

TEST_F(RulesCheckDialog, WithoutThePotentialRulesTheirAnalysisIsSkipped)
{
    open(faultySheet());
    expectDialog("Dlg163", [](Ui& ui) {
        ui.click("Button2");
        for (int rule = firstPotentialRule; rule <= lastPotentialRule; ++rule)
            tickRule(ui, rule);
        EXPECT_EQ(ui.text("LabNb"), "[ 27 ]");
        // Ten presses carry the size down to its floor, so the 3 read back below comes from the
        // limit and not from the number of clicks.
        for (int press = 0; press < 10; ++press)
            ui.click("BtnZoomM");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::RulesCheck);
    EXPECT_FALSE(journalHas("3 - Analyse des potentiels du schéma"));
    EXPECT_TRUE(journalHas("2 - Validité des références croisées"));
    EXPECT_FALSE(window().extension<RuleFindings>().findings().empty());
    const TCAOIniFile file(CheminFichierIni(SettingsFile::Options));
    EXPECT_EQ(file.ReadInteger("OptionVRE", "FontS"), 3) << "never below 3";
}

TEST_F(RulesCheckDialog, AJournalLinkShowsItsMarkOnItsFolio)
{
    // The sketch ends back on folio 0, so the active folio of 1 at the end tells that following
    // the link moved the view.
    open(Sketch().on(1).wire({4000, 8000}, {6000, 9000}).on(0));
    expectDialog("Dlg163", [](Ui& ui) {
        ui.click("Button1");
        tickRule(ui, int(Rule::ObliqueWire));
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::RulesCheck);
    const TListVRE& findings = window().extension<RuleFindings>().findings();
    ASSERT_EQ(findings.size(), 1);
    EXPECT_EQ(findings[0].Folio, 1);
    EXPECT_TRUE(journal().followLocateLink("ZV_VRED1ZV_VREF"));
    EXPECT_EQ(schema().activeFolio(), 1);
}

} // namespace
} // namespace quimbel::zarvel
