#pragma once

#include <QString>

#include <functional>

class QToolButton;

namespace quimbel::plenor {

/// A small button that repeats its step every 100 ms while it is held down.
QToolButton* repeatingButton(const QString& text, std::function<void()> step);

} // namespace quimbel::plenor
