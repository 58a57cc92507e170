#pragma once

#include "core/editor/picking/folio_picker.h"

#include <functional>

class QMenu;

namespace quimbel {

class EditorHost;

/// What a program's symbol pop-up does through dialogs of its own, and the entries it adds.
struct SymbolMenuActions {
    std::function<void(const SymbolHit&)> modify; ///< "Modifier le symbole..."
    std::function<void(const TSymbole&)> replace; ///< "Remplacer le symbole..."
    std::function<void(QMenu&, const SymbolHit&)> afterPin;
    std::function<void(QMenu&, const SymbolHit&)> afterAttributes;
    std::function<void(QMenu&, const SymbolHit&)> atEnd;
};

/// Opens the pop-up of a placed symbol: its dialogs, its pin, its texts, its links.
void MenuSymbole(EditorHost& host, const SymbolHit& hit, const SymbolMenuActions& actions);

/// The pin under the pointer, else the first. Tells the user when there is none.
std::optional<int> pinMeantBy(const SymbolHit& hit);

} // namespace quimbel
