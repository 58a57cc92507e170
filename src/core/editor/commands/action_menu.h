#pragma once

#include "core/editor/commands/command_layout.h"
#include "core/editor/tools/tool_mode.h"

#include <functional>

class QMenu;
class QWidget;

namespace quimbel {

/// The commands that usually follow the tools of some modes.
struct ActionSuggestion {
    std::vector<TMode> modes;
    std::vector<MenuItem> commands;
};

/// A program's table of what follows which tool, and the entries that its pop-up always has.
struct ActionMenuTable {
    std::vector<MenuItem> always;
    std::vector<ActionSuggestion> suggestions;

    /// None for a mode that the table does not name.
    std::vector<MenuItem> suggestedAfter(TMode mode) const;
};

/// The pop-up of the right button: the table's entries for the present mode, then those that
/// `addOwn` gives for the object under the pointer. `underPointer` opens it with its first entry
/// under the pointer, where the options have a click need no release.
void MenuContextuelAction(QWidget& parent, const ActionMenuTable& table, TMode mode,
                          const CommandTable& commands, const std::function<void(QMenu&)>& addOwn,
                          bool underPointer);

} // namespace quimbel
