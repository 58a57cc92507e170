/*
 * Turns each TDessinBorne into its stored name, short caption and long caption, and turns a stored
 * name back into its value. Values below the size of signNames are looked up in that table; the
 * later ones are colour marks, found in markColors and named through TexteCouleur. Both tables are
 * indexed by the enumerator's number, so a new drawing needs its entry at the matching place.
 * markColor decides between the two for all three text functions.
 */
#include "core/model/terminal_strip/level_drawing.h"

#include "core/foundation/style/style_text.h"
#include "core/foundation/text/translate.h"

#include <algorithm>
#include <array>

namespace quimbel {

namespace {

struct SignNames {
    const char* stored;
    const char* brief;
    const char* full;
};

/// In the order of TDessinBorne, which goes on with the colour marks.
constexpr auto signNames = std::to_array<SignNames>({
    {".", "Aucun", "Aucun"},
    {".terre", "Terre", "Symbole Terre ( forme 0 )"},
    {".X", "Croix X", "Croix [ X ( grand ) ]"},
    {".x", "Croix x", "Croix [ X ( petit ) ]"},
    {".P", "Croix + (gd)", "Croix [ + ( grand ) ]"},
    {".p", "Croix +", "Croix [ + ( petit ) ]"},
    {".terre1", "Terre - 1", "Symbole Terre ( forme 1 )"},
    {".terre2", "Terre - 2", "Symbole Terre ( 8 rect. vert/jaune )"},
    {".terre3", "Terre - 3", "Symbole Terre ( 4 rect. vert/jaune )"},
    {".fusible", "Fusible", "Fusible"},
    {".résistance", "Résistance", "Résistance"},
    {".varistance", "Varistance", "Varistance"},
    {".diode", "Diode", "Diode"},
    {".led", "Led", "Led"},
    {".sectionnable", "Sectionnable", "Sectionnable ( NO )"},
    {".sectionnable1", "Sectionnable1", "Sectionnable ( -|--|- )"},
    {".sectionnable2", "Sectionnable2", "Sectionnable ( -|  |- )"},
});

// In the order of the colour enumerators: dbCouleurNoir is 18, and 18 less the 17 signs gives
// index 1, clBlack.
constexpr std::array markColors{
    clAqua, clBlack,  clBlue,    clCream,      clFuchsia, clGray,   clGreen,
    clLime, clMaroon, clMedGray, clMoneyGreen, clNavy,    clOlive,  clPurple,
    clRed,  clSilver, clSkyBlue, clTeal,       clWhite,   clYellow, clOrange,
};

constexpr int levelDrawingCount = int(lastOf(TDessinBorne{})) + 1;
// Compares the counts only; the order inside each table has to be kept by hand.
static_assert(signNames.size() + markColors.size() == levelDrawingCount);

// Lowers A to Z and leaves accented letters alone: ".Résistance" becomes ".résistance", while the
// É of ".RÉSISTANCE" stays and matches no name.
QString withAsciiLowerCase(QStringView text)
{
    QString lowered = text.toString();
    for (QChar& character : lowered) {
        if (character >= u'A' && character <= u'Z')
            character = character.toLower();
    }
    return lowered;
}

} // namespace

std::optional<TColor> markColor(TDessinBorne drawing)
{
    if (std::size_t(drawing) < signNames.size())
        return std::nullopt;
    return markColors.at(std::size_t(drawing) - signNames.size());
}

QString TexteFichierDessinBorne(TDessinBorne drawing)
{
    const auto color = markColor(drawing);
    return color ? "." + TexteCouleur(*color).toLower()
                 : QString::fromUtf8(signNames[int(drawing)].stored);
}

QString TexteCourtDessinBorne(TDessinBorne drawing)
{
    const auto color = markColor(drawing);
    return color ? TexteCouleur(*color) : tr(signNames[int(drawing)].brief);
}

QString TexteDessinBorne(TDessinBorne drawing)
{
    const auto color = markColor(drawing);
    return color ? tr("Couleur: ") + TexteCouleur(*color) : tr(signNames[int(drawing)].full);
}

TDessinBorne DessinBorneDepuisTexte(QStringView text)
{
    if (!text.startsWith(u'.'))
        return TDessinBorne::dbAucun;

    // The large crosses come first, and only their capital tells them from the small ones.
    const QString lowered = withAsciiLowerCase(text);
    // The exact text is tried beside the lowered one, so ".X" stops at code 2 before its lowered
    // form could match ".x" at code 3.
    for (int code = 0; code < levelDrawingCount; ++code) {
        const QString name = TexteFichierDessinBorne(TDessinBorne(code));
        if (name == text || name == lowered)
            return TDessinBorne(code);
    }
    return TDessinBorne::dbAucun;
}

} // namespace quimbel
