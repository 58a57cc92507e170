/*
 * Draws one block in a scrollable box that the mouse can zoom and slide. Wheel steps reach zoomBy,
 * which changes ZoomApercu and has fitScrollBars recompute both bars; the values of the bars are
 * then the offset that paintBlock applies. A change of zoom or of box size has to go through
 * fitScrollBars, or the bars no longer fit the picture.
 */
#include "core/editor/tool_windows/explorer/block_preview.h"

#include "core/editor/tools/cursor.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace quimbel {

namespace {

bool slidesBlock(const QMouseEvent& event)
{
    // Compares the whole set of pressed buttons, so holding both at once does not slide.
    return event.buttons() == Qt::RightButton || event.buttons() == Qt::MiddleButton;
}

} // namespace

BlockPreview::BlockPreview() : TScrollBoxPaint([this](QPainter& painter) { paintBlock(painter); })
{
    viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    connect(this, &TScrollBoxPaint::wheelTurned, this, &BlockPreview::zoomBy);
}

void BlockPreview::setBlock(TPrevue_ZVB block, const PaintOptions& options)
{
    block_ = std::move(block);
    options_ = options;
    ZoomApercu = 0.95;
    fitScrollBars();
}

void BlockPreview::zoomBy(int steps)
{
    ZoomApercu = std::clamp(ZoomApercu + 0.2 * steps, 0.2, 5.0);
    fitScrollBars();
}

/// The bars count from the middle, about which the block grows.
void BlockPreview::fitScrollBars()
{
    const auto fit = [this](QScrollBar& bar, int length) {
        // A box 300 wide at zoom 5 gives 300 * 4 / 2 = 600, so the bar runs from -600 to 600; at
        // 0.95 the result is negative and max leaves a range of 0.
        const int overflow = std::max(0, int(length * (ZoomApercu - 1) / 2));
        bar.setRange(-overflow, overflow);
        bar.setPageStep(length);
        bar.setSingleStep(length / 10);
    };
    fit(*horizontalScrollBar(), width());
    fit(*verticalScrollBar(), height());
    update();
}

void BlockPreview::mousePressEvent(QMouseEvent* event)
{
    Old = event->pos();
    if (slidesBlock(*event))
        viewport()->setCursor(cursorFor(Cursor::MAIN));
}

void BlockPreview::mouseMoveEvent(QMouseEvent* event)
{
    if (!slidesBlock(*event))
        return;
    // Old minus new position: dragging right lowers the bar's value, and paintBlock, which shifts
    // by the negated value, moves the block right.
    const QPoint slide = std::exchange(Old, event->pos()) - event->pos();
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + slide.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + slide.y());
}

void BlockPreview::paintBlock(QPainter& painter) const
{
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    if (block_)
        block_->DrawBloc(painter, area().translated(-scrolled), options_, ZoomApercu);
}

} // namespace quimbel
