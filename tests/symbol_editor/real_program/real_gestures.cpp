/*
 * Plays each row of a gesture table twice in one running program: once to its end, saved,
 * compared, undone and saved again, and once broken off by Escape. Both ways are expected to put
 * the symbol back, so that the next row starts from the same saved file.
 */
#include "real_gestures.h"

#include "core/foundation/files/named_file.h"
#include "core/model/symbol/symbol_file.h"
#include "support/foundation/private_display.h"
#include "support/foundation/test_environment.h"
#include "support/foundation/text_diff.h"

namespace quimbel::plenor {

void RealGestures::playAll(const QString& name, const TSymbole& symbol,
                           const std::vector<RealGesture>& rows)
{
    const QString path = test::scratchPath(name);
    writeSymbolFile(symbol, path);
    ASSERT_NO_FATAL_FAILURE(start(path));
    // The program's own save, which names the symbol after its file, is what each row compares
    // with: there and back with the arrow keys, which take no undo step.
    pressKeys("Left");
    pressKeys("Right");
    ASSERT_TRUE(save());
    for (const RealGesture& row : rows) {
        SCOPED_TRACE(row.tool + ": " + row.checks);
        play(row);
        playEscaped(row);
    }
}

void RealGestures::play(const RealGesture& row)
{
    const QByteArray before = readNamedFile(path_);
    const TSymbole old = readSymbolFile(path_);
    row.begin(*this);
    row.end(*this);
    pressKeys("Escape");
    if (row.edits == 0) {
        EXPECT_FALSE(isModified());
        return;
    }
    ASSERT_TRUE(save());
    row.expectResult(old, readSymbolFile(path_));

    // The count must match the gesture: with one undo too few, part of it stays in the saved bytes
    // and the comparison fails.
    for (int edit = 0; edit < row.edits; ++edit)
        pressKeys("ctrl+z");
    ASSERT_TRUE(save());
    const QByteArray undone = readNamedFile(path_);
    EXPECT_EQ(undone, before) << test::lineDiff(QString::fromUtf8(before),
                                                QString::fromUtf8(undone));
}

void RealGestures::playEscaped(const RealGesture& row)
{
    row.begin(*this);
    pressKeys("Escape");
    // A begin may leave the mouse button down, as in a drag; still held, it would disturb the next
    // row's clicks.
    releaseHeld();
    EXPECT_FALSE(isModified()) << "Escape in the middle";
    pressKeys("Escape");
}

} // namespace quimbel::plenor
