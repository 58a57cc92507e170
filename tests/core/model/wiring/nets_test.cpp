/*
 * Checks how wires are gathered into nets, and what is then read from a net: its pins, number,
 * cables and the devices at its far ends. Small sketches pin down single connection rules, and a
 * random comparison checks the search against a plain pairwise walk. The motor starter then shows
 * nets that cross folios, terminals and buses. The last tests cover the choice of a terminal's
 * destination and the export of wire numbers.
 */
#include "core/model/wiring/nets/net_search.h"
#include "core/model/wiring/nets/reference_devices.h"
#include "core/model/wiring/nets/terminal_destination.h"
#include "core/model/wiring/reports/wire_number_list.h"
#include "motor_starter.h"

#include <gtest/gtest.h>

#include <random>

namespace quimbel {
namespace {

int netCount(const TSchema& schema, bool linkByNumber = false)
{
    return int(TListRech(schema, linkByNumber).nets().size());
}

// Gives "symbol:pin" for each pin in list order, so the tests check the order in which pins are
// found as well as the set.
QString pinNames(const TListSymBro& pins)
{
    QStringList names;
    for (const TSymBro& pin : pins)
        names << pin.SAu->Nom() + ':' + pin.Bro->Num;
    return names.join(' ');
}

TEST(Nets, ATeeOrACrossingConnectsOnlyAtAJunction)
{
    // The second wire in turn crosses the first, ends on it, and crosses it obliquely; all three
    // meet it at (400, 400).
    for (const auto& [from, to] : {std::pair<TPoint, TPoint>{{400, 0}, {400, 800}},
                                   {{400, 400}, {400, 800}},
                                   {{200, 0}, {600, 800}}}) {
        Sketch sheet = Sketch().wire({0, 400}, {800, 400}).wire(from, to);
        EXPECT_EQ(netCount(sheet), 2);
        // The junction is added to the same sketch, so the count without it has to be taken first.
        EXPECT_EQ(netCount(sheet.junction({400, 400})), 1);
    }
    // Sharing an end is not enough between a wire and a bus, nor between wires of different
    // folios.
    EXPECT_EQ(netCount(Sketch().wire({0, 0}, {800, 0}).bus({800, 0}, {800, 800})), 2);
    EXPECT_EQ(netCount(Sketch().wire({0, 0}, {800, 0}).on(1).wire({0, 0}, {800, 0})), 2);
}

TEST(Nets, TheIndexAgreesWithThePairwiseTest)
{
    // A fixed seed gives the same 200 sketches on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    // A grid of only 9 by 9 points makes shared ends, overlaps and crossings frequent.
    const auto point = [&] { return TPoint{int(random() % 9) * 100, int(random() % 9) * 100}; };
    for (int round = 0; round < 200; ++round) {
        Sketch sheet;
        for (int count = 0; count < 12; ++count) {
            // Both points are drawn in separate statements because the order in which function
            // arguments are evaluated is not fixed.
            const TPoint from = point();
            const TPoint to = point();
            // Takes in turn the free end, a vertical wire and a horizontal one.
            sheet.wire(from, std::array{to, TPoint{from.X, to.Y}, TPoint{to.X, from.Y}}[count % 3])
                .junction(point());
        }
        Wires expected = {&sheet->ListF[0]};
        // A breadth-first walk that grows the list it reads. It goes by index because push_back
        // may move the elements.
        for (std::size_t next = 0; next < expected.size(); ++next) {
            for (const TFilBus& wire : sheet->ListF) {
                if (expected[next]->BienRelieA(wire, sheet->ListJ) &&
                    !std::ranges::count(expected, &wire))
                    expected.push_back(&wire);
            }
        }
        // Vectors are compared, so the search must return the wires in this breadth-first order
        // too.
        ASSERT_EQ(TListRech(sheet.schema(), false).ChercherReseau(sheet->ListF[0]).wires(),
                  expected);
    }
}

TEST(Nets, NumbersLinkWiresOnlyOnRequestAndTheFirstMetWins)
{
    const TSchema schema = Sketch()
                               .wires({{0, 0}, {800, 0}, {800, 200}, {800, 800}})
                               .number("far", {800, 400})
                               .number("near", {400, 0})
                               .wire({0, 2000}, {800, 2000})
                               .number("far", {400, 2000});
    EXPECT_EQ(netCount(schema), 2);
    EXPECT_EQ(netCount(schema, true), 1);
    // The middle wire touches both numbered wires. "far" comes first in ListN, yet "near" is
    // given, which lies on the first wire of the net.
    EXPECT_EQ(TListRech(schema, false).numbersByWire().value(&schema.ListF[1]), "near");
}

TEST(MotorStarter, HasFivePotentialsAndABus)
{
    const TSchema schema = motorStarter();
    const NetSearch search(schema, false);
    QStringList potentials;
    for (const Net& net : search.graph().nets())
        potentials << QString("%1 %2")
                          .arg(net.wires().size())
                          .arg(pinNames(search.ChercherBrocheSurLesFil(net.wires())));
    // Each entry is a wire count followed by pins. The fourth net goes through the terminal and
    // holds both its pins. The fifth joins two separate wires through the "RET" entries, and the
    // last is the bus alone, without pins.
    EXPECT_EQ(potentials.join(" | ").toStdString(),
              "4 S1:13 KM1:13 | 3 S1:14 KM1:A1 H1:1 | 4 KM1:A2 M1:2 | 2 KM1:14 X1.1:1 X1.1:2 M1:1 "
              "| 2 H1:2 | 1 ");
    // The last wire bears no number of its own; its name comes from the bus entry.
    EXPECT_EQ(search.ChercherNumeroDuReseau(schema.ListF.back()), "RET");
    // The wire asked about is on folio 1, while cable W1 crosses its potential on folio 0.
    EXPECT_EQ(search.ChercherCableSousPotentiel({&schema.ListF[3]}).size(), 1);

    search.reportNet(search.netOf(schema.ListF[0]));
    EXPECT_TRUE(journalHolds("( Nombres d'objets du réseau: 5 )"));
}

TEST(MotorStarter, ReferencesNameTheDevicesBeyondThem)
{
    // The extra wire touches no pin and its reference leads to an empty spot, so nothing can be
    // found at either end.
    TSchema schema =
        motorStarter().wire({2000, 14000}, {4000, 14000}).reference({4000, 14000}, 2, {0, 0});
    ModifierRenvoiFolio_TA(schema, {.ForcerTypeEnTA = true});
    const auto devices = [&](int index) {
        return schema.ListR[index].R[2].TA.Text.Valeur + " > " +
               schema.ListR[index].R[1].TA.Text.Valeur;
    };
    EXPECT_EQ(devices(0), "S1 - 14 > H1 - 1");
    EXPECT_EQ(devices(1), "KM1 - 13 > S1 - 13");
    EXPECT_EQ(devices(3), "Tenant non trouvé > ");
}

TEST(Nets, AReferenceLooksThroughAFolioThatHasNoPin)
{
    TSchema schema = Sketch()
                         .coil("KM1", {0, 0})
                         .wire({0, 0}, {900, 0})
                         .reference({900, 0}, 1, {0, 0})
                         .on(1)
                         .wire({0, 0}, {900, 0})
                         .reference({900, 0}, 2, {0, 0});
    // Only the second reference gets the device texts. Folio 1 has no pin, so the name must come
    // from the coil on folio 0.
    schema.ListR[1].ForcerTypeEnTA(clBlue);
    refreshReferenceDevices(schema, false);
    EXPECT_EQ(schema.ListR[1].R[2].TA.Text.Valeur, "KM1 - A1");
}

TEST(MotorStarter, ItsTerminalLeadsFromTheContactorToTheMotor)
{
    TSchema schema = motorStarter().number("up", {4400, 5000}).number("down", {4400, 10800});
    const TSymbole& terminal = *schema.ListS.BorneExiste("X1.1");
    const auto links = NetSearch(schema, false).ChercherBrocheRelieA(terminal);
    EXPECT_EQ(pinNames(links.pins), "KM1:14 M1:1");
    // Both sides bear a number; the one above, 1000 from its pin, is returned rather than the one
    // 3200 below.
    EXPECT_EQ(links.Numero->Text, "up");

    const Destination inside = ChercherBrocheChampTexte21(schema, links.pins, {.IntPlatine = true});
    EXPECT_EQ(inside.pin->TexteInfo(schema, {.potential = "12"}), "01-KM1-14-12");
    EXPECT_EQ(inside.info, "Int. platine: La plus proche dessus (prioritaire)");
    // The filter "M" picks M1 and not KM1, although KM1 also holds that letter.
    const Destination outside = ChercherBrocheChampTexte21(
        schema, links.pins, {.IntPlatine = false, .UseFiltre = true, .FiltreOui = {"M"}});
    EXPECT_EQ(outside.pin->SAu->Nom(), "M1");
    EXPECT_EQ(outside.info, "Filtre: Broche correspondante");

    using enum TLePlusProche;
    // Nothing lies to the right, as both numbers share the terminal's x of 4400, so the second
    // case falls back on the nearest number, "up".
    for (const auto& [side, number] : {std::pair{lppDessous, "down"}, {lppADroite, "up"}}) {
        AffecterNumeroAuxBornes_PP(schema, false, lppProche, side);
        EXPECT_EQ(terminal.ChaineSorvig, number);
    }
}

TEST(TerminalDestination, RivalPrioritiesOnOtherFoliosAreReported)
{
    TSchema schema =
        Sketch().terminal("X1.1", {}).on(1).coil("K1", {}).coil("K2", {}).coil("K3", {});
    TListSymBro pins;
    for (const int index : {1, 2, 3})
        pins.push_back({&schema.ListS[index], &schema.ListS[0], &schema.ListS[index].LBr[0]});
    // The pins point into the schematic, so each call sees the priorities changed in between.
    const auto chosen = [&] {
        return ChercherBrocheChampTexte21(schema, pins, {}).pin->SAu->Nom();
    };

    // Text left by earlier tests would spoil the check that no priority is reported.
    journal().EffacerTout();
    EXPECT_EQ(chosen(), "K1");
    schema.ListS[3].LBr[0].TypeP = TTypeBrocheP::prPrioritaire;
    EXPECT_EQ(chosen(), "K3");
    EXPECT_FALSE(journalHolds("priorité"));
    schema.ListS[2].LBr[0].TypeP = TTypeBrocheP::prPrioritaire;
    // K2 and K3 now both claim priority; the first in the list wins and the journal reports the
    // conflict.
    EXPECT_EQ(chosen(), "K2");
    EXPECT_TRUE(journalHolds("Cette priorité définie est donc ignorée."));
}

TEST(WireNumberList, ExportsGroupedColumnsAndQuotedValues)
{
    const TSchema schema = Sketch().coil("K;1", {}).terminal("X1.1", {});
    TListSymNum list;
    for (const TSymbole& symbol : schema.ListS) {
        for (const TBroche& pin : symbol.LBr)
            list.records.push_back({&symbol, &pin, "n\"1"});
    }
    // Case is ignored. With false only the coil is counted, while with true the next line counts
    // the terminal's two pins as well.
    EXPECT_EQ(list.NbSymboleConnecte("N\"1", false), 1);
    EXPECT_EQ(list.NbBrocheConnecte("N\"1", true), 4);

    // Keeps the coil's two pins and one of the terminal's, so a blank line must part two groups of
    // unequal size.
    list.records.resize(3);
    list.OptionInsertion = {.LigneVide = true, .NumBroche = true};
    // A value holding a semicolon or a quote is put between quotes, and its own quotes are
    // doubled; X1.1 needs neither.
    EXPECT_EQ(list.EcrireFichier_CSV(schema),
              (QStringList{"Symbole;Broche;Numéro;Folio", "\r", R"("K;1";A1;"n""1";01)",
                           R"("K;1";A2;"n""1";01)", "\r", R"(X1.1;1;"n""1";01)"}));
    list.MethodeTri = TMethodeTri::mtParFolio;
    list.OptionInsertion = {};
    // Sorting by folio also puts the folio first; each column is padded to 21 characters.
    EXPECT_EQ(list.EcrireFichier_TXT(schema).back(),
              "Folio: 01            Numéro: n\"1          Symbole: X1.1        ");
}

} // namespace
} // namespace quimbel
