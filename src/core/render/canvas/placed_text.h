#pragma once

#include "core/foundation/style/font.h"
#include "core/render/canvas/file_anchor.h"
#include "core/render/paint_context.h"

#include <QPolygonF>

namespace quimbel {

class TTexte;

/// One line of text as it is shown. Painters draw it and hit tests measure it, so they agree.
struct PlacedText {
    QString text;
    QPointF anchor; ///< On the top of the cell; the text turns about it by the font's angle.
    TPolice font;
    int align = alignLeft;
    double scale = 1; ///< Multiplies the font's height.

    QString script = {}; ///< Follows `text`, smaller: a superscript, or a subscript when `lowered`.
    bool lowered = false;
    /// A free text or a line of a text zone, which CAD files keep as one-line texts where they
    /// keep the others as multi-line ones.
    bool freeText = false;
    /// Barred, as a negated pin's name is. The painter draws the bar; a CAD drawing bars it as
    /// its options say.
    bool overlined = false;
    /// Where a drawing file anchors it, when its kind says otherwise than a free text.
    std::optional<FileAnchor> fileAnchor = {};
    /// The one-line text of a folio or a symbol that it shows, which messages about it describe;
    /// none for the other kinds, zone lines included.
    const TTexte* source = nullptr;

    double height() const { return font.Haut * scale; }
    double width() const;
    /// In the model, from the top of the first letter, clockwise.
    QPolygonF corners() const;
    bool contains(TPoint point) const;
};

/// The height of a superscript or subscript, in heights of the text that it follows.
inline constexpr double scriptScale = 0.6;
/// Of the strike-out rule, in cell heights from the top of the cell.
inline constexpr double strikeOutDepth = 0.57;

/// On a printer or in a PDF it stays text, which can be searched and copied.
void drawText(const PaintContext& context, const PlacedText& text);

/// The height factor of pin texts, cross references and other small print, which are set smaller
/// outside an editor's view.
double smallPrintScale(const PaintOptions& options);

/// For the texts that are only ever level or upright: any angle but 0 becomes 90.
TPolice levelOrUpright(TPolice font);

} // namespace quimbel
