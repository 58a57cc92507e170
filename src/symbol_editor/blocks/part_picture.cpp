#include "symbol_editor/blocks/part_picture.h"

#include "core/editor/view/paint_settings_of.h"
#include "core/render/paint_context.h"
#include "symbol_editor/blocks/symbol_block.h"
#include "symbol_editor/blocks/symbol_block_site.h"
#include "symbol_editor/options/options.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>

namespace quimbel::plenor {

namespace {

constexpr double unitsPerPixel = 10; ///< One pixel per tenth of a millimetre.

/// The part moved so that its top left corner is at (0, 0).
TBlock atOrigin(const TBlock& part)
{
    TBlock moved = part;
    moved.Deplacer(TPoint{0, 0} - part.CalculerTaille().Min());
    return moved;
}

PaintOptions pictureOptions(const TOption& options)
{
    PaintOptions painting{.settings = paintSettingsOf(options)};
    painting.settings.ModeCouleur = options.Edition.NiveauGris;
    painting.settings.CoefTrait = options.Edition.CoefMulTrait;
    return painting;
}

void paintInto(QPaintDevice& device, const TBlock& part, double scale, const TOption& options)
{
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    paintBlock(PaintContext(painter, {.scale = scale, .origin = {}}, pictureOptions(options)),
               part);
}

QByteArray pngOf(const TBlock& part, const TTaille& extent, const TOption& options)
{
    const double largest = std::max(extent.width(), extent.height()) / unitsPerPixel;
    const double scale = 1 / unitsPerPixel * std::min(1.0, largestSide / std::max(1.0, largest));
    const QSize size(std::max(1, int(extent.width() * scale)),
                     std::max(1, int(extent.height() * scale)));
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    paintInto(picture, part, scale, options);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

QByteArray svgOf(const TBlock& part, const TTaille& extent, const TOption& options)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(extent.width(), extent.height()));
    svg.setViewBox(QRect(0, 0, extent.width(), extent.height()));
    paintInto(svg, part, 1, options);
    return bytes;
}

} // namespace

QMimeData* partPicture(const TBlock& part, const TOption& options)
{
    auto* data = new QMimeData;
    const TTaille extent = part.CalculerTaille();
    if (extent.isNone())
        return data;
    const TBlock moved = atOrigin(part);
    data->setData("image/png", pngOf(moved, extent, options));
    if (options.FormatVectoriel)
        data->setData("image/svg+xml", svgOf(moved, extent, options));
    return data;
}

void copyPartPicture(const TBlock& part, const TOption& options)
{
    QGuiApplication::clipboard()->setMimeData(partPicture(part, options));
}

} // namespace quimbel::plenor
