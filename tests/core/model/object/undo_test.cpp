/*
 * Checks the index by folio that a list keeps, the snapshots of a document, and the undo steps
 * made of such snapshots. A small document with one list of dots and a title serves them all; a
 * snapshot sees it only through its lists and its header. Several tests write to dots through
 * pointers or references instead of list calls, since neither the index nor a snapshot is told of
 * such a write.
 */
#include "core/model/object/folio_list.h"
#include "core/model/object/undo.h"

#include <gmock/gmock.h>

namespace quimbel {

namespace {

struct Dot : TCustomPF {
    Dot(int folio, int x)
    {
        Folio = folio;
        Pos.X = x;
    }
    // The defaulted comparison includes the base, which is where Folio and Pos live.
    bool operator==(const Dot&) const = default;
};

struct Dots : Document {
    TListObjetAF<Dot> dots;
    int title = 0;

    // The list itself is handed out, not a copy, so restoring can write into the document.
    std::vector<AnyList*> lists() override { return {&dots}; }
    std::any header() const override { return title; }
    // The cast throws when the value holds anything but an int, so this must keep to the type that
    // header() puts in.
    void setHeader(const std::any& header) override { title = std::any_cast<int>(header); }
    bool hasHeader(const std::any& header) const override
    {
        return title == std::any_cast<int>(header);
    }
};

// Folio 1 holds the first and third dots and folio 2 the one between, so the dots of a folio are
// not neighbours.
Dots threeDots()
{
    Dots document;
    for (const Dot& dot : {Dot(1, 10), Dot(2, 20), Dot(1, 30)})
        document.dots.push_back(dot);
    return document;
}

} // namespace

TEST(FolioIndex, FollowsTheListAndNeverACopy)
{
    Dots document = threeDots();
    auto& dots = document.dots;
    EXPECT_EQ(dots.onFolio(1), (Selection<Dot>{&dots[0], &dots[2]}));

    auto copy = dots;
    dots.removeAt(0);
    // The dot arrives on folio 0 and is put on folio 1 before the next look-up. With the first dot
    // gone, folio 1 is then at indices 1 and 2.
    dots.push_back(Dot(0, 40)).Folio = 1;
    EXPECT_EQ(dots.onFolio(1), (Selection<Dot>{&dots[1], &dots[2]}));
    EXPECT_EQ(copy.onFolio(1), (Selection<Dot>{&copy[0], &copy[2]}));

    dots.ChangerDeFolio(2, -1);
    EXPECT_EQ(dots.VerifierSiFolioValide(5), 1);
}

TEST(FolioIndex, RefreshingFollowsAWriteToAFolio)
{
    Dots document = threeDots();
    auto& dots = document.dots;
    ASSERT_EQ(dots.NombreObjet(1), 2);
    // A refresh with nothing changed has to give the same answer.
    dots.refreshIndex();
    EXPECT_EQ(dots.onFolio(1), (Selection<Dot>{&dots[0], &dots[2]}));

    dots[0].Folio = 2; // through the object, behind the list's back
    // The index was already in use when the folio was written, so the refresh has to come between
    // the write and the next look-up.
    dots.refreshIndex();
    EXPECT_EQ(dots.onFolio(1), (Selection<Dot>{&dots[2]}));
    EXPECT_EQ(dots.onFolio(2), (Selection<Dot>{&dots[0], &dots[1]}));
}

TEST(Snapshot, RestoresOrderValuesAndAddresses)
{
    Dots document = threeDots();
    const Dot* moved = &document.dots[2];
    const Snapshot before(document);
    EXPECT_TRUE(before.matches(document));

    document.dots[2].Pos.X = 99;
    document.dots.removeAt(0);
    document.dots.insert(0, Dot(3, 5));
    // The dots now stand at x 99, 20 and 5. There are three as before, so a comparison of sizes
    // would miss the change.
    document.dots.InverserOrdre();
    document.title = 7;
    before.restore(document);

    EXPECT_TRUE(document.dots == threeDots().dots);
    EXPECT_EQ(document.title, 0);
    // Restoring brings back the same object and not an equal one, so pointers held elsewhere stay
    // good.
    EXPECT_EQ(&document.dots[2], moved);
}

TEST(Snapshot, SharesWhatDidNotChange)
{
    Dots document = threeDots();
    const ListSnapshot first = document.dots.capture();
    document.dots[1].Pos.X = 21;
    const ListSnapshot second = document.dots.capture();
    // The unchanged dot has the same entry in both captures; only the written one gets a new
    // entry.
    EXPECT_EQ((*first)[0], (*second)[0]);
    EXPECT_NE((*first)[1], (*second)[1]);
}

TEST(Snapshot, NoChangeThroughAKeptObjectEscapesIt)
{
    // Long enough to be compared in several runs: the changed objects lie at their ends.
    constexpr int count = 10000;
    Dots document;
    for (int index = 0; index < count; ++index)
        document.dots.push_back(Dot(index % 7, index));
    const Dots original = document;
    const Snapshot before(document);

    // Besides both ends, the indices lie around 2048 and at a quarter, half and three quarters of
    // 10000.
    const auto changed = {0, 1, 2047, 2048, 2500, 4999, 5000, 7499, 7500, count - 1};
    for (int index : changed) {
        Dot* kept = &document.dots[index];
        // The write comes after the list has handed out the pointer, so no list call marks the
        // moment of the change.
        kept->Pos.Y = 1;
        EXPECT_FALSE(before.matches(document)) << index;
        before.restore(document);
        EXPECT_TRUE(before.matches(document)) << index;
    }
    EXPECT_TRUE(document.dots == original.dots);

    // This time all the pointers are taken first and all the writes precede a single restore.
    // Folios run from 0 to 6, so 9 differs for each dot.
    std::vector<Dot*> kept;
    for (int index : changed)
        kept.push_back(&document.dots[index]);
    for (Dot* dot : kept)
        dot->Folio = 9;
    before.restore(document);
    EXPECT_TRUE(document.dots == original.dots);
}

TEST(Undo, KeepsOneStepMoreThanItsLevels)
{
    Dots document;
    TAnnuler undo(99);
    // The title is the loop counter, so each snapshot carries the number in its caption.
    for (document.title = 0; document.title < 8; ++document.title)
        undo.SauverActuel(Snapshot(document), QString::number(document.title));
    EXPECT_EQ(undo.caption(), "Annuler: 7");

    while (undo.Valide())
        undo.Annuler(document);
    // Asking for 99 does not keep everything: of the steps 0 to 7 the last six remain, and undoing
    // 7 down to 2 ends on title 2.
    EXPECT_EQ(document.title, 2);
}

} // namespace quimbel
