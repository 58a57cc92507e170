#pragma once

#include "core/foundation/geometry/point.h"

#include <optional>

// These act on the objects of the active folio, unless said otherwise.

namespace quimbel {

class FolioDocument;
class TDessinDsT;

/// `TTaille::none()` for an empty folio.
TTaille folioExtent(const FolioDocument& document, int folio);
/// Nothing for an empty folio, or one that reaches negative or absurd coordinates.
std::optional<TTaille> CalculerTaille(const FolioDocument& document);

void Deplacer(FolioDocument& document, TPoint move);
/// Moves the document's origin there, and the objects with it.
void Positionner(FolioDocument& document, TPoint origin);
void Centrer(FolioDocument& document, const TTaille& frame);

/// Moves the objects so that the first point of that drawing falls on the grid.
void AlignerSurGrille(FolioDocument& document, const TDessinDsT& reference, double step);
/// The same with the longest horizontal drawing. False when there is none.
bool AlignerSurGrille(FolioDocument& document, double step);

/// Doubles or halves all but the pictures.
void Agrandir(FolioDocument& document, bool Plus);
/// Turns the objects of all folios.
void Tourner(FolioDocument& document, TPoint centre, int degrees);

} // namespace quimbel
