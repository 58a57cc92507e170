#pragma once

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace quimbel {

/// Puts a variable back as it was when this was made.
using Restore = std::function<void()>;

/// Ties a control to a variable, and loads it at once. The tie lives as long as the control.
/// `keep` copies the variable, so that a failed OK can put it back.
void addBinding(QWidget* control, std::function<void()> load, std::function<void()> store,
                std::function<Restore()> keep);

/// The `keep` of a binding to a variable that can be copied.
template <typename Value>
std::function<Restore()> keeper(Value& variable)
{
    return [&variable] { return Restore([&variable, kept = variable] { variable = kept; }); };
}

/// Adds a rule that OK enforces; it returns the message to show, or nothing when all is well.
void addRule(QWidget* control, std::function<QString()> rule);

/// Variables to controls, for every bound control inside `root`.
void loadControls(QWidget* root);

/// Controls to variables, for every bound control inside `root`.
void storeControls(QWidget* root);

/// What the variables bound inside `root` hold now, to be put back by `restoreVariables` when
/// what was stored into them could not be applied.
std::vector<Restore> keepVariables(QWidget* root);
void restoreVariables(const std::vector<Restore>& kept);

/// Enforces the rules of the enabled controls inside `root`. The first control that breaks one is
/// shown, focused and explained to the user.
bool validateControls(QWidget* root);

/// Opens the pages that hold the control and gives it the focus.
void revealControl(QWidget* control);

/// `root` and the widgets inside it in creation order, other windows left out.
std::vector<QWidget*> controlsOf(QWidget* root);

/// Hidden by the program, as opposed to lying on a page that is not in front.
bool isWithdrawn(const QWidget* control);

} // namespace quimbel
