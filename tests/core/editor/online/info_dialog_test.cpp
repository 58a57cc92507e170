/*
 * Drives the information dialog through a widget driver and compares its texts, its support
 * archive and its credits panel with fixed expectations. The dialog tests start from zarvelInfo(),
 * which gives no working file, so a test that needs one sets FichierDeTravail itself. The archive
 * test writes an options file, has the dialog pack it, then reads the result through
 * readArchive(), an independent zip reader. The last test calls the two blanking helpers directly,
 * without a dialog.
 */
#include "core/editor/online/info_dialog.h"

#include "core/editor/online/credits_panel.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/secret_blanking.h"
#include "core/foundation/settings/settings_paths.h"
#include "support/foundation/recorded_launches.h"
#include "support/foundation/scripted_messages.h"
#include "support/foundation/test_environment.h"
#include "support/widgets/ui.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

namespace quimbel {
namespace {

TDlgInfo zarvelInfo()
{
    return TDlgInfo(nullptr, "Zarvel", VersionActive(), {TTypeCAO::caoZV});
}

/// What Python's zipfile lists in the archive, and the bytes of all its entries together.
std::pair<QStringList, QByteArray> readArchive(const QString& archive)
{
    QProcess python;
    // The names go through Python's text layer and the contents straight to the byte buffer below
    // it. Without the flush between them the contents could come out before the names and the
    // marker.
    python.start("/usr/bin/python3",
                 {"-c",
                  "import sys, zipfile\n"
                  "z = zipfile.ZipFile(sys.argv[1])\n"
                  "print('\\n'.join(z.namelist()))\n"
                  "print('----')\n"
                  "sys.stdout.flush()\n"
                  "sys.stdout.buffer.write(b''.join(z.read(n) for n in z.namelist()))\n",
                  archive});
    python.waitForFinished();
    const QByteArray out = python.readAllStandardOutput();
    const qsizetype split = out.indexOf("----\n");
    QStringList names = QString::fromUtf8(out.left(split)).split('\n', Qt::SkipEmptyParts);
    // Skips the marker itself, four dashes and a line feed, which makes 5 bytes. What follows is
    // the raw contents of the entries run together, with no border between them.
    return {names, out.mid(split + 5)};
}

TEST(InfoDialog, ProgramLinesAndPagesWithoutAWorkingFile)
{
    TDlgInfo dialog = zarvelInfo();
    test::Ui ui(dialog);
    EXPECT_EQ(ui.text("Label1"), "Zarvel");
    EXPECT_TRUE(ui.text("Label13").startsWith("Version 2."));
    EXPECT_EQ(ui.text("Lab38"), "Langue : FR");
    EXPECT_FALSE(ui.isEnabled("CBFichier"));
    EXPECT_TRUE(ui.text("MemoAvance").contains("Extension de fichier: "));
    EXPECT_TRUE(ui.text("MemoAvance").contains(".kvs: "));
    const QStringList technical = dialog.InformationsTechniques();
    // The technical report opens with the program name and then the same version line that the
    // label shows.
    EXPECT_EQ(technical.mid(0, 2), (QStringList{"Zarvel", ui.text("Label13")}));
    EXPECT_TRUE(technical.contains("Windows"));
    ui.gallery("info_dialog");
}

TEST(InfoDialog, TheSupportArchiveBlanksSecretsAndTakesTheWorkingFileWhenTicked)
{
    const QString settings = DossierFichiersIni(SettingsFile::Options);
    QDir().mkpath(settings);
    const QString options = settings + "zarvel_options.ini";
    {
        // Four entries hold secrets, one of them inside a longer connection text. "visible" and
        // "Database=d" are the counterweight: an archive that dropped or emptied the whole file
        // would pass the secret checks but fail on these.
        TCAOIniFile ini(options);
        ini.WriteString("EnvoiMail", "smtp2", "clair-smtp");
        ini.WriteString("OpenAI-ChatGPT", "ch2", "sk-secretkey");
        ini.WriteString("Base", "Connexion", "Driver={X};Server=s;PWD=chut-odbc;Database=d");
        ini.WriteString("Proxy", "ProxyPassword", "proxy-mdp");
        ini.WriteString("Divers", "Titre", "visible");
        ini.UpdateFile();
    }
    // Taken before the dialog exists, so that the comparison at the end shows any change made to
    // the source file while the archive was built.
    const QString before = QString::fromUtf8(readFile(options));
    const QString working = test::scratchPath("Atelier.kvs");
    writeFileAtomically(working, "schema");

    TDlgInfo dialog = zarvelInfo();
    dialog.FichierDeTravail = working;
    test::Ui ui(dialog);
    EXPECT_TRUE(ui.isEnabled("CBFichier"));
    EXPECT_EQ(ui.text("CBFichier"), "Atelier.kvs: Inclure ce fichier dans le fichier ZIP");
    ui.check("CBFichier");
    // Both recorders have to be alive before the click, because the click shows a message and
    // opens a folder before control comes back here.
    RecordedLaunches launches;
    ScriptedMessages messages;
    messages.expect("Ce fichier ZIP est à envoyer au SAV");
    ui.click("BitBtn5");

    EXPECT_TRUE(dialog.FichierZIPIni.endsWith("/Zarvel_Personnalisation.zip"));
    const auto [names, bytes] = readArchive(dialog.FichierZIPIni);
    EXPECT_TRUE(names.contains("zarvel_options.ini"));
    EXPECT_TRUE(names.contains("Atelier.kvs"));
    // The search runs on unpacked contents. In the zip file itself a compressed secret would not
    // show up as plain text, and the check would pass for nothing.
    for (const char* secret : {"clair-smtp", "sk-secretkey", "chut-odbc", "proxy-mdp"})
        EXPECT_FALSE(bytes.contains(secret)) << secret;
    EXPECT_TRUE(bytes.contains("visible"));
    // The same connection text held PWD=chut-odbc, so only the password's value is cut out and its
    // neighbours stay.
    EXPECT_TRUE(bytes.contains("Database=d"));
    EXPECT_EQ(QString::fromUtf8(readFile(options)), before) << "the user's own file is untouched";
    ASSERT_EQ(launches.opened.size(), 1) << "the folder is shown";
}

TEST(InfoDialog, ThreeClicksOnTheTopAddTheAuthorOnceAndTheWatermarkWaitsForOk)
{
    TDlgInfo dialog = zarvelInfo();
    test::Ui ui(dialog);
    auto& credits = ui.get<CreditsPanel>("PanCredits");
    const qsizetype lines = credits.lines().size();
    // Four clicks must give one addition of 4 lines. Were the lines added at the third click and
    // again at the fourth, the panel would have grown by 8.
    for (int click = 0; click < 4; ++click)
        dialog.clickTopPanel();
    EXPECT_EQ(credits.lines().size(), lines + 4) << "added at the third click only";
    EXPECT_EQ(credits.stepInterval(), 20);
    ui.click("PanCredits");
    EXPECT_EQ(credits.stepInterval(), 100);

    // The click on the image flips the global option at once, and cancel has to put back the value
    // remembered here.
    const bool watermark = OptionDossier.InclureFiligraneVersion;
    ScriptedMessages messages;
    messages.expect("Filigrane présent à l'impression: ");
    ui.click("ImgEditeur");
    EXPECT_NE(OptionDossier.InclureFiligraneVersion, watermark);
    ui.cancel();
    EXPECT_EQ(OptionDossier.InclureFiligraneVersion, watermark);
}

TEST(InfoDialog, PasswordsInConnectionTextsAndSecretKeysAreBlanked)
{
    // The key stays with an empty value, and the blanks around the equals sign go: "Password = p2"
    // becomes "Password=".
    EXPECT_EQ(withoutPasswords("Driver=x;Uid=u;Pwd=p1;Password = p2;Db=d"),
              "Driver=x;Uid=u;Pwd=;Password=;Db=d");
    EXPECT_TRUE(isSecretSetting("EnvoiMail", "smtp2"));
    // Section and key are both matched without regard to letter case.
    EXPECT_TRUE(isSecretSetting("openai-chatgpt", "CH2"));
    EXPECT_TRUE(isSecretSetting("Proxy", "MotDePasse"));
    // The section alone does not make a setting secret: smtp2 is blanked and smtp1, beside it, is
    // not.
    EXPECT_FALSE(isSecretSetting("EnvoiMail", "smtp1"));
}

} // namespace
} // namespace quimbel
