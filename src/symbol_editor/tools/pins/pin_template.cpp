/*
 * Gives a new template its first name and number, the usual length and the pin font of the
 * options.
 */
#include "symbol_editor/tools/pins/pin_template.h"

#include "symbol_editor/options/options.h"

namespace quimbel::plenor {

PinTemplate::PinTemplate()
{
    B1.Num = "0";
    B1.Nom = "Nom";
    B1.Long = usualLength;
    B1.PoliceNom = OptionSymbole.Police_Broche;
    B1.PoliceNum = OptionSymbole.Police_Broche;
}

} // namespace quimbel::plenor
