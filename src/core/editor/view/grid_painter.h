#pragma once

#include <QRectF>

namespace quimbel {

struct EditorOptions;
class PaintContext;
struct Viewport;

/// The grid over an area of the model, as lines or as marks.
void paintGrid(const PaintContext& context, const Viewport& view, const QRectF& area,
               const EditorOptions& options);

} // namespace quimbel
