/*
 * Checks two helpers that tie an editor's frame to its commands. The first turns the main menu and
 * the bar layout into titled categories: menus come first, then the top bars, then the side bars.
 * The second enables the commands that start other programs of the suite, according to the files
 * found beside this one. Both work on small tables made here, without a real editor window.
 */
#include "core/editor/frame/bar_layout.h"
#include "core/editor/frame/frame_bindings.h"
#include "core/foundation/desktop/standard_folders.h"

#include <QAction>
#include <QFile>
#include <QWidget>

#include <gtest/gtest.h>

namespace quimbel {

namespace {

enum class Tag { Installed = 1, Missing, Other };

QStringList titlesOf(const std::vector<MenuItem>& items)
{
    QStringList titles;
    for (const MenuItem& item : items)
        titles.push_back(item.title);
    return titles;
}

} // namespace

TEST(FrameBindings, TheCategoriesNameTheSevenMenusThenTheBarsThatTheLayoutHas)
{
    // Short titles on purpose: the categories take their titles from a fixed list by position, so
    // "Fo", the fourth menu, comes under "Menu Folio".
    std::vector<MenuItem> mainMenu;
    for (const char* title : {"F", "E", "O", "Fo", "A", "Fe", "Ou"})
        mainMenu.emplace_back(title, std::vector<MenuItem>{Tag::Other});
    const BarLayout layout{.top = {{{"Ecran", {Tag::Installed}}, {"Bloc", {Tag::Missing}}}},
                           .side = {{"Dessin", {Tag::Other, Tag::Other}}}};

    const std::vector<MenuItem> categories = editorCommandCategories(mainMenu, layout);
    EXPECT_EQ(titlesOf(categories),
              QStringList({"Menu Fichier", "Menu Edition", "Menu Optimisation", "Menu Folio",
                           "Menu Affichage", "Menu Fenêtre", "Menu Outils", "Palette Ecran",
                           "Palette Bloc", "Palette Dessin"}));
    // The size is asserted first, because the next line reads the first item.
    ASSERT_EQ(categories[3].items.size(), 1u);
    EXPECT_STREQ(categories[3].items[0].title, "Fo") << "each menu under its own name";
    // Seven menus and two top bars come before it, so the side bar is at index 9.
    ASSERT_EQ(categories[9].items.size(), 2u) << "a bar's buttons";
    EXPECT_EQ(categories[7].items[0].tag, CommandTag(Tag::Installed));
}

TEST(FrameBindings, OnlyAProgramInstalledBesideThisOneCanBeStarted)
{
    const QString installed = "QuimbelStartProbe";
    // An empty file is enough, since the command is only enabled here and not run.
    QFile program(executableFolder() + installed);
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();

    QWidget frame;
    const CommandSpec programs[] = {{Tag::Installed, "QuimbelStartProbe"},
                                    {Tag::Missing, "QuimbelAbsentProbe"}};
    CommandTable commands(programs, frame);
    bindSuitePrograms(commands, {Tag::Installed, Tag::Missing});
    // The actions are read after this refresh, which brings their enabled state up to date with
    // the bindings.
    commands.refresh();
    EXPECT_TRUE(commands.action(Tag::Installed).isEnabled());
    EXPECT_FALSE(commands.action(Tag::Missing).isEnabled());
    program.remove();
}

} // namespace quimbel
