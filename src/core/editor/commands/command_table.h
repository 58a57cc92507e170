#pragma once

#include "core/editor/tools/tool_mode.h"

#include <QKeySequence>
#include <QObject>

#include <functional>
#include <map>
#include <span>

class QAction;

namespace quimbel {

/// A command's number, from a program's own enumeration.
struct CommandTag {
    template <typename E>
    requires std::is_enum_v<E>
    constexpr CommandTag(E tag) : value(static_cast<int>(tag)) {}
    constexpr explicit CommandTag(int tag) : value(tag) {}

    auto operator<=>(const CommandTag&) const = default;

    int value;
};

/// One row of a program's table of commands.
struct CommandSpec {
    CommandTag tag;
    const char* caption;
    const char* icon = nullptr;
    const char* keys = nullptr; ///< Several are separated by "; ".
    TMode mode = TMode::mNul;   ///< A tool's button stays down while that mode lasts.
};

/// Every command of a program, as the actions from which its menus and bars are made. A command
/// is disabled until something is bound to it.
class CommandTable : public QObject {
public:
    using Condition = std::function<bool()>;

    /// The shortcuts work anywhere in `frame`. Two rows of one tag are refused.
    CommandTable(std::span<const CommandSpec> commands, QWidget& frame);

    /// `available` is asked at every `refresh()`; without it the command always is.
    /// An exception from `run` becomes a message, after the windows have rolled their gestures
    /// back.
    void bind(CommandTag tag, std::function<void()> run, Condition available = {});

    QAction& action(CommandTag tag) const;
    /// Null for a number that is no command.
    QAction* find(CommandTag tag) const;
    void trigger(CommandTag tag) const;

    /// The button of a tool, or null.
    QAction* actionOf(TMode mode) const;

    void refresh();
    /// Leaves that tool's button down, and no other.
    void showMode(TMode mode);

private:
    struct Entry {
        QAction* action;
        TMode mode;
        std::function<void()> run;
        Condition available;
    };

    std::map<CommandTag, Entry> entries_;
};

} // namespace quimbel
