/*
 * Ties painting options to a QPainter and works out once what painters keep asking for: the size
 * of a pixel, the density and the visible part of the model. These values are not refreshed, so a
 * clip or transform changed later on the QPainter goes unnoticed. Colours are resolved at each
 * call from the ink and settings, which is why a copy with another ink is enough to recolour an
 * object.
 */
#include "core/render/paint_context.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quimbel {
namespace {

constexpr double screenDotsPerInch = 96;
constexpr double modelUnitsPerInch = 2540;
constexpr double smallestScale = 0.00001;
constexpr QRgb ghostOnLight = 0x1D4ED8;
constexpr QRgb ghostOnDark = 0x93C5FD;

bool paintsPixels(const QPainter& painter)
{
    return painter.paintEngine()->type() == QPaintEngine::Raster;
}

QRectF reachableArea(const QPainter& painter)
{
    // An existing clip wins on any device, so a vector drawing is then limited to it as well.
    if (painter.hasClipping())
        return painter.clipBoundingRect();
    // Vector devices may have no size yet, or accept drawing beyond it.
    constexpr double far = 1e9;
    if (!paintsPixels(painter))
        return {-far, -far, 2 * far, 2 * far};
    return painter.worldTransform().inverted().mapRect(QRectF(painter.window()));
}

} // namespace

ViewTransform ViewTransform::fitting(const QRectF& model, const QRectF& device)
{
    ViewTransform view;
    // The larger ratio wins so that both sides fit: 42000 by 29700 into 840 by 297 gives 50 and
    // 100, hence a scale of 0.01. Device sides count as at least 1, which avoids a division by
    // zero, and a model without size keeps the default scale.
    const double modelPerUnit = std::max(model.width() / std::max(device.width(), 1.0),
                                         model.height() / std::max(device.height(), 1.0));
    if (modelPerUnit > 0)
        view.scale = std::max(1 / modelPerUnit, smallestScale);
    view.origin = device.center() - model.center() * view.scale;
    return view;
}

PaintContext::PaintContext(QPainter& painter, ViewTransform view, PaintOptions options)
    : PaintOptions(std::move(options)), painter_(&painter), view_(view),
      raster_(paintsPixels(painter)),
      pixel_(raster_ ? 1 / view.scale : modelUnitsPerInch / screenDotsPerInch),
      visible_(view.unmap(reachableArea(painter)))
{
    // The determinant is a ratio of areas, so its root is the ratio of lengths: doubling both axes
    // gives 4, hence 2.
    if (raster_)
        density_ = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
}

bool PaintContext::shows(const QRectF& box, double margin) const
{
    const double reach = margin + 2 * pixel_;
    // Written out because `QRectF::intersects` rejects a box without width or height, such as that
    // of a straight line.
    return box.right() >= visible_.left() - reach && box.left() <= visible_.right() + reach &&
           box.bottom() >= visible_.top() - reach && box.top() <= visible_.bottom() + reach;
}

QColor PaintContext::color(TColor own) const
{
    // The ink is settled before the colour mode, so ghosts and highlights keep their colour in
    // black and white or grey.
    if (ink == Ink::Ghost)
        return settings.CouleurFond.toQColor().lightnessF() < 0.5 ? ghostOnDark : ghostOnLight;
    if (ink == Ink::Highlight)
        return settings.CouleurSurbrillance.toQColor();

    switch (settings.ModeCouleur) {
    case TNiveauGris::ngNB:
        return Qt::black;
    case TNiveauGris::ngNG:
        return CouleurEnGris(own).toQColor();
    case TNiveauGris::ngColor:
        break;
    }
    return own.toQColor();
}

TColor PaintContext::symbolColor(TColor own) const
{
    return settings.CouleurImposee.value_or(own);
}

PaintContext PaintContext::withInk(Ink other) const
{
    PaintContext context = *this;
    context.ink = other;
    return context;
}

} // namespace quimbel
