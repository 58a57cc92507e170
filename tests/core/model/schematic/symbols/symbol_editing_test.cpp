#include "core/model/schematic/cross_references/link_check.h"
#include "core/model/schematic/symbols/symbol_placement.h"
#include "core/model/schematic/symbols/symbol_removal.h"
#include "core/model/schematic/symbols/terminal_shift.h"
#include "core/model/schematic/symbols/wire_cutting.h"
#include "support/foundation/scripted_messages.h"
#include "support/foundation/test_environment.h"
#include "support/model/sketch.h"

#include <gmock/gmock.h>

namespace quimbel {

namespace {

/// Gives these answers in turn, and cancels once it has none left.
class ScriptedDeletion : public MasterDeletionQuestion {
public:
    // Installing returns the question that was active before, which is kept so that the destructor
    // can put it back. The object must therefore outlive the deletions it answers.
    explicit ScriptedDeletion(std::vector<OptionsSuppressionMaitre> answers)
        : answers_(std::move(answers)), previous_(installMasterDeletionQuestion(this))
    {
    }
    ~ScriptedDeletion() override { installMasterDeletionQuestion(previous_); }

    bool ask(const FolioDocument&, const TSymbole&, TActionDlg134,
             OptionsSuppressionMaitre& options) override
    {
        // The counter goes up even when no answer is left, so a cancelled question is counted too.
        // After the increment the current answer sits at `asked - 1`.
        if (asked++ >= int(answers_.size()))
            return false;
        options = answers_[asked - 1];
        return true;
    }

    int asked = 0;

private:
    std::vector<OptionsSuppressionMaitre> answers_;
    MasterDeletionQuestion* previous_;
};

/// Three coils on the first folio. The contact of K1 is there too; the others are on the second.
TSchema threeRelays()
{
    // The order of these calls fixes the indexes that the tests use: coils K1 to K3 are ListS[0]
    // to ListS[2], and their contacts ListS[3] to ListS[5].
    Sketch sketch(2);
    sketch.coil("K1", {2000, 4000}).coil("K2", {4400, 4000}).coil("K3", {6000, 4000});
    sketch.contact("K1", {2000, 8000})
        .on(1)
        .contact("K2", {2000, 4000})
        .contact("K3", {4000, 4000});
    return sketch.link("K1").link("K2").link("K3");
}

QString symbolNames(const TSchema& schema)
{
    QStringList names;
    for (const TSymbole& symbol : schema.ListS)
        names << symbol.Nom();
    return names.join(u',');
}

using Pieces = std::vector<std::pair<TPoint, TPoint>>;

// Two outcomes must stay apart: an empty optional means that the wire needs no cutting, while an
// empty list means that it was cut and nothing of it remains.
std::optional<Pieces> piecesOf(const TSchema& schema, TPoint from, TPoint to)
{
    const auto wires = CouperFilSiSymbole(schema.ListS, TFilBus(from, to, 0));
    if (!wires)
        return {};
    Pieces pieces;
    for (const TFilBus& wire : *wires)
        pieces.emplace_back(wire.A1, wire.A2);
    return pieces;
}

} // namespace

TEST(SymbolPlacement, ASlaveTakesTheEntryThatAnotherLeftFree)
{
    TSchema schema = threeRelays();
    // A copy of K2's contact. Its generic name and its own contact 1-2 show later that the name
    // comes from the master and the numbers from the new symbol.
    TSymbole next = schema.ListS[4];
    next.Champ[1].Text = "Nom";
    next.LCt = {{TPosRefCroise::pNO, "1-2", 1, ""}};
    schema.ListS[1].RefCroise.Tableau.AffP = {rFo, rBo};

    ScriptedMessages messages;
    messages.expect(
        "K2: \rCe symbole ne comporte plus d'esclave suivant libre: \rRelais\\contact NO");
    EXPECT_EQ(AddNewSymbole(schema, next), nullptr);

    // K2 has a single entry, so the contact on the second folio must go before another can take
    // its place.
    ASSERT_TRUE(RemoveSymbole(schema, schema.ListS[4]));
    EXPECT_TRUE(schema.ListS[1].LRe.at(0).Libre);
    const TSymbole* placed = AddNewSymbole(schema, next);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->Nom(), "K2");
    // The slave shows the folio of its master, index 0 printed as 01, while the master's entry
    // shows 02 for the slave.
    EXPECT_EQ(placed->Champ[2].Text, "01");
    EXPECT_EQ(schema.ListS[1].LRe[0].Esclave.Position, "13-14 02");
    EXPECT_EQ(schema.ListS[1].LRe[0].Contacts.LCt.at(0).Position, "1-2 P02");
    EXPECT_EQ(LancerVRE_RefC(schema, nullptr), 0);
}

TEST(SymbolPlacement, TheCopyOfAMasterStartsWithoutSlaves)
{
    TSchema schema = threeRelays();
    // K1's own entry is taken, yet its copy reports one free entry, so the links are not copied
    // along.
    EXPECT_EQ(AddNewSymbole(schema, schema.ListS[0])->NbRefCroiseLibre(), 1);
    EXPECT_EQ(LancerVRE_RefC(schema, nullptr), 0);
}

TEST(SymbolRemoval, AsksForEachMasterThatLeavesSlaves)
{
    // K1 raises no question because its contact lies on the deleted folio too. The first answer
    // deletes K2's contact, the second keeps K3's and renames it. That removes four symbols of the
    // folio and one of the other, five in all.
    TSchema schema = threeRelays();
    ScriptedDeletion user({{.ActionChoisie = SlaveFate::Deleted, .InscrireJournal = true},
                           {.ActionChoisie = SlaveFate::Unlinked, .RenommerLies = true}});
    EXPECT_EQ(EffacerFolio(schema, {0}, TActionDlg134::SupFolio), 5);
    EXPECT_EQ(symbolNames(schema), "Ex - K3");
    EXPECT_TRUE(schema.ListS[0].IsNiMaitreNiEsclave());
}

TEST(SymbolRemoval, ARememberedAnswerLastsForOneDeletion)
{
    ScriptedDeletion user({{.ActionChoisie = SlaveFate::Deleted, .MemoriserChoix = true}});
    TSchema schema = threeRelays();
    EXPECT_EQ(EffacerFolio(schema, {0}, TActionDlg134::SupFolio), 6);
    EXPECT_EQ(user.asked, 1);

    // The remembered choice covered K2 and K3 above. A new deletion asks again, finds no answer
    // left and is cancelled, so K1 stays.
    schema = threeRelays();
    EXPECT_FALSE(RemoveSymbole(schema, schema.ListS[0]));
    EXPECT_EQ(user.asked, 2);
}

TEST(SymbolRemoval, CancellingTheSecondQuestionChangesNothing)
{
    TSchema schema = threeRelays();
    // K2 gets an answer and K3 does not. The cancel must also undo or hold back what was chosen
    // for K2, hence the comparison with a fresh schema.
    ScriptedDeletion user({{.ActionChoisie = SlaveFate::Unlinked, .RenommerLies = true}});
    EXPECT_EQ(EffacerFolio(schema, {0}, TActionDlg134::SupFolio), std::nullopt);
    EXPECT_TRUE(schema == threeRelays());

    // The script is exhausted, so a question here would cancel. The four symbols of the folio go
    // without one, and the two remaining contacts keep their names.
    EXPECT_EQ(EffacerFolio(schema, {0}, TActionDlg134::SupFolio_SansDlg134), 4);
    EXPECT_EQ(symbolNames(schema), "K2,K3");
    EXPECT_EQ(LancerVRE_RefC(schema, nullptr), 0);
}

TEST(WireCutting, ANewWireStopsAtFacingPins)
{
    const TSchema schema = Sketch()
                               .device("Q1", {2000, 1000}, {3000, 1000})
                               .device("Q2", {4000, 1000}, {5000, 1000})
                               .coil("KM1", {8000, 2000});
    // The wire is drawn from right to left, but its pieces come back from left to right, with gaps
    // at both devices.
    EXPECT_EQ(piecesOf(schema, {6000, 1000}, {0, 1000}), (Pieces{{{0, 1000}, {2000, 1000}},
                                                                 {{3000, 1000}, {4000, 1000}},
                                                                 {{5000, 1000}, {6000, 1000}}}));
    EXPECT_EQ(piecesOf(schema, {8000, 0}, {8000, 3600}), (Pieces{{{8000, 0}, {8000, 2000}}}));
    // From pin to pin of the same device there is nothing left to draw, whereas a wire that merely
    // ends on a pin is left uncut.
    EXPECT_EQ(piecesOf(schema, {2000, 1000}, {3000, 1000}), Pieces());
    EXPECT_EQ(piecesOf(schema, {0, 1000}, {2000, 1000}), std::nullopt);
    EXPECT_EQ(piecesOf(schema, {0, 0}, {9000, 9000}), std::nullopt);
}

TEST(WireCutting, SymbolsPlacedPinToPinAreNotBridged)
{
    // KM1 spans 1000 to 2600 and KM2 2600 to 4200. The shared point at 2600 must not produce a
    // piece of zero length, and KM2 is listed first although it lies lower.
    const TSchema schema = Sketch().coil("KM2", {0, 2600}).coil("KM1", {0, 1000});
    EXPECT_EQ(piecesOf(schema, {0, 0}, {0, 5000}),
              (Pieces{{{0, 0}, {0, 1000}}, {{0, 4200}, {0, 5000}}}));
}

TEST(TerminalShift, MovesTheNumbersFromTheStartOn)
{
    Sketch sketch;
    for (const char* name : {"X1.2", "X1.3", "X1.10.2", "X1.PE", "X2.3"})
        sketch.terminal(name, {});
    TSchema schema = sketch;

    EXPECT_EQ(DecalerBorne(schema, {0}, "X9", 3, 2, true), TerminalShiftResult::NoTerminal);
    EXPECT_EQ(DecalerBorne(schema, {0}, "X1", 4, 2, true), TerminalShiftResult::StartNotFound);
    // From 3 on, with a shift of 2, X1.3 becomes X1.5 and X1.10.2 becomes X1.12.2. X1.2 lies below
    // the start, X1.PE has no number and X2.3 is on another strip.
    EXPECT_EQ(DecalerBorne(schema, {0}, "X1", 3, 2, true), TerminalShiftResult::Done);
    EXPECT_EQ(symbolNames(schema), "X1.2,X1.5,X1.12.2,X1.PE,X2.3");
}

} // namespace quimbel
