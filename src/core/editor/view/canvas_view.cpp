/*
 * Keeps the viewport, the scroll bars and a cached picture of the client's contents in step.
 * Changes of zoom, grid or size go through Rafraichir, which recomputes the bars' ranges, reads
 * the scroll position back from them, marks the picture stale and announces the view. Painting
 * renews the picture only when it is stale or of the wrong size, then lays the client's overlay on
 * it afresh. Mouse events reach the client as PointerEvents made with the current view.
 */
#include "core/editor/view/canvas_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace quimbel {

namespace {

constexpr int scrollLineMillimetres = 5;

/// The contents run from `first` to `last` pixels of the model's scale.
void setScrollRange(QScrollBar& bar, double first, double last, int window, int line)
{
    // Caps both the start and the length, as converting a double beyond an int's range is
    // undefined. Their sum, at most 2e9, still fits.
    constexpr double longestRange = 1e9;
    const int start = int(std::clamp(std::floor(first), -longestRange, longestRange));
    // Contents from 0 to 1000 in a window of 400 leave a slack of 600: the bar runs from 0 to 600.
    // Contents of 200 give -200, and the range shrinks to the single value -100, which leaves 100
    // pixels free on either side.
    const int slack = int(std::min(last - start, longestRange)) - window;
    if (slack > 0)
        bar.setRange(start, start + slack);
    else
        bar.setRange(start + slack / 2, start + slack / 2);
    bar.setPageStep(window);
    bar.setSingleStep(line);
}

} // namespace

CanvasView::CanvasView(CanvasClient& client, QWidget* parent)
    : QAbstractScrollArea(parent), client_(client)
{
    setObjectName("SB");
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // Bars that came and went would change the size that a fit has just been computed for.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without tracking, Qt reports moves only while a button is held.
    viewport()->setMouseTracking(true);
    // The picture covers the whole surface, so Qt need not erase it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    view_.size = viewport()->size();
}

void CanvasView::setZoom(double zoom)
{
    view_.Zoom = zoom;
    Rafraichir();
}

void CanvasView::setSnapTable(SnapTable snaps)
{
    snaps_ = std::move(snaps);
    setSnap(view_.IndexTabAccro);
}

void CanvasView::setSnap(int index)
{
    // An empty table has no row to clamp to, so the view keeps its steps.
    if (snaps_.steps.empty())
        return;
    const int row = snaps_.clamped(index);
    view_.IndexTabAccro = row;
    view_.snapStep = snaps_.at(row).length;
    view_.snapInInches = snaps_.at(row).inInches;
    view_.pickStep = snaps_.pickStep(row);
    // Last, because it refreshes: the view it announces already has the new snap.
    setGridStep(snaps_.gridStep(row));
}

void CanvasView::setGridStep(double step)
{
    view_.PasGrille = step;
    Rafraichir();
}

void CanvasView::scrollTo(QPoint position)
{
    // The bar clamps the value to its range; when it changes, Qt calls scrollContentsBy, which
    // updates the view.
    horizontalScrollBar()->setValue(position.x());
    verticalScrollBar()->setValue(position.y());
}

void CanvasView::scrollByLines(int horizontal, int vertical)
{
    scrollTo(view_.scroll + QPoint(horizontal, vertical) * verticalScrollBar()->singleStep());
}

void CanvasView::centreOn(TPoint point)
{
    scrollTo(view_.scroll + (view_.ModeleVersEcran(point) - view_.centre()).toPoint());
}

void CanvasView::Rafraichir()
{
    AjusterBarresDefilement();
    // Called directly because Qt does so only when a bar moves, while the zoom or the contents can
    // change with both bars still.
    scrollContentsBy(0, 0);
}

void CanvasView::AjusterBarresDefilement()
{
    const TTaille bounds = client_.scrollBounds();
    const double scale = view_.scale();
    // At least one pixel, so that a line still scrolls when zoomed far out.
    const int line = std::max(1, roundToInt(view_.PasReal() * scrollLineMillimetres));
    setScrollRange(*horizontalScrollBar(), bounds.Xmin * scale, bounds.Xmax * scale,
                   view_.size.width(), line);
    setScrollRange(*verticalScrollBar(), bounds.Ymin * scale, bounds.Ymax * scale,
                   view_.size.height(), line);
}

void CanvasView::scrollContentsBy(int, int)
{
    view_.scroll = {horizontalScrollBar()->value(), verticalScrollBar()->value()};
    pictureIsStale_ = true;
    viewport()->update();
    emit viewChanged();
}

void CanvasView::resizeEvent(QResizeEvent*)
{
    view_.size = viewport()->size();
    Rafraichir();
    emit resized();
}

void CanvasView::refreshPicture()
{
    const qreal density = devicePixelRatioF();
    // Counted in the screen's own pixels: 800 by 600 at a density of 1.5 makes 1200 by 900.
    const QSize size = (QSizeF(view_.size) * density).toSize();
    if (picture_.size() != size) {
        picture_ = QImage(size, QImage::Format_RGB32);
        picture_.setDevicePixelRatio(density);
        pictureIsStale_ = true;
    }
    // The flag is lowered before painting, so a refresh requested meanwhile is not lost.
    if (std::exchange(pictureIsStale_, false)) {
        QPainter painter(&picture_);
        // Clipped to the picture, the raster engine strokes thin antialiased outlines several
        // times faster than unclipped, with the same pixels: a cabinet folio's ducts and rails
        // took most of its repaint.
        painter.setClipRect(QRect(QPoint(), view_.size));
        client_.paintContents(painter);
    }
}

void CanvasView::paintEvent(QPaintEvent*)
{
    refreshPicture();
    QPainter painter(viewport());
    painter.drawImage(0, 0, picture_);
    client_.paintOverlay(painter);
}

PointerEvent CanvasView::pointer() const
{
    return PointerEvent::at(lastPixel_, view_);
}

PointerEvent CanvasView::track(const QSinglePointEvent& event)
{
    // Remembered for key presses, which bring no position of their own.
    lastPixel_ = event.position();
    PointerEvent tracked = pointer();
    tracked.button = event.button();
    tracked.buttons = event.buttons();
    tracked.modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return tracked;
}

void CanvasView::mousePressEvent(QMouseEvent* event)
{
    client_.pointerPressed(track(*event));
}

void CanvasView::mouseMoveEvent(QMouseEvent* event)
{
    client_.pointerMoved(track(*event));
}

void CanvasView::mouseReleaseEvent(QMouseEvent* event)
{
    client_.pointerReleased(track(*event));
}

void CanvasView::mouseDoubleClickEvent(QMouseEvent* event)
{
    client_.pointerDoubleClicked(track(*event));
}

void CanvasView::wheelEvent(QWheelEvent* event)
{
    // A purely sideways turn has no vertical part and is not reported. An angle of 120 is one
    // notch, and 30 gives 0.25.
    if (const int turn = event->angleDelta().y(); turn != 0)
        client_.wheelTurned(track(*event), turn / double(QWheelEvent::DefaultDeltasPerStep));
}

void CanvasView::keyPressEvent(QKeyEvent* event)
{
    // A key the client refuses is left unaccepted, so Qt offers it to the parent widget.
    event->setAccepted(client_.keyPressed(*event, pointer()));
}

bool CanvasView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave)
        client_.pointerLeft();
    return QAbstractScrollArea::viewportEvent(event);
}

} // namespace quimbel
