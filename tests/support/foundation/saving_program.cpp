/*
 * Checks that a save keeps files whole when it is killed or fails, by running it in another
 * process. killWhileSaving() times two undisturbed saves, takes the files they leave as the
 * expected outcome, then restores, starts and kills the program once per round; the trace file,
 * with a line per step, tells how far the program came. writeUnder() forks instead and turns the
 * end of the write into an exit status, which expectFailedWritesKeepTheOldFile() compares.
 * Verdicts are gtest expectations, so a failed round does not stop the next.
 */
#include "support/foundation/saving_program.h"

#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"
#include "support/foundation/test_environment.h"

#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

namespace quimbel::test {

namespace {

constexpr int processMs = 120'000;
constexpr useconds_t pollUs = 100;

// The number of trace lines that show the step as reached: a step of value 0 needs one line.
int stepsUpTo(SaveStep step)
{
    return int(step) + 1;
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

// The waits must follow the order of the trace. Steps seen at 1000, 5000 and 8000 µs give 4000
// before the write and 3000 in it.
SaveTimes timeSave(SavingProgram& program)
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
        // With 1000 µs before the write and 2000 in it, draws run from 850 to 2800. A draw of 900
        // means 900 after the command, and one of 1600 means 600 after the write began.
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

int waitFor(pid_t child)
{
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

// The exit code means something only after a normal exit, so a child ended by a signal matches no
// code.
bool endedWith(int status, int code)
{
    return WIFEXITED(status) && WEXITSTATUS(status) == code;
}

} // namespace

SavingProgram::SavingProgram(const QString& program, const QString& document, const QString& trace)
    : trace_(trace)
{
    // Lines left by an earlier run would count as steps of this one.
    QFile::remove(trace_);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUIMBEL_SAVE_TRACE", trace_);
    program_.setProcessEnvironment(environment);
    program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program_.setStandardOutputFile(QProcess::nullDevice());
    program_.start(programPath(program), {document});
    clock_.start();
    EXPECT_TRUE(program_.waitForStarted(processMs)) << program_.errorString().toStdString();
}

SavingProgram::~SavingProgram()
{
    if (program_.state() != QProcess::NotRunning) {
        program_.kill();
        program_.waitForFinished(processMs);
    }
}

int SavingProgram::stepsTraced() const
{
    // A line counts once its newline is written, and a trace that does not exist yet means no
    // step.
    QFile file(trace_);
    return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
}

qint64 SavingProgram::waitForUs(SaveStep step)
{
    // Polled: a signal would wait for this process's event loop, and come late.
    while (stepsTraced() < stepsUpTo(step) && !program_.waitForFinished(0))
        usleep(pollUs);
    return clock_.nsecsElapsed() / 1000;
}

void SavingProgram::waitForEnd()
{
    EXPECT_TRUE(program_.waitForFinished(processMs));
    EXPECT_EQ(stepsTraced(), stepsUpTo(SaveStep::Written)) << "the program did not save";
}

SaveLanding SavingProgram::kill()
{
    program_.kill();
    program_.waitForFinished(processMs);
    // Read only after the process is gone, so the trace can no longer grow while the landing is
    // decided.
    const int steps = stepsTraced();
    if (steps < stepsUpTo(SaveStep::Writing))
        return SaveLanding::Before;
    return steps < stepsUpTo(SaveStep::Written) ? SaveLanding::During : SaveLanding::After;
}

KilledSaves killWhileSaving(const QString& program, const QString& path, const QByteArray& before,
                            int kills, unsigned seed)
{
    return killWhileSaving(program, path, {{path, before}}, kills, seed);
}

KilledSaves killWhileSaving(const QString& program, const QString& document,
                            const std::vector<SavedFile>& files, int kills, unsigned seed)
{
    const QString trace = scratchPath("trace");
    // Every start needs the old contents back, as the save before it may have replaced them.
    const auto restore = [&] {
        for (const SavedFile& file : files)
            writeFileAtomically(file.path, file.before);
    };
    const auto saveOnce = [&] {
        restore();
        SavingProgram saving(program, document, trace);
        return timeSave(saving);
    };
    const SaveTimes first = saveOnce();
    // This second timed save also leaves the new files that are read below. Comparing with them
    // later requires the program to write the same bytes each time it saves the same document.
    KillMoments moments(first, saveOnce(), seed);
    KilledSaves found{.writeMs = moments.writeMs()};
    for (const SavedFile& file : files) {
        found.afters.push_back(contentsOf(file.path));
        EXPECT_NE(found.afters.back(), file.before)
            << "the program saved " << file.path.toStdString() << " unchanged";
    }
    found.after = found.afters.front();

    for (int round = 0; round < kills; ++round) {
        restore();
        SavingProgram saving(program, document, trace);
        const KillMoment moment = moments.next();
        // The delay counts from the moment this process sees the step, so the wait has to come
        // before the sleep.
        saving.waitForUs(moment.from);
        usleep(moment.delayUs);
        ++found.landings[saving.kill()];
        int newFiles = 0;
        for (std::size_t index = 0; index < files.size(); ++index) {
            const QByteArray left = contentsOf(files[index].path);
            // With two files, one new and one still old, the round adds one to newFilesLeft[1].
            newFiles += left == found.afters[index] ? 1 : 0;
            EXPECT_TRUE(left == files[index].before || left == found.afters[index])
                << "round " << round << ", " << files[index].path.toStdString();
        }
        ++found.newFilesLeft[newFiles];
    }
    return found;
}

int writeUnder(Hardship hardship, const std::function<void()>& write)
{
    // The parent leaves here with the child's status. The child leaves only through _exit(), which
    // skips the exit handlers and buffers it shares by copy with the test.
    if (const pid_t child = fork())
        return waitFor(child);
    const rlimit limit{hardship.largestFile, hardship.largestFile};
    setrlimit(RLIMIT_FSIZE, &limit);
    // Passing the size limit raises SIGXFSZ, which by default ends the process. When it is
    // ignored, the write call fails instead and the code can report it.
    std::signal(SIGXFSZ, SIG_IGN);
    constexpr uid_t nobody = 65534;
    // The group goes first: once the user has changed, the process may no longer change its group.
    // Without root there is nothing to give up.
    if (hardship.withoutRights && geteuid() == 0 &&
        (setresgid(nobody, nobody, nobody) != 0 || setresuid(nobody, nobody, nobody) != 0))
        _exit(2);
    try {
        write();
    } catch (const Error&) {
        _exit(1);
    }
    _exit(0);
}

void expectFailedWritesKeepTheOldFile(const std::function<void(const QString& path)>& write,
                                      const std::function<QByteArray(const QString& path)>& old,
                                      const QString& fileName)
{
    {
        const QString path = scratchPath(fileName);
        const QByteArray before = old(path);
        // An old file of 1000 bytes gives a limit of 500, so the new document must need more than
        // that for the write to fail.
        const int status =
            writeUnder({.largestFile = rlim_t(before.size()) / 2}, [&] { write(path); });
        EXPECT_TRUE(endedWith(status, 1)) << "a full disk was not reported";
        EXPECT_TRUE(contentsOf(path) == before) << "a full disk left a part of the file";
    }

    // Outside the home folder, which a process without rights could not even enter.
    const QTemporaryDir folder;
    const QString path = folder.filePath(fileName);
    // A child that gave up root meets the folder as "other", so it needs these two rights to list
    // and enter it in both rounds.
    const auto openToAll = [&](QFile::Permissions permissions) {
        QFile::setPermissions(folder.path(), permissions | QFile::ReadOther | QFile::ExeOther);
    };
    const QFile::Permissions writable = QFile::permissions(folder.path()) | QFile::WriteOther;
    // The file itself is opened to others too, which leaves the folder's rights as the difference
    // between the two rounds.
    const auto oldForAll = [&] {
        const QByteArray saved = old(path);
        QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOther);
        return saved;
    };
    // The allowed write comes first: it shows that such a child can save here, so the later
    // refusal is due to the folder.
    openToAll(writable);
    oldForAll();
    EXPECT_TRUE(endedWith(writeUnder({.withoutRights = true}, [&] { write(path); }), 0))
        << "the folder should be usable";

    // The allowed write replaced the file, so the old one is made again while the folder can still
    // be written.
    const QByteArray before = oldForAll();
    // The owner loses the right to write as well, so the refusal also holds when the test does not
    // run as root.
    openToAll(QFile::ReadOwner | QFile::ExeOwner);
    const int refused = writeUnder({.withoutRights = true}, [&] { write(path); });
    // Given back before the checks, so that the temporary folder can be emptied at the end.
    openToAll(writable);
    EXPECT_TRUE(endedWith(refused, 1)) << "a read-only folder was not reported";
    EXPECT_TRUE(contentsOf(path) == before) << "a read-only folder lost the old file";
}

} // namespace quimbel::test
