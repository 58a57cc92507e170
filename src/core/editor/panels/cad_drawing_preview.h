#pragma once

#include "core/widgets/controls/paint_box.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace quimbel {

struct CadBackground;

/// A DXF or DWG drawing, fitted at first, which the wheel and the buttons zoom and a drag moves;
/// a rectangle drawn with the right button is zoomed on.
class CadDrawingPreview : public TScrollBoxPaint {
    Q_OBJECT

public:
    explicit CadDrawingPreview(QWidget* parent = nullptr);

    /// Null shows nothing. Fits the whole drawing.
    void setDrawing(std::shared_ptr<const CadBackground> drawing);
    const CadBackground* drawing() const { return drawing_.get(); }
    /// Those shown; all when none is given.
    void setLayers(std::optional<QStringList> layers);

    /// About the centre of the view, by steps of a fifth.
    void zoomBy(int steps);
    void fitAll();
    double zoom() const { return zoom_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void zoomOn(const QRect& band);

    QTransform toView() const;
    void paintDrawing(QPainter& painter) const;

    std::shared_ptr<const CadBackground> drawing_;
    std::optional<QStringList> layers_;
    double zoom_ = 1;  ///< Over the fitted size.
    QPointF centre_{}; ///< Of the view, in drawing units.
    QPoint grabbed_{};
    std::optional<QRect> band_; ///< Being drawn, in the view.
};

} // namespace quimbel
