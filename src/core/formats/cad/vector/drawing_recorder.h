#pragma once

#include "core/formats/cad/drawing.h"

#include <QPaintDevice>

namespace quimbel::cad {

/// A sheet for a QPainter that keeps what is painted as a drawing, ready for any vector format.
/// Its unit is the tenth of a millimetre; texts become areas.
class DrawingRecorder : public QPaintDevice {
public:
    static constexpr int unitsPerMillimetre = 10;

    explicit DrawingRecorder(QSize size);
    ~DrawingRecorder() override;

    const Drawing& drawing() const { return drawing_; }
    QPaintEngine* paintEngine() const override { return engine_.get(); }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize size_;
    Drawing drawing_;
    std::unique_ptr<QPaintEngine> engine_;
};

} // namespace quimbel::cad
