#pragma once

#include <QString>

#include <vector>

namespace quimbel::macro {

class MacroSession;

/// One row of the command table: the name as macros write it, and what it does to the session.
struct MacroCommand {
    const char* name;
    void (*run)(MacroSession& session);
};

/// The 32 commands, in the order users know them.
const std::vector<MacroCommand>& ListMacro();

/// Whether the command, letter case ignored, is in the table.
bool MacroExiste(const QString& command);
/// A row's first character marks it as a comment.
bool EstCommentaire(const QString& text);

/// Runs one row, whose cells are in `session.ListParam`, and leaves its result in
/// `session.LastErreur`. A failure undoes what the command had changed.
void ExecuterMacro(MacroSession& session, const QString& command);

} // namespace quimbel::macro
