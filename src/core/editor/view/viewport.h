#pragma once

#include "core/foundation/geometry/grid.h"

#include <QPoint>
#include <QSize>
#include <QString>

namespace quimbel {

struct ViewTransform;

inline constexpr double minimumZoom = 0.1;
inline constexpr double maximumZoom = 300;

/// In `snapSteps`.
inline constexpr int firstInchSnap = 4;

inline constexpr double unitsPerMil = 2.54;
inline constexpr double halfMillimetre = 50;
inline constexpr double tenthOfMillimetre = 10;

/// What a window shows of the model and how it snaps.
struct Viewport {
    double Zoom = 1; ///< 1 is five pixels per millimetre.
    QPoint scroll;   ///< The pixel of the zoomed model at the window's top left.
    QSize size;
    int IndexTabAccro = 1;
    double PasGrille = 400;

    double Accro() const { return snapSteps[IndexTabAccro]; }
    bool inInches() const { return IndexTabAccro >= firstInchSnap; }
    /// "2 mm" or "50 mils".
    QString snapText() const;
    /// The step with which objects are picked.
    double fineStep() const { return inInches() ? snapSteps.back() / 2 : halfMillimetre; }

    /// Pixels per millimetre.
    double PasReal() const { return 5 * Zoom; }
    /// Pixels per model unit.
    double scale() const { return PasReal() / 100; }

    /// Snaps to the nearest multiple of the step.
    TPoint EcranVersModele(QPointF pixel, double step) const;
    QPointF ModeleVersEcran(TPoint point) const;
    QPointF centre() const { return QPointF(size.width() / 2, size.height() / 2); }

    ViewTransform transform() const;
};

} // namespace quimbel
