/*
 * Draws a symbol in two halves that a pass can ask for apart: the body, with line work, pins,
 * picture and own texts, and the texts that hang on it, with fields, location, cross references
 * and product references. The context steers both: its ink decides which texts appear and whether
 * the picture is only a frame, and its leftOut set removes single parts. The functions that place
 * a field or the location draw nothing, so they also serve callers that need just the position.
 */
#include "core/render/symbol/symbol_painter.h"

#include "core/formats/image/picture.h"
#include "core/model/product/text_code.h"
#include "core/model/symbol/symbol.h"
#include "core/render/canvas/picture_canvas.h"
#include "core/render/canvas/shapes.h"
#include "core/render/drawing/outline_painter.h"
#include "core/render/drawing/text_painter.h"
#include "core/render/symbol/cross_reference_painter.h"
#include "core/render/symbol/mini_drawing_painter.h"
#include "core/render/symbol/pin_painter.h"
#include "core/render/text_resolver.h"

#include <QCache>

namespace quimbel {
namespace {

constexpr int parsedSvgCount = 200;
constexpr double productTextPitch = 400;

/// What a tool drags is left out: the overlay shows it where it goes.
void paintParts(const PaintContext& context, const auto& parts)
{
    // The parts are compared by address, so the loop must go by reference: a copy would never be
    // found in leftOut.
    for (const auto& part : parts) {
        if (!context.leftOut.contains(&part))
            paint(context, part);
    }
}

void paintLineWork(const PaintContext& context, const TSymbole& symbol)
{
    paintParts(context, symbol.LZo);
    paintParts(context, symbol.LCo);
    paintParts(context, symbol.LAr);
    paintParts(context, symbol.LCb);
}

void paintPins(const PaintContext& context, const TSymbole& symbol)
{
    for (const TBroche& pin : symbol.LBr) {
        if (!context.leftOut.contains(&pin))
            paint(context, pin, &symbol);
    }
}

// The whole SVG source is the key, so a changed picture is parsed anew. The cache owns its entries
// and may delete one on a later insert; returning a copy keeps the caller clear of that.
Picture parsedSvg(const QString& source)
{
    // One cache for each thread, so no lock is needed. An entry has the default cost of 1, so the
    // limit is a number of pictures, and the entry just inserted is sure to be there.
    thread_local QCache<QString, Picture> cache(parsedSvgCount);
    if (!cache.contains(source))
        cache.insert(source, new Picture(Picture::fromSvg(source.toUtf8())));
    return *cache.object(source);
}

void DessinerImageSVG(const PaintContext& context, const TImageSVG& image)
{
    if (!image.Present || !image.Visible)
        return;
    // L or H may be negative: a position of 100 with L = -40 becomes a box from 60 to 100.
    const QRectF box = QRectF(toPointF(image.Pos), QSizeF(image.L, image.H)).normalized();
    if (context.ink != Ink::Normal)
        drawRectangle(context, box, pixelStroke(context, {}, 2));
    else if (context.shows(box))
        drawPicture(context, parsedSvg(image.SVG), box, image.Prop_Garder);
}

// What comes later lies over what came before, so the background has to be first.
void DessinerCorpsSymbole(const PaintContext& context, const TSymbole& symbol, PaintedParts parts)
{
    if (parts.plainBackground && symbol.VueArmoire.FondVisible)
        paintParts(context, symbol.LFs);
    paintLineWork(context, symbol);
    paintParts(context, symbol.LMd);
    paintPins(context, symbol);
    DessinerImageSVG(context, symbol.ImageSVG);
    // Ghost ink drops the symbol's own texts; a highlight keeps them.
    if (context.ink == Ink::Ghost)
        return;
    for (const TTexte& text : symbol.LTe) {
        if (text.IsVisible() && !context.leftOut.contains(&text))
            paint(context, text);
    }
}

void DessinerTextesSymbole(const PaintContext& context, const TSymbole& symbol, PaintedParts parts)
{
    if (parts.fields && context.ink != Ink::Ghost) {
        // Fields count from 1, here as in Champ and placedField.
        for (int field = 1; field <= SymbolFields::count; ++field) {
            if (symbol.Champ[field].Visible)
                drawText(context, placedField(context, symbol, field));
        }
        if (symbol.VueArmoire.Localisation.Visible)
            drawText(context, placedLocation(context, symbol));
    }
    // Called in ghost ink too: the cross reference painter leaves out its texts itself and still
    // draws its lines.
    if (parts.crossReferences && symbol.IsMaitre())
        DessinerRefCroiseSymbole(context, symbol);
    // No flag in PaintedParts governs these; they depend on the screen, the setting and the ink
    // alone.
    if (context.screenItems && context.settings.Symbole_Produits && context.ink == Ink::Normal)
        DessinerTexteProduit(context, symbol.LPd, symbol.Champ[1]);
}

} // namespace

void DessinerTexteProduit(const PaintContext& context, const std::vector<TNewProduitData>& products,
                          const TChamp& name, int fontStyle)
{
    const int form = products.size() > 1 ? 2 : 1;
    // Each product starts 400 further right, so the third is 800 from the name's point; all are
    // raised by the height of the name's font.
    for (int index = 0; index < std::ssize(products); ++index)
        drawText(context,
                 {products[index].TexteInfo(form, index),
                  toPointF(name.Pos) + QPointF(index * productTextPitch, -name.Police.Haut),
                  {.Angle = 45, .Color = clGreen, .Style = fontStyle}});
}

PlacedText placedField(const PaintOptions& options, const TSymbole& symbol, int field)
{
    const TChamp& stored = symbol.Champ[field];
    const PlacedText text{stored.Text, toPointF(stored.Pos), levelOrUpright(stored.Police),
                          stored.AlignH, options.settings.CoefTexte};
    // A field that holds the product database code takes its value from the resolver's product
    // lookup; any other text has its codes resolved. Position, font and alignment stay as stored
    // in both cases.
    if (CodeTexteDe(stored.Text) == TCodeTexte::tcChampBDD)
        return withValue(text, resolverOf(options).productField(symbol, field));
    return resolveCodes(options, text);
}

// Unlike a field, the location keeps its text as stored, with no codes resolved, and scales as
// small print.
PlacedText placedLocation(const PaintOptions& options, const TSymbole& symbol)
{
    const TChamp& location = symbol.VueArmoire.Localisation;
    return {location.Text, toPointF(location.Pos), levelOrUpright(location.Police), location.AlignH,
            smallPrintScale(options)};
}

// Pass::Whole meets both conditions, so the body comes first and the texts lie over it.
void paint(const PaintContext& context, const TSymbole& symbol, Pass pass, PaintedParts parts)
{
    if (pass != Pass::Texts)
        DessinerCorpsSymbole(context, symbol, parts);
    if (pass != Pass::Graphics)
        DessinerTextesSymbole(context, symbol, parts);
}

void DessinerSymboleDecale(const PaintContext& context, const TSymbole& symbol, TPoint offset,
                           bool pins)
{
    // The offset is in model units, so it goes through the current view to become the new origin.
    // With scale 0.1 and origin (20, 20), an offset of (100, 0) gives origin (30, 20).
    const ViewTransform view{context.view().scale, context.view().map(toPointF(offset))};
    const PaintContext shifted(context.painter(), view, context);
    paintLineWork(shifted, symbol);
    if (pins)
        paintPins(shifted, symbol);
}

} // namespace quimbel
