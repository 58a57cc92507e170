/*
 * Checks that replacing the symbol library leaves either the whole old one or the whole new one,
 * whatever interrupts it. The fixture builds an archive, installs both versions once and keeps
 * each resulting folder as one long text; the tests compare the folder with these two texts.
 * Installs that are to be killed or refused run in a child process, so the test itself survives
 * them. After a kill, recoverLibrarySwap() or the next install has to clear up what was left.
 */
#include "core/formats/zip/zip_files.h"
#include "core/foundation/files/text_file.h"
#include "core/model/library/library_archive.h"
#include "support/foundation/dying_child.h"
#include "support/foundation/test_environment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quimbel {

namespace {

constexpr int oldFilesPerFolder = 20;
constexpr int newFilesPerFolder = 80; ///< Enough that extracting takes a while.
constexpr int kills = 100;
// The full-disk test sets its limit to half of this, so the files must stay longer than that.
constexpr qsizetype symbolBytes = 2000;

/// Every file below the folder, with its bytes, in one text.
QString stateOf(const QString& folder)
{
    QStringList files;
    // Hidden files are included so that stray ones show up. Empty folders leave no trace in the
    // text, which is why leftovers() is checked separately.
    QDirIterator each(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (each.hasNext()) {
        const QString path = each.next();
        files << QDir(folder).relativeFilePath(path) + ": " + QString::fromUtf8(readFile(path));
    }
    // The order of iteration is not defined; sorting makes equal folders give equal texts.
    files.sort();
    return files.join('\n');
}

// The content must be neither empty, which would divide by zero, nor longer than symbolBytes,
// which would leave the files empty.
void writeSymbols(const QString& folder, int count, const QString& content)
{
    QDir().mkpath(folder);
    for (int index = 0; index < count; ++index) {
        QFile file(QString("%1/s%2.xsy").arg(folder).arg(index));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.repeated(symbolBytes / content.size()).toUtf8());
    }
}

} // namespace

class LibrarySwap : public testing::Test {
protected:
    LibrarySwap()
    {
        const QString source = test::scratchPath("source");
        QStringList files;
        QStringList names;
        for (const QString& name : fixedLibraryFolders()) {
            writeSymbols(source + '/' + name, newFilesPerFolder, "nouveau " + name);
            QDirIterator each(source + '/' + name, QDir::Files);
            while (each.hasNext()) {
                files << each.next();
                // Both lists grow together: the name at an index is the path inside the archive of
                // the file at that index.
                names << QDir(source).relativeFilePath(files.last());
            }
        }
        const QString archive = test::scratchPath("librairie.zip");
        writeZipArchive(archive, files, names);
        archive_ = readFile(archive);

        // The order matters: the old text is taken before the install and the new one after it,
        // and the last call gives each test the old library to start from. The new text comes from
        // an undisturbed install, so it includes the user's folder.
        installOld();
        old_ = stateOf(root_);
        installLibraryArchive(archive_, root_);
        new_ = stateOf(root_);
        installOld();
    }

    /// The old library, and a folder of the user's that no replacement touches.
    void installOld() const
    {
        // The new library has 80 files per folder and the old one 20, so writing over it without
        // removing it first would leave 60 new files in each.
        QDir(root_).removeRecursively();
        for (const QString& name : fixedLibraryFolders())
            writeSymbols(root_ + '/' + name, oldFilesPerFolder, "ancien " + name);
        writeSymbols(root_ + "/mes_symboles", 1, "à moi");
    }

    /// The folders that a replacement works in, left behind.
    QStringList leftovers() const
    {
        // The names start with a dot, so they are only listed with the hidden entries.
        return QDir(root_).entryList({".sym_*"}, QDir::AllEntries | QDir::Hidden);
    }

    // Not constant, because the read-only test points it to another place.
    QString root_ = test::scratchPath("librairie");
    QByteArray archive_;
    QString old_;
    QString new_;
};

TEST_F(LibrarySwap, KilledWhileInstallingLeavesTheWholeOldLibraryOrTheWholeNewOne)
{
    // If both texts were equal, the checks below could not tell the two libraries apart.
    ASSERT_NE(old_, new_);
    int keptOld = 0;
    const test::KillRun run = test::killAtRandomMoments(
        [&] { installOld(); }, [&] { installLibraryArchive(archive_, root_); }, kills,
        [&](int round) {
            recoverLibrarySwap(root_); // What the next update does first.
            const QString found = stateOf(root_);
            // Whole texts are compared, so a mix of old and new files fails. EXPECT_TRUE keeps the
            // very long texts out of the message.
            EXPECT_TRUE(found == old_ || found == new_) << "round " << round;
            EXPECT_EQ(leftovers(), QStringList()) << "round " << round;
            keptOld += found == old_ ? 1 : 0;
        });
    // The moments are random and some may fall after the install has ended, so only more than half
    // of the rounds must end in a kill.
    EXPECT_GT(run.killed, kills / 2);
    // At least one kill has to leave the old library, or the rounds would show only finished
    // replacements.
    EXPECT_GT(keptOld, 0);

    // The next update is not held up by what the kills left.
    installOld();
    // Unlike in the rounds above, the test does not call recoverLibrarySwap() after this kill: the
    // next install has to cope with the remains by itself.
    ASSERT_EQ(test::killInChild([&] { installLibraryArchive(archive_, root_); }, 0),
              test::ChildEnd::Killed);
    EXPECT_EQ(test::runInChild([&] { installLibraryArchive(archive_, root_); }),
              test::ChildEnd::Wrote);
    EXPECT_EQ(stateOf(root_), new_);
    EXPECT_EQ(leftovers(), QStringList());
}

TEST_F(LibrarySwap, ASwapCutShortAtEachStepIsUndone)
{
    QDir library(root_);
    const QStringList names = fixedLibraryFolders();
    // Killed when two old folders were aside, then when one new folder was in.
    for (const int movedIn : {-1, 1}) {
        installOld();
        ASSERT_TRUE(library.mkpath(".sym_nouvelle-abc/" + names[0]));
        ASSERT_TRUE(library.mkpath(".sym_ancienne-abc"));
        // With -1, two old folders are aside and no new one is in. With 1, three are aside and the
        // first new one takes the place that its old one left.
        const int movedAside = movedIn < 0 ? 2 : 3;
        for (int index = 0; index < movedAside; ++index)
            ASSERT_TRUE(library.rename(names[index], ".sym_ancienne-abc/" + names[index]));
        if (movedIn > 0) {
            ASSERT_TRUE(library.rename(".sym_nouvelle-abc/" + names[0], names[0]));
        }
        QFile record(library.filePath(".sym_ancienne-abc/echange"));
        ASSERT_TRUE(record.open(QIODevice::WriteOnly));
        // Written by hand in the form that recoverLibrarySwap() reads: the folder of the new
        // library on the first line, then two lines of folder names joined by slashes.
        record.write(".sym_nouvelle-abc\n" + names.join('/').toUtf8() + '\n' +
                     names.join('/').toUtf8() + '\n');
        // Closing writes the buffered bytes out before the record is read.
        record.close();

        recoverLibrarySwap(root_);
        EXPECT_EQ(stateOf(root_), old_) << movedIn;
        EXPECT_EQ(leftovers(), QStringList()) << movedIn;
    }
}

TEST_F(LibrarySwap, AFullDiskIsReportedAndKeepsTheOldLibrary)
{
    // No file may grow past 1000 bytes while the symbols have nearly 2000, so writing one fails.
    // The limit holds for the child only.
    const test::Hardship fullDisk{.largestFile = rlim_t(symbolBytes / 2)};
    EXPECT_EQ(test::runInChild([&] { installLibraryArchive(archive_, root_); }, fullDisk),
              test::ChildEnd::Refused);
    EXPECT_EQ(stateOf(root_), old_);
    EXPECT_EQ(leftovers(), QStringList());
}

TEST_F(LibrarySwap, AReadOnlyLibraryIsReportedAndKeptAsItWas)
{
    // Outside the home folder, which a process without rights could not even enter.
    const QTemporaryDir outside;
    root_ = outside.filePath("librairie");
    installOld();
    old_ = stateOf(root_);
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                        QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup;
    // A temporary folder is open to its owner alone; without this right the child could not even
    // reach the library.
    QFile::setPermissions(outside.path(), QFile::permissions(outside.path()) | QFile::ExeOther);
    QFile::setPermissions(root_, readOnly);
    const test::ChildEnd end =
        test::runInChild([&] { installLibraryArchive(archive_, root_); }, {.withoutRights = true});
    // Writing is allowed again before the checks, so that the temporary folder can be removed at
    // the end of the test.
    QFile::setPermissions(root_, readOnly | QFile::WriteOwner);
    EXPECT_EQ(end, test::ChildEnd::Refused);
    EXPECT_EQ(stateOf(root_), old_);
}

} // namespace quimbel
