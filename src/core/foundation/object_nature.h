#pragma once

#include <QString>

namespace quimbel {

/// Which generator made an object, so that its next run can replace it.
enum class TNatureObjet : quint8 {
    noNone, ///< Placed by the user.
    noZV_Nomenclature,
    noZV_ListeFolio,
    noZV_ListeRevision,
    noZV_DessinBorne,
    noZV_CarnetCableSym,
    noPN_TexteInvisible,
    noZV_TexteVueArmoire,
    noZV_EntreeSortie,
    noZV_CarnetCableDef,
    noMK_DimensionGoulotte,
    noZV_TexteProduitSymbole,
};

constexpr TNatureObjet lastOf(TNatureObjet)
{
    return TNatureObjet::noZV_TexteProduitSymbole;
}

QString NomNatureObjet(TNatureObjet nature);

} // namespace quimbel
