/*
 * Puts colours, line styles and fonts into words. Enumerated styles go through nameAt, which picks
 * a name by the enumerator's number, while colours are searched in standardColorNames and fall
 * back on their RGB components. The longer texts are assembled from the shorter ones, so a change
 * in TexteCouleur or TexteInfoPolice also shows in the descriptions built on it.
 */
#include "core/foundation/style/style_text.h"

#include "core/foundation/settings/ini_file.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"

#include <QStringList>

namespace quimbel {
namespace {

struct NamedColor {
    TColor color;
    const char* name;
};

constexpr NamedColor standardColorNames[] = {
    {clBlack, "Noir"},        {clMaroon, "Marron"},
    {clRed, "Rouge"},         {clGreen, "Vert"},
    {clOlive, "Vert olive"},  {clLime, "Vert citron"},
    {clYellow, "Jaune"},      {clNavy, "Bleu marine"},
    {clPurple, "Violet"},     {clTeal, "Bleu vert"},
    {clGray, "Gris"},         {clMedGray, "Gris moyen"},
    {clSilver, "Argent"},     {clMoneyGreen, "Vert menthe"},
    {clSkyBlue, "Bleu ciel"}, {clCream, "Crème"},
    {clBlue, "Bleu"},         {clFuchsia, "Fuchsia"},
    {clAqua, "Eau"},          {clWhite, "Blanc"},
};

// The name comes back untranslated. Null means that the colour is not in the table, which is the
// test that EstCouleurStandard makes.
const char* standardNameOf(TColor color)
{
    for (const NamedColor& named : standardColorNames) {
        if (named.color == color)
            return named.name;
    }
    return nullptr;
}

QString nameAt(auto value, std::initializer_list<const char*> names)
{
    // The names must stand in the order of the enumerators. The bound covers a value past the
    // list: psInsideFrame is 6 and TextePenStyle gives six names, 0 to 5, so its text is empty.
    return std::size_t(value) < names.size() ? tr(names.begin()[std::size_t(value)]) : QString();
}

QString faceSizeAndAngle(const TPolice& font)
{
    return font.Nom + ", " + millimetreText(font.Haut) + " mm, " + QString::number(font.Angle) +
           "°";
}

} // namespace

QString TexteCouleur(TColor color)
{
    if (color.isSystem())
        return tr("inconnue");
    // Orange has a name here without being in the table, so EstCouleurStandard is false for it and
    // NomCouleurPersonnalisee still looks for a name of the user's.
    if (color == clOrange)
        return tr("Orange");
    const char* name = standardNameOf(color);
    return name ? tr(name) : "RGB(" + TexteComposantesRGB(color) + u')';
}

QString TexteComposantesRGB(TColor color)
{
    return QString("%1,%2,%3").arg(color.red()).arg(color.green()).arg(color.blue());
}

bool EstCouleurStandard(TColor color)
{
    return standardNameOf(color) != nullptr;
}

QString NomCouleurPersonnalisee(TColor color, const QString& namesFile)
{
    if (color.isSystem() || EstCouleurStandard(color))
        return TexteCouleur(color);
    // The components, such as "64,226,1", are the key in the file; without an entry the ordinary
    // text is returned.
    return TCAOIniFile(namesFile).ReadString("RGB/Color", TexteComposantesRGB(color),
                                             TexteCouleur(color));
}

QString TexteStyloStyle(TStyloStyle style, bool axisIsOnePixel)
{
    // The flag changes only the words for pDashDot, the sixth name.
    return nameAt(style, {"Continu", "Pointillé fin", "Pointillé long", "Pointillé extra long",
                          "Pointillé (largeur 1 pixel)",
                          axisIsOnePixel ? "Pointillé axe (largeur 1 pixel)" : "Pointillé axe",
                          "Pointillé personnalisé", "Pointillé bicolore "});
}

QString TextePenStyle(TPenStyle style)
{
    return nameAt(style, {"Continu", "Pointillé ( tiret )", "Pointillé ( point )",
                          "Pointillé ( tiret point point )", "Pointillé ( tiret point point )",
                          "Aucun ( non visible )"});
}

QString TexteBrushStyle(TBrushStyle style)
{
    // In the raw string each backslash stands for itself and is not an escape.
    return nameAt(style, {"Plein", "Transparent", "Hachure horizontale", "Hachure verticale",
                          R"(Hachure -45° \\\\\\)", "Hachure 45° //////", "Quadrillage  ######",
                          "Quadrillage  XXXXXX"});
}

QString TexteArcStyle(TArcStyle style)
{
    return nameAt(style, {"Extérieur", "Camembert [ vide ]", "Plein", "Quadrillage  XXXXXX",
                          "Diagonal 45°  //////", "Horizontal", R"(Diagonal -45°  \\\\\\ ))",
                          "Vertical", "Quadrillage  ######"});
}

QString TexteTraitStyleLigne(const TTraitStyle& style)
{
    // Colours are given as plain numbers and the width as stored, where TexteTraitStyle uses
    // colour names and millimetres. The single arg() call fills the markers in one pass, so a
    // marker inside a value is not replaced.
    return tr("Couleur=%1, Epaisseur=%2, styleL=%3, styleR=%4, Int.=%5, Int. Coul.=%6")
        .arg(QString::number(style.ColorT.value), QString::number(style.Width),
             TexteStyloStyle(style.StyleL), TextePenStyle(style.StyleR),
             TexteBrushStyle(style.BrushInt), QString::number(style.ColorInt.value));
}

QString TexteTraitStyle(const TTraitStyle& style)
{
    return tr("Trait: \rCouleur: %1\rEpaisseur: %2 mm\rStyle (ligne): %3\r"
              "Style (rectangle): %4\rIntérieur: %5\rIntérieur (couleur): %6")
        .arg(TexteCouleur(style.ColorT), millimetreText(style.Width), TexteStyloStyle(style.StyleL),
             TextePenStyle(style.StyleR), TexteBrushStyle(style.BrushInt),
             TexteCouleur(style.ColorInt));
}

QString TexteStylePolice(int style)
{
    // The bits combine: bold with underline is 1 + 4 = 5 and gives "gras+souligné" before
    // translation. No bit at all gives an empty text.
    QStringList words;
    if (style & fsBold)
        words << tr("gras");
    if (style & fsItalic)
        words << tr("italique");
    if (style & fsUnderline)
        words << tr("souligné");
    return words.join(u'+');
}

QString TexteInfoPolice(const TPolice& font)
{
    return faceSizeAndAngle(font) + ", " + TexteCouleur(font.Color) + ", " +
           TexteStylePolice(font.Style);
}

QString TexteInfoPoliceSansCouleur(const TPolice& font)
{
    return faceSizeAndAngle(font) + ", " + TexteStylePolice(font.Style);
}

QString TexteInfoPoliceCrochets(const TPolice& font)
{
    return "[ " + TexteInfoPolice(font) + " ]";
}

QString TextePolice(const TPolice& font)
{
    return tr("Police: ") + TexteInfoPolice(font);
}

QString TexteAlignementH(int alignment)
{
    // The values 0, 2 and 6 leave gaps, so a list for nameAt would not fit. Other numbers,
    // possible in a plain integer, give an empty text.
    switch (alignment) {
    case alignLeft:
        return tr("gauche");
    case alignRight:
        return tr("droit");
    case alignCentre:
        return tr("centré");
    default:
        return {};
    }
}

QString TexteAlignV(TAlignV alignment)
{
    return nameAt(alignment, {"Centré", "Haut", "Bas"});
}

} // namespace quimbel
