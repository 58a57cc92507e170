#include "cabinet_editor/window/cabinet_snaps.h"
#include "core/render/cabinet/cabinet_inks.h"
#include "support/cabinet_editor/mokran_test.h"

#include <QAction>
#include <QComboBox>
#include <QMenuBar>
#include <QToolBar>

namespace quimbel::mokran {

using test::Ui;

class Commands : public MokranTest {
protected:
    bool enabled(Cmd command) { return frame().commands().action(command).isEnabled(); }

    QStringList snapRows() { return Ui(frame()).items("Accro"); }
};

TEST_F(Commands, WithoutACabinetOnlyWhatNeedsNoneWorks)
{
    for (const Cmd command : {Cmd::New, Cmd::Open, Cmd::Quit, Cmd::Help, Cmd::About,
                              Cmd::UpdateLibraries, Cmd::ConfigureLibraries, Cmd::ShowPalette2})
        EXPECT_TRUE(enabled(command)) << int(command);
    for (const Cmd command : {Cmd::Save, Cmd::SaveAs, Cmd::Close, Cmd::Undo, Cmd::WholeFolio,
                              Cmd::Hand, Cmd::ZoomZone, Cmd::Cascade})
        EXPECT_FALSE(enabled(command)) << int(command);
    open();
    EXPECT_TRUE(enabled(Cmd::SaveAs));
    EXPECT_TRUE(enabled(Cmd::WholeFolio));
    EXPECT_FALSE(enabled(Cmd::Save)) << "nothing to save";
}

TEST_F(Commands, TheSnapListHasTheElevenStepsThenTheUsersTwo)
{
    const QStringList rows = snapRows();
    ASSERT_EQ(rows.size(), 15);
    EXPECT_EQ(rows.mid(0, 6), QStringList({"4 mm", "2 mm", "1 mm", "0.5 mm", "0.25 mm", "0.1 mm"}));
    EXPECT_EQ(rows[7], "100 mils | 2.54 mm");
    EXPECT_EQ(rows[11], "6.25 mils | 0.159 mm");
    EXPECT_EQ(rows.mid(13), QStringList({"[ 0.05 mm ]", "[ 0.01 mm ]"}));

    open();
    OptionsCourantes.AGPerso = {20, 7.5};
    emit frame().optionsChanged();
    EXPECT_EQ(snapRows().mid(13), QStringList({"[ 0.2 mm ]", "[ 0.075 mm ]"}));
    EXPECT_EQ(window().snapTable().at(12).length, 7.5);
    EXPECT_EQ(window().viewport().Accro(), 400) << "the first step is taken";
}

TEST_F(Commands, ANewPlateColourOfTheOptionsRecoloursEveryPlateInOneUndoStep)
{
    open();
    OptionsCourantes.Couleur[CabinetInk::plate] = clFuchsia;
    emit frame().optionsChanged();
    EXPECT_EQ(cabinet().folioMK(0).Support.Color, clFuchsia);
    run(Cmd::Undo);
    EXPECT_NE(cabinet().folioMK(0).Support.Color, clFuchsia);
}

TEST_F(Commands, TheMenusHoldTheCabinetsCommands)
{
    QStringList menus;
    for (const QAction* menu : frame().menuBar()->actions())
        menus.push_back(menu->text());
    EXPECT_EQ(menus, QStringList({"&Fichier", "&Edition", "O&ptimisation", "F&olio", "&Affichage",
                                  "Fe&nêtre", "&Outils"}));
    EXPECT_EQ(frame().commands().action(Cmd::ExportCabinet).text(), "L'armoire entière...");
    EXPECT_EQ(frame().commands().action(Cmd::WholeCabinet).text(), "Vue de l'armoire entière");
}

TEST_F(Commands, ThePaletteButtonsShowTheBuiltInSymbols)
{
    run(Cmd::ShowPalette3);
    const QToolBar& third = frame().toolBars().bar("3-Symbole 3");
    EXPECT_TRUE(third.isVisible());
    EXPECT_EQ(Ui(frame()).text("dxBB501"), "ABL8MEM 30W");
    EXPECT_EQ(Ui(frame()).text("dxBB335"), "Disj 006646");
    EXPECT_FALSE(Ui(frame()).isEnabled("dxBB301")) << "no cabinet to place it on";
}

} // namespace quimbel::mokran
