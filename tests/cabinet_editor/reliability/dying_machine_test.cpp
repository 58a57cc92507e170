/*
 * Checks that a save cut short or refused by the system keeps a cabinet readable: one test has the
 * saving program killed over a large existing file, the other makes the writes fail. Shared
 * helpers run both, given the old content or the functions that write it.
 */
#include "core/foundation/settings/folder_options.h"
#include "core/model/cabinet/file/cabinet_file.h"
#include "support/foundation/saving_program.h"
#include "support/foundation/seed.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_cabinet.h"

#include <QFile>

#include <gtest/gtest.h>

namespace quimbel {
namespace {

/// Enough folios that writing them takes the program a while.
constexpr int programFolios = 60;
constexpr int kills = 24;

// Gives an empty array when the file can't be opened, so a missing file and an empty one look
// alike.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DyingMachine, MokranKilledAsItSavesLeavesTheWholeOldCabinetOrTheWholeNewOne)
{
    const QString path = test::scratchPath("armoire.mkvu");
    // The program writes UTF-8 by default: the old file, in UTF-16, differs from what it saves.
    const bool unicode = std::exchange(OptionDossier.International.Unicode, true);
    writeCabinet(largeCabinet(programFolios), path);
    // The option is global: left on, it would change the files written by later tests in the
    // process.
    OptionDossier.International.Unicode = unicode;

    const unsigned seed = test::randomSeed();
    SCOPED_TRACE("QUIMBEL_SEED=" + std::to_string(seed));
    const test::KilledSaves found =
        test::killWhileSaving("Mokran", path, contentsOf(path), kills, seed);
    // One kill at least has to land in the middle of a write; otherwise the run shows nothing
    // about half-written files.
    EXPECT_GT(found.landings.count(test::SaveLanding::During), 0U);
    RecordProperty("write_ms", int(found.writeMs));
}

TEST(DyingMachine, AFullDiskOrAReadOnlyFolderIsReportedAndKeepsTheOldCabinet)
{
    const TArmoire older = largeCabinet(1);
    const TArmoire newer = largeCabinet(2);
    test::expectFailedWritesKeepTheOldFile([&](const QString& path) { writeCabinet(newer, path); },
                                           [&](const QString& path) {
                                               writeCabinet(older, path);
                                               return contentsOf(path);
                                           },
                                           "armoire.mkvu");
}

} // namespace
} // namespace quimbel
