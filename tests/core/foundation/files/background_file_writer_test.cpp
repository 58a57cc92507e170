/*
 * Queues files with start() and checks that they are written whole and in order, and that wait()
 * or the destructor finishes the work. A failed write does not show in the start() that caused it
 * but in the next start() or wait(), and is reported once.
 */
#include "core/foundation/error.h"
#include "core/foundation/files/background_file_writer.h"
#include "core/foundation/files/text_file.h"
#include "support/foundation/test_environment.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

namespace quimbel {
namespace {

using test::scratchPath;

TEST(BackgroundFileWriter, WritesEachFileWholeInItsTurn)
{
    {
        BackgroundFileWriter writer;
        writer.start(scratchPath("un.txt"), "1");
        // The same path again: this text must land after the first and replace it.
        writer.start(scratchPath("un.txt"), "un");
        writer.start(scratchPath("deux.txt"), "deux");
        EXPECT_EQ(writer.wait(), nullptr);
        EXPECT_EQ(readFile(scratchPath("un.txt")), "un");
        writer.start(scratchPath("trois.txt"), "trois");
    }
    // Going away, it waits for the file in hand.
    EXPECT_EQ(readFile(scratchPath("trois.txt")), "trois");
}

TEST(BackgroundFileWriter, AFailureComesBackOnceAndStopsTheNextFile)
{
    const QString taken = scratchPath("pris");
    // A folder at the target path makes the write fail.
    QDir().mkpath(taken);
    BackgroundFileWriter writer;
    writer.start(taken, "x");
    try {
        writer.start(scratchPath("suivant.txt"), "y");
        ADD_FAILURE() << "the failure was lost";
    } catch (const Error& error) {
        EXPECT_THAT(error.message().toStdString(), testing::HasSubstr(taken.toStdString()));
    }
    EXPECT_FALSE(QFile::exists(scratchPath("suivant.txt")));
    // The throw above already delivered the failure, so nothing is left to report.
    EXPECT_EQ(writer.wait(), nullptr);

    writer.start(taken, "x");
    EXPECT_NE(writer.wait(), nullptr);
    EXPECT_EQ(writer.wait(), nullptr);
}

} // namespace
} // namespace quimbel
