#pragma once

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace quimbel {

/// Ties a control to a variable, and loads it at once. The tie lives as long as the control.
void addBinding(QWidget* control, std::function<void()> load, std::function<void()> store);

/// Adds a rule that OK enforces; it returns the message to show, or nothing when all is well.
void addRule(QWidget* control, std::function<QString()> rule);

/// Variables to controls, for every bound control inside `root`.
void loadControls(QWidget* root);

/// Controls to variables, for every bound control inside `root`.
void storeControls(QWidget* root);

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
