#include "cabinet_editor/files/block_picture.h"

#include "core/editor/panels/symbol_preview.h"
#include "core/foundation/error.h"
#include "core/render/folio/block_painter.h"
#include "core/render/paint_context.h"

#include <QPainter>

namespace quimbel::mokran {

namespace {

/// The size given to a block that is flat in one direction, so that it still has an area.
constexpr int flatSize = 50;
/// The share of the box that the fitted block fills.
constexpr double shareOfBox = 0.9;

int sizeOrFlat(int from, int to)
{
    return to > from ? to - from : flatSize;
}

} // namespace

void TPrevue_MKB::LoadFromFile(const QString& path)
{
    try {
        FBlo.LireFichier(path);
    } catch (const Error&) {
        FBlo = TBlockMK();
    }
    FTaille = FBlo.CalculerTaille();
    const bool none = FTaille.isNone();
    FWidth = none ? flatSize : sizeOrFlat(FTaille.Xmin, FTaille.Xmax);
    FHeight = none ? flatSize : sizeOrFlat(FTaille.Ymin, FTaille.Ymax);
    SetEmpty();
}

void TPrevue_MKB::Draw(QPainter& painter, const QRect& box, const PaintOptions& options) const
{
    paint(painter, box, options, 1, options.settings.CouleurFond.toQColor());
}

void TPrevue_MKB::DrawBloc(QPainter& painter, const QRect& box, const PaintOptions& options,
                           double zoom) const
{
    paint(painter, box, options, zoom, Qt::white);
}

void TPrevue_MKB::paint(QPainter& painter, const QRect& box, const PaintOptions& options,
                        double zoom, const QColor& background) const
{
    if (FEmpty)
        return;
    painter.fillRect(box, background);
    const ViewTransform view = fitInPreview(FTaille, box, shareOfBox * zoom);
    DessinerExt(PaintContext(painter, view, options), FBlo, true, true);
}

} // namespace quimbel::mokran
