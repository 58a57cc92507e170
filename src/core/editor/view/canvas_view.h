#pragma once

#include "core/editor/tools/pointer_event.h"
#include "core/editor/view/snap_table.h"
#include "core/foundation/geometry/point.h"

#include <QAbstractScrollArea>
#include <QImage>

class QSinglePointEvent;

namespace quimbel {

/// What a CanvasView shows, and who gets its input.
class CanvasClient {
public:
    virtual ~CanvasClient() = default;

    /// The model lies between (0, 0) and this point.
    virtual TPoint extent() const = 0;
    /// What the scroll bars reach: a model whose drawing may lie before (0, 0) widens it.
    virtual TTaille scrollBounds() const { return {0, 0, extent().X, extent().Y}; }

    /// Kept in a picture until `CanvasView::Rafraichir`.
    virtual void paintContents(QPainter& painter) = 0;
    /// Painted over that picture at every update.
    virtual void paintOverlay(QPainter& painter) = 0;

    virtual void pointerPressed(const PointerEvent& event) = 0;
    virtual void pointerMoved(const PointerEvent& event) = 0;
    virtual void pointerReleased(const PointerEvent& event) = 0;
    virtual void pointerDoubleClicked(const PointerEvent& event) = 0;
    /// Positive away from the user; a notch of a mouse wheel is 1.
    virtual void wheelTurned(const PointerEvent& event, double notches) = 0;
    virtual bool keyPressed(const QKeyEvent& key, const PointerEvent& pointer) = 0;
    /// The pointer went out of the surface.
    virtual void pointerLeft() {}
};

/// The drawing surface: zoom, scrolling, snapping, and a cached picture of the contents.
class CanvasView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit CanvasView(CanvasClient& client, QWidget* parent = nullptr);

    const Viewport& view() const { return view_; }

    void setZoom(double zoom);
    const SnapTable& snapTable() const { return snaps_; }
    /// Keeps the snap's index, within the new table.
    void setSnapTable(SnapTable snaps);
    void setSnap(int index);
    void setGridStep(double step);

    /// All three stop at the edges of the model. One smaller than the window stays centred.
    void scrollTo(QPoint position);
    void scrollByLines(int horizontal, int vertical);
    void centreOn(TPoint point);

    /// The contents or their extent have changed.
    void Rafraichir();

    /// Where the pointer was last seen.
    PointerEvent pointer() const;

    /// Handles a mouse event that Qt would not deliver, as while a drag holds the mouse.
    void replay(QEvent& event) { viewportEvent(&event); }

signals:
    void viewChanged();
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    PointerEvent track(const QSinglePointEvent& event);
    void AjusterBarresDefilement();
    void refreshPicture();

    CanvasClient& client_;
    Viewport view_;
    SnapTable snaps_;
    QPointF lastPixel_;
    QImage picture_;
    bool pictureIsStale_ = true;
};

} // namespace quimbel
