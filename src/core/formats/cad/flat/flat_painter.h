#pragma once

#include "core/formats/cad/flat/flattener.h"

#include <optional>

class QPainter;

namespace quimbel::cad {

/// Lengths are in the painter's units.
struct FlatLook {
    double thinnestLine = 1;
    double millimetre = 0;               ///< On paper, for line weights; 0 ignores them.
    double smallestText = 0;             ///< Lower texts are left out, being unreadable and slow.
    QRectF visibleArea{};                ///< What lies outside is skipped; null for no limit.
    std::optional<QStringList> layers{}; ///< Those to show; all by default.
    std::function<QRgb(QRgb)> recolor{};
};

/// `toPainter` takes the drawing to the painter's coordinates, so it usually turns Y over.
void paintFlat(QPainter& painter, const FlatDrawing& flat, const QTransform& toPainter,
               const FlatLook& look = {});

/// Stretches a box of the drawing over a box whose Y grows downwards. Neither may be empty.
QTransform mappingOf(const QRectF& source, const QRectF& target);

} // namespace quimbel::cad
