/*
 * Covers paths and the files behind them: cutting and checking names, finding files whose paths
 * were written on another system, searching, moving and deleting. Most tests first lay out real
 * files in the scratch folder with createFile(), then compare the answer with the path they
 * created. Where the code would ask the user, ScriptedMessages supplies the answer, and the test
 * then checks what is left on disk.
 */
#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/files/file_checks.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/file_operations.h"
#include "core/foundation/files/file_search.h"
#include "core/foundation/files/path_resolver.h"
#include "core/foundation/files/symbol_libraries.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/program/command_line.h"
#include "support/foundation/scripted_messages.h"
#include "support/foundation/test_environment.h"

#include <QDir>

#include <gmock/gmock.h>

namespace quimbel {
namespace {

QString createFile(const QString& path, const QByteArray& content = {})
{
    CreerDossierSiAbsent(folderOf(path));
    writeFileAtomically(path, content);
    return path;
}

TEST(FileNames, AreCutAtEitherSeparator)
{
    EXPECT_EQ(SansExtension("/a.kvs/b.kvs"), "/a.kvs/b");
    // The dot belongs to a folder, so there is no extension to cut, even with backslashes.
    EXPECT_EQ(SansExtension("C:\\a.kvs\\b"), "C:\\a.kvs\\b");
    EXPECT_EQ(AjouterExtension("b.KVS", ".kvs"), "b.KVS");
    EXPECT_EQ(CheminCourt("C:\\" + QString(42, u'x') + "\\b.kvs"), "C:\\...\\b.kvs");
    EXPECT_EQ(CheminCourtDossier("/" + QString(40, u'x') + "/plans/"), "/.../plans/");
    EXPECT_EQ(safeFileName("../a:b"), ".._a_b");
    // A leading double backslash marks a network share. The sym_ prefix is dropped in either case,
    // as the next check shows.
    EXPECT_EQ(NomLibrairieAffiche("", R"(\\srv\lib\sym_std\)"), "std [Sur le réseau]");
    EXPECT_EQ(NomLibrairieAffiche("/lib/", "/lib/SYM_moteurs/"), "moteurs");
}

TEST(FileNames, AreRefusedWithAReason)
{
    EXPECT_TRUE(NomFichierValide("a,b.kvs"));
    const std::pair<QString, QString> cases[] = {
        {"", "vide"}, {"a:b", "non valides"}, {"a.b.c", "2 points"}, {"a,b,c", "2 virgules"}};
    for (const auto& [name, part] : cases) {
        QString reason;
        EXPECT_FALSE(NomFichierValide(name, &reason));
        EXPECT_TRUE(reason.contains(part)) << name.toStdString();
    }
}

TEST(PathResolver, FindsPathsWrittenOnAnotherSystem)
{
    const QString symbol = createFile(test::scratchPath("Bobines/Écran NO.xsy"));
    // Separators and case both differ from the file on disk, including the accented É, and the
    // path returned is the one on disk.
    EXPECT_EQ(findPath("bobines\\écran no.XSY", test::scratchPath()), symbol);
    EXPECT_FALSE(findPath("", test::scratchPath()));
    // Nothing is found here, so the path is joined to the folder with its separators turned and
    // its case kept.
    EXPECT_EQ(resolvePath("a\\B.xsy", "/nulle part"), "/nulle part/a/B.xsy");

    const QString logo = createFile(DossierDocumentsPublicsSuite() + "image/Logo.png");
    // A path in the Windows public documents is looked up in this system's counterpart of that
    // folder.
    EXPECT_EQ(findPath(R"(c:\users\public\documents\quimbel-demo\image\logo.png)"), logo);
}

TEST(FileChecks, ALeftoverProbeDoesNotMakeAFolderReadOnly)
{
    createFile(test::scratchPath("chk.tmp"));
    EXPECT_FALSE(DossierEnLectureSeule(test::scratchPath(), true));
    // One file means that the check left no probe of its own beside the old one.
    EXPECT_EQ(QDir(test::scratchPath()).entryList(QDir::Files).size(), 1);

    ScriptedMessages messages;
    messages.expect("lecture seule");
    EXPECT_FALSE(DossierFichierInscriptible(test::scratchPath("absent/a.kvs"), true));
}

TEST(FileChecks, AnOpenDocumentIsRecognisedThroughALink)
{
    const QString path = createFile(test::scratchPath("a.kvs"));
    QFile::link(path, test::scratchPath("link.kvs"));
    ScriptedMessages messages;
    messages.expect("déjà ouvert", Answer::No);
    EXPECT_TRUE(FichierDejaOuvert({path}, test::scratchPath("link.kvs")));
    // Case counts here: A.kvs is another document than a.kvs, and no second message is expected.
    EXPECT_FALSE(FichierDejaOuvert({path}, test::scratchPath("A.kvs")));
}

TEST(CommandLine, GivesTheDocumentAndItsFolio)
{
    const QString path = createFile(test::scratchPath("mon plan.KVS"));
    // The folio may be an argument of its own or be attached to the path; both forms must give the
    // same answers.
    for (const QStringList& arguments : {QStringList{path, "<3>"}, QStringList{path + "<3>"}}) {
        EXPECT_EQ(DocumentLigneCommande(arguments, ".kvs"), path);
        EXPECT_EQ(ParametreEntreChevrons(arguments), "3");
    }
    // A document that does not exist is still returned, so it is the extension that decides.
    EXPECT_EQ(DocumentLigneCommande({"/absent.kvs"}, ".kvs"), "/absent.kvs");
    EXPECT_FALSE(DocumentLigneCommande({"notes.txt"}, ".kvs"));
}

TEST(FileSearch, WalksFoldersOnceForEachMask)
{
    // The folder's name holds a semicolon, which also separates masks, so the folder must be split
    // off before the masks are.
    const QString root = test::scratchPath("a;b") + u'/';
    for (const char* name : {"z.XSY", "b/[1].xsy", "b/c.pnbl", "d.txt"})
        createFile(root + name);
    // The link leads back to the root; a search that followed it would find the same files over
    // again.
    QFile::link(root, root + "b/circle");
    const auto found = [&](const QString& masks, bool recursive) {
        return searchFiles(root + masks, recursive).join(u' ').remove(root);
    };
    EXPECT_EQ(found("*.xsy;*.pnbl", true), "z.XSY b/[1].xsy b/c.pnbl");
    // Results follow the order of the masks, and the brackets match themselves rather than a set
    // of characters.
    EXPECT_EQ(found("*.txt;b\\[1]*", false), "d.txt b/[1].xsy");

    TFileSearch search;
    bool finished = false;
    search.SearchFile = root + "*.*";
    // Stopping from within the callback keeps the one file found so far, and OnFinish is still
    // called.
    search.OnFileFind = [&](const QString&, const QFileInfo&) { search.Stop = true; };
    search.OnFinish = [&] { finished = true; };
    search.Start();
    EXPECT_EQ(search.FilesFound().size(), 1);
    EXPECT_TRUE(finished);
}

TEST(FileOperation, AsksBeforeOverwritingAndKeepsWhatWasDeclined)
{
    const QString kept = createFile(test::scratchPath("from/a"), "new");
    createFile(test::scratchPath("from/sub/b"), "b");
    createFile(test::scratchPath("to/a"), "old");
    TShFileOP move;
    move.Operation = TShOp::shMove;
    move.FilesList = {kept, test::scratchPath("from/sub")};
    move.Destination = test::scratchPath("to");

    ScriptedMessages messages;
    messages.expect("Le remplacer ?", Answer::No);
    EXPECT_TRUE(move.Execute());
    // Declining one file marks the move as aborted, yet Execute() succeeds and the rest of the
    // list is still moved.
    EXPECT_TRUE(move.aborted());
    EXPECT_EQ(readFile(kept), "new");
    EXPECT_EQ(readFile(test::scratchPath("to/a")), "old");
    EXPECT_EQ(readFile(test::scratchPath("to/sub/b")), "b");

    // An empty path must not be taken for the current folder.
    EXPECT_FALSE(SupprimerDossier(""));
    EXPECT_TRUE(SupprimerDossier(test::scratchPath("to/")));
    EXPECT_FALSE(QFile::exists(test::scratchPath("to")));
}

TEST(SymbolLibraries, AreDatedByTheirSettingsOrElseTheirFolder)
{
    const QString root = test::scratchPath();
    // Day 41565 counted from 30 December 1899 is 18 October 2013. sym_b has no settings file, so
    // its date comes from the other source.
    createFile(root + "/sym_a/sym_a.ini", "[version]\ndateDT=41565\n");
    EXPECT_EQ(DateBibliotheque(root, "sym_a/").date.date(), QDate(2013, 10, 18));
    EXPECT_EQ(DateBibliotheque(root, "sym_b/").source, TInfoDate::idDOS);
}

} // namespace
} // namespace quimbel
