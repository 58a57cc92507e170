/*
 * Sizes the background picture from its pixels, describes it as text and checks that a stored line
 * has enough fields.
 */
#include "core/model/picture/background_image.h"

#include "core/formats/image/resolution.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"

namespace quimbel {

namespace {

// At 2540 units to the inch, one unit is a hundredth of a millimetre.
constexpr double modelUnitsPerInch = 2540;

} // namespace

bool TImageAP::ChargerFichier(bool atScreenSize)
{
    // Uses decode() rather than the base's ChargerFichier, which would also overwrite Prop_Garder
    // and Prop_Ori.
    if (!decode())
        return false;
    if (const QSize pixels = Gra().size(); atScreenSize && !pixels.isEmpty()) {
        Height = roundToInt(pixels.height() * modelUnitsPerInch / DPI_Ecran().y);
        // Derived from the height, so the pixel proportions hold even if the screen's two
        // resolutions differ. At 96 dots per inch, 960 by 480 pixels give a height of 12700 and a
        // width of 25400.
        Width = roundToInt(double(Height) * pixels.width() / pixels.height());
    }
    return true;
}

void TImageAP::MettreAEchelle(double resolutionX, double resolutionY)
{
    Width = roundToInt(Gra().size().width() * modelUnitsPerInch / resolutionX);
    Height = roundToInt(Gra().size().height() * modelUnitsPerInch / resolutionY);
}

QString TImageAP::TexteInfo(int code) const
{
    const auto yesNo = [](bool value) { return TexteBooleen(value, BooleanWords::OuiNon); };
    if (code == 1)
        return tr("Fichier: ") + Fichier;
    if (code != 2)
        return {};
    return tr("Fichier éxistant: %1, Garder proportions: %2, Visible: %3, Position%4, Taille %5")
        .arg(yesNo(FichierExiste()), yesNo(Prop_Garder), yesNo(Visible),
             TexteCoordonnees({Left, Top}), TexteCoordonnees({Width, Height}));
}

bool TImageAP::ParametreValide(QStringView line)
{
    constexpr int requiredFields = 6;
    return LineReader(line).remaining() >= requiredFields;
}

} // namespace quimbel
