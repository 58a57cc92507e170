#pragma once

#include "core/editor/commands/command_table.h"

#include <initializer_list>

namespace quimbel {

class EditorFrame;
class WindowCommandBinder;

/// A program's commands that arrange the document windows, in the order of `Arrangement`.
struct ArrangementCommands {
    CommandTag cascade;
    CommandTag sideBySide;
    CommandTag stacked;
    CommandTag icons;
    CommandTag minimized;
};

void bindArrangements(const WindowCommandBinder& bind, EditorFrame& frame,
                      const ArrangementCommands& commands);

/// Each command starts the suite's program named by its icon text, or brings the running one
/// forward. A program that is not installed beside this one keeps its command disabled.
void bindSuitePrograms(CommandTable& commands, std::initializer_list<CommandTag> starts);

} // namespace quimbel
