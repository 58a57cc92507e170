#pragma once

class QKeyEvent;

namespace quimbel {
struct PointerEvent;
}

namespace quimbel::plenor {

class TChild;

/// The keys of a symbol window once its tool has declined them: the letters and digits that
/// change the symbol or its view, the arrows, and the function keys. False for a key that has
/// nothing to do here.
bool runSymbolKey(TChild& window, const QKeyEvent& key, const PointerEvent& pointer);

/// Alt or Ctrl with a key that presses a tool's button, which the window takes before the menus'
/// mnemonics and shortcuts.
bool isToolButtonKey(const QKeyEvent& key);

} // namespace quimbel::plenor
