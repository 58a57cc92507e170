#pragma once

#include "core/formats/cad/flat/entity_walker.h"
#include "core/formats/cad/flat/lettering.h"

namespace quimbel::cad {

/// What is left of an entity when blocks, curves, dashes and hatching are worked out.
struct Figure {
    enum class Kind : quint8 { Stroke, Fill, Text, Picture };

    Kind kind = Kind::Stroke;
    QRgb color = 0;
    int layer = 0; ///< Among `FlatDrawing::layers`.
    /// A stroke's lines, a fill's even-odd loops; else one box, whose first corners are those at
    /// the top left, top right and bottom right of the text or picture.
    QList<QPolygonF> paths;
    double width = 0;  ///< Of a stroke, in drawing units; its ends are then cut square.
    double weight = 0; ///< Otherwise, in millimetres on paper.
    std::shared_ptr<const TextRun> text;
    QImage picture;
    QRectF bounds;

    /// From the picture's pixels to the drawing.
    QTransform pictureTransform() const;
};

struct FlatDrawing {
    std::vector<Figure> figures; ///< Back to front.
    QStringList layers;
    QRectF extents; ///< Its `top()` is the least Y.
};

struct FlattenOptions {
    bool hiddenLayers = false; ///< Keeps what lies on layers that are off or frozen.
    QString folder{};          ///< Where pictures are looked for when their link is not enough.
    bool extentsOnly = false;  ///< Keeps no figure and reads no picture: only the extents count.
};

/// One serves all the layouts of a drawing. Throws an Error for a drawing of absurd complexity.
class Flattener {
public:
    explicit Flattener(const Drawing& drawing, FlattenOptions options = {})
        : walker_(drawing), options_(std::move(options))
    {
    }

    FlatDrawing flatten(const Layout& layout);

private:
    EntityWalker walker_;
    FlattenOptions options_;
};

/// Of model space.
QRectF extentsOf(const Drawing& drawing);

/// Unlike QRectF's own union, this one counts boxes that have no size.
QRectF enclosing(const QRectF& a, const QRectF& b);

} // namespace quimbel::cad
