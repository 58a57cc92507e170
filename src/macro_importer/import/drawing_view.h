#pragma once

#include "core/formats/cad/flat/flattener.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace quimbel::bravik {

/// The drawing itself, as its layers show it. It opens fitted to the panel; the left button
/// frames a part to zoom on, or zooms in about a click, and the right button drags the drawing.
class DrawingView : public QWidget {
public:
    explicit DrawingView(QWidget* parent = nullptr);

    /// Null for none. The whole drawing is shown.
    void show(const cad::Drawing* drawing, int layout, const QStringList& layers);
    /// Back to the whole drawing.
    void fitWhole();
    /// The part of the drawing, in its own units, that the panel shows; null when empty.
    QRectF shownPart() const;

    /// A mouse button went down on the drawing; false refuses the gesture.
    std::function<bool()> pressed;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Gesture { None, Frame, Drag };

    /// The panel less its border.
    QRectF target() const;
    /// The part shown within the border, in the drawing's units, at the panel's proportions.
    QRectF fittedPart() const;
    QTransform toScreen() const;
    void zoomOn(const QRect& frame);
    void zoomInAbout(QPoint point);
    void dragBy(QPoint offset);

    std::optional<cad::FlatDrawing> flat_;
    QStringList layers_;
    /// Null for the whole drawing.
    QRectF part_;
    Gesture gesture_ = Gesture::None;
    QPoint start_;
    QPoint last_;
};

} // namespace quimbel::bravik
