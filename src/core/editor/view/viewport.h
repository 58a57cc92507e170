#pragma once

#include "core/foundation/geometry/point.h"

#include <QPoint>
#include <QSize>
#include <QString>

namespace quimbel {

struct ViewTransform;

inline constexpr double minimumZoom = 0.1;
inline constexpr double maximumZoom = 300;

inline constexpr double unitsPerMil = 2.54;
inline constexpr double halfMillimetre = 50;
inline constexpr double tenthOfMillimetre = 10;

/// "2 mm" or "50 mils".
QString snapText(double step, bool inInches);

/// What a window shows of the model and how it snaps.
struct Viewport {
    double Zoom = 1; ///< 1 is five pixels per millimetre.
    QPoint scroll;   ///< The pixel of the zoomed model at the window's top left.
    QSize size;
    int IndexTabAccro = 1; ///< In the window's `SnapTable`, which gives the three that follow.
    double snapStep = 200;
    bool snapInInches = false;
    double pickStep = halfMillimetre;
    double PasGrille = 400;

    double Accro() const { return snapStep; }
    bool inInches() const { return snapInInches; }
    QString snapText() const { return quimbel::snapText(snapStep, snapInInches); }
    /// The step with which objects are picked.
    double fineStep() const { return pickStep; }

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
