/*
 * Holds the user's default font, completes fonts that lack values and answers which faces can be
 * used. The default lives in one static that PoliceParDefaut and setPoliceParDefaut share, and
 * LirePolice falls back on it for an empty text. The Completer functions build on each other and
 * take their values from a fresh TPolice, not from the user's default.
 */
#include "core/foundation/style/fonts.h"

#include "core/foundation/containers/merge_sort.h"
#include "core/foundation/line_format/line_reader.h"
#include "core/foundation/line_format/line_writer.h"
#include "core/foundation/style/font_mapping.h"
#include "core/foundation/text/compare.h"

#include <QFontDatabase>
#include <QSet>

namespace quimbel {
namespace {

TPolice& userDefaultFont()
{
    static TPolice font;
    return font;
}

} // namespace

const TPolice& PoliceParDefaut()
{
    return userDefaultFont();
}

void setPoliceParDefaut(const TPolice& font)
{
    userDefaultFont() = font;
}

QString EcrirePolice(const TPolice& font)
{
    return toLine(font);
}

TPolice LirePolice(QStringView text)
{
    return text.isEmpty() ? PoliceParDefaut() : fromLine<TPolice>(text);
}

void CopierPolice(const TPolice& source, TPolice& target)
{
    // The list follows the field order of TPolice, so the target's own angle stands third.
    target = {source.Nom, source.Haut, target.Angle, source.Color, source.Style};
}

void CompleterHauteurPolice(TPolice& font)
{
    if (font.Haut == 0)
        font.Haut = TPolice().Haut;
}

void CompleterPolice(TPolice& font)
{
    if (font.Nom.isEmpty())
        font.Nom = TPolice().Nom;
    CompleterHauteurPolice(font);
}

void CompleterPoliceEtAngle(TPolice& font)
{
    CompleterPolice(font);
    // 0 and 360 are both kept; -90 or 361 becomes 0 and is not wrapped round.
    if (font.Angle < 0 || font.Angle > 360)
        font.Angle = 0;
}

void MasquerChampSansTexte(TChamp& field)
{
    if (field.Text.isEmpty())
        field.Visible = false;
}

QStringList availableFontNames()
{
    QStringList names = QFontDatabase::families() + substitutedFontNames();
    names.removeDuplicates();
    mergeSortBy(names, ComparerTexte);
    return names;
}

bool EstPoliceInstallee(const QString& name)
{
    // Built at the first call and then kept, so faces added later are not seen.
    static const QSet<QString> installed = [] {
        QSet<QString> names;
        for (const QString& family : availableFontNames())
            names << family.toLower();
        return names;
    }();
    const QString wanted = name.toLower();
    return installed.contains(wanted) || installed.contains(wanted.left(wanted.indexOf(u'.')));
}

QStringList ListerPolicesAbsentes(const QStringList& names)
{
    QStringList missing = names;
    missing.removeIf(EstPoliceInstallee);
    return missing;
}

TPoint TailleTextePolice(const QString& text, const TPolice& font)
{
    if (text.isEmpty())
        return {};
    // A text 2.5 cell heights wide at Haut 300 measures 750 by 300.
    return {roundToInt(widthInCellHeights(text, font) * font.Haut), font.Haut};
}

} // namespace quimbel
