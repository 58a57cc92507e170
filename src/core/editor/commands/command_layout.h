#pragma once

#include "core/editor/commands/command_table.h"

#include <vector>

namespace quimbel {

/// A line of a menu or a button of a bar: a command, a sub-menu, or by default a separator.
struct MenuItem {
    MenuItem() = default;
    template <typename E>
    requires std::is_enum_v<E> MenuItem(E command) : tag(command) {}
    MenuItem(const char* subMenu, std::vector<MenuItem> entries)
        : title(subMenu), items(std::move(entries))
    {
    }

    std::optional<CommandTag> tag;
    const char* title = nullptr;
    std::vector<MenuItem> items;
};

/// Works on a menu bar, a menu or a tool bar. A sub-menu's objectName is its French title.
void addMenuItems(QWidget& holder, const std::vector<MenuItem>& items,
                  const CommandTable& commands);

} // namespace quimbel
