/*
 * Checks the electrical rules by breaking a sound schematic in one way at a time. soundStarter
 * gives a schematic without findings, and each Breach changes it and states how the first mark
 * must begin. Running a breach with its rule alone, then with none, shows that the options select
 * the rules. Further tests cover marks that share a place, linked symbols, the complete saved
 * report and the preliminary checks on products and cable cores.
 */
#include "core/foundation/files/text_file.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/wiring/rules/preliminary_checks.h"
#include "core/model/wiring/rules/rules_check.h"
#include "motor_starter.h"
#include "support/foundation/test_environment.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

/// The starter, with all that the rules ask beyond its wiring.
Sketch soundStarter()
{
    Sketch sheet = motorStarter().number("1", {7000, 2000});
    // Only the symbols present now receive these values; those a breach adds later go without.
    for (TSymbole& symbol : sheet->ListS) {
        symbol.VueArmoire.Dimension.Taille = "45x80";
        symbol.Divers.Fichier.Dossier = "_relais";
    }
    TBornier strip;
    strip.Nom.Text[0] = "X1";
    TBorne& terminal = strip.LBorne.push_back({});
    // The level must exist before Etage[1] is written to.
    terminal.SetNbEtage(1);
    // Strip X1 and terminal 1 together match the symbol X1.1 of the starter, as the terminal rule
    // requires.
    terminal.Numero.Text = terminal.Etage[1].NumBorne.Text = "1";

    sheet.add(strip);
    return sheet;
}

// One way to break a rule, with the finding it must cause. A rule may have several.
struct Breach {
    Rule rule;
    std::function<void(Sketch&)> commit;
    const char* finding; ///< "E" or "W", folio, position, then the start of the message.
};

// Describes the first mark only, as "E 0:100,100 first|second", or gives "none" for an empty list.
std::string firstFinding(const TListVRE& marks)
{
    if (marks.empty())
        return "none";
    const TVRE& mark = marks[0];
    return QString("%1 %2:%3,%4 %5|%6")
        .arg(mark.Tipe == TVREType::vreER ? "E" : "W")
        .arg(mark.Folio)
        .arg(mark.Pos.X)
        .arg(mark.Pos.Y)
        .arg(mark.Text1, mark.Text2)
        .toStdString();
}

// S1, the first symbol drawn, at (6000, 3000) on folio 1; the breaches that alter it expect their
// mark there.
TSymbole& button(Sketch& sheet)
{
    return sheet->ListS[0];
}

// Sketches arrive with folio 0 current, so additions land there unless the breach changes folio.
// Findings are compared as beginnings, which lets them stop before the variable end of a message.
const Breach symbolBreaches[] = {
    {Rule::UnnamedSymbol,
     [](Sketch& s) {
         s.coil("", {100, 100});
     },
     "W 0:100,100 Symbole non nommé"},
    {Rule::DuplicateName,
     [](Sketch& s) {
         s.coil("S1", {100, 100});
     },
     "W 0:100,100 Nom de symbole|double : S1 ( avec S1 02-D"},
    {Rule::NameOfSupply,
     [](Sketch& s) { s.coil("S1", {})->ListS.back().Divers.Special = TSpecialQH::sAlimTTL; },
     "E 1:6000,3000 Un symbole et une alimentation"},
    {Rule::CabinetViewSymbol, [](Sketch& s) { button(s).Divers.Special = TSpecialQH::sVueArmoire; },
     "W 1:6000,3000 Symbole|vue armoire: S1"},
    {Rule::NotSimulable,
     [](Sketch& s) {
         s.coil("K2", {100, 100});
     },
     "E 0:100,100 Symbole|non simulable"},
    {Rule::PinOnPin,
     [](Sketch& s) {
         // Puts the coil's first pin exactly on pin 13 of the contact KM1.
         s.coil("K2", {4400, 3000});
     },
     "E 0:4400,3000 Broches reliées|non correctement:13 de KM1"},
    {Rule::PinAlongWire,
     [](Sketch& s) {
         // The pin falls in the middle of the wire from x = 2000 to 12000, where no wire ends.
         s.coil("K2", {9000, 2000});
     },
     "E 0:9000,2000 Broche non reliée sur|"},
    {Rule::LoosePin,
     [](Sketch& s) {
         s.coil("K2", {100, 100});
     },
     "W 0:100,100 Broche non reliée:A1 de K2"},
    {Rule::CabinetViewMissing, [](Sketch& s) { button(s).VueArmoire.Dimension.Taille = ""; },
     "W 1:6000,3000 Vue armoire non affectée|et taille vide: S1"},
    {Rule::CabinetViewMissing, [](Sketch& s) { button(s).VueArmoire.Dimension.Taille = "?"; },
     "W 1:6000,3000 Vue armoire non affectée|et taille non valide"},
    {Rule::CabinetViewFile,
     [](Sketch& s) {
         button(s).VueArmoire.SymboleArmoire = {"a", "b"};
     },
     "W 1:6000,3000 S1:Vue armoire affectée|non valide"},
    {Rule::TerminalMatch,
     [](Sketch& s) {
         // The name has no point to part the strip from the terminal, so it is refused before any
         // strip is looked up.
         s.terminal("X", {100, 100});
     },
     "W 0:100,100 Symbole borne|Nom de borne non valide: X"},
    {Rule::TerminalMatch,
     [](Sketch& s) {
         // The name is well formed and strip X1 exists, but it holds only terminal 1.
         s.terminal("X1.2", {100, 100});
     },
     "W 0:100,100 Symbole borne:|Pas de borne correspondante"},
    {Rule::TerminalMatch, [](Sketch& s) { s->ListS.remove(s->ListS.BorneExiste("X1.1")); },
     "W 0:0,0 Borne sans symbole borne|correspondant: Bornier: X1, Borne: 1"},
};

const Breach wiringBreaches[] = {
    {Rule::ObliqueWire,
     [](Sketch& s) {
         // At exactly 45° this rule applies; any other slope, such as 400 by 200, falls under the
         // skew rules.
         s.wire({0, 0}, {400, 400});
     },
     "W 0:200,200 Conducteur oblique ( 45° )"},
    {Rule::TeeWithoutJunction, [](Sketch& s) { s->ListJ.removeAt(0); },
     "W 1:6000,5200 Mauvaise connexion en T"},
    {Rule::OverlappingWires,
     [](Sketch& s) {
         // Covers the start of the existing wire between x = 2000 and 3000, and the mark goes
         // where that wire begins.
         s.wire({1000, 2000}, {3000, 2000});
     },
     "E 0:2000,2000 Conducteur en forme de I"},
    {Rule::MeetingWithoutJunction,
     [](Sketch& s) {
         // A third wire end at a corner of two; a corner of two alone needs no junction.
         s.wire({8400, 8000}, {8400, 7000});
     },
     "E 0:8400,8000 Conducteurs reliés sans connexion"},
    {Rule::NullWire,
     [](Sketch& s) {
         s.wire({100, 100}, {100, 100});
     },
     "W 0:100,100 Conducteur de longueur nulle"},
    {Rule::SkewCable,
     [](Sketch& s) {
         s.bus({0, 0}, {400, 200});
     },
     "W 0:200,100 Câble oblique|"},
    {Rule::SkewWire,
     [](Sketch& s) {
         s.wire({0, 0}, {400, 200});
     },
     "W 0:200,100 Conducteur oblique|et non"},
    {Rule::MixedWireTypes, [](Sketch& s) { s->ListF[0].Color = clRed; },
     "W 0:7000,2000 Conducteurs différents|"},
    {Rule::MixedNumbers,
     [](Sketch& s) {
         // The phase already bears "1" on folio 0, so the conflict shows only by following the
         // reference between folios.
         s.on(1).number("2", {4000, 2000});
     },
     "W 0:7000,2000 Numéros différents|"},
    {Rule::MixedCables,
     [](Sketch& s) {
         // W2 crosses the motor's feed above the terminal and W1 crosses it below, so one
         // potential runs through two cables.
         s.cable("W2", {4000, 5000}, {5000, 5000});
     },
     "W 0:4000,5000 Câbles différents|"},
    {Rule::LooseJunction,
     [](Sketch& s) {
         s.junction({100, 100});
     },
     "E 0:100,100 Jonction mal placée"},
    {Rule::LooseNumber,
     [](Sketch& s) {
         s.number("7", {100, 100});
     },
     "E 0:100,100 Numéro mal placé : 7"},
    {Rule::NumberOnCrossing,
     [](Sketch& s) {
         // The new wire crosses the phase exactly where soundStarter put its number.
         s.wire({7000, 1000}, {7000, 3000});
     },
     "E 0:7000,2000 Numéro situé sur|"},
    {Rule::LooseReference,
     [](Sketch& s) {
         // The near end sits on a wire; only the far end, on folio 2, hangs in the void, and the
         // mark goes there.
         s.reference({2000, 2000}, 2, {100, 100});
     },
     "E 2:100,100 Renvoi de folio|non sur"},
    {Rule::LoneEntry, [](Sketch& s) { s->ListE[1].Text = "X"; },
     "E 2:10000,4000 Entrée de câble|unique : RET"},
    {Rule::EntryStart, [](Sketch& s) { s->ListE[0].A1.X += 100; },
     "E 2:10100,4000 Entrée de câble ne débutant|"},
    {Rule::EntryEnd, [](Sketch& s) { s->ListE[0].A2.X += 100; },
     "E 2:11100,4000 Entrée de câble ne finissant|"},
    {Rule::DoubledCore,
     [](Sketch& s) {
         // Core 2 is already used by the "1-2" of the first W1, which is the cable that gets the
         // mark.
         s.cable("W1", {0, 0}, {400, 0}, "2-3");
     },
     "E 0:4000,10000 W1: Ce câble comporte des brins en double"},
    {Rule::CableWithoutWire,
     [](Sketch& s) {
         s.cable("W2", {0, 0}, {400, 0});
     },
     "W 0:0,0 W2: Câble sans conducteur dessous"},
};

TEST(RulesCheck, IsSilentOnTheSoundStarter)
{
    EXPECT_EQ(firstFinding(checkElectricalRules(soundStarter(), {}, false)), "none");
    // Silence could also mean that nothing was checked, so the journal must show the fifth
    // potential examined, with its two wires.
    EXPECT_TRUE(
        journalHolds("Potentiel n° 5 ( Nb de conducteurs: 2 ): Tous les numéros sont identiques"));
    EXPECT_TRUE(journalHolds("Opération achevée avec SUCCES"));
}

TEST(RulesCheck, EachRuleFiresOnItsBreachAndOnlyWhenIncluded)
{
    std::set<Rule> covered;
    for (const auto breaches : {std::span<const Breach>(symbolBreaches), {wiringBreaches}}) {
        for (const Breach& breach : breaches) {
            // A new sketch for each breach, since commit alters it and the changes would add up.
            Sketch sheet = soundStarter();
            breach.commit(sheet);
            const std::string found =
                firstFinding(checkElectricalRules(sheet, TOptionVRE::only({breach.rule}), false));
            EXPECT_TRUE(found.starts_with(breach.finding)) << found << " is not " << breach.finding;
            // The same broken sketch without any rule must give no mark, which proves that the
            // finding came from the rule chosen.
            EXPECT_TRUE(checkElectricalRules(sheet, TOptionVRE::only({}), false).empty()) << found;
            covered.insert(breach.rule);
        }
    }
    // Fails when a rule has no breach in either table, so a new rule needs an entry. The set
    // counts a rule with several breaches once.
    EXPECT_EQ(int(covered.size()), ruleCount);
}

TEST(RulesCheck, AnErrorTakesOverTheMarkOfAWarning)
{
    const TListVRE marks =
        checkElectricalRules(Sketch().coil("", {100, 100}),
                             TOptionVRE::only({Rule::UnnamedSymbol, Rule::NotSimulable}), false);
    // Both rules mark the same spot; one mark is left, with the error's text, and it counts as one
    // point to check.
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ(firstFinding(marks), "E 0:100,100 Symbole|non simulable");
    EXPECT_EQ(NombrePointsAVerifier(), 1);
}

TEST(RulesCheck, SlavesMustHaveOneAndTheSameCabinetView)
{
    // The coil is the master, and the two contacts are the linked symbols whose cabinet views are
    // compared.
    Sketch sheet = Sketch().coil("K", {}).contact("K", {0, 2000}).contact("K", {0, 4000}).link("K");
    sheet->ListS[0].VueArmoire.APlacer = false;
    TOptionVRE options = TOptionVRE::only({Rule::CabinetViewMissing});
    options.OptVueArm1 = options.OptVueArm2 = true;
    // Each call sets both contacts anew, so the three cases do not affect one another.
    const auto finding = [&](const char* first, const char* second) {
        sheet->ListS[1].VueArmoire.SymboleArmoire.Fichier = first;
        sheet->ListS[2].VueArmoire.SymboleArmoire.Fichier = second;
        const TListVRE marks = checkElectricalRules(sheet, options, false);
        return marks.empty() ? QString() : marks[0].Text1;
    };
    EXPECT_EQ(finding("", ""), "K:Aucune vue armoire");
    // One contact with a view is enough; the finding comes back only when both have one and they
    // differ.
    EXPECT_EQ(finding("Relais", ""), "");
    EXPECT_EQ(finding("Relais", "Socle"), "K:Vue armoire différente");
}

/// The starter with a finding of most kinds: on symbols, wires, links and potentials.
Sketch faultyStarter()
{
    Sketch sheet = soundStarter();
    sheet.coil("", {100, 100})
        .coil("S1", {2000, 12000})
        .wire({0, 0}, {400, 400})
        .wire({1000, 2000}, {3000, 2000})
        .junction({200, 13000})
        .number("7", {100, 14000})
        .cable("W2", {0, 0}, {400, 0}, "2-3")
        .on(1)
        .number("2 & <3>", {4000, 2000});
    sheet->ListF[0].Color = clRed;
    for (TSymbole& symbol : sheet->ListS) {
        if (symbol.IsEsclave())
            symbol.RefCroise.Maitre.Index = 5;
    }
    return sheet;
}

/// The page below its header, which holds the date and the paths of this machine.
QString reportBody(const QString& page)
{
    const QString headerEnd = "<hr class=\"new1\">";
    const qsizetype end = page.indexOf(headerEnd);
    // A page without this mark is returned whole, so a missing header shows up as a difference.
    return end < 0 ? page : page.sliced(end + headerEnd.size());
}

TEST(RulesCheck, KeepsTheWholeTextOfItsReport)
{
    checkElectricalRules(faultyStarter(), {}, false);
    // Reads the report back from disk, so the check covers what was saved and not only what the
    // journal holds in memory.
    const QString saved = readTextFile(CheminJournal());
    const QString expected = readTextFile(test::sourcePath("core/model/wiring/rules_report.htm"));
    // On a difference the whole page is kept, header included, before the expectation fails, so it
    // can be compared with the stored one.
    if (reportBody(saved) != reportBody(expected))
        writeTextFile(test::galleryPath("rules_report.htm"), saved, TextEncoding::Utf8);
    EXPECT_EQ(reportBody(saved), reportBody(expected)) << "The report is in the gallery.";
    EXPECT_GT(NombrePointsAVerifier(), 10);
}

TEST(PreliminaryChecks, ListMissingProductsAndDoubledCores)
{
    const TSchema schema = motorStarter().cable("W1", {0, 0}, {400, 0}, "2-2");
    // Only the terminal's category is asked for, and the starter has a single terminal.
    EXPECT_EQ(VerifierProduitSymbole(schema, {TSpecialQH::sBorne}), 1);
    EXPECT_EQ(VerifierProduitDefCable(schema), 2);
    // Core 2 appears once in "1-2" and twice in "2-2" of the same cable name: one doubled core,
    // used 3 times.
    EXPECT_EQ(VerifierDoublonNotationDefCable(schema), 1);
    EXPECT_TRUE(journalHolds("2: Brin utilisé 3 fois"));
}

} // namespace
} // namespace quimbel
