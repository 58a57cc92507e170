/*
 * Draws a reduced folio as a sheet of paper with a thin black edge on a grey box. The box is
 * filled first, the page is fitted into it, then the options are adjusted and `paintFolio` draws
 * the objects through a clip that spares the edge. A missing folio or an empty page leaves the
 * plain grey box.
 */
#include "core/render/folio/folio_preview.h"

#include "core/model/document/folio_document.h"
#include "core/render/document_painters.h"
#include "core/render/folio/folio_painter.h"

#include <QPainter>

namespace quimbel {
namespace {

void keepShownKinds(PaintOptions& options, const FolioDocument& document, TOptionApercuFolio shown)
{
    options.settings.Numero_Texte = shown.Numero;
    // Starts from the caller's order if there is one, so hiding a kind never brings back another
    // that was already left out.
    PaintOrder order = options.order.value_or(screenOrder(document));
    if (!shown.Cartouche)
        order.removeAll(PaintKind::Cartouche);
    if (!shown.CadreRepere)
        order.removeAll(PaintKind::CadreRepere);
    if (!shown.SymboleAP)
        order.removeAll(PaintKind::SymboleAP);
    options.order = order;
}

} // namespace

QRectF pageRect(const TFolio& folio)
{
    const TTaille page = folio.pageBox();
    return toRectF(page.Min(), page.Max());
}

void paintFolioPreview(QPainter& painter, const QRect& box, const FolioDocument& document,
                       int folio, PaintOptions options, TOptionApercuFolio shown)
{
    painter.fillRect(box, clSilver.toQColor());
    if (!document.FolioValide(folio))
        return;
    const QRectF page = pageRect(document.folio(folio));
    if (page.isEmpty())
        return;

    // A page of 42000 by 29700 in a box of 420 by 420 gives a sheet of 420 by 297, and `inside` is
    // then 418 by 295.
    const QRect sheet(box.topLeft(), page.size().scaled(box.size(), Qt::KeepAspectRatio).toSize());
    const QRect inside = sheet.adjusted(1, 1, -1, -1);
    if (inside.isEmpty())
        return;
    painter.fillRect(sheet, Qt::black);
    painter.fillRect(inside, Qt::white);

    options.screenItems = false;
    options.settings.CouleurFond = clWhite;
    keepShownKinds(options, document, shown);
    painter.save();
    // The clip must be set before the `PaintContext` is built, since its constructor derives the
    // visible area from it. Intersecting keeps a clip that the caller had set.
    painter.setClipRect(inside, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    paintFolio(PaintContext(painter, ViewTransform::fitting(page, sheet), options), document,
               folio);
    painter.restore();
}

} // namespace quimbel
