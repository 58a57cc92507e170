/*
 * Paints a window's sheet from back to front, reading everything from the host at each call. The
 * desk covers the window, the paper covers its part of it, and the folio's layers follow with the
 * grid between background and foreground. When the options ask for a grid of points, it is painted
 * last instead, over the drawing and the page border. An active folio that is not valid leaves the
 * bare desk.
 */
#include "core/editor/view/sheet_painter.h"

#include "core/editor/host/editor_host.h"
#include "core/editor/view/grid_painter.h"
#include "core/foundation/options/editor_options.h"
#include "core/render/document_painters.h"
#include "core/render/folio/folio_painter.h"
#include "core/render/folio/folio_preview.h"
#include "core/render/folio/view_marks.h"

#include <QPainter>

namespace quimbel {

namespace {

/// A shade of the paper's colour, so that what strays off the sheet is still readable.
QColor deskColor(const QColor& paper)
{
    const QColor tint(0x70, 0x7A, 0x88);
    constexpr float share = 0.24F;
    // Goes 24% of the way from the paper to the tint: a red of 1.0 against 0.44 gives about 0.87.
    const auto mix = [](float own, float other) { return own + (other - own) * share; };
    return QColor::fromRgbF(mix(paper.redF(), tint.redF()), mix(paper.greenF(), tint.greenF()),
                            mix(paper.blueF(), tint.blueF()));
}

void paintLayers(const PaintContext& context, const EditorHost& host, FolioLayers layers)
{
    paintFolioLayers(context, host.document(), host.activeFolio(), layers);
}

} // namespace

void paintSheet(QPainter& painter, const EditorHost& host)
{
    const Viewport& view = host.viewport();
    const PaintContext context(painter, view.transform(), host.paintOptions());
    const QColor paper = context.settings.CouleurFond.toQColor();
    const QRectF window(QPointF(), view.size);
    painter.fillRect(window, deskColor(paper));
    if (!host.document().FolioValide(host.activeFolio()))
        return;

    const TFolio& folio = host.document().folio(host.activeFolio());
    const EditorOptions& options = host.options();
    const bool gridOnTop = options.Afficher.Grille.Point;
    // The intersection keeps the fill within the window, however far the zoomed page extends.
    painter.fillRect(context.view().map(pageRect(folio)) & window, paper);

    paintLayers(context, host, FolioLayers::Background);
    if (!gridOnTop)
        paintGrid(context, view, pageRect(folio), options);
    paintLayers(context, host, FolioLayers::Foreground);
    paintOrigin(context, host.document().settings().Origine);
    paintPageBorder(context, folio, options.Afficher.Page_Marge);
    if (gridOnTop)
        paintGrid(context, view, pageRect(folio), options);
}

} // namespace quimbel
