/*
 * Tests how numbers are composed, assigned to potentials and placed on wires. numberingBy prepares
 * a request with common defaults, which each test alters before calling numbered or
 * NumeroterConducteur. The expected strings hold texts and coordinates, so they depend on the
 * order of the nets and on the geometry of the sketch. The last tests cover requests that must be
 * refused, the questions asked on the way, the next number for manual entry and the rewriting of
 * existing numbers.
 */
#include "core/foundation/error.h"
#include "core/model/wiring/numbering/conductor_numbering.h"
#include "core/model/wiring/numbering/number_rewriting.h"
#include "core/model/wiring/numbering/number_sequence.h"
#include "motor_starter.h"
#include "support/foundation/scripted_messages.h"
#include "support/foundation/test_environment.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

// Builds a style with one letter of composition per position; counting is the position that
// advances, starting from 1. Init comes last because the fields must be set before it.
TStyleNum styleOf(const QString& composition, const QString& initial, int counting)
{
    TStyleNum style;
    style.Composition = composition;
    style.Initial = initial;
    style.Nombre = int(composition.size());
    style.Inc_Num = counting;
    style.Inc_Val = 1;
    style.Init();
    return style;
}

NumberingRequest numberingBy(TMethodeNum method = TMethodeNum::mS0)
{
    NumberingRequest request;
    request.method = method;
    request.initialText = "N8";
    // Only the mPerso method shows this style: position 4, the 8, is the one that counts.
    request.style = styleOf("LLNN", "A-08", 4);
    request.folios = TSetFolio::all(3);
    request.options.Placement.LePlusLong = true;
    return request;
}

std::string numberTexts(const TSchema& schema)
{
    QStringList texts;
    for (const TNumero& number : schema.ListN)
        texts << number.Text;
    return texts.join(' ').toStdString();
}

/// "text@folio:x,y" for each number, once numbered.
std::string numbered(TSchema schema, const NumberingRequest& request)
{
    // The schematic is received by value, so one sketch can be numbered several times from the
    // same state.
    NumeroterConducteur(schema, request);
    QStringList places;
    for (const TNumero& number : schema.ListN)
        places << QString("%1@%2:%3,%4")
                      .arg(number.Text)
                      .arg(number.Folio)
                      .arg(number.Pos.X)
                      .arg(number.Pos.Y);
    return places.join(' ').toStdString();
}

TEST(NumberingStyle, CountsOnePositionWithoutCarrying)
{
    // The 9 becomes 10 inside its own position and the 0 before it stays, hence 010 rather than
    // 10.
    EXPECT_EQ(styleOf("LLNN", "A-09", 4).Suivant(), "A-010");
    EXPECT_EQ(styleOf("LN", "z1", 1).Suivant(), "aa1");
    // An exclamation mark ends a position of several characters, so "12" is position 2 as a whole
    // and becomes 13.
    EXPECT_EQ(styleOf("LN", "AB!12!", 2).Suivant(), "AB13");
    EXPECT_EQ(styleOf("LN", "51", 2).Suivant(), "52");
    // Position 11 does not exist in a style of two, and the result is an error text rather than an
    // exception.
    EXPECT_EQ(styleOf("LN", "A1", 11).Suivant(), "Erreur");
    // Four positions are declared but the initial text fills only three.
    EXPECT_EQ(styleOf("LNNN", "A01", 2).fault()->front(), "Non concordance:");
    EXPECT_FALSE(styleOf("NNNNNNNNNNNN", "123456789012", 2).Valide());
}

TEST(NumberingStyle, ComesBackFromItsFile)
{
    TStyleNum saved = styleOf("LLNN", "A-01", 4);
    saved.Nom = "Armoire";
    saved.Police.Haut = 180;
    saved.FileName = test::scratchPath("armoire.stn");
    saved.SaveToFile();

    TStyleNum read;
    read.FileName = saved.FileName;
    read.ReadFromFile();
    // Init is run on the style read back, as styleOf did on the saved one, before the two are
    // compared.
    read.Init();
    EXPECT_EQ(read, saved);
}

TEST(MotorStarter, IsNumberedByEachMethod)
{
    using enum TMethodeNum;
    // Four numbers come out for five potentials, because the lamp's return already has its name
    // from the bus. Folios are shown from 1, and the count after the point restarts on folio 2:
    // 1.03 is followed by 2.01.
    const std::pair<TMethodeNum, const char*> cases[] = {
        {mnNone, "N8 N9 N10 N11"},
        {mS0, "1 2 3 4"},
        {mS2, "01 02 03 04"},
        {mS3, "001 002 003 004"},
        {mL0, "L1 L2 L3 L4"},
        {mL2, "L01 L02 L03 L04"},
        {mL3, "L001 L002 L003 L004"},
        {mFolNum, "1.01 1.02 1.03 2.01"},
        {mFolColNum, "01A0 01C0 01F0 02D0"},
        {mPerso, "A-08 A-09 A-010 A-011"},
        {mNumInc, "100 110 120 130"},
    };
    for (const auto& [method, texts] : cases) {
        TSchema schema = motorStarter();
        NumeroterConducteur(schema, numberingBy(method));
        EXPECT_EQ(numberTexts(schema), texts);
    }
}

TEST(MotorStarter, BearsItsNumbersOnTheLongestWires)
{
    NumberingRequest request = numberingBy();
    // Each number sits at the middle of its net's longest wire, whatever the folio. The neutral's
    // is the 4000 long wire of folio 1, from x = 2000 to 6000, hence 4000,9000.
    EXPECT_EQ(numbered(motorStarter(), request),
              "1@0:7000,2000 2@0:4400,9300 3@1:4000,9000 4@2:4500,4000");

    // Limited to folio 1, the three potentials present there each get a number on that folio.
    request.options.Placement.Contrainte.UnMiniF = true;
    request.folios = {1};
    EXPECT_EQ(numbered(motorStarter(), request), "1@1:4000,2000 2@1:4000,9000 3@1:8000,5200");
    request.options.IsolerFolioElectriquement = true;
    // Taken alone, the folio gives the coil's feed before the neutral; with the links to other
    // folios the neutral came first.
    EXPECT_EQ(numbered(motorStarter(), request), "1@1:4000,2000 2@1:8000,5200 3@1:4000,9000");
}

TEST(Numbering, KeepsSkipsAndSpreadsExistingNumbers)
{
    const TSchema schema = Sketch()
                               .wire({0, 0}, {800, 0})
                               .wires({{0, 900}, {800, 900}, {800, 1300}})
                               .number("1", {100, 900});
    NumberingRequest request = numberingBy();
    request.options.GarderNumExistant = true;
    request.options.Placement.TousLesFils = true;
    // The kept "1" is skipped when counting, so the other net gets 2 although it was drawn first.
    EXPECT_EQ(numbered(schema, request), "1@0:100,900 2@0:400,0");
    request.options.Etendre = true;
    // Extending also puts the existing "1" on the second wire of its net, at its middle.
    EXPECT_EQ(numbered(schema, request), "1@0:100,900 2@0:400,0 1@0:800,1100");
}

TEST(Numbering, PlacesAroundJunctionsCrossingsAndFormerNumbers)
{
    NumberingRequest request = numberingBy();
    TSchema schema = Sketch().wire({0, 0}, {1000, 0}).junction({450, 0}).junction({500, 0});
    // The middle, 500, is held by a junction, so the number moves 200 further on.
    EXPECT_EQ(numbered(schema, request), "1@0:700,0");
    EXPECT_EQ(numbered(Sketch().wire({0, 400}, {800, 400}).wire({400, 0}, {400, 800}), request),
              "1@0:400,600 2@0:600,400");

    request.options.Nombre = {.UnSeul = false, .Plusieur = true, .Plus_Esp = 300};
    // With a spacing of 300 the places are 150, 450 and 750, and the junction at 450 rules out the
    // middle one.
    EXPECT_EQ(numbered(schema, request), "1@0:150,0 1@0:750,0");

    schema.ListN.push_back({{900, 0}, 0, "old"});
    request.options.Types.Autre.Garder = true;
    // The removal must come before the numbering, since it returns the former places that the
    // request then carries.
    request.formerNumbers = SupprimerNumero(schema, {0}, request.options.Types, request.wireTypes);
    request.options.Placement.SurAncienNumero = true;
    // The former place replaces those the spacing would give, and only one number is set.
    EXPECT_EQ(numbered(schema, request), "1@0:900,0");
}

TEST(Numbering, TakesTheSquareRootOfTheWiresLongestFirst)
{
    NumberingRequest request = numberingBy();
    request.options.Placement = {.LesPlusLong = true, .Contrainte = {.NumTous = true}};
    // Four wires allow two numbers, the square root of 4. They go to the lengths 1000 and 600, at
    // the middle of each.
    EXPECT_EQ(numbered(Sketch().wires({{0, 0}, {200, 0}, {200, 600}, {1200, 600}, {1200, 1000}}),
                       request),
              "1@0:700,600 1@0:200,300");
}

TEST(Numbering, StopsRatherThanLoopsAndChangesNothing)
{
    // Each request lacks a way to advance: a text without digits, an increment of 0, no counting
    // position, and a spacing of 0.
    std::vector requests = {numberingBy(TMethodeNum::mnNone), numberingBy(TMethodeNum::mNumInc),
                            numberingBy(TMethodeNum::mPerso), numberingBy()};
    requests[0].initialText = "PE";
    requests[0].options.GarderNumExistant = true;
    requests[1].options.OptionNumInc.Increment = 0;
    requests[2].style.Inc_Num = 0;
    requests[3].options.Nombre = {.UnSeul = false, .Plusieur = true, .Plus_Esp = 0};
    for (const NumberingRequest& request : requests) {
        TSchema schema = motorStarter();
        EXPECT_THROW(NumeroterConducteur(schema, request), Error);
        // The refusal must come before any number is stored, so the schematic is left as it was.
        EXPECT_TRUE(schema.ListN.empty());
    }
}

TEST(Numbering, AsksBeforeNumberingSkewWiresAndReportsFaults)
{
    ScriptedMessages messages;
    // The answers are used up in this order: the empty sketch comes first, then a refusal, then an
    // agreement.
    messages.expect("Aucune liaison")
        .expect("concernés: 1", Answer::No)
        .expect("Poursuivre", Answer::Yes);
    EXPECT_EQ(numbered(Sketch(), numberingBy()), "");

    TSchema schema =
        Sketch().wire({0, 0}, {800, 400}).wire({0, 900}, {200, 900}).junction({100, 900});
    // After the refusal the call returns nothing, and the schematic can be numbered again.
    EXPECT_FALSE(NumeroterConducteur(schema, numberingBy()));
    // The wire rises 400 over 800, and the arctangent of 0.5 is 26.57°.
    EXPECT_TRUE(journalHolds("Angle du conducteur: 26.57°"));
    EXPECT_EQ(NumeroterConducteur(schema, numberingBy())->faultyWires.size(), 2u);
    EXPECT_EQ(numberTexts(schema), "1");
    // The second wire is only 200 long with a junction at its middle, which leaves no place for
    // its number.
    EXPECT_TRUE(journalHolds("Numéro non placé: 2"));
}

TEST(Numbering, ProposesTheFirstFreeNumberOfTheFolio)
{
    // The existing numbers lie at the origin, off the wire, so they count as taken by their text
    // alone.
    TSchema schema =
        Sketch().wire({3000, 2000}, {3800, 2000}).number("01.01", {}).number("01B1", {});
    const Wires wires = {&schema.ListF[0]};
    EXPECT_EQ(NumeroSuivantManuel(schema, TMethodeNum::mFolNum, wires), "01.02");
    EXPECT_EQ(NumeroSuivantManuel(schema, TMethodeNum::mFolColNum, wires), "01B2");
}

TEST(NumberRewriting, FollowsFoliosAndWireTypes)
{
    TSchema schema = Sketch()
                         .wire({0, 0}, {800, 0}, {"Phase", 20, clRed, {}, {}})
                         .number("7.1", {400, 0})
                         .on(1)
                         .number("7.1", {})
                         .number("9.2", {})
                         .number("PE", {});
    ActualiserNumeros(schema, {0, 1}, {});
    // The "7.1" of the second folio follows the first one to 01.1, since they share a text, while
    // "9.2" is met only there and takes 02. "PE" has no folio part and stays.
    EXPECT_EQ(numberTexts(schema), "01.1 01.1 02.2 PE");
    // Run twice to show that replace renews the bracketed additions instead of piling them up.
    for (int pass = 0; pass < 2; ++pass)
        AjouterAuxNumeros(schema, {.designation = true, .colour = true, .replace = true});
    EXPECT_EQ(schema.ListN[0].Text, "01.1 [Phase] [Rouge]");
    // Cuts from the first bracket on, along with the space before it.
    EnleverAuxNumeros(schema, "[");
    EXPECT_EQ(numberTexts(schema), "01.1 01.1 02.2 PE");
}

} // namespace
} // namespace quimbel
