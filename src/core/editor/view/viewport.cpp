/*
 * Converts between pixels and model units: the scroll, in zoomed pixels, is added before unscaling
 * and subtracted after scaling.
 */
#include "core/editor/view/viewport.h"

#include "core/foundation/text/number_text.h"
#include "core/render/paint_context.h"

#include <cmath>

namespace quimbel {

QString snapText(double step, bool inInches)
{
    return inInches ? ReelEnTexte(2, step / unitsPerMil) + " mils" : millimetreText(step) + " mm";
}

TPoint Viewport::EcranVersModele(QPointF pixel, double step) const
{
    const auto snap = [&](double zoomed) {
        // At zoom 1 and step 200, zoomed pixel 33 is 660 units or 3.3 steps, which gives 600.
        return roundToInt(step * std::trunc(zoomed * 100 / PasReal() / step + 0.5));
    };
    return {snap(pixel.x() + scroll.x()), snap(pixel.y() + scroll.y())};
}

QPointF Viewport::ModeleVersEcran(TPoint point) const
{
    return transform().map(toPointF(point));
}

ViewTransform Viewport::transform() const
{
    return {scale(), -QPointF(scroll)};
}

} // namespace quimbel
