#pragma once

#include "core/foundation/style/color.h"

#include <QAbstractScrollArea>

#include <functional>

namespace quimbel {

/// A framed surface that a function paints: the base of the previews in dialogs.
class TScrollBoxPaint : public QAbstractScrollArea {
    Q_OBJECT

public:
    using Paint = std::function<void(QPainter&)>;

    explicit TScrollBoxPaint(Paint paint = {}, QWidget* parent = nullptr);

    void setOnPaint(Paint paint);
    /// The colour with which the surface is cleared before each paint.
    void Effacer(TColor background);
    /// The surface, in the painter's coordinates.
    QRect area() const { return viewport()->rect(); }
    /// Hides QWidget's, which would only repaint the frame.
    void update() { viewport()->update(); }

    QSize sizeHint() const override { return preferred_; }
    /// A preview beside a form asks for less, so that the form keeps its width on a small
    /// screen; it still takes the room that the window has to spare.
    void setPreferredSize(QSize size) { preferred_ = size; }

signals:
    /// Forward is positive.
    void wheelTurned(int steps);
    void scrollBarPressed(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Paint paint_;
    TColor background_ = clWhite;
    int wheelRest_ = 0;
    QSize preferred_{320, 180};
};

} // namespace quimbel
