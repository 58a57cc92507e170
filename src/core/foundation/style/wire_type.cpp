/*
 * Compares wire types by the traits that count for their line style, and describes a type in
 * words.
 */
#include "core/foundation/style/wire_type.h"

#include "core/foundation/style/style_text.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/translate.h"

namespace quimbel {

bool CaracFilEgale(const TCaracFil& a, const TCaracFil& b)
{
    if (a.StyleL != b.StyleL)
        return false;
    switch (a.StyleL) {
    case TStyloStyle::pPointPerso:
        // Colours, width and designation do not count here: two types with runs of 200 and 100 are
        // equal even in different colours.
        return a.CaracP.Largeur1 == b.CaracP.Largeur1 && a.CaracP.Largeur2 == b.CaracP.Largeur2;
    case TStyloStyle::pPointBiColor:
        return a.CaracP == b.CaracP;
    default:
        return a.Width == b.Width && a.Color == b.Color &&
               TextesEgaux(a.Designation, b.Designation);
    }
}

QString TexteCaracFil(const TCaracFil& type)
{
    // One arg() call, so that a "%2" typed in the designation stays as it is.
    return tr("%1 ( %2 100ème, %3, %4 )")
        .arg(type.Designation, QString::number(type.Width), TexteCouleur(type.Color),
             TexteStyloStyle(type.StyleL, true));
}

} // namespace quimbel
