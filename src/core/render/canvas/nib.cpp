#include "core/render/canvas/nib.h"

#include <algorithm>
#include <cmath>

namespace quimbel {
namespace {

constexpr double paperHairline = 5;
/// Below this many dots, rounding a radius would change the shape more than blur does.
constexpr double smallestRoundedRadius = 4;
/// How far beyond a pen's edge antialiasing may shade.
constexpr double antialiasedDots = 2;
/// Up to this width a round end and a square one differ by under a third of a dot's shade, and
/// the rasteriser draws square-ended lines in a fraction of the time.
constexpr double squareCapDots = 2;

} // namespace

Nib::Nib(const PaintContext& context, const Stroke& stroke) : context_(context)
{
    const double scale = context.view().scale;
    const double wanted = stroke.style == TStyloStyle::pDot ? 0 : stroke.width * scale;
    if (context.isRaster()) {
        dot_ = 1 / context.density();
        const double dots = std::max(1.0, std::round(wanted / dot_));
        width_ = dots * dot_;
        bias_ = std::fmod(dots, 2) / 2;
    } else {
        dot_ = paperHairline * scale;
        width_ = std::max(wanted, dot_);
    }
    dashUnit_ = wanted > 0 ? width_ : context.pixel() * scale;
}

QPen Nib::pen(TColor color, Qt::PenCapStyle cap) const
{
    return {context_.color(color), width_, Qt::SolidLine, cap, Qt::RoundJoin};
}

Qt::PenCapStyle Nib::lineCap() const
{
    return context_.isRaster() && width_ <= squareCapDots * dot_ ? Qt::SquareCap : Qt::RoundCap;
}

std::optional<QRectF> Nib::markedArea() const
{
    // The rasteriser cuts a pen of one dot to its clip itself, and exactly: left whole, such a line
    // is drawn just as fast and not a fraction of a shade away.
    if (width_ <= dot_)
        return std::nullopt;
    return reachedArea();
}

std::optional<QRectF> Nib::reachedArea() const
{
    if (!context_.isRaster())
        return std::nullopt;
    const double margin = width_ / 2 + antialiasedDots * dot_;
    return context_.view().map(context_.visibleArea()).adjusted(-margin, -margin, margin, margin);
}

double Nib::snap(double coordinate) const
{
    return (std::floor(coordinate / dot_ + 0.5) + bias_) * dot_;
}

QPointF Nib::map(QPointF model) const
{
    const QPointF point = context_.view().map(model);
    return context_.isRaster() ? QPointF(snap(point.x()), snap(point.y())) : point;
}

QRectF Nib::map(const QRectF& model) const
{
    return {map(model.topLeft()), map(model.bottomRight())};
}

QPolygonF Nib::map(const QPolygonF& model) const
{
    QPolygonF points = model;
    for (QPointF& point : points)
        point = map(point);
    return points;
}

QRectF Nib::mapRound(const QRectF& model) const
{
    const auto radius = [this](double diameter) {
        const double dots = diameter / 2 * context_.view().scale / dot_;
        const bool rounded = context_.isRaster() && dots >= smallestRoundedRadius;
        return (rounded ? std::round(dots) : dots) * dot_;
    };
    const QPointF centre = map(model.center());
    const QPointF reach(radius(model.width()), radius(model.height()));
    return {centre - reach, centre + reach};
}

} // namespace quimbel
