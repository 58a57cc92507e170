/*
 * Checks what the main window keeps from one run to the next and how it reacts to its tabs and
 * options. A restart is played by closing one window, letting it be destroyed and building
 * another, which reads the ini file again. That file outlasts each test, so a test that needs
 * given values removes the file or writes its keys before the window is built.
 */
#include "macro_importer/window/main_window.h"

#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/widgets/controls/page_control.h"
#include "macro_importer/import/import_tab.h"
#include "macro_importer/import/table_window.h"
#include "macro_importer/options/bravik_options.h"
#include "support/widgets/ui.h"

#include <QFile>
#include <QSplitter>
#include <QToolBar>

#include <utility>

namespace quimbel::bravik {

namespace {

TEST(BravikWindow, AFirstStartWritesTheOptionsAndOpensOnTheMacros)
{
    // With no options file the window must both write one and start from the defaults checked
    // below.
    QFile::remove(CheminFichierIni(SettingsFile::Options));
    TForm1 window;
    test::Ui ui(window);
    EXPECT_TRUE(QFile::exists(CheminFichierIni(SettingsFile::Options)));
    EXPECT_EQ(window.pages()->currentIndex(), 0);
    EXPECT_EQ(window.settings().Spl1, 267);
    EXPECT_EQ(window.settings().Spl2, 500);
    EXPECT_EQ(window.settings().DossierCAD, DossierDocumentsPublicsSuite());
    EXPECT_EQ(window.settings().SchemaCAD, "Schéma importation DXF-DWG");
    EXPECT_EQ(window.windowTitle(), "Bravik");
    ui.gallery("bravik_window");
}

TEST(BravikWindow, ClosingKeepsTheTabAndTheImportFolders)
{
    {
        TForm1 window;
        test::Ui ui(window);
        window.pages()->setCurrentIndex(1);
        window.settings().DossierCAD = "/plans/";
        // Closing is what saves the state, so the file is read only after this window is gone.
        window.close();
    }
    const TCAOIniFile file(CheminFichierIni(SettingsFile::Options));
    // The tab is stored under two keys, and both must follow it.
    EXPECT_EQ(file.ReadInteger("Form1", "JPP1", -1), 1);
    EXPECT_EQ(file.ReadInteger("Preference", "ongA", -1), 1);
    EXPECT_EQ(file.ReadString("Form1", "dxf_dossier", {}), "/plans/");
    TForm1 again;
    test::Ui ui(again);
    EXPECT_EQ(again.pages()->currentIndex(), 1);
    EXPECT_EQ(again.settings().DossierCAD, "/plans/");
}

TEST(BravikWindow, ThePanelWidthsAndTheTableWindowComeBackWhereTheyWereLeft)
{
    {
        TCAOIniFile file(CheminFichierIni(SettingsFile::Options));
        file.WriteInteger("Form1", "Spl1", 340);
        file.WriteInteger("Form1", "Spl2", 300);
        file.WriteInteger("Form1", "JPP1", 0);
        file.UpdateFile();
    }
    const QPoint place(420, 310);
    {
        TForm1 window;
        test::Ui ui(window);
        // The import page comes forward first, so that the splitter has been laid out when its
        // sizes are read.
        window.pages()->setCurrentIndex(1);
        auto* splitter = window.findChild<QSplitter*>("SplImport");
        ASSERT_NE(splitter, nullptr);
        QList<int> widths = splitter->sizes();
        // Two pixels of tolerance leave room for the rounding of the splitter when it shares out
        // its width.
        EXPECT_NEAR(widths[0], 340, 2);
        EXPECT_NEAR(widths[1], 300, 2);
        // One panel gains the 20 pixels that the other loses, so the total is unchanged and the
        // splitter has nothing to share out again. The saved widths become 340 + 20 = 360 and 300
        // - 20 = 280.
        widths[0] += 20;
        widths[1] -= 20;
        splitter->setSizes(widths);
        window.importTab().tableWindow().move(place);
        window.close();
    }
    const TCAOIniFile file(CheminFichierIni(SettingsFile::Options));
    EXPECT_NEAR(file.ReadInteger("Form1", "Spl1", -1), 360, 2);
    EXPECT_NEAR(file.ReadInteger("Form1", "Spl2", -1), 280, 2);
    TForm1 again;
    test::Ui ui(again);
    EXPECT_EQ(again.importTab().tableWindow().pos(), place);
}

TEST(BravikWindow, TheThreeToolbarsShowOnlyOnTheImportTab)
{
    TForm1 window;
    test::Ui ui(window);
    // Each toolbar is paired with the names of its actions in the order in which they stand.
    const std::pair<const char*, QStringList> bars[] = {
        {"BarOutils", {"100", "205", "201", "800", "801", "810", "820", "BtnSauverApercu"}},
        {"BarTableau", {"903", "904", "905", "906"}},
        {"BarOptimation", {"BtnOptimiser", "BtnAnnuler", "BtnStopper"}},
    };
    for (int tab : {0, 1}) {
        window.pages()->setCurrentIndex(tab);
        for (const auto& [name, buttons] : bars) {
            auto* bar = window.findChild<QToolBar*>(name);
            ASSERT_NE(bar, nullptr) << name;
            // The bars must be hidden on page 0 and shown on page 1, while their content is the
            // same on both.
            EXPECT_EQ(bar->isVisible(), tab == 1) << name;
            QStringList held;
            for (QAction* action : bar->actions())
                if (!action->objectName().isEmpty())
                    held << action->objectName();
            EXPECT_EQ(held, buttons) << name;
        }
    }
}

TEST(BravikWindow, OptionsChangeOnlyOnOkAndTellTheirFollowers)
{
    TForm1 window;
    test::Ui ui(window);
    int told = 0;
    // Counts the notices, to tell no notice from one and one from several.
    window.addOptionsFollower([&told] { ++told; });
    const int before = Option().Detection;
    // The answer is prepared before the click, because the click does not return while the modal
    // dialog is open.
    test::expectDialog("DlgOptionZVE", [](test::Ui& dialog) {
        dialog.type("SNDet", "7");
        dialog.cancel();
    });
    ui.click("BtnOptions");
    EXPECT_EQ(Option().Detection, before);
    EXPECT_EQ(told, 0);
    test::expectDialog("DlgOptionZVE", [](test::Ui& dialog) {
        dialog.type("SNDet", "7");
        EXPECT_TRUE(dialog.ok());
    });
    ui.click("BtnOptions");
    // The typed 7 is stored as 700, and the follower has been told once for the whole dialog.
    EXPECT_EQ(Option().Detection, 700);
    EXPECT_EQ(told, 1);
}

} // namespace

} // namespace quimbel::bravik
