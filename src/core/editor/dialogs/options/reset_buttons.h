#pragma once

#include <QString>

#include <functional>

namespace quimbel {

class FormDialog;

/// When "Initialiser (Tous)" may be clicked.
enum class ResetAllWhen {
    Always,
    /// It closes the documents under the dialog, which another dialog may be working on.
    NoOtherDialog,
};

/// The options dialog's "Initialiser", for `program`'s own options, and "Initialiser (Tous)", for
/// every program's.
void addResetButtons(FormDialog& dialog, const QString& program, std::function<void()> resetOwn,
                     std::function<void()> resetAll, ResetAllWhen when);

} // namespace quimbel
