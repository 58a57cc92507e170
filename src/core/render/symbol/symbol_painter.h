#pragma once

#include "core/render/canvas/placed_text.h"

namespace quimbel {

class TSymbole;
struct TNewProduitData;

struct PaintedParts {
    bool fields = true; ///< The eight fields and the cabinet location.
    bool crossReferences = true;
    bool plainBackground = true;
};

/// The symbol's own texts belong to its graphics; the texts pass has the fields, the location and
/// the cross references.
void paint(const PaintContext& context, const TSymbole& symbol, Pass pass = Pass::Whole,
           PaintedParts parts = {});

/// Zones, outlines, arcs and curves alone, and the pins if asked, moved by `offset`.
void DessinerSymboleDecale(const PaintContext& context, const TSymbole& symbol, TPoint offset,
                           bool pins);

/// The product references of a symbol or a cable, aslant above its name.
void DessinerTexteProduit(const PaintContext& context, const std::vector<TNewProduitData>& products,
                          const TChamp& name, int fontStyle = 0);

/// Field 1 to 8, visible or not, with the value that it links to.
PlacedText placedField(const PaintOptions& options, const TSymbole& symbol, int field);
PlacedText placedLocation(const PaintOptions& options, const TSymbole& symbol);

} // namespace quimbel
