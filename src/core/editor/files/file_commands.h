#pragma once

#include "core/editor/commands/command_table.h"

namespace quimbel {

class EditorFrame;
class WindowCommandBinder;

/// The numbers that a program gives the commands that save and close its documents.
struct FileCommandTags {
    CommandTag save;
    CommandTag saveAs;
    CommandTag saveAll;
    CommandTag close;
    CommandTag closeAll;
};

/// Saving, with "Sauver" enabled only for a document that is changed or has no file, and closing.
void bindSavingCommands(const WindowCommandBinder& bind, EditorFrame& frame,
                        const FileCommandTags& tags);

} // namespace quimbel
