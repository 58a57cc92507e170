/*
 * Adds the two reset buttons to an options dialog; the resetting itself is left to the callbacks
 * passed in.
 */
#include "core/editor/dialogs/options/reset_buttons.h"

#include "core/widgets/dialog/form_dialog.h"
#include "core/widgets/form/control.h"

#include <QApplication>

namespace quimbel {

void addResetButtons(FormDialog& dialog, const QString& program, std::function<void()> resetOwn,
                     std::function<void()> resetAll, ResetAllWhen when)
{
    Control(dialog.addButton("Button7", FormDialog::tr("Initialiser"), std::move(resetOwn)))
        .tip(FormDialog::tr("Initialiser les options de ") + program);
    Control all(
        dialog.addButton("Button6", FormDialog::tr("Initialiser (Tous)"), std::move(resetAll)));
    all.tip(FormDialog::tr("Initialiser les options de tous les logiciels"));
    // Checked once, as the button is added. The dialog must not be showing modally yet, or it
    // would count as the other dialog itself.
    if (when == ResetAllWhen::NoOtherDialog)
        all.enabled(!QApplication::activeModalWidget());
}

} // namespace quimbel
