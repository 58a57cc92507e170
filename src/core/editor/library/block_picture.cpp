/*
 * Reads a block file once, when constructed, and then draws it at any size; copies of the picture
 * share the same block.
 */
#include "core/editor/library/block_picture.h"

#include "core/editor/panels/symbol_preview.h"
#include "core/model/document/block/folio_block.h"
#include "core/render/folio/block_painter.h"

#include <QPainter>

namespace quimbel {

TPrevue_ZVB::TPrevue_ZVB(std::unique_ptr<FolioBlock> empty, const QString& path)
    : FBlo(std::move(empty))
{
    FBlo->LireFichier(path);
}

void TPrevue_ZVB::DrawBloc(QPainter& painter, const QRect& box, const PaintOptions& options,
                           double factor) const
{
    constexpr double shareOfBox = 0.9;
    // An empty block leaves the box untouched, without even the white ground.
    if (FBlo->IsVide())
        return;
    painter.fillRect(box, Qt::white);
    // With a factor of 1 the block is fitted to 0.9 of the box, which leaves a margin.
    const ViewTransform view = fitInPreview(FBlo->CalculerTaille(), box, shareOfBox * factor);
    DessinerExt(PaintContext(painter, view, options), *FBlo, true, true);
}

} // namespace quimbel
