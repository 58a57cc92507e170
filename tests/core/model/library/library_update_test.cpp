/*
 * Runs the library update against a real folder tree, with archives served by a local HTTPS server
 * or read straight from disk. SetUp builds an older library and keeps a copy of it, serveFrom
 * publishes an archive and points the settings file at the server, and updateLibrary then does the
 * work. Successful runs are checked file by file. Failed ones must leave the tree equal to the
 * copy, which libraryUnchanged verifies.
 */
#include "core/model/library/library_update.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/model/library/library_server.h"
#include "support/foundation/https_test_server.h"
#include "support/foundation/recorded_progress.h"
#include "support/foundation/scripted_messages.h"
#include "support/foundation/test_environment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTextDocumentFragment>

namespace quimbel {
namespace {

// Only the stalled server's case waits out a stall; the others keep the program's own time-out,
// which a loaded machine running sanitized tests side by side cannot reach by accident.
constexpr int stallTimeoutMs = 600;

// Returns void because ASSERT_TRUE needs it. A failed open leaves only this helper: the test is
// marked as failed, but the caller goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A missing or unreadable file gives empty bytes, so a comparison with expected content fails
// normally.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// A library root with the three folders of an older library and a folder of the user's own.
class LibraryUpdate : public testing::Test {
protected:
    void SetUp() override
    {
        // The archives are generated by a script for each test. A failure here is fatal, and the
        // test body does not run.
        ASSERT_EQ(
            QProcess::execute("/usr/bin/python3",
                              {test::sourcePath("core/model/library/make_archives.py"), archives_}),
            0);
        writeFile(root_ + "sym_electrotech/moteurs/ancien.sym", "old");
        writeFile(root_ + "sym_electrotech1/relais/r1.sym", "old r1");
        writeFile(root_ + "sym_armoire/rails/rail.sym", "old rail");
        writeFile(root_ + "sym_perso/mien.sym", "mine");
        settings_.root = root_;
        settings_.folders = {root_ + "sym_electrotech/", root_ + "sym_electrotech1/",
                             root_ + "sym_armoire/"};
        // before_ must not exist yet: cp would otherwise put the library inside it, and the later
        // diff would never match.
        ASSERT_EQ(QProcess::execute("cp", {"-a", root_, before_}), 0);
    }

    void serveFrom(const QString& base, const QString& archive)
    {
        ASSERT_TRUE(server_.started());
        // updateLibrary gets no address as an argument, so the server is made known through the
        // common settings file. The base path selects how the server behaves, for example by
        // stalling or redirecting.
        TCAOIniFile(CheminCommunIni())
            .WriteString("Web", "librairie", server_.address(base).toString());
        if (!archive.isEmpty()) {
            // QFile::copy does not overwrite, so the archive published by an earlier case must be
            // removed first.
            QFile::remove(server_.folder() + "download/lib_electrotech.zip");
            QDir().mkpath(server_.folder() + "download");
            ASSERT_TRUE(QFile::copy(archives_ + archive,
                                    server_.folder() + "download/lib_electrotech.zip"));
        }
    }

    // diff exits with 0 only when both trees hold the same names and contents, so leftover,
    // missing and changed files all count as a change.
    bool libraryUnchanged() const { return QProcess::execute("diff", {"-r", before_, root_}) == 0; }

    QString archives_ = test::scratchPath("archives") + "/";
    QString root_ = test::scratchPath("library") + "/";
    QString before_ = test::scratchPath("before");
    LibraryUpdateSettings settings_;
    test::HttpsTestServer server_;
};

TEST_F(LibraryUpdate, ServerArchiveReplacesTheThreeFoldersOnly)
{
    serveFrom("", "good.zip");
    const LibraryUpdateResult result = updateLibrary(settings_);

    ASSERT_TRUE(result.ok);
    EXPECT_EQ(readFile(root_ + "sym_electrotech/moteurs/m1.sym"),
              "new sym_electrotech/moteurs/m1.sym");
    // The old file is gone because a library folder is replaced as a whole, not merged with the
    // new one.
    EXPECT_FALSE(QFile::exists(root_ + "sym_electrotech/moteurs/ancien.sym"));
    EXPECT_EQ(readFile(root_ + "sym_armoire/rails/rail.sym"), "new sym_armoire/rails/rail.sym");
    EXPECT_EQ(readFile(root_ + "sym_perso/mien.sym"), "mine");
    EXPECT_FALSE(QFile::exists(root_ + "lisez-moi.txt")) << "only the library folders go in";
    // Hidden entries are listed too, so that a working folder left behind in the library would
    // show up.
    EXPECT_EQ(QDir(root_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"sym_armoire", "sym_electrotech", "sym_electrotech1", "sym_perso"}));
    EXPECT_EQ(result.entryCount, 5);
    EXPECT_EQ(readFile(result.downloaded), readFile(archives_ + "good.zip"));
    EXPECT_TRUE(result.downloaded.startsWith(privateDownloadFolder()));
    // The download folder must not be readable by the group or by other users.
    EXPECT_EQ(QFile::permissions(privateDownloadFolder()) & (QFile::ReadOther | QFile::ReadGroup),
              QFile::Permissions());
}

TEST_F(LibraryUpdate, LocalArchiveReplacesTheFoldersWithoutTheNetwork)
{
    settings_.localArchive = archives_ + "good.zip";
    // Has to exist before the update starts, since the states are read from it afterwards.
    RecordedProgress progress;
    const LibraryUpdateResult result = updateLibrary(settings_);

    ASSERT_TRUE(result.ok);
    ASSERT_FALSE(progress.states.empty()) << "the wait window shows the extraction";
    EXPECT_EQ(progress.states.back().caption, "Extraction des symboles en cours");
    EXPECT_EQ(readFile(root_ + "sym_electrotech1/relais/r1.sym"),
              "new sym_electrotech1/relais/r1.sym");
    // No server was set up, and an empty path tells the caller that nothing was downloaded.
    EXPECT_TRUE(result.downloaded.isEmpty());
}

TEST_F(LibraryUpdate, ADownloadThatCannotBeKeptIsJournalledAndChangesNothing)
{
    serveFrom("", "good.zip");
    const QString kept = privateDownloadFolder() + "lib_electrotech.zip";
    QFile::remove(kept);
    // The inner folder keeps the obstacle from being empty, so neither writing a file nor a simple
    // removal can clear the way.
    ASSERT_TRUE(QDir().mkpath(kept + "/occupé")); // a folder in the file's place
    const LibraryUpdateResult result = updateLibrary(settings_);
    // Removed before the checks, so that a failing one cannot leave the obstacle for other tests.
    QDir(kept).removeRecursively();

    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(libraryUnchanged());
    // The journal page is HTML, so it is turned into plain text before accented messages are
    // searched for.
    const QString page = QTextDocumentFragment::fromHtml(journal().page()).toPlainText();
    EXPECT_TRUE(page.contains("Ecriture du fichier téléchargé impossible")) << page.toStdString();
}

TEST_F(LibraryUpdate, AFailureLeavesTheLibraryAndTheDownloadsAsTheyWere)
{
    // base is the server path to use, local skips the server and reads the archive from disk, and
    // stalls selects the short time-out.
    struct Case {
        const char* name;
        const char* base;
        const char* archive;
        bool local;
        bool stalls = false;
    };
    const Case cases[] = {
        {"a 404 with an HTML body", "/nowhere", "", false},
        {"a stalled server", "/stall", "good.zip", false, true},
        {"a redirect to another server", "/redirect", "good.zip", false},
        {"a corrupt archive", "", "corrupt.zip", false},
        {"an archive without the library folders", "", "nosym.zip", false},
        {"an entry ../x", "", "dotdot.zip", false},
        {"an entry /abs", "", "absolute.zip", true},
        {"an entry that is a link", "", "link.zip", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Cases share the fixture, so each starts without a kept download. Otherwise the check
        // below could find a file from an earlier case.
        QFile::remove(privateDownloadFolder() + "lib_electrotech.zip");
        settings_.localArchive.clear();
        // Set in both directions, because the short time-out of the stalled case would otherwise
        // carry over to the cases after it.
        settings_.stallTimeoutMs =
            test.stalls ? stallTimeoutMs : LibraryUpdateSettings().stallTimeoutMs;
        ScriptedMessages messages;
        if (test.local) {
            settings_.localArchive = archives_ + test.archive;
        } else {
            serveFrom(test.base, test.archive);
            // Cases with a base path fail while downloading and must show this message. The others
            // get their archive and fail on its content, with no message scripted.
            if (QString(test.base) != "")
                messages.expect("Accès Internet impossible");
        }
        const LibraryUpdateResult result = updateLibrary(settings_);

        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(libraryUnchanged());
        EXPECT_FALSE(QFile::exists(privateDownloadFolder() + "lib_electrotech.zip"));
        // From the library root, ../x would land here, right beside the library folder.
        EXPECT_FALSE(QFile::exists(test::scratchPath() + "/x"));
        EXPECT_FALSE(QFile::exists("/abs"));
    }
}

} // namespace
} // namespace quimbel
