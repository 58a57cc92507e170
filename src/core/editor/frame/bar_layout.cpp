/*
 * Turns a description of tool bars into real bars, and the same description into the categories of
 * the customisation dialog. addBars() places the bars in the frame; commandCategories() only reads
 * the layout and picks out bars by title. Titles therefore tie the layout to the tables here, and
 * renaming a bar in one place alone loses its category.
 */
#include "core/editor/frame/bar_layout.h"

#include "core/editor/frame/editor_frame.h"
#include "core/editor/frame/tool_bars.h"

#include <QToolBar>

#include <algorithm>
#include <array>

namespace quimbel {

namespace {

// Matched to the main menu by position, so the order here must follow the order of the menus.
constexpr std::array editorMenuCategories = {"Menu Fichier", "Menu Edition",   "Menu Optimisation",
                                             "Menu Folio",   "Menu Affichage", "Menu Fenêtre",
                                             "Menu Outils"};

constexpr BarCategory editorBarCategories[] = {
    {"Ecran", "Palette Ecran"},     {"Bloc", "Palette Bloc"},     {"Action", "Palette Action"},
    {"Nouveau", "Palette Nouveau"}, {"Dessin", "Palette Dessin"}, {"Divers", "Palette Divers"},
    {"Information", "Information"}};

} // namespace

void addBars(EditorFrame& frame, ToolBars& bars, const BarLayout& layout)
{
    for (const std::vector<MenuItem>& row : layout.top) {
        // The break starts a new line, and the bars of the row then follow one another on it. On
        // the left side each bar gets its own break, hence its own column.
        frame.addToolBarBreak(Qt::TopToolBarArea);
        for (const MenuItem& bar : row)
            bars.add(bar, Qt::TopToolBarArea);
    }
    for (const MenuItem& bar : layout.side) {
        frame.addToolBarBreak(Qt::LeftToolBarArea);
        bars.add(bar, Qt::LeftToolBarArea);
    }
    // Bars are looked up by name, so this has to come after they have all been added.
    for (const QString& name : layout.hiddenAtFirst)
        bars.bar(name).hide();
}

std::vector<MenuItem> commandCategories(std::vector<MenuItem> menuCategories,
                                        const BarLayout& layout,
                                        std::span<const BarCategory> barCategories)
{
    std::vector<MenuItem> bars = layout.side;
    for (const std::vector<MenuItem>& row : layout.top)
        bars.insert(bars.end(), row.begin(), row.end());
    for (const auto& [title, category] : barCategories) {
        // The first bar with the title is used, and a title the layout lacks adds no category. The
        // result follows the order of barCategories, not that of the bars.
        if (const auto bar = std::ranges::find(bars, title, &MenuItem::title); bar != bars.end())
            menuCategories.emplace_back(category, bar->items);
    }
    return menuCategories;
}

std::vector<MenuItem> editorCommandCategories(const std::vector<MenuItem>& mainMenu,
                                              const BarLayout& layout)
{
    std::vector<MenuItem> menus;
    // The shorter of the two lists sets the count: a main menu of five gives "Menu Fichier" to
    // "Menu Affichage", and an eighth menu would get no category.
    const std::size_t count = std::min(mainMenu.size(), editorMenuCategories.size());
    for (std::size_t index = 0; index < count; ++index)
        menus.emplace_back(editorMenuCategories[index], std::vector<MenuItem>{mainMenu[index]});
    return commandCategories(std::move(menus), layout, editorBarCategories);
}

QStringList editorEssentialBars()
{
    // Not the same set as editorBarCategories: "Fichier" and "Accrochage" are here without a
    // category there, while "Information" has one but is not here.
    return {"Fichier", "Accrochage", "Ecran",  "Bloc",       "Action",
            "Nouveau", "Dessin",     "Divers", "1-Symbole 1"};
}

} // namespace quimbel
