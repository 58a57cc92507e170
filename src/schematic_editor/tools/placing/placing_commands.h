#pragma once

#include "schematic_editor/commands/bindings.h"

namespace quimbel {
class TSymbole;
}

namespace quimbel::zarvel {

class TChild;

/// The library dialogs and the palettes.
void bindPlacingCommands(const Binder& bind, TMDI& frame);

/// Lets symbols, blocks and pictures be dragged onto the window.
void acceptLibraryDrops(TChild& window);

/// "Remplacer le symbole...": gives a placed symbol the drawing of one that the user picks.
void RemplacerSymbole(SchematicHost& host, const TSymbole& symbol);

} // namespace quimbel::zarvel
