/*
 * Connects two groups of commands to what they do: arranging the document windows, and starting
 * the other programs of the suite. Both functions run once over a list of commands and leave
 * behind small closures that do the work when a command is triggered.
 */
#include "core/editor/frame/frame_bindings.h"

#include "core/editor/commands/command_binder.h"
#include "core/editor/frame/editor_frame.h"
#include "core/editor/frame/window_arrangement.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/desktop/single_instance.h"

#include <QAction>
#include <QFileInfo>

#include <utility>

namespace quimbel {

void bindArrangements(const WindowCommandBinder& bind, EditorFrame& frame,
                      const ArrangementCommands& commands)
{
    for (const auto& [command, arrangement] : {std::pair{commands.cascade, Arrangement::Cascade},
                                               {commands.sideBySide, Arrangement::SideBySide},
                                               {commands.stacked, Arrangement::Stacked},
                                               {commands.icons, Arrangement::Icons},
                                               {commands.minimized, Arrangement::Minimized}}) {
        // The arrangement is captured by value since the list is gone after the loop, whereas the
        // frame is captured by reference and must outlive the binding. The window handed in is not
        // needed: the whole document area is arranged.
        bind.onWindow(command, [&frame, arrangement = arrangement](EditorWindow&) {
            arrangeWindows(frame.documentArea(), arrangement);
        });
    }
}

void bindSuitePrograms(CommandTable& commands, std::initializer_list<CommandTag> starts)
{
    for (const CommandTag command : starts) {
        // The icon text doubles as the program's name, so changing that text changes which program
        // is looked for.
        const QString program = commands.action(command).iconText();
        const auto start = [program] {
            if (!ProgrammeDejaOuvert(program, true))
                ExecuterProgramme(suiteProgramPath(program));
        };
        // Tested only now: a program installed later gets its command at the next binding.
        if (QFileInfo::exists(suiteProgramPath(program)))
            commands.bind(command, start);
    }
}

} // namespace quimbel
