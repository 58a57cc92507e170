#pragma once

#include <QColor>
#include <QLineF>
#include <QPolygonF>

#include <vector>

namespace quimbel {

/// A mark as a drawing file keeps it, where its geometry is not the screen's: plain lines, then
/// closed outlines of one width of their own, each filled where the file has fills. The screen
/// does not use it.
struct FileFigure {
    std::vector<QLineF> lines;       ///< In model units, without width.
    std::vector<QPolygonF> outlines; ///< In model units, open: the file closes them.
    double outlineWidth = 0;         ///< In model units, before the file's line factor.
};

/// Takes the figures that painters offer, so that a CAD drawing holds them in its own terms in
/// place of what the device would have drawn.
class FigureSink {
public:
    virtual ~FigureSink() = default;
    /// `color` is the one that the device would have drawn the mark in.
    virtual void takeFigure(const FileFigure& figure, const QColor& color) = 0;
};

} // namespace quimbel
