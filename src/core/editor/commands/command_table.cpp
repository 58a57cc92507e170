/*
 * Holds one QAction per command and the function bound to it. The constructor makes the actions
 * from the program's table, disabled and connected; bind() later supplies what they run, refresh()
 * decides which are enabled, and showMode() keeps the tool buttons in step with the mode.
 */
#include "core/editor/commands/command_table.h"

#include "core/foundation/text/translate.h"
#include "core/widgets/application/failure.h"
#include "core/widgets/application/icons.h"

#include <QAction>
#include <QWidget>

#include <stdexcept>

namespace quimbel {

namespace {

QAction* makeAction(const CommandSpec& command, QObject* parent)
{
    auto* action = new QAction(tr(command.caption), parent);
    action->setObjectName(QStringLiteral("command%1").arg(command.tag.value));
    action->setData(command.tag.value);
    action->setCheckable(command.mode != TMode::mNul);
    action->setEnabled(false);
    if (command.icon)
        action->setIcon(icon(command.icon));
    if (command.keys) {
        action->setShortcuts(QKeySequence::listFromString(command.keys));
        action->setToolTip(
            QStringLiteral("%1  (%2)")
                .arg(action->iconText(), action->shortcut().toString(QKeySequence::NativeText)));
    }
    return action;
}

} // namespace

CommandTable::CommandTable(std::span<const CommandSpec> commands, QWidget& frame)
{
    for (const CommandSpec& command : commands) {
        if (entries_.contains(command.tag))
            throw std::invalid_argument("Two commands have the number " +
                                        std::to_string(command.tag.value));
        // Map nodes stay put as others are added, so the reference to run that the connection
        // captures stays valid, and a function bound later is the one called.
        Entry& entry = entries_.emplace(command.tag, Entry{makeAction(command, this), command.mode})
                           .first->second;
        // A failed command has rolled its edit back as it unwound; the user reads why, and the
        // exception goes no further into Qt.
        connect(entry.action, &QAction::triggered, this, [&run = entry.run] { attempt(run); });
        frame.addAction(entry.action);
    }
}

void CommandTable::bind(CommandTag tag, std::function<void()> run, Condition available)
{
    // at() throws std::out_of_range for a tag the table lacks. A second bind() replaces the first,
    // and the action's enabled state follows only at the next refresh().
    Entry& entry = entries_.at(tag);
    entry.run = std::move(run);
    entry.available = std::move(available);
}

QAction& CommandTable::action(CommandTag tag) const
{
    return *entries_.at(tag).action;
}

QAction* CommandTable::find(CommandTag tag) const
{
    return entries_.contains(tag) ? &action(tag) : nullptr;
}

void CommandTable::trigger(CommandTag tag) const
{
    action(tag).trigger();
}

QAction* CommandTable::actionOf(TMode mode) const
{
    for (const auto& [tag, entry] : entries_) {
        // Commands without a tool carry mNul too, so without the second test asking for mNul would
        // return one of them.
        if (entry.mode == mode && mode != TMode::mNul)
            return entry.action;
    }
    return nullptr;
}

void CommandTable::refresh()
{
    for (auto& [tag, entry] : entries_)
        entry.action->setEnabled(entry.run && (!entry.available || entry.available()));
}

void CommandTable::showMode(TMode mode)
{
    // setChecked() emits toggled() but not triggered(), so moving the buttons runs no command.
    for (auto& [tag, entry] : entries_)
        entry.action->setChecked(entry.mode == mode);
}

} // namespace quimbel
