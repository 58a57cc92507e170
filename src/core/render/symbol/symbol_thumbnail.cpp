/*
 * Fits a symbol into a box and, for hints, builds a card around it with the file name above and
 * the cabinet margins below. The symbol is drawn through a view fitted to its extent, while the
 * captions use a second view of scale 1 with its origin at the box's corner, so their positions
 * are pixels. The card is filled first and the captions come last, since each step paints over the
 * one before.
 */
#include "core/render/symbol/symbol_thumbnail.h"

#include "core/foundation/text/cutting.h"
#include "core/foundation/text/translate.h"
#include "core/model/symbol/operations/descriptions.h"
#include "core/model/symbol/symbol.h"
#include "core/render/symbol/symbol_painter.h"

#include <QPainter>

namespace quimbel {
namespace {

constexpr double shareOfThumbnail = 0.75;
/// However small the symbol, the width of the box stands for at least this much of the model.
constexpr double narrowestShownWidth = 800;
constexpr TColor cardColor = TColor::rgb(255, 255, 225);
constexpr TColor cardBorder = TColor::rgb(100, 100, 100);
constexpr int captionPixels = 13;
constexpr int captionPitch = 12;
constexpr int captionTop = 2;
constexpr int captionCharacters = 18;

PlacedText cardCaption(const QString& text, const QRect& box, int top, TColor color)
{
    return {text,
            QPointF(box.width() / 2, top),
            {.Haut = captionPixels, .Color = color, .Style = fsBold},
            alignCentre};
}

void paintFileName(const PaintContext& card, const QRect& box, const QString& name)
{
    // The name is measured in pixels, but one that is too wide is cut by a count of characters.
    // Its lines then start at 2, 14, 26 and so on.
    const bool fits = cardCaption(name, box, 0, clBlack).width() < box.width();
    int top = captionTop;
    for (const QString& line :
         fits ? QStringList{name} : DecouperTexteLargeur(name, ' ', captionCharacters)) {
        drawText(card, cardCaption(line, box, top, clBlack));
        top += captionPitch;
    }
}

// The margins come by value because the left and right ones are replaced by those of the style;
// the rest stay the symbol's. If all equal the defaults, no caption is drawn.
void paintMargins(const PaintContext& card, const QRect& box, TMarge margins,
                  ThumbnailStyle::Margins sides)
{
    margins.G = sides.left;
    margins.D = sides.right;
    if (margins != TMarge{})
        drawText(card, cardCaption(tr("( Marges") + TexteMargeBref(margins) + " )", box,
                                   box.height() - captionPixels - captionTop, clRed));
}

} // namespace

ViewTransform paintSymbolFitted(QPainter& painter, const QRectF& box, const TSymbole& symbol,
                                const PaintOptions& options)
{
    const TTaille extent = symbol.CalculerTaille();
    QRectF shown = toRectF(extent.Min(), extent.Max());
    const QPointF centre = shown.center();
    // An extent 900 wide is widened to 1200, of which the symbol fills 75 %; one 300 wide would
    // give 400 and is raised to 800. Only the width has a minimum. Resizing keeps the top left
    // corner, so the centre saved above is put back afterwards.
    shown.setSize((shown.size() / shareOfThumbnail).expandedTo({narrowestShownWidth, 0}));
    shown.moveCenter(centre);

    const ViewTransform view = ViewTransform::fitting(shown, box);
    paint(PaintContext(painter, view, options), symbol, Pass::Whole,
          {.fields = false, .crossReferences = false});
    return view;
}

void DessinerVignetteSymbole(QPainter& painter, const QRect& box, const TSymbole& symbol,
                             const PaintOptions& options, const ThumbnailStyle& style)
{
    if (style.background) {
        const QRect card(box.topLeft(), box.size() + style.extension);
        painter.fillRect(card, cardBorder.toQColor());
        // Filling one pixel further in leaves the first fill visible as a thin border.
        painter.fillRect(card.adjusted(1, 1, -1, -1), cardColor.toQColor());
    }
    // Keeps half a caption line, 6 pixels, free at the top, and as much at the bottom if margins
    // are to be named: a box 100 high then leaves 88.
    const QRect underName =
        box.adjusted(0, captionPitch / 2, 0, style.margins ? -captionPitch / 2 : 0);
    paintSymbolFitted(painter, underName, symbol, options);

    const PaintContext card(painter, {1, box.topLeft()});
    paintFileName(card, box, symbol.Divers.Fichier.Fichier);
    if (style.margins)
        paintMargins(card, box, symbol.VueArmoire.Dimension.Marge, *style.margins);
}

} // namespace quimbel
