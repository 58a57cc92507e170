/*
 * Paints a viewport by clearing it and calling the stored function, and turns wheel and scroll bar
 * input into signals. setOnPaint and Effacer store what the next paintEvent uses and request that
 * repaint.
 */
#include "core/widgets/controls/paint_box.h"

#include <QMetaMethod>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace quimbel {

TScrollBoxPaint::TScrollBoxPaint(Paint paint, QWidget* parent)
    : QAbstractScrollArea(parent), paint_(std::move(paint))
{
    setFocusPolicy(Qt::NoFocus);
    horizontalScrollBar()->installEventFilter(this);
    verticalScrollBar()->installEventFilter(this);
}

void TScrollBoxPaint::setOnPaint(Paint paint)
{
    paint_ = std::move(paint);
    update();
}

void TScrollBoxPaint::Effacer(TColor background)
{
    background_ = background;
    update();
}

void TScrollBoxPaint::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(area(), background_.toQColor());
    painter.setRenderHint(QPainter::Antialiasing);
    try {
        if (paint_)
            paint_(painter);
    } catch (const std::exception& failure) {
        // A preview that cannot be drawn says so in its place, and the dialog carries on.
        painter.end();
        // Beginning again drops the transform, clip and pen that the failed function may have left
        // on the painter.
        painter.begin(viewport());
        painter.fillRect(area(), palette().base());
        painter.drawText(area(), Qt::AlignCenter | Qt::TextWordWrap,
                         QString::fromUtf8(failure.what()));
    }
}

void TScrollBoxPaint::wheelEvent(QWheelEvent* event)
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&TScrollBoxPaint::wheelTurned)))
        return QAbstractScrollArea::wheelEvent(event);

    // Fine wheels send parts of a step, so the remainder is carried over: with 120 to a step,
    // three turns of 50 give 0, 0 and 1 step and leave 30. Backward turns keep a negative
    // remainder.
    wheelRest_ += event->angleDelta().y();
    if (const int steps = wheelRest_ / QWheelEvent::DefaultDeltasPerStep)
        emit wheelTurned(steps);
    wheelRest_ %= QWheelEvent::DefaultDeltasPerStep;
}

bool TScrollBoxPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && qobject_cast<QScrollBar*>(watched))
        emit scrollBarPressed(static_cast<QMouseEvent*>(event)->button());
    return QAbstractScrollArea::eventFilter(watched, event);
}

} // namespace quimbel
