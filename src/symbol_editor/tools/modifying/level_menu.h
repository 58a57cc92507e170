#pragma once

#include "core/editor/tools/pointer_event.h"

namespace quimbel {
class SymbolHost;
}

namespace quimbel::plenor {

/// What the level menu acts on: a closed outline or an arc, by its index in its list.
struct LevelTarget {
    enum class Kind { closedOutline, arc };

    Kind kind;
    int index;
};

/// "Mettre devant", "Mettre derrière" and, for an arc, "Modifier l'arc de cercle..." or, for a
/// full circle, "Modifier le cercle...". A change of level is one undo step.
void showLevelMenu(SymbolHost& host, const LevelTarget& target, const PointerEvent& at);

/// The object goes to the end of its list, drawn last, or to its start.
void MettreDevant(SymbolHost& host, const LevelTarget& target);
void MettreDerriere(SymbolHost& host, const LevelTarget& target);

} // namespace quimbel::plenor
