/*
 * Checks how a folio list keeps track of changes for its three users: captures for undo, the index
 * by folio, and a follower that copies only the places reported to it. Objects handed out for
 * writing are marked, since the list cannot see the write itself, and the tests compare the
 * outcome with a full copy or walk. Random edits mix the ways of changing a list, and smaller
 * tests pin down single rules. An edit ends with refreshIndex where folios may have changed, then
 * a capture.
 */
#include "core/foundation/error.h"
#include "core/model/object/folio_list.h"
#include "core/model/object/undo.h"

#include "support/foundation/seed.h"

#include <gmock/gmock.h>

#include <random>
#include <stdexcept>

namespace quimbel {

namespace {

// X starts as the bead's index and so tells beads apart; the tests mostly alter Y and Folio.
struct Bead : TCustomPF {
    Bead(int folio, int x)
    {
        Folio = folio;
        Pos.X = x;
    }
    bool operator==(const Bead&) const = default;
};

using Beads = TListObjetAF<Bead>;
constexpr int beadFolios = 7;

/// Several runs of a snapshot long.
Beads manyBeads(int count)
{
    Beads beads;
    // Folios are dealt out in turn: bead 8 goes to folio 1, as 8 % 7 is 1.
    for (int index = 0; index < count; ++index)
        beads.push_back(Bead(index % beadFolios, index));
    return beads;
}

std::vector<Bead> valuesIn(const Beads& beads)
{
    // The list is constant here, so copying its values marks nothing as changed.
    return {beads.begin(), beads.end()};
}

/// What the index gives for each folio is what a walk of the whole list gives.
void expectBeadIndexFollows(const Beads& beads)
{
    for (int folio = 0; folio < beadFolios; ++folio) {
        const Selection<const Bead> walked =
            beads.select([folio](const Bead& bead) { return bead.Folio == folio; });
        EXPECT_EQ(beads.onFolio(folio), walked) << "folio " << folio;
    }
}

/// One random change, through one of the ways that the list hands an object out for writing.
void changeABeadAtRandom(Beads& beads, std::mt19937& random)
{
    // The result runs from 0 to count - 1, and count must not be zero, so the list must still hold
    // a bead whenever a change is picked.
    const auto pick = [&](int count) { return int(random() % unsigned(count)); };
    const int index = pick(beads.size());
    switch (pick(10)) {
    case 0:
        beads[index].Pos.Y += 1;
        break;
    case 1:
        beads[index].Folio = pick(beadFolios);
        break;
    case 2:
        // A folio may have no bead left, so front() is used only after the check.
        if (const Selection<Bead> shown = beads.onFolio(pick(beadFolios)); !shown.empty())
            shown.front()->Pos.Y -= 1;
        break;
    case 3:
        // Looks for a value of X, not a place: after moves and removals the bead may be elsewhere
        // or gone, and then nothing changes.
        for (Bead* bead : beads.select([x = index](const Bead& bead) { return bead.Pos.X == x; }))
            bead->Folio = (bead->Folio + 1) % beadFolios;
        break;
    case 4:
        beads.push_back(Bead(pick(beadFolios), -index)).Pos.Y = 5;
        break;
    case 5:
        beads.insert(index, Bead(pick(beadFolios), -index));
        break;
    case 6:
        beads.removeAt(index);
        break;
    case 7:
        // The walk hands out every bead for writing although only those whose X divides by three
        // are altered, so marked and changed are not the same here.
        for (Bead& bead : beads)
            bead.Pos.Y += bead.Pos.X % 3 == 0 ? 1 : 0;
        break;
    case 8:
        // In a fresh list of 3000, six beads share a remainder, for example 7, 507 and so on up to
        // 2507, so this removes from several places at once.
        beads.removeIf([x = index](const Bead& bead) { return bead.Pos.X % 500 == x % 500; });
        break;
    default:
        beads.move(index, pick(beads.size()));
        break;
    }
}

/// A copy of every bead, brought up to date only at the places that the list gives its follower.
class BeadFollower {
public:
    void follow(const Beads& beads)
    {
        // Resizing only adds or drops places at the end. After an insertion or removal in the
        // middle, the list must therefore report each place whose bead has shifted, or the old
        // copy would stay there.
        seen_.resize(std::size_t(beads.size()), Bead(0, 0));
        for (const int index : beads.takeFollowerChanges())
            seen_[std::size_t(index)] = beads[index];
    }

    const std::vector<Bead>& seen() const { return seen_; }

private:
    std::vector<Bead> seen_;
};

} // namespace

TEST(MarkedChanges, UndoGivesBackEveryEarlierStateWhateverTheChanges)
{
    const unsigned seed = test::randomSeed();
    // A failure prints the seed, with which the same sequence of changes can be run again.
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    Beads beads = manyBeads(3000);
    struct Taken {
        ListSnapshot snapshot;
        std::vector<Bead> values;
    };
    std::vector<Taken> taken;

    for (int step = 0; step < 300; ++step) {
        // Makes one to four changes, since the count starts between 0 and 3 and the loop includes
        // 0.
        for (int change = int(random() % 4); change >= 0; --change)
            changeABeadAtRandom(beads, random);
        // A folio may have been written through a reference, so the index is brought up to date
        // before the capture and the comparison by folio.
        beads.refreshIndex();
        if (random() % 3 == 0)
            taken.push_back({beads.capture(), valuesIn(beads)});
        if (!taken.empty() && random() % 5 == 0) {
            // Any earlier state may be chosen, not just the latest, so restoring goes back and
            // forth between captures, and each must stay usable after the others.
            const Taken& back = taken[random() % taken.size()];
            beads.restore(back.snapshot);
            ASSERT_EQ(valuesIn(beads), back.values) << "step " << step;
            expectBeadIndexFollows(beads);
        }
    }
}

TEST(MarkedChanges, EveryObjectWalkedForWritingAfterARemovalIsSeen)
{
    Beads beads = manyBeads(600);
    const ListSnapshot before = beads.capture();
    beads.removeAt(0);
    const ListSnapshot removed = beads.capture();
    const std::vector<Bead> values = valuesIn(beads);

    // The removal has shifted each bead by one place, and the next one shifts most of them again,
    // so these writes must be tracked under the new places.
    for (Bead& bead : beads)
        bead.Pos.Y = 4;
    beads.removeAt(10);
    EXPECT_NE(beads.capture(), removed);
    beads.restore(removed);
    EXPECT_EQ(valuesIn(beads), values);
    // Goes back past the first removal as well, which brings bead 0 back.
    beads.restore(before);
    EXPECT_EQ(valuesIn(beads), valuesIn(manyBeads(600)));
}

TEST(MarkedChanges, ARemovalAsksOnceOfEachObject)
{
    Beads beads = manyBeads(20);
    std::vector<int> asked;
    // The condition keeps a record of its calls, so a second pass over the beads would show in the
    // count. It holds for X = 1, 5, 9, 13 and 17, five of the twenty.
    const int removed = beads.removeIf([&](const Bead& bead) {
        asked.push_back(bead.Pos.X);
        return bead.Pos.X % 4 == 1;
    });
    EXPECT_EQ(removed, 5);
    EXPECT_EQ(asked.size(), 20u);
    EXPECT_EQ(beads.size(), 15);
}

TEST(MarkedChanges, ACaptureCopiesOnlyTheRunsThatChanged)
{
    Beads beads = manyBeads(10 * SavedObjects::runLength);
    const ListSnapshot first = beads.capture();
    EXPECT_EQ(beads.capture(), first) << "nothing changed";

    // This is the first object of run 3, counted from zero, so the new capture must share the nine
    // other runs with the first one.
    beads[3 * SavedObjects::runLength].Pos.Y = 1;
    const ListSnapshot second = beads.capture();
    for (int run = 0; run < first->runCount(); ++run)
        EXPECT_EQ(second->sharesRun(*first, run), run != 3) << "run " << run;

    // Handed out, but left as it was: the capture is the same.
    beads[0].Pos.Y = beads[0].Pos.Y;
    EXPECT_EQ(beads.capture(), second);
}

TEST(MarkedChanges, AnUndoAfterAPlacingKeepsEveryOtherObjectAndItsIndex)
{
    Beads beads = manyBeads(2000);
    // Taken through a constant view, so that getting the address does not mark the bead.
    const Bead* kept = &std::as_const(beads)[1500];
    expectBeadIndexFollows(beads);
    const ListSnapshot before = beads.capture();

    beads.push_back(Bead(2, 9999));
    // Bead 1500 starts on folio 2, as 1500 % 7 is 2, so this moves it in the index too. The
    // restore must put the old value back into the same object, because its address is compared
    // below.
    beads[1500].Folio = 3;
    beads.refreshIndex();
    beads.restore(before);

    EXPECT_EQ(valuesIn(beads), valuesIn(manyBeads(2000)));
    EXPECT_EQ(&std::as_const(beads)[1500], kept);
    expectBeadIndexFollows(beads);
}

TEST(MarkedChanges, AnObjectTakenThroughTheEditIsSeen)
{
    Beads beads = manyBeads(600);
    const ListSnapshot before = beads.capture();
    const Bead& shown = std::as_const(beads)[400];

    // The mark comes before the write, as it would for a reference handed out by the list; the
    // cast alone would leave the list unaware. Bead 400 starts on folio 1, so 5 is a real change.
    ASSERT_TRUE(beads.markChanged(&shown));
    const_cast<Bead&>(shown).Folio = 5;
    beads.refreshIndex();
    EXPECT_NE(beads.capture(), before);
    expectBeadIndexFollows(beads);

    // An address inside an object marks that object.
    ASSERT_TRUE(beads.markChangedWithin(&shown.Pos));
    const_cast<Bead&>(shown).Pos.X = -1;
    beads.restore(before);
    EXPECT_EQ(valuesIn(beads), valuesIn(manyBeads(600)));

    // An object outside the list cannot be marked: both calls answer false, and change(), which
    // has to return a reference, throws instead.
    const Bead stranger(0, 0);
    EXPECT_FALSE(beads.markChanged(&stranger));
    EXPECT_FALSE(beads.markChangedWithin(&stranger));

    // A constant object from a look-up, given back for writing by its list.
    beads.change(std::as_const(beads)[300]).Pos.Y = 3;
    EXPECT_NE(beads.capture(), before);
    EXPECT_THROW(beads.change(stranger), Error);
}

TEST(MarkedChanges, TheFollowerSeesEveryChangeEvenThroughAPointerHeldAcrossItsLook)
{
    const unsigned seed = test::randomSeed();
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    Beads beads = manyBeads(3000);
    BeadFollower follower;
    std::vector<ListSnapshot> taken;

    for (int step = 0; step < 300; ++step) {
        for (int change = int(random() % 4); change >= 0; --change)
            changeABeadAtRandom(beads, random);
        // Handed out within the edit, looked at, then written.
        Bead& held = beads[int(random() % unsigned(beads.size()))];
        // This look already reports the held bead. The write comes afterwards through the same
        // reference, so the second look must be given that place again.
        follower.follow(beads);
        held.Pos.Y += 3;
        follower.follow(beads);
        ASSERT_EQ(follower.seen(), valuesIn(beads)) << "step " << step;

        beads.refreshIndex();
        if (random() % 3 == 0)
            taken.push_back(beads.capture());
        if (!taken.empty() && random() % 5 == 0)
            beads.restore(taken[random() % taken.size()]);
        // A restore alters objects without handing them out, and the follower has to learn of
        // those places as well.
        follower.follow(beads);
        ASSERT_EQ(follower.seen(), valuesIn(beads)) << "step " << step;
    }
}

TEST(MarkedChanges, TheFollowerIsGivenWhatChangedUntilUndoHasTakenIt)
{
    using testing::ElementsAre;
    using testing::IsEmpty;
    Beads beads = manyBeads(1000);
    // The capture settles the new beads for undo, but the follower has not looked yet and is still
    // given all of them, once.
    beads.capture();
    EXPECT_EQ(beads.takeFollowerChanges().size(), 1000U) << "a new list";
    EXPECT_THAT(beads.takeFollowerChanges(), IsEmpty());

    beads[5].Pos.Y = 1;
    EXPECT_EQ(std::as_const(beads)[6].Pos.X, 6) << "a read marks nothing";
    EXPECT_THAT(beads.takeFollowerChanges(), ElementsAre(5));
    EXPECT_THAT(beads.takeFollowerChanges(), ElementsAre(5)) << "its pointer may still be written";
    beads.capture();
    // The capture ends the time in which the pointer may be written. The place is given one last
    // time, for a write made since the previous look, and then no more.
    EXPECT_THAT(beads.takeFollowerChanges(), ElementsAre(5));
    EXPECT_THAT(beads.takeFollowerChanges(), IsEmpty());

    beads.insert(998, Bead(0, -1));
    beads[3].Pos.Y = 2;
    // The insertion at 998 makes 1001 beads and shifts the last two, so places 998 to 1000 are
    // reported together with the written 3, in rising order.
    EXPECT_THAT(beads.takeFollowerChanges(), ElementsAre(3, 998, 999, 1000));
}

#ifndef NDEBUG
// Built only when NDEBUG is not defined, so the std::logic_error expected here is not promised for
// other builds.
TEST(MarkedChanges, APointerKeptAcrossALookIsCaughtWhenWrittenThrough)
{
    Beads beads = manyBeads(600);
    Bead* kept = &beads[10];
    beads.refreshIndex();
    const ListSnapshot before = beads.capture();

    // The capture has closed the edit in which the pointer was given out, so this write is unknown
    // to the list until markChanged is called below.
    kept->Pos.Y = 7;
    EXPECT_THROW(beads.capture(), std::logic_error);
    EXPECT_THROW(beads.restore(before), std::logic_error);

    beads.markChanged(kept);
    beads.restore(before);
    kept = &beads[20];
    EXPECT_GT(std::as_const(beads).NombreObjet(kept->Folio), 0);
    beads.refreshIndex();
    // Bead 20 is on folio 6, as 20 % 7 is 6, and goes to folio 0. The refresh before it has
    // already taken the mark into account, so the next refresh finds a folio changed without one.
    kept->Folio = (kept->Folio + 1) % beadFolios;
    EXPECT_THROW(beads.refreshIndex(), std::logic_error);
}
#endif

} // namespace quimbel
