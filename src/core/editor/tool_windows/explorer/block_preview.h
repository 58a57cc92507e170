#pragma once

#include "core/editor/library/block_picture.h"
#include "core/widgets/controls/paint_box.h"

#include <optional>

namespace quimbel {

/// A block, which the wheel zooms and the right or the middle button slides.
class BlockPreview : public TScrollBoxPaint {
public:
    BlockPreview();

    void setBlock(TPrevue_ZVB block, const PaintOptions& options);
    void zoomBy(int steps);

protected:
    void resizeEvent(QResizeEvent*) override { fitScrollBars(); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent*) override { viewport()->unsetCursor(); }

private:
    void fitScrollBars();
    void paintBlock(QPainter& painter) const;

    std::optional<TPrevue_ZVB> block_;
    PaintOptions options_;
    double ZoomApercu = 1;
    QPoint Old;
};

} // namespace quimbel
