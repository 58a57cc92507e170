#include "saving_program.h"

#include "core/foundation/desktop/single_instance.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/schematic/file/schematic_file.h"
#include "support/foundation/dying_child.h"
#include "support/foundation/seed.h"
#include "support/foundation/test_environment.h"
#include "support/model/large_schematic.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <map>
#include <random>

namespace quimbel {

/// Enough folios that writing them takes the program a while.
constexpr int programFolios = 20;

class DyingMachine : public testing::Test {
protected:
    QByteArray contents() const
    {
        QFile file(path_);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QByteArray save(const TSchema& schema) const
    {
        writeSchematic(schema, path_);
        return contents();
    }

    /// Saves the new schematic in another process.
    test::ChildEnd saveInChild(test::Hardship hardship = {}) const
    {
        return test::runInChild([this] { writeSchematic(new_, path_); }, hardship);
    }

    QString path_ = test::scratchPath("plan.kvs");
    const TSchema old_ = largeSchematic(1);
    const TSchema new_ = largeSchematic(2);
};

/// Every backup and daily copy of the document that the program made.
QStringList backupsOf(const QString& stem)
{
    QStringList found;
    QDirIterator each(QDir::homePath(), {stem + "-*.bak", stem + " - Sauvegarde *"}, QDir::Files,
                      QDirIterator::Subdirectories);
    while (each.hasNext())
        found << each.next();
    return found;
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// How long the save command of a program takes before it writes, and how long it writes.
struct SaveTimes {
    qint64 beforeUs = 0;
    qint64 writeUs = 0;
};

SaveTimes timeSave(test::SavingProgram& program)
{
    const qint64 command = program.waitForUs(SaveStep::Command);
    const qint64 writing = program.waitForUs(SaveStep::Writing);
    const qint64 written = program.waitForUs(SaveStep::Written);
    program.waitForEnd();
    return {writing - command, written - writing};
}

/// When a kill falls: counted from the start of the save command, or, for a moment inside the
/// write, from the write's own start, since a loaded machine takes longer to reach it.
struct KillMoment {
    SaveStep from = SaveStep::Command;
    useconds_t delayUs = 0;
};

/// When kills fall: mostly in the write, a little before it and, as a kill takes a moment to
/// arrive, a little after it.
class KillMoments {
public:
    /// The faster of two saves: the first start of a program sets up its folders.
    KillMoments(SaveTimes first, SaveTimes second, unsigned seed)
        : random_(seed), times_{std::min(first.beforeUs, second.beforeUs),
                                std::min(first.writeUs, second.writeUs)},
          moments_(qint64(double(times_.beforeUs) * earliest),
                   times_.beforeUs + qint64(double(times_.writeUs) * latest))
    {
    }

    KillMoment next()
    {
        const qint64 moment = moments_(random_);
        if (moment < times_.beforeUs)
            return {SaveStep::Command, useconds_t(moment)};
        return {SaveStep::Writing, useconds_t(moment - times_.beforeUs)};
    }
    qint64 writeMs() const { return times_.writeUs / 1000; }

private:
    static constexpr double earliest = 0.85; ///< Of the time before the write starts,
    static constexpr double latest = 0.9;    ///< and of the time that the write takes.

    std::mt19937 random_;
    SaveTimes times_;
    std::uniform_int_distribution<qint64> moments_;
};

TEST_F(DyingMachine, TheProgramKilledAsItSavesLeavesTheWholeOldFileOrTheWholeNewOne)
{
    constexpr int kills = 24;
    const QString trace = test::scratchPath("trace");
    // The program writes UTF-8 by default: the old file, in UTF-16, differs from what it saves.
    const bool unicode = std::exchange(OptionDossier.International.Unicode, true);
    const QByteArray before = save(largeSchematic(programFolios));
    OptionDossier.International.Unicode = unicode;

    const unsigned seed = test::randomSeed();
    SCOPED_TRACE("QUIMBEL_SEED=" + std::to_string(seed));
    const auto saveOnce = [&] {
        writeFileAtomically(path_, before);
        test::SavingProgram program(path_, trace);
        return timeSave(program);
    };
    const SaveTimes first = saveOnce();
    KillMoments moments(first, saveOnce(), seed);
    const QByteArray after = contents();
    ASSERT_NE(after, before);
    ASSERT_TRUE(after.endsWith(QString("¤#FIN¤\r\n").toUtf8()));

    std::map<test::SaveLanding, int> landings;
    for (int round = 0; round < kills; ++round) {
        writeFileAtomically(path_, before);
        test::SavingProgram program(path_, trace);
        const KillMoment moment = moments.next();
        program.waitForUs(moment.from);
        usleep(moment.delayUs);
        ++landings[program.kill()];
        ASSERT_TRUE(contents() == before || contents() == after) << round;
    }

    const QStringList backups = backupsOf("plan");
    EXPECT_FALSE(backups.isEmpty());
    for (const QString& backup : backups) {
        const QByteArray copy = contentsOf(backup);
        EXPECT_TRUE(copy == before || copy == after) << backup.toStdString();
    }
    std::cout << "Kills before the write: " << landings[test::SaveLanding::Before]
              << ", during it: " << landings[test::SaveLanding::During]
              << ", after it: " << landings[test::SaveLanding::After] << "; it takes "
              << moments.writeMs() << " ms\n";
    EXPECT_GT(landings[test::SaveLanding::During], kills / 2);
}

TEST_F(DyingMachine, AFullDiskIsReportedAndKeepsTheOldFile)
{
    const QByteArray before = save(old_);
    EXPECT_EQ(saveInChild({.largestFile = rlim_t(before.size()) / 2}), test::ChildEnd::Refused);
    EXPECT_TRUE(contents() == before);
}

TEST_F(DyingMachine, AReadOnlyFolderIsReportedAndKeepsTheOldFile)
{
    // Outside the home folder, which a process without rights could not even enter.
    const QTemporaryDir folder;
    path_ = folder.filePath("plan.kvs");
    const auto openToAll = [&](QFile::Permissions permissions) {
        QFile::setPermissions(folder.path(), permissions | QFile::ReadOther | QFile::ExeOther);
    };
    const QFile::Permissions writable = QFile::permissions(folder.path()) | QFile::WriteOther;

    const auto saveForAll = [&] {
        const QByteArray saved = save(old_);
        QFile::setPermissions(path_, QFile::permissions(path_) | QFile::WriteOther);
        return saved;
    };
    openToAll(writable);
    saveForAll();
    EXPECT_EQ(saveInChild({.withoutRights = true}), test::ChildEnd::Wrote)
        << "the folder should be usable";

    const QByteArray before = saveForAll();
    openToAll(QFile::ReadOwner | QFile::ExeOwner);
    const test::ChildEnd refused = saveInChild({.withoutRights = true});
    openToAll(writable);
    EXPECT_EQ(refused, test::ChildEnd::Refused);
    EXPECT_TRUE(contents() == before);
}

TEST(DyingProgram, LeavesNoLockThatKeepsTheNextStartWaiting)
{
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        const SingleInstance running("Essai");
        const char first = running.isFirst() ? '1' : '0';
        if (write(ready[1], &first, 1) != 1)
            _exit(1);
        pause();
    }

    char first = 0;
    ASSERT_EQ(read(ready[0], &first, 1), 1);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(first, '1');
    EXPECT_FALSE(ProgrammeDejaOuvert("Essai", false));
    EXPECT_TRUE(SingleInstance("Essai").isFirst());
}

} // namespace quimbel
