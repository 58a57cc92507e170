/*
 * Runs the library update dialog against a local HTTPS server. SetUp() fills the server's folder
 * with a news page, a library archive and one package, writes the server's address into the common
 * settings file, and points the four library slots at empty scratch folders. The tests then click
 * through the check, the full update, a stalled download and a package installation, and look at
 * labels, messages and installed files. A click on the update button returns once the update has
 * ended, so results can be read straight after it.
 */
#include "core/editor/online/library_update_dialog.h"

#include "core/foundation/settings/folder_options.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "support/foundation/https_test_server.h"
#include "support/foundation/scripted_messages.h"
#include "support/widgets/ui.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTableWidget>
#include <QTimer>

namespace quimbel {
namespace {

constexpr int downloadPollMs = 20;

// The assertion leaves only this function, which must return void for that. The caller carries on
// after a failure here.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

/// The maker's server on the loopback, with its news, its library and one package.
class LibraryUpdateDialog : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() makes the test body be skipped, so no test runs against a
        // server that is not there.
        ASSERT_TRUE(server_.started());
        const QString archives = test::scratchPath("archives") + "/";
        ASSERT_EQ(
            QProcess::execute("/usr/bin/python3",
                              {test::sourcePath("core/model/library/make_archives.py"), archives}),
            0);
        const QString www = server_.folder();
        // The white line carries codes for the program rather than for the reader. #ver02.06 is
        // what the check later shows as version 2.6 with "Code 02.06".
        writeFile(www + "zarvel_news.htm",
                  "<html><body><h1>Nouvelles</h1><p>Nouvelle librairie.</p>"
                  "<p style='color:white'>#libDT99999 #ver02.06</p></body></html>");
        // liste_lot names the section that describes the package. dir=2 selects the second slot,
        // which is why pompes.zip ends up under ZV_RepSym2.
        writeFile(www + "download/lot/lib_zv_lot.ini",
                  "[liste_lot]\r\npompes=1\r\n[pompes]\r\nfile=pompes.zip\r\ndir=2\r\n"
                  "date_FR=01/02/2024\r\ndescrip=Pompes et vannes\r\n");
        QDir().mkpath(www + "download/lot");
        // QFile::copy() neither creates folders nor overwrites a file, so the target folder has to
        // exist and the name has to be free.
        ASSERT_TRUE(QFile::copy(archives + "package.zip", www + "download/lot/pompes.zip"));
        ASSERT_TRUE(QFile::copy(archives + "good.zip", www + "download/lib_electrotech.zip"));
        // The dialog finds its server through this entry. The stalled test later replaces it with
        // another address.
        TCAOIniFile(CheminCommunIni())
            .WriteString("Web", "librairie", server_.address().toString());

        saved_ = OptionDossier;
        const QString root = test::scratchPath("library") + "/";
        OptionDossier.ZV_Librairie = root;
        OptionDossier.ZV_RepSym1 = root + "sym_electrotech/";
        OptionDossier.ZV_RepSym2 = root + "sym_electrotech1/";
        OptionDossier.ZV_RepSym3 = root + "sym_armoire/";
        OptionDossier.ZV_RepSym4 = test::scratchPath("D4") + "/";
        // The folders exist but are empty, which lets the tests tell an installed library from one
        // left alone.
        for (const QString& folder : {OptionDossier.ZV_RepSym1, OptionDossier.ZV_RepSym2,
                                      OptionDossier.ZV_RepSym3, OptionDossier.ZV_RepSym4})
            QDir().mkpath(folder);
    }

    void TearDown() override { OptionDossier = saved_; }

    test::HttpsTestServer server_;
    TOptionDossier saved_;
    // Handed to the dialogs, which write the user's proxy choices back into it.
    TOptionProxy proxy_;
};

TEST_F(LibraryUpdateDialog, TheCheckComparesTheFoldersAndTheVersionWithTheNews)
{
    TDlgMAJ dialog(nullptr, proxy_);
    test::Ui ui(dialog);
    ui.gallery("library_update_dialog");
    ui.click("BitBtn4");

    // The first three folders are reported as out of date, while the fourth slot has no part in
    // the message.
    EXPECT_EQ(ui.text("Lablib2"), "Les dossiers D1, D2 et D3 ne sont pas à jour");
    EXPECT_TRUE(ui.text("Lablib1").contains("Dernière MAJ disponible en téléchargement: "));
    EXPECT_EQ(ui.text("Lablog2"), "Le logiciel est à jour");
    EXPECT_EQ(ui.text("Lablog1"),
              "Version actuelle: 2.6   Dernière version commerciale disponible: 2.6  (  Code "
              "02.06 )");
    ui.gallery("library_update_check");
}

TEST_F(LibraryUpdateDialog, TheUpdateAsksTwiceThenReplacesTheLibrary)
{
    TDlgMAJ dialog(nullptr, proxy_);
    test::Ui ui(dialog);
    ScriptedMessages messages;
    // Both questions need a Yes, in this order, before the library is replaced.
    messages.expect("3 étapes", Answer::Yes).expect("EFFACE et REMPLACE", Answer::Yes);
    ui.click("BitBtn2");

    EXPECT_EQ(ui.text("LabFin"), "Mise à jour des librairies réalisée avec succès");
    EXPECT_EQ(ui.text("LabEtape3"), "3 - Extraction et installation des nouvelles librairies: OK");
    EXPECT_TRUE(QFile::exists(OptionDossier.ZV_RepSym1 + "moteurs/m1.sym"));
}

TEST_F(LibraryUpdateDialog, DuringAStalledDownloadOnlyItsCancelActs)
{
    TDlgMAJ dialog(nullptr, proxy_);
    test::Ui ui(dialog);
    // Written after the dialog is built, so the update has to look the address up when it starts.
    TCAOIniFile(CheminCommunIni())
        .WriteString("Web", "librairie", server_.address("/stall").toString());
    ScriptedMessages messages;
    // Two questions and one error, for one update. The second click on the update button, made
    // during the download, must add no question of its own.
    messages.expect("3 étapes", Answer::Yes)
        .expect("EFFACE et REMPLACE", Answer::Yes)
        .expect("Accès Internet impossible");
    // Once the download waits: a second update is dropped, then its Cancel is pressed.
    bool cancelled = false;
    QTimer watch;
    // The click that starts the update does not return while the download hangs, so the rest has
    // to happen from a timer that the dialog's event loop keeps running. The Cancel button is
    // enabled only once there is a download to stop, which makes it the signal to act.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (cancelled || !ui.isEnabled("BtnAnnulerTel"))
            return;
        // Set before the clicks, so that a timer tick arriving while they are handled does not
        // press the buttons again.
        cancelled = true;
        ui.click("BitBtn2").click("BtnAnnulerTel");
    });
    watch.start(downloadPollMs);
    ui.click("BitBtn2");
    watch.stop();

    // Shows that the timer really reached the stalled state. Without it, an update that failed
    // early for another reason could look like a cancelled one.
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(ui.text("LabEtape1"), "1 - Téléchargement des nouvelles librairies: Erreur");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(QDir(OptionDossier.ZV_RepSym1).isEmpty()) << "the library is as it was";
}

TEST_F(LibraryUpdateDialog, ACheckedPackageInstallsIntoItsFolder)
{
    TDlgMAJ dialog(nullptr, proxy_);
    test::Ui ui(dialog);
    auto& grid = ui.get<QTableWidget>("ST");
    // The served list holds one package, hence one row. It is filled when the dialog is built,
    // before any click.
    ASSERT_EQ(grid.rowCount(), 1);
    EXPECT_FALSE(ui.isShown("PanIni"));
    {
        ScriptedMessages messages;
        // With no row ticked the click ends in this message. The block then closes, so the
        // expectation does not reach the real installation below.
        messages.expect("Il faut sélectionner au minimum un lot.");
        ui.click("BitBtnLot");
    }
    // Column 2 holds the tick box that selects a package.
    grid.item(0, 2)->setCheckState(Qt::Checked);
    ui.gallery("symbol_packages");
    ui.click("BitBtnLot");

    EXPECT_TRUE(QFile::exists(OptionDossier.ZV_RepSym2 + "pompes/p1.sym"));
}

TEST_F(LibraryUpdateDialog, ClosingKeepsTheProxyChoicesAndOkTheRoot)
{
    const QString root = OptionDossier.ZV_Librairie;
    {
        TDlgMAJ dialog(nullptr, proxy_);
        test::Ui ui(dialog);
        ui.check("CBProxy").type("EdIP", "10.0.0.1").type("SNPort", "3128");
        // The user fields stay disabled until authentication is ticked as well; the proxy box
        // alone does not enable them.
        EXPECT_FALSE(ui.isEnabled("EditAutUser"));
        ui.check("CBProxyAut");
        EXPECT_TRUE(ui.isEnabled("EditAutPwd"));
        ui.cancel();
    }
    // Read after the dialog was cancelled and destroyed: the proxy choices outlive a cancel, while
    // the library root below is unchanged.
    EXPECT_TRUE(proxy_.Used);
    EXPECT_EQ(proxy_.Serveur, "10.0.0.1");
    EXPECT_EQ(proxy_.Port, 3128);
    EXPECT_EQ(OptionDossier.ZV_Librairie, root);
}

} // namespace
} // namespace quimbel
