/*
 * Turns the nature of an object into its translated display name, by position in a list.
 */
#include "core/foundation/object_nature.h"

#include "core/foundation/text/translate.h"

#include <QStringList>

namespace quimbel {

QString NomNatureObjet(TNatureObjet nature)
{
    // The order is that of TNatureObjet: noZV_DessinBorne is 4 and finds "Dessin Borne". A new
    // nature needs its name at the same place.
    const QStringList names = {tr("Aucun"),
                               tr("Nomenclature"),
                               tr("Liste des folios"),
                               tr("Liste des révisions"),
                               tr("Dessin Borne"),
                               tr("Carnet de câbles ( symbole )"),
                               tr("Texte non visible"),
                               tr("Texte temporaire Vue armoire"),
                               tr("Tableau Entrée/Sortie"),
                               tr("Carnet de câbles ( définition )"),
                               tr("Texte Dimension goulotte"),
                               tr("Texte temporaire Produits symbole")};
    // A number past the list gives an empty text.
    return names.value(int(nature));
}

} // namespace quimbel
