/*
 * Turns a part of a symbol into a raster image or a vector drawing and puts it on the desktop
 * clipboard. Both forms go through paintInto, which paints a copy moved to (0, 0), so the caller's
 * part stays where it is. copyPartPicture makes the image whatever the options say, and the vector
 * drawing only when they ask for it.
 */
#include "symbol_editor/blocks/part_picture.h"

#include "core/editor/view/paint_settings_of.h"
#include "core/formats/cad/vector/drawing_recorder.h"
#include "core/output/pictures/folio_clipboard.h"
#include "core/render/paint_context.h"
#include "symbol_editor/blocks/symbol_block.h"
#include "symbol_editor/blocks/symbol_block_site.h"
#include "symbol_editor/options/options.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

namespace quimbel::plenor {

namespace {

constexpr double unitsPerTenth = 10; ///< Model units in a tenth of a millimetre.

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

// The painter ends when this returns, so the image or the recorder is complete before the caller
// reads it.
void paintInto(QPaintDevice& device, const TBlock& part, double scale, const TOption& options)
{
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    paintBlock(PaintContext(painter, {.scale = scale, .origin = {}}, pictureOptions(options)),
               atOrigin(part));
}

// At least one pixel each way, so a perfectly horizontal or vertical part still gets a picture.
QSize tenthsOf(const TTaille& extent, double scale)
{
    return {std::max(1, int(extent.width() * scale)), std::max(1, int(extent.height() * scale))};
}

} // namespace

QImage partImage(const TBlock& part, const TOption& options)
{
    const TTaille extent = part.CalculerTaille();
    if (extent.isNone())
        return {};
    const double largest = std::max(extent.width(), extent.height()) / unitsPerTenth;
    // Shrinks only parts longer than largestSide tenths. At 80000 units the longest side is 8000
    // tenths, the factor 0.5 and the scale 0.05, which gives 4000 pixels. The inner max avoids a
    // division by zero.
    const double scale = std::min(1.0, largestSide / std::max(1.0, largest)) / unitsPerTenth;
    QImage picture(tenthsOf(extent, scale), QImage::Format_RGB32);
    picture.fill(Qt::white);
    paintInto(picture, part, scale, options);
    return picture;
}

cad::Drawing partDrawing(const TBlock& part, const TOption& options)
{
    constexpr double scale = 1 / unitsPerTenth;
    cad::DrawingRecorder recorder(tenthsOf(part.CalculerTaille(), scale));
    paintInto(recorder, part, scale, options);
    return recorder.drawing();
}

void copyPartPicture(const TBlock& part, const TOption& options)
{
    // An empty part leaves the clipboard's present content alone.
    if (part.IsVide())
        return;
    const QImage picture = partImage(part, options);
    if (options.FormatVectoriel)
        placeMetafileOnClipboard(partDrawing(part, options), picture);
    else
        QGuiApplication::clipboard()->setImage(picture);
}

} // namespace quimbel::plenor
