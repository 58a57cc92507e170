#pragma once

#include "core/foundation/geometry/units.h"
#include "core/model/terminal_strip/terminal_strip.h"

#include <optional>

namespace quimbel {

/// Makes the strip's drawings and places its texts and connection points, after appending the end
/// terminals. A converted Swiss strip cannot be laid out: it is only moved.
/// When the strip is in a list and changes folio, that list needs `reindex()`.
void Generer(TBornier& strip, TPoint origin, int folio, TBorneFinBornier ends, bool showNumbers,
             bool showPositions);
/// The same in place, without further end terminals.
void Regenerer(TBornier& strip, bool showNumbers, bool showPositions);

/// Lengths along the strip's axis.
int LongueurEnTete(const TBornier& strip);
int LongueurBorne(const TBornier& strip, int firstIndex, int lastIndex);
int LongueurTotale(const TBornier& strip);

/// Whether wires drawn on the grid can reach every connection point.
bool IsLiaisonAuPas(const TBornier& strip, double step);
bool IsLiaisonAuPas(const TBornier& strip, TZoneUnite units);

struct SplitCheck {
    QString refusal;

    explicit operator bool() const { return refusal.isEmpty(); }
};

/// Whether blocks of these dimensions, and their wires, would stand clear of each other.
SplitCheck FractionnerValide(const TBornier& strip, const TDimBornier& dimensions, int wireLength);

} // namespace quimbel
