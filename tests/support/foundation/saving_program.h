#pragma once

#include "core/foundation/files/save_trace.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>

#include <sys/resource.h>

#include <functional>
#include <map>
#include <vector>

namespace quimbel::test {

/// Where a kill found the save, after the steps that the program traced.
enum class SaveLanding { Before, During, After };

/// One of the suite's editors, started on a document with the save trace on: it saves the
/// document once and ends.
class SavingProgram {
public:
    SavingProgram(const QString& program, const QString& document, const QString& trace);
    ~SavingProgram();

    /// Waits until the program has traced the step, or has ended. Gives the time since it started.
    qint64 waitForUs(SaveStep step);
    /// Expects the program to end by itself, having saved.
    void waitForEnd();

    /// SIGKILL, which the program can do nothing about.
    SaveLanding kill();

private:
    int stepsTraced() const;

    QString trace_;
    QProcess program_;
    QElapsedTimer clock_;
};

/// What a run of kills found.
struct KilledSaves {
    QByteArray after; ///< The file as a save that was left alone wrote it; the first of several.
    std::vector<QByteArray> afters; ///< Each file, in the order given.
    std::map<SaveLanding, int> landings;
    /// For each number of files that a kill left new, how many kills did so.
    std::map<int, int> newFilesLeft;
    qint64 writeMs = 0; ///< How long the program takes to write the files.
};

/// A file that the save writes, and what it holds before.
struct SavedFile {
    QString path;
    QByteArray before;
};

/// Starts the program on the file holding `before` again and again, and kills it at random
/// moments of its save: mostly in the write, a little before and after. After each kill the
/// file must be the whole old one or the whole new one, which the test is told of.
KilledSaves killWhileSaving(const QString& program, const QString& path, const QByteArray& before,
                            int kills, unsigned seed);
/// The same for a program started on `document` whose save writes several files: after each
/// kill, each of them is whole, old or new.
KilledSaves killWhileSaving(const QString& program, const QString& document,
                            const std::vector<SavedFile>& files, int kills, unsigned seed);

/// What the machine does to the process that saves.
struct Hardship {
    rlim_t largestFile = RLIM_INFINITY;
    bool withoutRights = false; ///< Root writes anywhere: the process gives its rights up.
};

/// Runs the write in a child process under the hardship. Its exit status: 0 when the write
/// returned, 1 when it threw the Error that a program would show, 2 when rights could not be
/// given up.
int writeUnder(Hardship hardship, const std::function<void()>& write);

/// A write of half the file's size fails, is reported, and leaves the file as it was; a folder
/// that a process may not write into does the same, once the process may write there when
/// allowed. `write` saves the new document to the path given.
void expectFailedWritesKeepTheOldFile(const std::function<void(const QString& path)>& write,
                                      const std::function<QByteArray(const QString& path)>& old,
                                      const QString& fileName);

} // namespace quimbel::test
