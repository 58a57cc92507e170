/*
 * Checks the report on terminal strips at two levels. First it checks the pointers and offsets
 * found for one level of a terminal, then the HTML page written to the journal. Both tests start
 * from the same one-terminal strip, and the second adds another strip to bring out the ordering.
 */
#include "core/foundation/journal/journal.h"
#include "core/model/terminal_strip/report/level_attachments.h"
#include "core/model/terminal_strip/report/strip_report.h"
#include "support/foundation/test_environment.h"
#include "support/model/sample_strips.h"
#include "support/model/sketch.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

/// X1 has one terminal, whose symbol exists and whose lower side is wired.
TSchema wiredStrip()
{
    TBornier strip = test::generated(test::sampleStrip({1}));
    strip.LBorne[0].Etage[1].InfoGen.SymboleBorne = "X1.1";
    Sketch sketch;
    sketch.add(strip).terminal("X1.1", {4000, 4000}).bus({11800, 9400}, {11800, 8000});
    sketch.wire({11800, 10600}, {11800, 14000}).number("24", {11800, 11000});
    sketch.text("libre", {11500, 12000}).text("KM1", {11500, 13000});
    // Of the two texts beside the wire, only the last carries an IndexChamp of 21.
    sketch->ListT.back().IndexChamp = 21;
    return sketch;
}

TEST(StripReport, FindsWhatIsAttachedToEachSide)
{
    // The schematic stays in a named constant because the expected values are addresses inside its
    // lists.
    const TSchema schematic = wiredStrip();
    const LevelRecord level = levelAttachments(schematic, schematic.ListB[0])[0].Etage[1];
    EXPECT_EQ(level.symbol, &schematic.ListS[0]);
    EXPECT_EQ(level.A1, LevelSide());
    // Offsets run from the wire's start at (11800, 10600): the text at (11500, 13000) gives (-300,
    // 2400). The unmarked "libre" is passed over although it lies nearer.
    EXPECT_EQ(level.A2, (LevelSide{&schematic.ListF[1],
                                   &schematic.ListT[1],
                                   &schematic.ListN[0],
                                   {-300, 2400},
                                   {0, 400}}));
}

TEST(StripReport, ListsStripsByNameThenDetailsThem)
{
    TSchema schematic = wiredStrip();
    // Added last but expected first, so the page must sort by name.
    schematic.ListB.push_back(test::sampleStrip({2})).Nom.Text[0] = "X0";
    GenererRapportGenerationBornierTous(schematic);

    const QString page = journal().page();
    qsizetype position = 0;
    for (const char* expected :
         {"Nombre de borniers: 2", "X0: Folio", "X1: Folio", "Bornier X0", ": Absent<",
          "Bornier X1", ": X1.1 ( ", "Liaison: Absente", "droit/dessous", "KM1", "24"}) {
        position = page.indexOf(expected, position);
        // Stops at the first missing string, since a position of -1 would make the next search
        // start from the end of the page.
        ASSERT_GE(position, 0) << expected;
    }
}

} // namespace
} // namespace quimbel
