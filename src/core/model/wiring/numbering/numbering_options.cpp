/*
 * Decides whether a wire qualifies for a number by its length and its type, and lists the chosen
 * types as text. The type ticks mean nothing without the type table they index, so both must come
 * from the same options.
 */
#include "core/model/wiring/numbering/numbering_options.h"

#include "core/foundation/text/translate.h"
#include "core/model/wiring/wire.h"

namespace quimbel {

bool NumberPlacement::AGarder_Placement(const TFilBus& wire) const
{
    // LesPlusLong turns every wire down here, whatever the other flags say. The minimum is
    // inclusive: with LgMini at 50, a wire of 50 qualifies.
    return !LesPlusLong && (TousLesFils || (LMini && wire.Longueur() >= LgMini));
}

bool NumberedTypes::AGarder_Type(const TCaracFil& type, const T30CaracFil& types) const
{
    return Ignorer || isTicked(type, types);
}

bool NumberedTypes::isTicked(const TCaracFil& type, const T30CaracFil& types) const
{
    for (std::size_t index = 0; index < Garder.size(); ++index) {
        if (Garder[index] && CaracFilEgale(type, types[index]))
            return true;
    }
    return Autre.Garder && CaracFilEgale(type, Autre.Carac);
}

QString TexteCaracFilNumerotes(const TOptionNum& options, const T30CaracFil& types)
{
    const NumberedTypes& chosen = options.Types;
    if (chosen.Ignorer)
        return tr("Tous les conducteurs");

    QStringList lines;
    for (std::size_t index = 0; index < types.size(); ++index) {
        if (chosen.Garder[index])
            lines << " - " + TexteCaracFil(types[index]);
    }
    if (chosen.Autre.Garder)
        lines << " - " + TexteCaracFil(chosen.Autre.Carac);
    return lines.join(",\r");
}

} // namespace quimbel
