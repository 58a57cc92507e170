#pragma once

#include "core/foundation/geometry/point.h"

// The footprints that are made rather than drawn.

namespace quimbel {

class TComposant;
class TPastille;

/// The outline around a lone pad: as large as the pad, or of a fixed size.
enum class TFormeContour {
    fcAucun,
    fcCarre,
    fcCarreFixe,
    fcCroix,
    fcCroixFixe,
    fcCercle,
    fcCercleFixe
};

struct LonePad {
    TFormeContour outline = TFormeContour::fcAucun;
    bool isVia = false;
    bool cornerMark = false; ///< For a via.
};

/// A wire bridge.
void DefinirCommeStrap(TComposant& footprint, TPoint from, TPoint to, int diameter, int hole);
void DefinirCommePastille(TComposant& footprint, TPastille pad, const LonePad& looks);
/// Around (0, 0) or, for its segments and with `atPad`, around the pad.
void AjouterDesContours(TComposant& footprint, const TPastille& pad, TFormeContour outline,
                        bool atPad);
void DefinirCommeTraversee(TComposant& footprint);
/// Only the texts of a mounting hole.
void DefinirCommeTrouPos(TComposant& footprint, TPoint position, int hole);

} // namespace quimbel
