/*
 * Maps a folio from its model onto paper and paints it there, for printers, PDF files and previews
 * alike. The style decides the paper, the way of fitting and the painter; the transform is
 * computed from it first and then passed to the painting. Model and paper are both measured in
 * hundredths of a millimetre, and the density converts these to device units. The stamp is placed
 * in model units, so it shrinks or grows with the folio.
 */
#include "core/output/print/printed_sheet.h"

#include "core/foundation/program/identity.h"
#include "core/model/folio/folio.h"
#include "core/model/folio/paper.h"
#include "core/render/canvas/placed_text.h"
#include "core/render/folio/folio_painter.h"
#include "core/render/folio/folio_preview.h"

#include <algorithm>
#include <cmath>

namespace quimbel {
namespace {

// These are hundredths of a millimetre in the model: a text 3 mm high, 4 mm in from the page's
// corner, or 10 mm when the folio is fitted to its paper.
constexpr int stampHeight = 300;
constexpr double stampInset = 400;
constexpr double fittedStampInset = 1000;
constexpr int hundredthsInATenth = 10;

QPointF stampCorner(const TFolio& folio, bool fitted)
{
    // If any of the four is set, the stamp goes to the `Fin` ends instead of the page's corner.
    if (folio.CH.V1 || folio.CH.V2 || folio.CG.V1 || folio.CG.V2)
        return toPointF({folio.CH.Fin, folio.CG.Fin});
    const double inset = fitted ? fittedStampInset : stampInset;
    return pageRect(folio).bottomRight() - QPointF(inset, inset);
}

double fittedScale(QSize room, const TFolio& folio)
{
    const auto ratio = [](int free, int needed) {
        // Both bounds of 1 keep margins wider than the paper, or an empty working area, from
        // giving a negative scale or a division by zero.
        return double(std::max(free, 1)) / std::max(needed, 1);
    };
    // The tighter direction decides: room of 19000 x 27700 for an area of 38000 x 27700 gives 0.5.
    return std::min(ratio(room.width(), folio.DimTravail.X),
                    ratio(room.height(), folio.DimTravail.Y));
}

/// A PDF page is measured in whole tenths of a millimetre.
int inWholeTenths(int hundredths)
{
    // The integer division drops the last digit: 21007 becomes 21000.
    return hundredths / hundredthsInATenth * hundredthsInATenth;
}

ViewTransform pageCornerTransform(const TFolio& folio, const TPage& paper, double density)
{
    const double scale = fittedScale({inWholeTenths(paper.X), inWholeTenths(paper.Y)}, folio);
    // The page's corner is placed in whole tenths of a millimetre too.
    const QPointF tenths(std::round(pageOrigin.X * scale / hundredthsInATenth),
                         std::round(pageOrigin.Y * scale / hundredthsInATenth));
    // With an origin of 400 and a scale of 0.707, the offset is 28.28 tenths, rounded to 28, so
    // 280 hundredths.
    return {density * scale, -tenths * hundredthsInATenth * density};
}

} // namespace

TPage PrintStyle::paperOf(const Sheet& sheet) const
{
    return fittedTo.value_or(sheet.folio().Page());
}

ViewTransform paperTransform(const Sheet& sheet, const PrintStyle& style, double density)
{
    const TFolio& folio = sheet.folio();
    const QPointF corner = pageRect(folio).topLeft();
    // At true size the page's corner moves to the device's origin, and the fit rule plays no part.
    if (!style.fittedTo)
        return {density, -corner * density};

    const TPage& paper = *style.fittedTo;
    if (style.fitRule == FitRule::PageCorner)
        return pageCornerTransform(folio, paper, density);
    const double scale =
        density *
        fittedScale({paper.X - paper.mG - paper.mD, paper.Y - paper.mH - paper.mB}, folio);
    const QPointF workingCorner = corner + QPointF(folio.MargeG, folio.MargeH);
    // At a density of 1, with a scale of 0.5, a working corner at 900 and a left margin of 1000,
    // the offset is 1000 - 450 = 550, and 900 lands on 1000.
    return {scale, QPointF(paper.mG, paper.mH) * density - workingCorner * scale};
}

void paintPrintedSheet(QPainter& painter, const Sheet& sheet, const PrintStyle& style,
                       const ViewTransform& view)
{
    const PaintContext context(painter, view, style.painting);
    if (style.painter)
        style.painter(context, sheet);
    else
        paintFolio(context, *sheet.document, sheet.index);
    // Drawn after the folio, so it lies on top, whichever painter was used.
    if (style.stamp) {
        drawText(context,
                 {NomLogiciel() + ' ' + TexteVersionLogiciel(),
                  stampCorner(sheet.folio(), style.fittedTo.has_value()) - QPointF(0, stampHeight),
                  {.Nom = "Arial", .Haut = stampHeight, .Color = clBlack},
                  alignRight});
    }
}

} // namespace quimbel
