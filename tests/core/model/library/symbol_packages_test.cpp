/*
 * Takes symbol packages from a published list to their installation in four folders. SetUp serves
 * a list and one real archive from a local HTTPS server, and the settings file tells the code
 * where to look. The list mixes good packages with ones that have a bad file name, a bad folder
 * number or no archive. Installation has to handle each on its own and report the outcome in the
 * journal.
 */
#include "core/model/library/symbol_packages.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/model/library/library_server.h"
#include "support/foundation/https_test_server.h"
#include "support/foundation/test_environment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTextDocumentFragment>

namespace quimbel {
namespace {

// Sections follow [liste_lot], whose order the result must keep. pompes and armoire share one
// archive but go to folders 2 and 4. evasion names a path, cinquieme has a space before its folder
// number, and absent points to an archive that is not served.
const char* const packageList = "[liste_lot]\r\n"
                                "pompes=1\r\n"
                                "armoire=1\r\n"
                                "evasion=1\r\n"
                                "cinquieme=1\r\n"
                                "absent=1\r\n"
                                "[pompes]\r\n"
                                "file=pompes.zip\r\ndir=2\r\ndate_FR=01/02/2024\r\n"
                                "descrip=Pompes et vannes\r\n"
                                "[armoire]\r\n"
                                "file=pompes.zip\r\ndir=4\r\ndate_FR=02/02/2024\r\ndescrip=D4\r\n"
                                "[evasion]\r\n"
                                "file=../../evasion.zip\r\ndir=2\r\n"
                                "[cinquieme]\r\n"
                                "file=pompes.zip\r\ndir= 1\r\n"
                                "[absent]\r\n"
                                "file=absent.zip\r\n";

class SymbolPackages : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server_.started());
        const QString archives = test::scratchPath("archives");
        ASSERT_EQ(
            QProcess::execute("/usr/bin/python3",
                              {test::sourcePath("core/model/library/make_archives.py"), archives}),
            0);
        const QString lot = server_.folder() + "download/lot/";
        QDir().mkpath(lot);
        // The one generated package is published under the name that three of the list's sections
        // ask for.
        ASSERT_TRUE(QFile::copy(archives + "/package.zip", lot + "pompes.zip"));
        QFile list(lot + packageListName);
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write(packageList);
        // Closing flushes the list to disk before the server has to read it.
        list.close();
        TCAOIniFile(CheminCommunIni())
            .WriteString("Web", "librairie", server_.address().toString());
        // Folder number N of the list is entry N-1 here, so D1 is at index 0.
        for (std::size_t index = 0; index < folders_.size(); ++index) {
            folders_[index] = test::scratchPath(QString("D%1").arg(index + 1)) + "/";
            QDir().mkpath(folders_[index]);
        }
    }

    test::HttpsTestServer server_;
    std::array<QString, 4> folders_;
};

TEST_F(SymbolPackages, TheListComesInFileOrderWithErreurForMissingKeys)
{
    const auto packages = downloadPackageList({});
    ASSERT_TRUE(packages);
    ASSERT_EQ(packages->size(), 5u);
    EXPECT_EQ((*packages)[0].identifier, "pompes");
    EXPECT_EQ((*packages)[0].description, "Pompes et vannes");
    // A missing key does not drop the package. The field holds the word Erreur, which later steps
    // must refuse as a file name or folder.
    EXPECT_EQ((*packages)[3].date, "Erreur");
    EXPECT_EQ((*packages)[4].folder, "Erreur");
    EXPECT_EQ((*packages)[4].date, "Erreur");
}

TEST_F(SymbolPackages, OnlyBareZipNamesAreAccepted)
{
    // Spaces, parentheses and a capital extension are fine, since the name stays within one
    // folder.
    for (const char* name : {"pompes.zip", "Lot 2 (v3).ZIP"})
        EXPECT_TRUE(isBarePackageFileName(name)) << name;
    // Separators of both systems, a drive prefix, a line break, another extension and names with
    // nothing but dots before it are refused. So is Erreur, the value of a missing key.
    for (const char* name : {"../pompes.zip", "/tmp/pompes.zip", "lot\\pompes.zip", "pompes.exe",
                             ".zip", "..zip", "Erreur", "c:pompes.zip", "a\nb.zip"})
        EXPECT_FALSE(isBarePackageFileName(name)) << name;
}

TEST_F(SymbolPackages, ChosenPackagesGoIntoTheirFoldersAndBadOnesAreJournalled)
{
    const auto packages = downloadPackageList({});
    ASSERT_TRUE(packages);
    std::vector<PackageChoice> chosen;
    for (std::size_t index = 0; index < packages->size(); ++index)
        chosen.push_back({int(index) + 1, (*packages)[index]});

    // One call handles all five. The refused evasion comes third, yet the journal must also report
    // the two after it.
    installPackages(chosen, {.folders = folders_});

    EXPECT_TRUE(QFile::exists(folders_[1] + "pompes/p1.sym"));
    EXPECT_TRUE(QFile::exists(folders_[3] + "pompes/p2.sym"));
    EXPECT_TRUE(QDir(folders_[0]).isEmpty()) << "\" 1\" names no folder";
    // The path that the name in the list would give if it were simply appended to the download
    // folder.
    EXPECT_FALSE(QFile::exists(privateDownloadFolder() + "../../evasion.zip"));
    EXPECT_FALSE(QFile::exists(privateDownloadFolder() + "Erreur"));
    const QString page = QTextDocumentFragment::fromHtml(journal().page()).toPlainText();
    EXPECT_TRUE(page.contains("pompes.zip: Lot installé avec succès"));
    EXPECT_TRUE(page.contains("Nom de fichier refusé"));
    // Two spaces: one belongs to the message and the other to the value " 1", which is reported
    // untrimmed.
    EXPECT_TRUE(page.contains("Dossier d'installation non valide:  1"));
    EXPECT_TRUE(page.contains("/download/lot/absent.zip: Echec du téléchargement"));
    // A failed download leaves no empty or partial file behind.
    EXPECT_FALSE(QFile::exists(privateDownloadFolder() + "absent.zip"));
}

} // namespace
} // namespace quimbel
