#pragma once

#include "core/render/canvas/placed_text.h"

#include <vector>

namespace quimbel {

class TSymbole;

/// The cross, table or list that tells where the contacts of a master symbol are.
struct CrossReferenceLayout {
    std::vector<PlacedText> texts;
    std::vector<int> slaves; ///< For each text, the identifier of the slave that it locates, or -1.
    int rows = 0;            ///< With the header; 0 when nothing is shown.
    QRectF box;              ///< What a click picks it by.
};

CrossReferenceLayout layOutCrossReferences(const PaintOptions& options, const TSymbole& master);
void DessinerRefCroiseSymbole(const PaintContext& context, const TSymbole& master);

} // namespace quimbel
