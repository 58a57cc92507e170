// How a wire describes itself in lists, journals and the information panel.

#include "core/foundation/style/style_text.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/wiring/wire.h"

namespace quimbel {
namespace {

// Builds the translated strings that describe a wire: its colour, its designation, and longer
// lines that gather kind, ends, width and style. The style decides which fields carry the colour:
// a solid wire reads Color, a two-coloured dash reads both colours of CaracP, and the other styles
// read Color and are marked as dashed. The folio text and the MEF text share one helper for the
// dash details, which comes back empty when the user sets no dashes.
QString TexteCaracPointille(const TCaracPointille& dashes)
{
    return tr("Largeur1=%1, Largeur2=%2, Couleur1=%3, Couleur2=%4")
        .arg(QString::number(dashes.Largeur1), QString::number(dashes.Largeur2),
             TexteCouleur(dashes.Color1), TexteCouleur(dashes.Color2));
}

/// " ( lengths and colours )" for the styles whose dashes the user sets.
QString customDashesText(const TCaracFil& type)
{
    // Relies on the order of TStyloStyle: pPointPerso and the values after it count as styles with
    // user-set dashes.
    if (type.StyleL < TStyloStyle::pPointPerso)
        return {};
    return QString(" ( %1 )").arg(TexteCaracPointille(type.CaracP));
}

QString orientationWord(const TFilBus& wire)
{
    if (wire.IsVertical())
        return tr("vertical");
    return wire.IsHorizontal() ? tr("horizontal") : QString();
}

} // namespace

QString TFilBus::Couleur(const QString& colourFile) const
{
    const auto name = [&](TColor colour) {
        return colourFile.isEmpty() ? TexteCouleur(colour)
                                    : NomCouleurPersonnalisee(colour, colourFile);
    };
    if (StyleL == TStyloStyle::pSolid)
        return name(Color);
    if (StyleL == TStyloStyle::pPointBiColor)
        return tr("Pointillé %1/%2").arg(name(CaracP.Color1), name(CaracP.Color2));
    return tr("Pointillé %1").arg(name(Color));
}

QString TFilBus::TexteCouleurRGB() const
{
    if (StyleL == TStyloStyle::pSolid)
        return TexteComposantesRGB(Color);
    if (StyleL == TStyloStyle::pPointBiColor) {
        return tr("%1 + %2( Pointillé bicolore )")
            .arg(TexteCouleur(CaracP.Color1), TexteCouleur(CaracP.Color2));
    }
    return tr("%1( Pointillé )").arg(TexteComposantesRGB(Color));
}

QString TFilBus::TexteInfoDesignation() const
{
    return Designation.isEmpty() ? QString() : QString(" [ %1 ]").arg(Designation);
}

QString TFilBus::TexteInfo(const QString& folioText) const
{
    // All the values go into one arg call, so a designation that itself contains "%1" is not taken
    // for a placeholder, as it could be with chained calls.
    return tr("%1, type=%2, %3, %4, %5, épai.=%6, Coul.=%7, st.=%8")
               .arg(folioText, IsCable() ? tr("Câble") : tr("Fil"), Designation,
                    TexteCoordonnees(A1), TexteCoordonnees(A2), QString::number(Width),
                    QString::number(Color.value), TexteStyloStyle(StyleL, true)) +
           customDashesText(*this);
}

QString TFilBus::TexteInfo(int code) const
{
    // A wire that is neither vertical nor horizontal has an empty orientation word, so its text
    // starts with the space. Codes other than 0 and 1 give an empty string.
    if (code == 0)
        return orientationWord(*this) + ' ' + TexteCoordonnees(A1) + ' ' + TexteCoordonnees(A2);
    return code == 1 ? tr("Conducteur %1").arg(orientationWord(*this)) : QString();
}

QString TFilBus::TexteInfo_MEF() const
{
    const QString text = tr("Désignation: %1\rEpaisseur: %2 mm\rCouleur: %3\rStyle: %4")
                             .arg(Designation, millimetreText(Width), TexteCouleur(Color),
                                  TexteStyloStyle(StyleL, true));
    // The dash details get a line of their own after '\r', and no trailing separator is left when
    // there are none.
    const QString dashes = customDashesText(*this);
    return dashes.isEmpty() ? text : text + '\r' + dashes;
}

} // namespace quimbel
