/*
 * Paints a duct from its body rectangle outwards in layers, then its label. The duct's kind picks
 * the route: a kind with a brand colour gets a coloured body, two bands over it and an outline
 * last, while a plain one is a single rectangle in its stored style. Both routes start from the
 * same rectangle that rails use.
 */
#include "core/render/cabinet/duct_painter.h"

#include "core/model/cabinet/duct.h"
#include "core/render/cabinet/cabinet_inks.h"
#include "core/render/cabinet/rail_duct_label.h"
#include "core/render/cabinet/rail_painter.h"
#include "core/render/canvas/shapes.h"

namespace quimbel {
namespace {

/// Across a branded duct, at the folio's scale: where each band starts and ends from its edge.
constexpr double bandNear = 100;
constexpr double bandFar = 400;
constexpr double brandedLineWidth = 10;

// An empty result sends the duct down the plain route, with its stored colours and line width.
std::optional<TColor> brandColor(TTypeGoulotte kind)
{
    switch (kind) {
    case TTypeGoulotte::tgLina25BB:
        return blueGreyDuct;
    case TTypeGoulotte::tgLina25GB:
        return greyDuct;
    case TTypeGoulotte::tgSimple:
        break;
    }
    return std::nullopt;
}

/// The two bands along the duct, each from `near` to `far` inside a long edge.
std::array<QRectF, 2> bands(const TGoulotte& duct, const QRectF& body, double near, double far)
{
    // In a level body 1000 high, `near` 100 and `far` 400 give bands at 100 to 400 and 600 to 900
    // from the top.
    if (duct.IsHorizontal())
        return {QRectF(QPointF(body.left(), body.top() + near),
                       QPointF(body.right(), body.top() + far)),
                QRectF(QPointF(body.left(), body.bottom() - far),
                       QPointF(body.right(), body.bottom() - near))};
    return {
        QRectF(QPointF(body.left() + near, body.top()), QPointF(body.left() + far, body.bottom())),
        QRectF(QPointF(body.right() - far, body.top()),
               QPointF(body.right() - near, body.bottom()))};
}

void drawBranded(const PaintContext& context, const TGoulotte& duct, const QRectF& body,
                 TColor brand)
{
    const double scale = context.folioScale;
    const double width = brandedLineWidth * scale * context.settings.CoefTrait;
    const TBrushStyle brush = duct.Style.BrushInt;
    drawRectangle(context, body, {brand, width}, {brand, brush});

    // White in every colour mode.
    PaintContext asStored = context;
    // Set on a copy, so that the body before and the outline after still follow the caller's
    // colour mode.
    asStored.settings.ModeCouleur = TNiveauGris::ngColor;
    for (const QRectF& band : bands(duct, body, bandNear * scale, bandFar * scale))
        drawRectangle(asStored, band, {ductBand, width}, {ductBand, brush});

    // Comes last and passes no brush: the bands run the full length of the body, and their own
    // strokes would otherwise lie over its short edges.
    drawRectangle(context, body, {duct.Style.ColorT, width});
}

} // namespace

void DessinerGoulotte(const PaintContext& context, const TGoulotte& duct)
{
    if (duct.IsHorizontal() || duct.IsVertical()) {
        const QRectF body = railDuctBody(duct, context.folioScale);
        if (const auto brand = brandColor(duct.TypeGoulotte)) {
            drawBranded(context, duct, body, *brand);
        } else {
            const double width = duct.Style.Width * context.folioScale * context.settings.CoefTrait;
            drawRectangle(context, body, {duct.Style.ColorT, width},
                          {duct.Style.ColorInt, duct.Style.BrushInt});
        }
    }
    if (duct.Champ.Visible)
        DessinerChampRG(context, duct.Champ);
}

} // namespace quimbel
