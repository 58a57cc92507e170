/*
 * Checks the start dialog alone, built on local options, and then how the main window deals with
 * changed documents and with writes that fail. The failures are real ones from the file system: a
 * folder in the place of a file, or a size limit on the whole process. In each case the test looks
 * at what the window still regards as unsaved or current afterwards.
 */
#include "tessup_test.h"

#include "core/foundation/settings/settings_paths.h"
#include "project_printer/window/start_dialog.h"

#include <QFile>
#include <QImage>

#include <sys/resource.h>

#include <csignal>

namespace quimbel::tessup {
namespace {

TEST(StartDialog, OnlyProjectsWithAPictureShowOneAndAClickChoosesIt)
{
    TOption options;
    // Places count from 0 but file and widget names from 1: place 1 is Projet2, shown by ImAF2 and
    // LabelF2a.
    for (const int place : {0, 1, 2})
        options.DernierFichier.Fichier.at(place) =
            test::scratchPath("Projet" + QString::number(place + 1) + ".zvp");
    QImage picture(300, 212, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Only the second project gets a picture, at the path the dialog derives from the project's
    // name.
    picture.save(CheminImageApercu(options.DernierFichier.Fichier[1]), "JPG");

    TDlgIntro intro(nullptr, options);
    test::Ui ui(intro);
    // Qt counts a child widget as visible only once its window is shown, so this precedes the
    // checks.
    intro.show();
    EXPECT_EQ(intro.size(), QSize(1121, 723));
    EXPECT_FALSE(ui.isShown("ImAF1"));
    EXPECT_TRUE(ui.isShown("ImAF2"));
    EXPECT_EQ(ui.text("LabelF2a"), "Projet2");
    EXPECT_FALSE(ui.isShown("LabelF2b")) << "the project file itself is missing";
    ui.gallery("tessup_start_dialog");
    ui.click("ImAF2");
    EXPECT_EQ(intro.ActionIntro, TActionIntro::taOuvrirF2);
}

TEST(StartDialog, AboutLeavesTheChoiceAndTheDialogOpen)
{
    TOption options;
    TDlgIntro intro(nullptr, options);
    test::Ui ui(intro);
    intro.show();
    test::expectDialog("", [](test::Ui& about) { about.window<QDialog>().reject(); });
    ui.click("BtnAPropos");
    EXPECT_EQ(intro.ActionIntro, TActionIntro::taNone);
    EXPECT_TRUE(intro.isVisible());
}

TEST_F(TessupTest, AFailedImmediateWriteIsToldAndTheDocumentStaysChanged)
{
    openBoth();
    ui.click("BtnToutDroiteSch").click("BtnToutDroiteArm");
    // With this choice the removal writes the documents at once; RBOriginaux3, used in the next
    // test, leaves them changed in memory.
    ui.click("RBOriginaux2");
    QFile::remove(schematicPath);
    // A folder cannot be opened for writing whatever the permissions, so the schematic fails while
    // the cabinet beside it succeeds.
    QDir().mkpath(schematicPath); // A folder stands where the file was.
    test::expectMessage("Les cartouches des folios de la liste Fusion vont être supprimés",
                        Answer::Yes);
    test::expectMessage("Machine.kvs");
    ui.click("BtnSupprimerCartouches");
    EXPECT_TRUE(window.state().SchemaSale);
    EXPECT_FALSE(window.state().ArmoireSale) << "the cabinet was written";

    test::expectMessage("Les cartouches des folios de la liste Fusion vont être supprimés",
                        Answer::Yes);
    test::expectMessage("Machine.kvs");
    ui.click("BtnSupprimerCartouches");
    // The second attempt repeats the same kind of change, which must not add a second line.
    EXPECT_EQ(window.state().SLModification.size(), 1) << "one line for the kind of change";
}

TEST_F(TessupTest, ChangedDocumentsAreOfferedForSavingWhenTheProjectCloses)
{
    TSchema titled = Sketch(4).schema();
    // Gives folio 0 a cartouche to lose; CartoucheVide() then tells the file before the removal
    // from the file after it.
    titled.folio(0).LCartoucheTex.push_back(TTexte(0, {20000, 19000}, "Société", "", 0, {}));
    writeSchematic(titled, schematicPath);
    openBoth();
    ui.click("BtnToutDroiteSch").click("RBOriginaux3");
    test::expectMessage("Les cartouches des folios de la liste Fusion vont être supprimés",
                        Answer::Yes);
    ui.click("BtnSupprimerCartouches");
    EXPECT_TRUE(window.state().SchemaSale);
    EXPECT_FALSE(readSchematic(schematicPath).folio(0).CartoucheVide()) << "not written yet";

    // Two questions follow one another: the project is given up with No, then the schematic's
    // change is saved with Yes.
    test::expectMessage("Ce fichier a été modifié, mais pas sauvé.", Answer::No);
    test::expectMessage(" - Cartouche / Supprimer les cartouches des folios\r", Answer::Yes);
    ui.click("BtnNouveau");
    EXPECT_TRUE(readSchematic(schematicPath).folio(0).CartoucheVide());
    EXPECT_TRUE(window.state().SLModification.empty());
}

/// Files of this process cannot grow past a few bytes while it lives, as on a full disk.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without privileges.
        const rlimit full{.rlim_cur = largestFile, .rlim_max = before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        // By default this signal ends the process when a write passes the limit; ignored, it lets
        // the write fail with an error the program can report.
        std::signal(SIGXFSZ, SIG_IGN);
    }
    // A copy would restore the limit when destroyed, while the original still counts on it.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    static constexpr rlim_t largestFile = 16;
    rlimit before_{};
};

TEST_F(TessupTest, AFailedSaveAsOfASavedProjectKeepsItsNameAndAddsNoRecentProject)
{
    openBoth();
    const QString saved = test::scratchPath("Machine.zvp");
    test::expectChooser(saved);
    ui.click("BtnSauverSous");
    ASSERT_FALSE(window.state().ProjetSale);
    // Held by value, so it keeps the list as it was before the failing save.
    const auto recent = window.options().DernierFichier.Fichier;

    // The chooser would otherwise hold the saved file selected over the name typed.
    QFile::remove(saved);
    test::expectChooser(test::scratchPath("Copie.zvp"));
    test::expectMessage("Copie.zvp");
    {
        // The block ends the limit before the assertions, so that later writes of the test program
        // succeed.
        const FullDisk full;
        ui.click("BtnSauverSous");
    }
    EXPECT_EQ(project().FileName, saved);
    EXPECT_EQ(window.options().DernierFichier.Fichier, recent);
}

} // namespace
} // namespace quimbel::tessup
