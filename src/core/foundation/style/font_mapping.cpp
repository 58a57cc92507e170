/*
 * Turns a stored font into a Qt font and measures text with it. Lookups go through cachedFace,
 * which builds one face per pair of name and style at a large reference size and keeps the widths
 * already measured beside it. Other sizes come from scaling that face, so height is not part of
 * the key.
 */
#include "core/foundation/style/font_mapping.h"

#include "core/foundation/style/special_symbols.h"
#include "core/foundation/text/compare.h"

#include <QFontMetricsF>
#include <QHash>

#include <map>

namespace quimbel {
namespace {

constexpr int referencePixelSize = 1024;
constexpr int rememberedWidthsPerFace = 50'000;
constexpr const char* standardFamily = "Liberation Sans";

struct FontSubstitute {
    QStringView name;
    const char* family;
};

constexpr FontSubstitute fontSubstitutes[] = {
    {u"Arial", standardFamily},          {specialSymbolsFont, standardFamily},
    {u"Tahoma", standardFamily},         {u"Times New Roman", "Liberation Serif"},
    {u"Courier New", "Liberation Mono"},
};

/// The face itself when the machine has it, else its stand-in, else the standard one.
QStringList familiesFor(const QString& name)
{
    // Without a point, indexOf gives -1 and left(-1) returns the whole name; "Arial.x" is cut to
    // "Arial".
    const QString bare = name.left(name.indexOf(u'.'));
    for (const FontSubstitute& substitute : fontSubstitutes) {
        if (TextesEgaux(substitute.name, bare))
            return {substitute.family};
    }
    return {name, bare, standardFamily};
}

Typeface makeTypeface(const TPolice& source)
{
    QFont font;
    font.setFamilies(familiesFor(source.Nom));
    font.setPixelSize(referencePixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false); // Boxes stored in documents were laid out without it.
    font.setBold(source.Style & fsBold);
    font.setItalic(source.Style & fsItalic);
    font.setUnderline(source.Style & fsUnderline);
    font.setStrikeOut(source.Style & fsStrikeOut);
    const QFontMetricsF metrics(font);
    // The floor of 1 keeps later divisions by cellHeight away from zero.
    return {font, std::max(1.0, metrics.ascent() + metrics.descent()), metrics.ascent()};
}

struct CachedFace {
    Typeface face;
    QHash<QString, double> widths;
};

CachedFace& cachedFace(const TPolice& font)
{
    // Never destroyed: fonts must not be freed after the application.
    static auto& faces = *new std::map<std::pair<QString, int>, CachedFace>;
    const std::pair key(font.Nom, font.Style);
    if (const auto found = faces.find(key); found != faces.end())
        return found->second;
    // Map nodes do not move on later insertions, so the references that typefaceOf hands out stay
    // valid.
    return faces.emplace(key, CachedFace{makeTypeface(font)}).first->second;
}

} // namespace

const Typeface& typefaceOf(const TPolice& font)
{
    return cachedFace(font).face;
}

QFont qtFontOf(const TPolice& font, double cellHeight)
{
    const Typeface& face = typefaceOf(font);
    QFont sized = face.font;
    // With a face whose cell is 1152 pixels, a wanted height of 18 gives 18 * 1024 / 1152 = 16
    // pixels. Qt needs a pixel size above zero, hence the floor of 1.
    sized.setPixelSize(std::max(1, roundToInt(cellHeight * referencePixelSize / face.cellHeight)));
    return sized;
}

QString displayedText(const QString& text, const TPolice& font)
{
    return TextesEgaux(font.Nom, specialSymbolsFont) ? withSpecialSymbols(text) : text;
}

double widthInCellHeights(const QString& text, const TPolice& font)
{
    auto& [face, widths] = cachedFace(font);
    if (const auto found = widths.constFind(text); found != widths.cend())
        return *found;
    // A full table is emptied whole, which bounds its memory at the price of measuring again.
    if (widths.size() >= rememberedWidthsPerFace)
        widths.clear();
    // Measured as displayed but remembered as stored: the font name that decides the replacement
    // is already part of the face's key.
    const double advance = QFontMetricsF(face.font).horizontalAdvance(displayedText(text, font));
    return *widths.insert(text, advance / face.cellHeight);
}

QStringList substitutedFontNames()
{
    QStringList names;
    for (const FontSubstitute& substitute : fontSubstitutes)
        names << substitute.name.toString();
    return names;
}

} // namespace quimbel
