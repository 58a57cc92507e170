#pragma once

#include "core/render/folio/view_marks.h"
#include "core/render/paint_context.h"

#include <QWidget>

#include <functional>

namespace quimbel {

class CanvasHost;
class TScrollBoxPaint;

/// Shows an object being edited on the sheet's 4 mm grid, with buttons and the wheel to zoom.
class ObjectPreview : public QWidget {
public:
    struct Subject {
        std::function<QRectF(const PaintOptions&)> box;
        std::function<void(const PaintContext&)> paint;
        PreviewGrid grid = PreviewGrid::Points; ///< As the editor's window draws its own.
    };

    struct Zoom {
        double value = 0.9; ///< 1 fits the subject in the box.
        double min = 0.2;
        double step = 0.2;
        bool fits = true; ///< Else the scale does not depend on the subject, whose size then shows.
    };

    ObjectPreview(const CanvasHost& host, Subject subject, Zoom zoom);

    void refresh();
    double ZoomApercu() const { return zoom_.value; }
    /// Asks for no more than its narrowest width, so that the form beside it keeps its own on a
    /// small screen; it still grows with the window.
    void giveWay();

private:
    void zoomBy(int steps);
    void paintSubject(QPainter& painter) const;

    const CanvasHost& host_;
    Subject subject_;
    Zoom zoom_;
    TScrollBoxPaint* box_;
};

} // namespace quimbel
