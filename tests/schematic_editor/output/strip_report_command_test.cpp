/*
 * Checks that the terminal strip report writes to the journal and leaves the schematic alone: one
 * generated strip is counted as 1, while the saved text and the modified flag stay as they were.
 */
#include "core/foundation/journal/journal.h"
#include "support/model/sample_strips.h"
#include "support/schematic_editor/zarvel_test.h"

namespace quimbel::zarvel {
namespace {

using StripReportCommand = ZarvelTest;

TEST_F(StripReportCommand, WritesEveryStripIntoTheJournalAndChangesNothing)
{
    Sketch sketch;
    sketch.add(test::generated(test::sampleStrip({1})));
    open(sketch);
    const QString before = savedText();
    run(Cmd::TerminalStripReport);
    EXPECT_TRUE(journal().page().contains("Nombre de borniers: 1"));
    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(window().history().isModified());
}

} // namespace
} // namespace quimbel::zarvel
