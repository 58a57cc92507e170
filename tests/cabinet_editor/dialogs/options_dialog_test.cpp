/*
 * Drives the options dialog and compares three places after each action: the running options, the
 * options the dialog itself holds, and the files on disk. OK carries the dialog's values to the
 * first and the last, Cancel drops them, and opening an option set fills the dialog alone. The
 * reset buttons act at once, without waiting for OK, so their tests check what they spare as well
 * as what they clear. Tests that write to the settings folder first put known files there.
 */
#include "cabinet_editor/dialogs/options/options_dialog.h"
#include "cabinet_editor/options/options_file.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/widgets/grid/grid.h"
#include "support/cabinet_editor/mokran_test.h"

#include <QFile>

namespace quimbel::mokran {

using test::expectChooser;
using test::expectMessage;
using test::Ui;

class CabinetOptionsDialog : public MokranTest {
protected:
    // Gives an empty array when the file cannot be opened, so two missing files compare equal. A
    // test that needs the file to exist has to check for emptiness too.
    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(CabinetOptionsDialog, OpensOnTheAskedPageOrTheFirst)
{
    // Page 14 is opened as asked, while 0 and 99 both fall back to the first page.
    for (const auto& [page, title] :
         {std::pair{14, "Cotation"}, std::pair{0, "Préférences"}, std::pair{99, "Préférences"}}) {
        TDlgOption dialog(frame(), page);
        EXPECT_EQ(dialog.pages()->title(dialog.pages()->currentIndex()), title) << page;
    }
}

TEST_F(CabinetOptionsDialog, CancelAfterChangesAndTheirResetsLeavesTheOptions)
{
    // Copies of the live options, needed because the checks compare them after the dialog has
    // gone.
    const TOption before = OptionsCourantes;
    const TOptionDossier folders = OptionDossier;
    const QByteArray file = bytesOf(CheminFichierIni(SettingsFile::Options));
    {
        TDlgOption dialog(frame(), 1);
        Ui ui(dialog);
        // Each box is set to the opposite of its current option, so it is a real change whatever
        // the defaults are.
        ui.check("ConfirmerDelete", !before.ConfirmerDelete)
            .check("CB142", !before.Symbole.AvertirSurZoneR);
        ui.check("CB541a", !before.ExportSupport).check("CBArr1", !before.Cotation.Arrondir);
        ui.type("SNA1", "2").click("Button1").click("Button113");
        EXPECT_EQ(ui.text("BorneDouble"), "Avertir si 2 bornes ont le même nom");
        EXPECT_EQ(ui.text("ZoomFermeture"), "Zoom de l'armoire lors de sa fermeture");
        ui.gallery("mokran_options_dialog");
        // The dialog is cancelled and then destroyed at the end of the block, so a write on
        // closing would be noticed as well.
        ui.cancel();
    }
    EXPECT_EQ(OptionsCourantes, before);
    EXPECT_EQ(OptionDossier, folders);
    EXPECT_EQ(bytesOf(CheminFichierIni(SettingsFile::Options)), file);
}

TEST_F(CabinetOptionsDialog, OkAppliesWhatTheDialogHolds)
{
    const bool support = OptionsCourantes.ExportSupport;
    TDlgOption dialog(frame(), 10);
    Ui ui(dialog);
    ui.check("CB541a", !support).type("SNA1", "2");
    ASSERT_TRUE(ui.ok());
    EXPECT_EQ(OptionsCourantes.ExportSupport, !support);
    EXPECT_EQ(OptionsCourantes.AGPerso.Accro1, 200);
    // Filled from the file, to show that OK saved the option and did not merely set it in memory.
    TOption reread;
    LireOptionsMK(CheminFichierIni(SettingsFile::Options), reread);
    EXPECT_EQ(reread.ExportSupport, !support);
}

TEST_F(CabinetOptionsDialog, AnOptionSetSavedAndReopenedWritesTheSameFile)
{
    const QString first = test::scratchPath("premier.mkopt");
    const QString second = test::scratchPath("second.mkopt");
    {
        TDlgOption dialog(frame(), 15);
        Ui ui(dialog);
        ui.check("CB143", true).type("SNA2", "0,5");
        expectChooser(first);
        ui.click("BitBtn5");
        // The set was already saved by the button; cancelling only drops the dialog's own values.
        ui.cancel();
    }
    // Taken after the first dialog is cancelled, as the state that opening a set must not disturb.
    const TOption live = OptionsCourantes;
    {
        TDlgOption dialog(frame(), 15);
        Ui ui(dialog);
        expectChooser(first);
        ui.click("BitBtn6");
        // Comes from CB143, ticked before the first save, so the value has made the trip through
        // the file.
        EXPECT_TRUE(dialog.options().Symbole.DeplacerParOrigine);
        // Opening fills the dialog only.
        EXPECT_EQ(OptionsCourantes, live);
        expectChooser(second);
        ui.click("BitBtn5");
        ui.cancel();
    }
    EXPECT_EQ(bytesOf(second), bytesOf(first));
    // Without this, two saves that wrote nothing would pass the comparison above, since both
    // arrays would be empty.
    EXPECT_FALSE(bytesOf(first).isEmpty());
}

TEST_F(CabinetOptionsDialog, APaletteFolderThatIsNoWholeNumberIsNamedAndNothingIsWritten)
{
    TDlgOption dialog(frame(), 7);
    Ui ui(dialog);
    // The cell that the message calls "Btn 3 / D."; the decimal comma makes its text no whole
    // number.
    ui.get<TCAOGrid>("Palette").setText(2, 1, "2,5");
    // No file chooser follows the message.
    expectMessage("Btn 3 / D.: \"2,5\" n'est pas un nombre entier.");
    ui.click("SauverPalette");
    ui.cancel();
}

TEST_F(CabinetOptionsDialog, InitialiserLeavesOtherProgramsSettingsAlone)
{
    const QString other = DossierFichiersIni() + "/Zarvel_4_0.ini";
    writeTextFile(other, u"[Preference]\r\npopup=0\r\n", TextEncoding::Ansi);
    {
        // A foreign section in the shared file. The block ends before the dialog opens, so the
        // reset meets a file already written.
        TCAOIniFile common(CheminFichierIni(SettingsFile::Suite));
        common.WriteString("Ombrix", "vue", "grande");
        common.UpdateFile();
    }
    // Moved off its default first, otherwise the reset would have nothing to show.
    OptionsCourantes.ExportSupport = !OptionsDefaut().ExportSupport;
    TDlgOption dialog(frame(), 1);
    Ui ui(dialog);
    expectMessage("Initialiser TOUTES les options de ce logiciel ?", Answer::Yes);
    ui.click("Button7");
    EXPECT_EQ(OptionsCourantes.ExportSupport, OptionsDefaut().ExportSupport);
    EXPECT_TRUE(QFile::exists(other));
    const TCAOIniFile common(CheminFichierIni(SettingsFile::Suite));
    EXPECT_EQ(common.ReadString("Ombrix", "vue", {}), "grande");
    EXPECT_TRUE(readTextFile(CheminFichierIni(SettingsFile::Suite)).contains("mk-armoire"));
    ui.cancel();
}

TEST_F(CabinetOptionsDialog, ListerLesIconesNamesEveryButtonOfTheBarsInTheJournal)
{
    TDlgOption dialog(frame(), 3);
    Ui ui(dialog);
    ui.click("Button3");
    const QString page = journal().page();
    EXPECT_TRUE(page.contains("personnelles / Lister les ic")); // Accents become entities.
    // The number is built from Cmd::New, so the check still holds if the commands are renumbered.
    EXPECT_TRUE(page.contains(QString("Nom: command%1 / Titre: Nouveau").arg(int(Cmd::New))));
    ui.cancel();
}

TEST_F(CabinetOptionsDialog, InitialiserTousAsksTwiceThenDeletesEveryIniFileOfTheSettingsFolders)
{
    const QString folder = DossierFichiersIni();
    const QStringList ini{folder + "/Zarvel_4_0.ini", folder + "/autre.ini",
                          CheminFichierIni(SettingsFile::Suite)};
    const QString kept = folder + "/notes.txt";
    for (const QString& path : ini + QStringList{kept})
        writeTextFile(path, u"[Preference]\r\n", TextEncoding::Ansi);
    {
        TDlgOption dialog(frame(), 1);
        Ui ui(dialog);
        expectMessage("les barres d'outils", Answer::Yes);
        // Yes to the first question and No to the second, which names the files, must leave every
        // one of them in place.
        expectMessage("autre.ini", Answer::No);
        ui.click("Button6");
        for (const QString& path : ini)
            EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
        // The second round answers Yes to both questions, and only then may the files go.
        expectMessage("TOUS les fichiers INI", Answer::Yes);
        expectMessage("Zarvel_4_0.ini", Answer::Yes);
        ui.click("Button6");
    }
    // Pending events run and the dialog is already destroyed before the files are looked for, so
    // the deletion need not happen within the click.
    QApplication::processEvents();
    for (const QString& path : ini)
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    // Lies in the same folder but is no INI file, so it has to survive.
    EXPECT_TRUE(QFile::exists(kept));
    restart();
}

} // namespace quimbel::mokran
