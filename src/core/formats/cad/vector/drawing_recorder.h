#pragma once

#include "core/formats/cad/drawing.h"

#include <QPaintDevice>

namespace quimbel::cad {

class RecordingEngine;

/// A sheet for a QPainter that keeps what is painted as a drawing, ready for any vector format.
/// Its unit is the tenth of a millimetre unless told otherwise; texts become areas.
class DrawingRecorder : public QPaintDevice {
public:
    static constexpr int unitsPerMillimetre = 10;

    explicit DrawingRecorder(QSize size, double resolution = unitsPerMillimetre);
    ~DrawingRecorder() override;

    const Drawing& drawing() const { return drawing_; }
    Drawing& drawing() { return drawing_; }
    QPaintEngine* paintEngine() const override;

    /// Where what is painted next goes, the model space at first, and on which layer.
    void setTarget(std::vector<Entity>& entities);
    void setLayer(const QString& layer);

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize size_;
    double unitsPerMillimetre_;
    Drawing drawing_;
    std::unique_ptr<RecordingEngine> engine_;
};

} // namespace quimbel::cad
