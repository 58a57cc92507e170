#pragma once

#include <QChar>

class QKeyEvent;

namespace quimbel {

class FolioWindow;
struct PointerEvent;

/// Arrows, page keys and the keypad with Ctrl. False for any other key.
bool runNavigationKey(FolioWindow& window, const QKeyEvent& key);

/// The characters that act on the view alone: zoom, grid, crosshair, origin, folio number.
bool runViewCharacter(FolioWindow& window, QChar character, const PointerEvent& pointer);

} // namespace quimbel
