/*
 * Paints the rulers beside a drawing surface from a scale given in pixels. The setters store a new
 * scale, mouse position or colour and ask for a repaint; `paintEvent` then works out which
 * graduations can be seen, draws them interval by interval through `along`, and puts the two marks
 * on top. The vertical ruler shares this code by swapping the painter's axes, so the drawing
 * methods think in horizontal terms.
 */
#include "core/widgets/ruler/ruler.h"

#include "core/widgets/application/theme.h"

#include <QPainter>

namespace quimbel {
namespace {

// Columns 0 to 22 hold the corner box and its border line; the scale is painted from column 24 on.
constexpr int cornerWidth = TCustomRegle::thickness + 1;
constexpr int labelPixelSize = 11;
// A short tick covers rows 15 to 22 of the 23, so a label above it has rows 0 to 14 to itself.
constexpr int labelBand = 15;
constexpr int longTick = TCustomRegle::thickness - 6;
constexpr int shortTick = 8;
constexpr int smallTick = 4;
// In pixels; ticks this close together, or closer, are left out.
constexpr double closestTicks = 2;
constexpr QRgb originYellow = 0xffffd600;

/// Ticks rise from the edge that touches the drawing.
void drawTick(QPainter& painter, double at, int height, QRgb ink)
{
    painter.fillRect(int(std::nearbyint(at)), TCustomRegle::thickness - height, 1, height,
                     QColor(ink));
}

} // namespace

TCustomRegle::TCustomRegle(Qt::Orientation orientation, int start, QWidget* parent)
    : QWidget(parent), orientation_(orientation), start_(start), cursorColor_(theme::success)
{
    if (orientation == Qt::Horizontal)
        setFixedHeight(thickness);
    else
        setFixedWidth(thickness);
    // Qt no longer clears the background, so `paintEvent` must fill the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont small = font();
    small.setPixelSize(labelPixelSize);
    setFont(small);
}

void TCustomRegle::setScale(const RulerScale& scale)
{
    if (scale == scale_)
        return;
    // A negative count means "keep the present one", so the stored count is never negative.
    const int divisions = scale.NbDivSec < 0 ? scale_.NbDivSec : scale.NbDivSec;
    scale_ = scale;
    scale_.NbDivSec = divisions;
    update();
}

void TCustomRegle::setPosition(int position)
{
    // A positive `start_` marks the corner box: a position inside it is ignored and the mark stays
    // where it was.
    if (position == position_ || (start_ > 0 && position < start_))
        return;
    position_ = position;
    update();
}

void TCustomRegle::setColorCurseur(const QColor& color)
{
    cursorColor_ = color;
    update();
}

int TCustomRegle::length() const
{
    return orientation_ == Qt::Horizontal ? width() : height();
}

double TCustomRegle::along(double graduation) const
{
    // With Decalage 30 and Ecart 50, graduation 2 lies at 130; on a decreasing ruler 400 pixels
    // long it lies at 270.
    const double counted = scale_.Decalage + graduation * scale_.Ecart;
    return scale_.Sens == TTipeRegleSens::srCroissant ? counted : length() - counted;
}

void TCustomRegle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(theme::card));
    // Both rulers are drawn as the horizontal one; the vertical one swaps the axes.
    if (orientation_ == Qt::Vertical)
        painter.setTransform(QTransform(0, 1, 1, 0, 0, 0));
    painter.fillRect(0, thickness - 1, length(), 1, QColor(theme::border));
    painter.setClipRect(start_, 0, length(), thickness);

    // Also keeps a zero or negative spacing out of the divisions below.
    if (scale_.Ecart > closestTicks) {
        // Starts a little before the visible edge and ends a little after the other. With Decalage
        // -130, Ecart 50 and a length of 400, `first` is 1 and `count` is 12, so graduations 1 to
        // 12 run from -80 to 470. The clamp keeps the conversion to int in range.
        const double first = std::clamp(std::floor(-scale_.Decalage / scale_.Ecart) - 1, -1e9, 1e9);
        const int count = int(length() / scale_.Ecart) + 4;
        for (int i = 0; i < count; ++i)
            paintInterval(painter, int(first) + i);
    }
    paintMarks(painter);
}

void TCustomRegle::paintInterval(QPainter& painter, int graduation) const
{
    const bool onTicks = scale_.ModeGrad == TModeGrad::mGSur;
    const QString label = scale_.Texte.value(graduation);
    if (graduation < 0 && scale_.NbDivSec == 0)
        return;
    if (graduation < 0)
        drawTick(painter, along(graduation), smallTick, theme::disabledText);
    else if (graduation < scale_.Texte.size())
        drawTick(painter, along(graduation), onTicks && !label.isEmpty() ? shortTick : longTick,
                 theme::mutedText);

    // With Ecart 100 and 10 divisions the parts are 10 pixels apart and are drawn. With Ecart 15
    // they would be 1.5 apart, so when labels stand on the graduations a single tick at the half
    // replaces them.
    const bool subdivided = scale_.NbDivSec > 0 && scale_.Ecart / scale_.NbDivSec > closestTicks;
    for (int part = 1; subdivided && part < scale_.NbDivSec; ++part)
        drawTick(painter, along(graduation + double(part) / scale_.NbDivSec), smallTick,
                 theme::disabledText);
    if (!subdivided && onTicks && graduation >= 0)
        drawTick(painter, along(graduation + 0.5), smallTick, theme::disabledText);

    if (!label.isEmpty())
        paintLabel(painter, along(onTicks ? graduation : graduation + 0.5), label);
}

void TCustomRegle::paintLabel(QPainter& painter, double at, const QString& text) const
{
    painter.save();
    painter.translate(std::nearbyint(at), 0);
    if (orientation_ == Qt::Vertical)
        painter.scale(-1, 1); // Undoes the mirror of the swapped axes: the text reads upward.
    painter.setPen(QColor(theme::text));
    // A rectangle one pixel wide, with clipping off, centres the text on the graduation whatever
    // its length.
    painter.drawText(QRectF(0, 0, 1, labelBand), Qt::AlignCenter | Qt::TextDontClip, text);
    painter.restore();
}

void TCustomRegle::paintMarks(QPainter& painter) const
{
    const auto triangle = [&painter](int at, double base, double apex, const QColor& fill) {
        const double half = std::abs(apex - base) * 0.8;
        painter.setPen(QPen(fill.darker(160), 0.8));
        painter.setBrush(fill);
        painter.drawPolygon(
            QPolygonF({{-half, base}, {0, apex}, {half, base}}).translated(at + 0.5, 0));
    };
    painter.setRenderHint(QPainter::Antialiasing);
    // The cursor mark points at the drawing, from row 15 to 22. The origin mark points away from
    // it, from 22 to 16, and is drawn last, so it covers the cursor where they meet.
    triangle(position_, thickness - shortTick, thickness - 1, cursorColor_);
    triangle(scale_.PositionZ, thickness - 1, thickness - 7, QColor(originYellow));
}

TRegleHori::TRegleHori(QWidget* parent) : TCustomRegle(Qt::Horizontal, cornerWidth, parent) {}

void TRegleHori::setTexteZoneLibre(const QString& text)
{
    if (std::exchange(corner_, text) != text)
        update();
}

void TRegleHori::paintEvent(QPaintEvent* event)
{
    TCustomRegle::paintEvent(event);
    // The base class's painter has ended by now, as a widget takes one at a time. This one has no
    // clip, so it can draw in the corner.
    QPainter painter(this);
    painter.fillRect(thickness - 1, 0, 1, thickness, QColor(theme::border));
    painter.setPen(QColor(theme::mutedText));
    painter.drawText(QRect(0, 0, thickness - 1, thickness - 1), Qt::AlignCenter, corner_);
}

TRegleVerti::TRegleVerti(QWidget* parent) : TCustomRegle(Qt::Vertical, 0, parent) {}

} // namespace quimbel
