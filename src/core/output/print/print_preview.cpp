/*
 * Compares the page a sheet asks for with the paper and margins of a printer, as a warning text
 * and as a picture. The picture scales the paper into a box, paints the sheet through the same
 * transform and painter as real output, clips it to the printer's printable area, and then draws
 * the margins and what is lost on top. Both use the same size test, so the red frame and the
 * warning about the page agree.
 */
#include "core/output/print/print_preview.h"

#include "core/foundation/text/translate.h"

#include <QPainter>

namespace quimbel {
namespace {

// Half a millimetre, in hundredths: for a page 21000 wide, a printer's 20950 still passes and
// 20949 does not.
constexpr int paperTolerance = 50;
constexpr int previewInset = 8;

bool paperTooSmall(const TPage& page, const TPage& printer)
{
    return printer.X + paperTolerance < page.X || printer.Y + paperTolerance < page.Y;
}

QRectF insideMargins(const QRectF& paper, const TPage& margins, double density)
{
    // QMarginsF takes left, top, right, bottom, hence this order.
    return paper.marginsRemoved(QMarginsF(margins.mG, margins.mH, margins.mD, margins.mB) *
                                density);
}

void markLostMargins(QPainter& painter, const QRectF& paper, const QRectF& printable,
                     const TPage& page, const TPage& printer)
{
    painter.setPen(QPen(Qt::red, 1, Qt::DotLine));
    const auto across = [&](double y) {
        painter.drawLine(QLineF(paper.left(), y, paper.right(), y));
    };
    const auto down = [&](double x) {
        painter.drawLine(QLineF(x, paper.top(), x, paper.bottom()));
    };
    // Each side is judged alone, and its line lies where the printer stops, not at the page's own
    // margin.
    if (page.mH < printer.mH)
        across(printable.top());
    if (page.mB < printer.mB)
        across(printable.bottom());
    if (page.mG < printer.mG)
        down(printable.left());
    if (page.mD < printer.mD)
        down(printable.right());
}

} // namespace

QString paperWarning(const TPage& page, const TPage& printer)
{
    // Margins get no tolerance, unlike the size: equal ones pass, and one hundredth less already
    // warns.
    const bool margins = page.mH < printer.mH || page.mB < printer.mB || page.mG < printer.mG ||
                         page.mD < printer.mD;
    if (paperTooSmall(page, printer))
        return margins ? tr("Page et marges trop petites") : tr("Page trop petite");
    return margins ? tr("Marges trop petites") : QString();
}

void paintPrintPreview(QPainter& painter, const QRect& box, const Sheet& sheet,
                       const PrintStyle& style, const TPage& printer)
{
    painter.fillRect(box, clSilver.toQColor());
    const TPage page = style.paperOf(sheet);
    const QRect room = box.marginsRemoved(QMargins() + previewInset);
    // Leaves just the silver box when there is no room, and keeps the density below from dividing
    // by zero.
    if (room.isEmpty() || page.X <= 0 || page.Y <= 0)
        return;

    QRectF paper({}, QSizeF(page.X, page.Y).scaled(room.size(), Qt::KeepAspectRatio));
    // Pixels per hundredth of a millimetre: a page of 21000 x 29700 in a room of 420 x 594 gives
    // 0.02.
    const double density = paper.width() / page.X;
    const QRectF printable = insideMargins(paper, printer, density);
    painter.save();
    // From here on the origin is the paper's corner, as `paperTransform` expects.
    painter.translate((QRectF(room).center() - paper.center()).toPoint());
    painter.fillRect(paper, Qt::white);

    // The inner save confines the clip to the sheet, so that the margins and red marks can be
    // drawn outside the printable area.
    painter.save();
    painter.setClipRect(printable);
    paintPrintedSheet(painter, sheet, style, paperTransform(sheet, style, density));
    painter.restore();

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(insideMargins(paper, page, density));
    painter.setPen(Qt::black);
    painter.drawRect(paper);
    if (paperTooSmall(page, printer)) {
        painter.setPen(QPen(Qt::red, 2));
        // Drawn from the paper's corner at the same density: a printer's 21000 x 29700 under a
        // page of 42000 x 29700 frames the left half.
        painter.drawRect(QRectF(0, 0, printer.X * density, printer.Y * density));
    }
    markLostMargins(painter, paper, printable, page, printer);
    painter.restore();
}

} // namespace quimbel
