/*
 * Gives the automatic text fields their captions and turns a number of seconds into a readable
 * duration. The two functions are independent and keep no state.
 */
#include "core/model/text/field_codes.h"

#include "core/foundation/text/translate.h"

namespace quimbel {

// The place in the list is the field's code, from 0 to 44, so the order must not change and a new
// caption belongs at the end. The ranges tested in the header depend on it: 0 to 5 are the folio
// numbers, 14 to 16 the creation dates and 18 to 20 the revision dates. Codes from
// `firstFolioNameField` on have no caption here.
QStringList fieldCaptions()
{
    return {
        tr("Folio: Numéro de folio"),
        tr("Folio: Numéro de folio (sur 2 chiffres)"),
        tr("Folio: Numéro de folio (sur 3 chiffres)"),
        tr("Folio: Nombre de folios"),
        tr("Folio: Nombre de folios (sur 2 chiffres)"),
        tr("Folio: Nombre de folios (sur 3 chiffres)"),
        tr("Folio: Nom du folio"),
        tr("Date: Date du jour ( jj/mm/aaaa )"),
        tr("Date: Date du jour ( mm/aaaa )"),
        tr("Date: Date du jour ( aaaa )"),
        tr("Heure: Heure ( hhmm )"),
        tr("Fichier: Nom complet + Chemin"),
        tr("Fichier: Nom avec extension"),
        tr("Fichier: Nom sans extension"),
        tr("Date: Date de création ( jj/mm/aaaa )"),
        tr("Date: Date de création ( mm/aaaa )"),
        tr("Date: Date de création ( aaaa )"),
        tr("Compteur: Temps passé sur le schéma"),
        tr("Date de révision ( jj/mm/aaaa )"),
        tr("Date de révision ( mm/aaaa )"),
        tr("Date de révision ( aaaa )"),
        tr("Matériel connecté, via un bornier"),
        tr("Dernière révision: Numéro"),
        tr("Dernière révision: Numéro (sur 2 chiffres )"),
        tr("Dernière révision: Date"),
        tr("Dernière révision: Auteur"),
        tr("Dernière révision: Objet"),
        tr("Folio suivant: Numéro de folio"),
        tr("Folio suivant: Numéro de folio (sur 2 chiffres)"),
        tr("Folio suivant: Numéro de folio (sur 3 chiffres)"),
        tr("Folio suivant: Nom du folio"),
        tr("Folio précédent: Numéro de folio"),
        tr("Folio précédent: Numéro de folio (sur 2 chiffres)"),
        tr("Folio précédent: Numéro de folio (sur 3 chiffres)"),
        tr("Folio précédent: Nom du folio"),
        tr("Folio: Dessiner par"),
        tr("Folio: Vérifier par"),
        tr("Folio: Approuver par"),
        tr("Folio: Dimensions (Format)"),
        tr("Folio: Dimensions (X x Y mm)"),
        tr("Folio: Numéro du premier folio"),
        tr("Folio: Numéro du dernier folio"),
        tr("Fichier Dxf/Dwg d'arrière-plan: Nom du fichier"),
        tr("Fichier Dxf/Dwg d'arrière-plan: Chemin du fichier"),
        tr("Fichier Dxf/Dwg d'arrière-plan: Nom complet + Chemin"),
    };
}

QString FormaterDuree(int seconds)
{
    // 3725 seconds give 3725 / 3600 = 1 hour, then a remainder of 125, hence 2 minutes, and 3725 %
    // 60 = 5 seconds. Hours are not carried into days: 90000 gives "25h 0mn 0s".
    return tr("%1h %2mn %3s").arg(seconds / 3600).arg(seconds % 3600 / 60).arg(seconds % 60);
}

} // namespace quimbel
