/*
 * Draws a rail as a filled rectangle, then the lines that lie on it, then its label. The order
 * matters, since the fill would cover lines drawn earlier. The rectangle comes from a helper that
 * ducts share, which turns the stored length and height to suit the object's direction.
 */
#include "core/render/cabinet/rail_painter.h"

#include "core/model/cabinet/rail.h"
#include "core/render/cabinet/cabinet_inks.h"
#include "core/render/cabinet/rail_duct_label.h"
#include "core/render/canvas/shapes.h"

namespace quimbel {
namespace {

/// From each long edge of a metal rail, whatever the folio's scale.
constexpr double profileInset = 400;

/// The pen and the brush of the body: a metal rail takes its kind's colour for both.
struct RailLook {
    TColor pen;
    TColor brush;
};

// A simple rail falls through to its stored pen and fill colours.
RailLook railLook(const TRail& rail)
{
    switch (rail.TypeRail) {
    case TTypeRail::trInoxBlanc:
        return {whiteSteelRail, whiteSteelRail};
    case TTypeRail::trInoxJaune:
        return {yellowSteelRail, yellowSteelRail};
    case TTypeRail::trSimple:
        break;
    }
    return {rail.Style.ColorT, rail.Style.ColorInt};
}

void drawAxis(const PaintContext& context, const TRail& rail, const QRectF& body,
              const Stroke& stroke)
{
    // Colour and width stay those of the rail; only this copy is dashed, so the profile lines keep
    // their own pattern.
    Stroke axis = stroke;
    axis.style = TStyloStyle::pDashDot;
    if (rail.IsHorizontal())
        drawLine(context, {body.left(), body.center().y()}, {body.right(), body.center().y()},
                 axis);
    else
        drawLine(context, {body.center().x(), body.top()}, {body.center().x(), body.bottom()},
                 axis);
}

void drawProfile(const PaintContext& context, const TRail& rail, const QRectF& body,
                 const Stroke& stroke)
{
    if (rail.IsHorizontal()) {
        // The inset is not scaled, unlike the body. A rail 3500 high at scale 0.5 has a body of
        // 1750, with lines at 400 and 1350 from its top.
        const double top = body.top() + profileInset, bottom = body.bottom() - profileInset;
        drawLine(context, {body.left(), top}, {body.right(), top}, stroke);
        drawLine(context, {body.left(), bottom}, {body.right(), bottom}, stroke);
    } else {
        const double left = body.left() + profileInset, right = body.right() - profileInset;
        drawLine(context, {left, body.top()}, {left, body.bottom()}, stroke);
        drawLine(context, {right, body.top()}, {right, body.bottom()}, stroke);
    }
}

void drawBody(const PaintContext& context, const TRail& rail, RailAxis axis)
{
    const double scale = context.folioScale;
    const QRectF body = railDuctBody(rail, scale);
    const RailLook look = railLook(rail);
    const double width = rail.Style.Width * scale * context.settings.CoefTrait;
    drawRectangle(context, body, {look.pen, width}, {look.brush, rail.Style.BrushInt});

    // The lines keep the stored colour even on a metal rail, where the steel colour of the body
    // would make them vanish into the fill.
    const Stroke own{rail.Style.ColorT, width};
    if (axis == RailAxis::Shown)
        drawAxis(context, rail, body, own);
    if (rail.TypeRail != TTypeRail::trSimple)
        drawProfile(context, rail, body, own);
}

} // namespace

QRectF railDuctBody(const TCustomRG& object, double scale)
{
    const double along = object.Dim.Longueur * scale, across = object.Dim.Hauteur * scale;
    // A length of 20000 and a height of 3500 at scale 0.5 give 10000 by 1750 when level and 1750
    // by 10000 otherwise. Anything not level counts as upright, so callers check the direction
    // first.
    const QSizeF size = object.IsHorizontal() ? QSizeF(along, across) : QSizeF(across, along);
    // The origin is the top-left corner in both directions and is not scaled.
    return {toPointF(object.Origine), size};
}

void DessinerRail(const PaintContext& context, const TRail& rail, RailAxis axis)
{
    if (rail.IsHorizontal() || rail.IsVertical())
        drawBody(context, rail, axis);
    if (rail.Champ.Visible)
        DessinerChampRG(context, rail.Champ);
}

} // namespace quimbel
