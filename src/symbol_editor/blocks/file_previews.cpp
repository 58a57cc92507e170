/*
 * Draws the thumbnails that file choosers show for symbol files, block files and SVG drawings.
 * registerSymbolPreviews ties each extension to a paint function, which reads the file anew at
 * each call and keeps nothing afterwards. Symbols and blocks share paintFitted, which takes scale
 * and origin from fitPreview and hands its callback the shift that brings the drawing's corner to
 * (0, 0). SVG drawings bypass it and are scaled by their own size.
 */
#include "symbol_editor/blocks/file_previews.h"

#include "core/formats/image/picture.h"
#include "core/model/symbol/symbol_file.h"
#include "core/render/paint_context.h"
#include "core/render/symbol/symbol_painter.h"
#include "core/widgets/dialog/file_preview.h"
#include "symbol_editor/blocks/symbol_block.h"
#include "symbol_editor/blocks/symbol_block_site.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quimbel::plenor {

namespace {

constexpr int flatSize = 50;
constexpr double flatZoom = 5;
constexpr double filling = 0.9;
constexpr double leastZoom = 0.001;
constexpr double percent = 100;

PaintOptions previewOptions()
{
    PaintOptions options;
    options.settings.CouleurFond = clWhite;
    options.settings.CouleurMiniDessin = clMaroon;
    options.settings.CouleurBroche = clRed;
    options.settings.CarreBroche = true;
    return options;
}

/// Draws on white, the drawing's top left corner at the fitted origin.
void paintFitted(QPainter& painter, const QRect& box, const TTaille& extent,
                 const std::function<void(const PaintContext&, TPoint)>& paint)
{
    const PreviewFit fit = fitPreview(extent, box);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(box, Qt::white);
    const PaintContext context(painter, {.scale = fit.scale, .origin = fit.origin},
                               previewOptions());
    paint(context, TPoint{0, 0} - extent.Min());
    painter.restore();
}

void paintSymbolFile(QPainter& painter, const QRect& box, const QString& path)
{
    TSymbole symbol = readSymbolFile(path);
    // An empty symbol leaves the box as it was, because the white ground is laid only in
    // paintFitted.
    if (symbol.IsVide())
        return;
    const TTaille extent = symbol.CalculerTaille(true);
    paintFitted(painter, box, extent, [&](const PaintContext& context, TPoint toCorner) {
        symbol.Deplacer(toCorner);
        paint(context, symbol);
    });
}

void paintBlockFile(QPainter& painter, const QRect& box, const QString& path)
{
    TBlock block = readBlockFile(path);
    if (block.IsVide())
        return;
    const TTaille extent = block.CalculerTaille();
    paintFitted(painter, box, extent, [&](const PaintContext& context, TPoint toCorner) {
        block.Deplacer(toCorner);
        paintBlock(context, block);
    });
}

/// An SVG drawing whole and in proportion, as the image dialog's chooser shows it.
void paintSvgFile(QPainter& painter, const QRect& box, const QString& path)
{
    const Picture picture = Picture::load(path);
    painter.fillRect(box, Qt::white);
    QSizeF size = picture.size();
    // A drawing without a size takes the box's proportions and so fills nine tenths of it each
    // way.
    if (size.isEmpty())
        size = box.size();
    size.scale(QSizeF(box.size()) * filling, Qt::KeepAspectRatio);
    QRectF target(QPointF(), size);
    target.moveCenter(QRectF(box).center());
    picture.paint(painter, target);
}

} // namespace

// Takes the tighter of the two directions, in percent, so the drawing keeps its proportions. An
// extent of 1000 by 500 in a box of 200 by 100 gives 20 both ways, a zoom of 18 and a scale of
// 0.18; the drawing measures 180 by 90 and starts 10 and 5 inside the box. A side of zero cannot
// be divided by, so flatZoom replaces the quotient.
PreviewFit fitPreview(const TTaille& extent, const QRect& box)
{
    const int width = extent.width() == 0 ? flatSize : extent.width();
    const int height = extent.height() == 0 ? flatSize : extent.height();
    const double across = extent.width() == 0 ? flatZoom : box.width() * percent / extent.width();
    const double down = extent.height() == 0 ? flatZoom : box.height() * percent / extent.height();
    // A box 200 wide caps the zoom at 0.9 * 66 = 59.4, so a tiny drawing is not blown up to fill
    // it.
    const double zoom =
        std::max(leastZoom, filling * std::min(double(box.width() / 3), std::min(down, across)));
    const double scale = zoom / percent;
    return {scale, QPointF(box.left() + std::nearbyint((box.width() - width * scale) / 2),
                           box.top() + std::nearbyint((box.height() - height * scale) / 2))};
}

void registerSymbolPreviews()
{
    registerFilePreview(".xsy", paintSymbolFile);
    registerFilePreview(symbolBlockExtension.toString(), paintBlockFile);
    registerFilePreview(".svg", paintSvgFile);
}

} // namespace quimbel::plenor
