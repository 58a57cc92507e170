#pragma once

#include "core/render/paint_context.h"

/// What editors and dialogs draw around a folio's objects. None of it is ever printed.
namespace quimbel {

class TFolio;
struct TVRE;

/// The edge of the paper and, if asked, its margins in dots.
void paintPageBorder(const PaintContext& context, const TFolio& folio, bool margins);

/// The X on the point from which the rulers count.
void paintOrigin(const PaintContext& context, TPoint origin);

/// Two lines across the whole view, in the highlight colour.
void paintCrosshair(const PaintContext& context, TPoint point);

/// Marks the insertion point in a dialog's preview.
void DessinerCroixPosition(const PaintContext& context, TPoint point, TColor color);

enum class PreviewGrid { Points, Crosses, Lines, DottedLines };
/// The grid of a dialog's preview; nothing when its step would be two pixels or less.
void DessinerGrille(const PaintContext& context, TColor color, PreviewGrid form, int step);

/// A finding of the rules check, when it lies on the context's folio.
void DessinerMarqueVRE(const PaintContext& context, const TVRE& finding);

struct TitleBlockLocks {
    bool texts = false;
    bool drawings = false;
};

/// Frames every object of the title block: in red when it is locked, else in green.
void LocaliserCartouche(const PaintContext& context, const TFolio& folio, TitleBlockLocks locks);

} // namespace quimbel
