#pragma once

// Changes to the looks of all the symbols or all the cables of a schematic.

#include "core/model/wiring/nets/reached_pins.h"

#include <optional>

namespace quimbel {

class TListDefCable;
class TListSym;
class TSchema;
class TSetFolio;

/// What a symbol takes when its wires differ in width.
enum class MixedWidths { Unchanged, Thinnest, Thickest };

void ModifierEpaisseurSymboleSelonFil(TSchema& schema, const TSetFolio& folios, MixedWidths choice);
void ModifierLocalisation(TListSym& symbols);

/// Without a size, each frame fits its designator from now on.
void ModifierDefCable_TailleCadre_Tous(TListDefCable& cables, std::optional<TPoint> size,
                                       const LinkedText& linked = {});
void ModifierDefCable_TailleCadre_Repere(TListDefCable& cables, const QString& designator,
                                         std::optional<TPoint> size, const LinkedText& linked = {});
/// Fits again the frames that follow their designator.
void ModifierDefCable_TailleCadre_Tous_QueSiAuto(TListDefCable& cables,
                                                 const LinkedText& linked = {});

} // namespace quimbel
