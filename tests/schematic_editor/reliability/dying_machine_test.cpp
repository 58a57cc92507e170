/*
 * Checks what remains on disk when the program is killed or its write fails. Saves are killed at
 * moments drawn from a seed, and the document and its backups are compared byte by byte with the
 * complete old and new contents. Another test makes the writes themselves fail, and the last kills
 * a process that holds the single instance lock.
 */
#include "core/foundation/desktop/single_instance.h"
#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/schematic/file/schematic_file.h"
#include "support/foundation/saving_program.h"
#include "support/foundation/seed.h"
#include "support/foundation/test_environment.h"
#include "support/model/large_schematic.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <map>
#include <random>

namespace quimbel {

/// Enough folios that writing them takes the program a while.
constexpr int programFolios = 20;

// A file that cannot be opened reads as empty, which then differs from any complete document it is
// compared with.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Every backup and daily copy of the document that the program made.
QStringList backupsOf(const QString& stem)
{
    // Gathers both kinds of name, such as "plan-*.bak" and "plan - Sauvegarde *", from the home
    // folder and all its subfolders.
    QStringList found;
    QDirIterator each(QDir::homePath(), {stem + "-*.bak", stem + " - Sauvegarde *"}, QDir::Files,
                      QDirIterator::Subdirectories);
    while (each.hasNext())
        found << each.next();
    return found;
}

TEST(DyingMachine, TheProgramKilledAsItSavesLeavesTheWholeOldFileOrTheWholeNewOne)
{
    constexpr int kills = 24;
    const QString path = test::scratchPath("plan.kvs");
    // The program writes UTF-8 by default: the old file, in UTF-16, differs from what it saves.
    const bool unicode = std::exchange(OptionDossier.International.Unicode, true);
    writeSchematic(largeSchematic(programFolios), path);
    // The option is shared by the whole process, so it is put back as soon as the old file is
    // written.
    OptionDossier.International.Unicode = unicode;
    const QByteArray before = contentsOf(path);

    const unsigned seed = test::randomSeed();
    SCOPED_TRACE("QUIMBEL_SEED=" + std::to_string(seed));
    const test::KilledSaves found = test::killWhileSaving("Zarvel", path, before, kills, seed);
    // The end mark shows that the new contents are complete; a cut file would be worthless as the
    // reference for the backups.
    ASSERT_TRUE(found.after.endsWith(QString("¤#FIN¤\r\n").toUtf8()));

    const QStringList backups = backupsOf("plan");
    // Without this, a run that made no backup would pass the loop unchecked.
    EXPECT_FALSE(backups.isEmpty());
    for (const QString& backup : backups) {
        const QByteArray copy = contentsOf(backup);
        EXPECT_TRUE(copy == before || copy == found.after) << backup.toStdString();
    }
    const auto landed = [&](test::SaveLanding landing) {
        // A landing that no kill had is missing from the map and counts as 0.
        const auto counted = found.landings.find(landing);
        return counted == found.landings.end() ? 0 : counted->second;
    };
    std::cout << "Kills before the write: " << landed(test::SaveLanding::Before)
              << ", during it: " << landed(test::SaveLanding::During)
              << ", after it: " << landed(test::SaveLanding::After) << "; it takes "
              << found.writeMs << " ms\n";
    // More than 12 of the 24 kills must fall within the write, or the run has hardly tested it.
    EXPECT_GT(landed(test::SaveLanding::During), kills / 2);
}

TEST(DyingMachine, AFullDiskOrAReadOnlyFolderIsReportedAndKeepsTheOldFile)
{
    // One folio against two, so that the old and new contents cannot be mistaken for each other.
    const TSchema older = largeSchematic(1);
    const TSchema newer = largeSchematic(2);
    // The first function is the write that must fail; the second lays down the old file and
    // returns the bytes that must survive.
    test::expectFailedWritesKeepTheOldFile(
        [&](const QString& path) { writeSchematic(newer, path); },
        [&](const QString& path) {
            writeSchematic(older, path);
            return contentsOf(path);
        },
        "plan.kvs");
}

TEST(DyingProgram, LeavesNoLockThatKeepsTheNextStartWaiting)
{
    // The pipe tells the parent when the child has taken its lock; killing it earlier would test
    // nothing.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        // Still alive during pause(), and SIGKILL runs no destructor, so the lock is never
        // released by the program itself.
        const SingleInstance running("Essai");
        const char first = running.isFirst() ? '1' : '0';
        if (write(ready[1], &first, 1) != 1)
            _exit(1);
        pause();
    }

    char first = 0;
    ASSERT_EQ(read(ready[0], &first, 1), 1);
    kill(child, SIGKILL);
    // Returns once the child is really gone, so the checks below cannot meet a process that is
    // still dying.
    waitpid(child, nullptr, 0);
    // Confirms that the child did hold the lock when it was killed.
    EXPECT_EQ(first, '1');
    EXPECT_FALSE(ProgrammeDejaOuvert("Essai", false));
    EXPECT_TRUE(SingleInstance("Essai").isFirst());
}

} // namespace quimbel
