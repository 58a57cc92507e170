#pragma once

#include "core/render/paint_context.h"

#include <optional>

namespace quimbel {

class TSymbole;

/// Centres a symbol, with its pins but without its fields, in a box: for icons and lists.
ViewTransform paintSymbolFitted(QPainter& painter, const QRectF& box, const TSymbole& symbol,
                                const PaintOptions& options = {});

struct ThumbnailStyle {
    struct Margins {
        int left = 0;
        int right = 0;
    };

    bool background = true;              ///< The pale yellow card of a hint.
    QSize extension = {0, 0};            ///< Makes the card larger than the box.
    std::optional<Margins> margins = {}; ///< Cabinet margins, to name under the symbol.
};

/// A symbol under its file name, for preview hints.
void DessinerVignetteSymbole(QPainter& painter, const QRect& box, const TSymbole& symbol,
                             const PaintOptions& options = {}, const ThumbnailStyle& style = {});

} // namespace quimbel
