#include "core/editor/frame/bar_layout.h"

#include "core/editor/frame/editor_frame.h"
#include "core/editor/frame/tool_bars.h"

#include <QToolBar>

#include <algorithm>

namespace quimbel {

void addBars(EditorFrame& frame, ToolBars& bars, const BarLayout& layout)
{
    for (const std::vector<MenuItem>& row : layout.top) {
        frame.addToolBarBreak(Qt::TopToolBarArea);
        for (const MenuItem& bar : row)
            bars.add(bar, Qt::TopToolBarArea);
    }
    for (const MenuItem& bar : layout.side) {
        frame.addToolBarBreak(Qt::LeftToolBarArea);
        bars.add(bar, Qt::LeftToolBarArea);
    }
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
        if (const auto bar = std::ranges::find(bars, title, &MenuItem::title); bar != bars.end())
            menuCategories.emplace_back(category, bar->items);
    }
    return menuCategories;
}

} // namespace quimbel
