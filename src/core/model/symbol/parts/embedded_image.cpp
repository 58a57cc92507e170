/*
 * Describes an embedded image's settings in one line. `L` and `H` are divided by 100 as integers
 * to give millimetres, so 1250 shows as 12, without rounding.
 */
#include "core/model/symbol/parts/embedded_image.h"

#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"

namespace quimbel {

QString TexteParamImageSVG(const TImageSVG& image)
{
    return tr("Présent: %1, Visible: %2, Pos.: %3, Taille: %4 x %5 mm, Garder Prop.: %6, "
              "Prop. ori: %7")
        .arg(TexteBooleen(image.Present), TexteBooleen(image.Visible), TexteCoordonnees(image.Pos),
             QString::number(image.L / 100), QString::number(image.H / 100),
             TexteBooleen(image.Prop_Garder), ReelEnTexte(2, image.Prop_Ori));
}

} // namespace quimbel
