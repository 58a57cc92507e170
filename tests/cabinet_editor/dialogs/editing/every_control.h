#pragma once

class QWidget;

namespace quimbel::test {

/// Gives each enabled control of a dialog that holds a value another one, as a user could, but
/// presses no button: boxes and radios are clicked, texts and numbers typed, lists moved on.
/// Returns how many controls it changed.
int changeEveryControl(QWidget& dialog);

} // namespace quimbel::test
