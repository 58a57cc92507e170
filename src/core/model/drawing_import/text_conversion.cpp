/*
 * Converts one CAD text into a folio text. The anchor is placed through the insert's transform,
 * then font, height, angle, colour and style are set, and last come the shifts, which depend on
 * the height and angle already found. A font that is not installed is replaced and its name noted
 * in the harvest, when there is one.
 */
#include "core/model/drawing_import/text_conversion.h"

#include "core/formats/cad/flat/entity_walker.h"
#include "core/foundation/style/fonts.h"
#include "core/model/drawing_import/point_converter.h"

#include <QtMath>

#include <cmath>

namespace quimbel {
namespace {

constexpr int fontStyleBits = fsBold | fsItalic | fsUnderline | fsStrikeOut;

// Only Aligned and Fit texts are anchored at their end point; the rest use their position. The
// forceFirstPoint setting overrides both and takes the first point whatever the alignment.
QPointF anchorOf(const cad::Text& text, bool forceFirstPoint)
{
    if (forceFirstPoint)
        return text.first;
    const bool aligned = text.hAlign != cad::HAlign::Left || text.vAlign != cad::VAlign::Baseline;
    if (!aligned)
        return text.position;
    const bool stretched = text.hAlign == cad::HAlign::Aligned || text.hAlign == cad::HAlign::Fit;
    return stretched ? text.end : text.position;
}

// Aligned and Fit have no counterpart among the three folio alignments and fall back to left.
int alignmentOf(cad::HAlign align)
{
    switch (align) {
    case cad::HAlign::Centre:
    case cad::HAlign::Middle:
        return alignCentre;
    case cad::HAlign::Right:
        return alignRight;
    case cad::HAlign::Left:
    case cad::HAlign::Aligned:
    case cad::HAlign::Fit:
        break;
    }
    return alignLeft;
}

// A text whose style is not found gets Arial. A style without a family gives its font file name,
// whose extension chosenFont cuts off if that font is installed.
QString fontNameOf(const cad::Text& text, const TextContext& context)
{
    const cad::TextStyle* style = context.drawing.textStyle(text.style);
    if (!style)
        return QStringLiteral("Arial");
    return style->family.isEmpty() ? style->fontFile : style->family;
}

/// An installed font by its name without extension; else the replacement, and the name noted.
QString chosenFont(const QString& name, const TextContext& context)
{
    if (!name.isEmpty() && EstPoliceInstallee(name))
        return name.section('.', 0, 0);
    if (context.harvest && !context.harvest->missingFonts.contains(name, Qt::CaseInsensitive))
        context.harvest->missingFonts << name;
    const QString& replacement = context.settings.replacementFont;
    return replacement.isEmpty() ? PoliceParDefaut().Nom : replacement;
}

// The underline comes from the text itself, bold and italic from its style, so a text without a
// known style can only be underlined.
int styleOf(const cad::Text& text, const TextContext& context)
{
    int style = text.underlined ? fsUnderline : 0;
    if (const cad::TextStyle* textStyle = context.drawing.textStyle(text.style)) {
        style |= textStyle->bold ? fsBold : 0;
        style |= textStyle->italic ? fsItalic : 0;
    }
    return style & fontStyleBits;
}

// The angle of the transformed X axis: a quarter turn has m11 = 0 and m12 = 1, which gives 90
// degrees.
double rotationOf(const QTransform& transform)
{
    return qRadiansToDegrees(std::atan2(transform.m12(), transform.m11()));
}

/// Through the inserts' scale when "Taille : Rés. max." is on.
int heightOf(const cad::Text& text, const cad::Placement& placement, const TextContext& context)
{
    const double height = text.height * context.settings.CoefT;
    if (!context.settings.resolvedTextSize)
        return roundChecked(std::abs(height));
    // The text's own rotation comes first, then the insert. (m21, m22) is where the text's upright
    // axis ends up, so its length is the scale of the height. With an insert scaled 2 in X and 3
    // in Y, a text at 0 degrees grows by 3, and one at 90 degrees by 2.
    const QTransform own = QTransform().rotate(text.angle) * placement.transform;
    return roundChecked(std::abs(height * std::hypot(own.m21(), own.m22())));
}

void shiftByVerticalAlignment(TTexte& converted, cad::VAlign align)
{
    // Rotated texts keep their anchor, because the shifts below act on Y alone. A height of 250
    // aligned to the middle moves Y by -125.
    if (converted.Police.Angle != 0)
        return;
    const int height = converted.Police.Haut;
    switch (align) {
    case cad::VAlign::Bottom:
        converted.Pos.Y -= height;
        break;
    case cad::VAlign::Middle:
        converted.Pos.Y -= height / 2;
        break;
    case cad::VAlign::Top:
        converted.Pos.Y += height;
        break;
    case cad::VAlign::Baseline:
        break;
    }
}

// Applies to texts inside an insert, and only at exactly 0 or 90 degrees after rounding; other
// angles are not shifted.
void shiftBlockText(TTexte& converted, const DrawingImportSettings& settings)
{
    if (converted.Police.Angle == 0)
        converted.Deplacer(settings.DepTH);
    else if (converted.Police.Angle == 90)
        converted.Deplacer(settings.DepTV);
}

} // namespace

std::optional<TTexte> convertText(const cad::Text& text, const cad::Placement& placement,
                                  const TextContext& context)
{
    const DrawingImportSettings& settings = context.settings;
    const PointConverter convert(settings.CoefD, placement.transform);
    TTexte converted;
    converted.Folio = context.folio;
    converted.Pos = convert(anchorOf(text, settings.forceFirstPoint));
    converted.Text[0] = text.text;
    // Tested before the font is chosen, so a blank text notes no missing font. Its point is
    // already converted, so a blank text beyond the folio still throws.
    if (converted.IsVide())
        return std::nullopt;

    converted.Police.Nom = chosenFont(fontNameOf(text, context), context);
    converted.Police.Haut = heightOf(text, placement, context);
    constexpr int turn = 360;
    // The remainder of a negative number is negative, hence the added turn: -90 becomes 270, and
    // 450 becomes 90. The result is from 0 to 359, which the tests for 0 and 90 in the shifts rely
    // on.
    converted.Police.Angle =
        (roundChecked(text.angle + rotationOf(placement.transform)) % turn + turn) % turn;
    converted.Police.Color =
        TColor::rgb(qRed(placement.color), qGreen(placement.color), qBlue(placement.color));
    converted.Police.Style = styleOf(text, context);
    converted.AlignH = alignmentOf(text.hAlign);
    shiftByVerticalAlignment(converted, text.vAlign);
    if (placement.depth > 0)
        shiftBlockText(converted, settings);
    return converted;
}

} // namespace quimbel
