/*
 * Draws one symbol as large as its box allows, over a grid tied to the symbol's own origin. The
 * setters store their value and ask for a repaint; the drawing itself happens in the callback
 * given to the base class. The scale is worked out anew at each painting from the symbol's extent
 * and the current area, and the grid shares it with the symbol.
 */
#include "symbol_viewer/display/symbol_view.h"

#include "core/model/symbol/operations/descriptions.h"
#include "core/render/symbol/symbol_fit.h"
#include "core/render/symbol/symbol_painter.h"

#include <QPainter>

#include <cmath>

namespace quimbel::ombrix {

namespace {

constexpr int smallestStep = 2;
constexpr double gridReach = 1.2;
constexpr int sizeTextShare = 15;
constexpr int sizeTextGap = 5;
const QColor gridColour(128, 128, 128);

} // namespace

SymbolView::SymbolView(QWidget* parent)
    : TScrollBoxPaint([this](QPainter& painter) { paintSymbol(painter); }, parent)
{
    setObjectName("SBPUn");
    Effacer(clSilver);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without tracking, the viewport would get mouse moves only while a button is held.
    viewport()->setMouseTracking(true);
}

void SymbolView::setSymbol(std::optional<TSymbole> symbol)
{
    symbol_ = std::move(symbol);
    update();
}

void SymbolView::setGridStyle(TModeGrille style)
{
    grid_ = style;
    update();
}

void SymbolView::setShowSize(bool shown)
{
    showSize_ = shown;
    update();
}

void SymbolView::paintSymbol(QPainter& painter) const
{
    // `paintGrid` and `paintSize` use the symbol without a test of their own, and rely on this
    // one.
    if (!symbol_)
        return;
    const ViewTransform view = fitSymbolInCell(symbol_->CalculerTaille(), area());
    // The grid comes first so that the symbol lies over it; the dimensions come last, over both.
    paintGrid(painter, view);
    paint(PaintContext(painter, view), *symbol_, Pass::Whole,
          {.fields = false, .crossReferences = false});
    if (showSize_)
        paintSize(painter);
}

void SymbolView::paintGrid(QPainter& painter, const ViewTransform& view) const
{
    const double step = DimGrille * view.scale;
    // A grid this dense would only fill the box. A step of 2.4 pixels rounds to 2 and draws none;
    // 2.5 rounds to 3 and is drawn.
    if (std::lround(step) <= smallestStep)
        return;
    // The grid passes through the symbol's origin.
    const QPointF origin = view.map(toPointF(symbol_->Origine));
    const QRect box = area();
    // The remainder finds a grid line near the left edge, and one step back puts the start at or
    // before that edge. With the origin at 130, the box at 0 and a step of 20, it is 10 - 20 =
    // -10, and the lines at 10, 30 and so on reach 130.
    const double firstX = std::fmod(origin.x() - box.left(), step) + box.left() - step;
    const double firstY = std::fmod(origin.y() - box.top(), step) + box.top() - step;
    // For a width of 300 and a step of 20 this gives 18 + 1 = 19, and the loops, which include the
    // last index, draw 20 lines.
    const int columns = int(std::lround(box.width() * gridReach / step)) + 1;
    const int rows = int(std::lround(box.height() * gridReach / step)) + 1;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (grid_ == TModeGrille::mPoint) {
        painter.setPen(QPen(Qt::black, 1));
        for (int i = 0; i <= columns; ++i)
            for (int j = 0; j <= rows; ++j)
                painter.drawPoint(QPointF(firstX + i * step, firstY + j * step));
    } else {
        const Qt::PenStyle style = grid_ == TModeGrille::mLigneP ? Qt::DotLine : Qt::SolidLine;
        painter.setPen(QPen(gridColour, 1, style));
        for (int i = 0; i <= columns; ++i)
            painter.drawLine(QPointF(firstX + i * step, box.top()),
                             QPointF(firstX + i * step, box.bottom()));
        for (int j = 0; j <= rows; ++j)
            painter.drawLine(QPointF(box.left(), firstY + j * step),
                             QPointF(box.right(), firstY + j * step));
    }
    // The grid's pen and its lack of antialiasing must not carry over to the symbol.
    painter.restore();
}

void SymbolView::paintSize(QPainter& painter) const
{
    const QRect box = area();
    QFont font = painter.font();
    font.setBold(true);
    // Qt wants a pixel size above zero, which a box under 15 pixels high would not give.
    font.setPixelSize(std::max(1, box.height() / sizeTextShare));
    painter.setFont(font);
    painter.setPen(Qt::blue);
    const int height = font.pixelSize();
    // In a box 300 high from 0, the text is 20 high and `bottom()` is 299, so the rectangle starts
    // at 274 and ends at 295, just clear of the lower edge.
    painter.drawText(
        QRect(box.left(), box.bottom() - height - sizeTextGap, box.width(), height + 2),
        Qt::AlignHCenter | Qt::AlignTop, TexteTaille(*symbol_));
}

} // namespace quimbel::ombrix
