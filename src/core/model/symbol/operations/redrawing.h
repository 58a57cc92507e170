#pragma once

namespace quimbel {

class TSymbole;

/// Which properties of the fields a redrawn symbol takes from its new drawing.
struct RedrawnFields {
    bool font = false;
    bool angle = false;
    bool position = false;
};

/// Gives a placed symbol another drawing. It keeps its place, its fields and its links;
/// with `keepSize`, the drawing is scaled to its size.
void RelireSymbole(TSymbole& placed, TSymbole drawing, RedrawnFields taken, bool keepSize);

} // namespace quimbel
