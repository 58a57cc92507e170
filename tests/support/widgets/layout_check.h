#pragma once

#include <QString>

class QWidget;

namespace quimbel::test {

/// Fails the test, naming the control, the window and the pixels, for each visible control that
/// reaches past its window's edges, and for each form that needs a horizontal scroll bar at the
/// window's size: what a user would see cut or would have to scroll sideways to reach.
void expectWholeLayout(const QWidget& window, const QString& picture);

} // namespace quimbel::test
