/*
 * Draws a reduced picture of one folio: a silver box, a white sheet with a thin black edge, then
 * the folio's layers clipped inside that edge. previewSheetSize settles the sheet first, because
 * the scale and the origin both derive from its width. The layers themselves are painted by
 * paintCabinetFolio, with an order and options rebuilt on each call.
 */
#include "core/render/cabinet/cabinet_folio_preview.h"

#include "core/foundation/geometry/arithmetic.h"
#include "core/model/cabinet/cabinet.h"
#include "core/render/cabinet/cabinet_folio_painter.h"
#include "core/render/folio/folio_preview.h"

#include <QPainter>

namespace quimbel {
namespace {

/// The corner of the frame, which lands on the box's top left.
constexpr double frameCorner = 400;

// Starts from the full preview order and takes out what is not wanted. The frame's switch removes
// CadreRepereTextes, since that is the frame kind the preview order holds, not CadreRepere.
CabinetLayers previewLayers(TOptionApercuFolioMK shown)
{
    CabinetLayers layers{.order = cabinetPreviewOrder(),
                         .supportSymbols = {.crossReferences = false}};
    using enum CabinetPaintKind;
    if (!shown.CadreRepere)
        layers.order.removeAll(CadreRepereTextes);
    if (!shown.Cartouche)
        layers.order.removeAll(Cartouche);
    if (!shown.Support)
        layers.order.removeAll(Support);
    if (!shown.SymboleSupport)
        layers.order.removeAll(SymboleAP);
    return layers;
}

/// A preview's own settings: true colours, lines and texts at their own size, on white.
PaintOptions previewOptions(PaintOptions options)
{
    options.screenItems = false;
    options.ink = Ink::Normal;
    options.settings.ModeCouleur = TNiveauGris::ngColor;
    options.settings.CoefTrait = 1;
    options.settings.CoefTexte = 1;
    options.settings.CouleurFond = clWhite;
    return options;
}

void drawSheet(QPainter& painter, QSize box, QSize sheet)
{
    // Each fill covers part of the one before: silver, black, then white drawn in by one dot on
    // each side, which leaves the black as an edge. A sheet 100 wide keeps 98 of white.
    painter.fillRect(QRect(QPoint(), box), clSilver.toQColor());
    const QRect paper(QPoint(), sheet);
    painter.fillRect(paper, Qt::black);
    painter.fillRect(paper.adjusted(1, 1, -1, -1), Qt::white);
}

} // namespace

QSize previewSheetSize(QSize box, const TFolio& folio)
{
    const QSizeF page = pageRect(folio).size();
    // Guards the divisions by the page's width and height below.
    if (page.isEmpty())
        return {};
    const auto acrossBox = [&] {
        return QSize(box.width(), roundToInt(box.width() * page.height() / page.width()));
    };
    const auto downBox = [&] {
        return QSize(roundToInt(box.height() * page.width() / page.height()), box.height());
    };
    if (folio.Orientation == TPrinterOrientation::poLandscape) {
        if (box.width() < box.height())
            return acrossBox();
        // A page of 420 by 297 in a box of 200 by 200 gives 283 by 200 down the box, which is too
        // wide, so it becomes 200 by 141.
        const QSize sheet = downBox();
        return sheet.width() > box.width() ? acrossBox() : sheet;
    }
    if (box.height() < box.width())
        return downBox();
    // The mirror case: 210 by 297 in the same box gives 200 by 283 across, which is too high, so
    // it becomes 141 by 200.
    const QSize sheet = acrossBox();
    return sheet.height() > box.height() ? downBox() : sheet;
}

void DessinerApercuFolioArmoire(QPainter& painter, QSize box, const TArmoire& cabinet, int folio,
                                TOptionApercuFolioMK shown, PaintOptions options)
{
    if (!cabinet.FolioValide(folio))
        return painter.fillRect(QRect(QPoint(), box), clSilver.toQColor());
    const TFolio& sheet = cabinet.folio(folio);
    const QSize size = previewSheetSize(box, sheet);
    drawSheet(painter, box, size);
    if (size.isEmpty())
        return;

    // With a page 4000 wide on a sheet of 200, the scale is 0.05 and the origin -20, so the
    // frame's corner at 400 lands on 20 - 20 = 0.
    const double scale = size.width() / pageRect(sheet).width();
    const double origin = -roundToInt(frameCorner * scale);
    painter.save();
    // Drawn in by one dot to spare the black edge. A clip that the caller has set is narrowed, not
    // replaced, so the picture stays within it; restore then brings it back.
    painter.setClipRect(QRect(QPoint(), size).adjusted(1, 1, -1, -1),
                        painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    const PaintContext context(painter, {scale, {origin, origin}}, previewOptions(options));
    paintCabinetFolio(context, cabinet, folio, previewLayers(shown));
    painter.restore();
}

} // namespace quimbel
