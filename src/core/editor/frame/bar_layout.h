#pragma once

#include "core/editor/commands/command_layout.h"

#include <QStringList>

#include <string_view>

namespace quimbel {

class EditorFrame;
class ToolBars;

/// A frame's bars as they are at first start.
struct BarLayout {
    /// Rows of bars across the top, each bar a title and its buttons.
    std::vector<std::vector<MenuItem>> top;
    /// Columns down the left side.
    std::vector<MenuItem> side;
    QStringList hiddenAtFirst;
};

/// Makes the bars in their places, those to hide hidden.
void addBars(EditorFrame& frame, ToolBars& bars, const BarLayout& layout);

/// A bar whose buttons the customisation dialog offers as one category.
struct BarCategory {
    std::string_view bar;
    const char* category;
};

/// What the customisation dialog offers: the menus' categories, then those of the named bars.
std::vector<MenuItem> commandCategories(std::vector<MenuItem> menuCategories,
                                        const BarLayout& layout,
                                        std::span<const BarCategory> barCategories);

/// The same for a document editor: its main menu holds the seven menus "Fichier" to "Outils", in
/// that order, and its bars are named as in every document editor.
std::vector<MenuItem> editorCommandCategories(const std::vector<MenuItem>& mainMenu,
                                              const BarLayout& layout);
/// The bars of a document editor that showing all bars brings back.
QStringList editorEssentialBars();

} // namespace quimbel
