/*
 * Builds the translated texts shown when a database feature cannot be used, and hands them to
 * AfficherMessage. The two inactive-base messages share one text and differ in the menu path they
 * add; they pass no message kind, while the other three ask for Information.
 */
#include "core/editor/products/database_messages.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"

namespace quimbel {

namespace {

// One '\r' starts a new line and two leave an empty line before the path. The path is added as it
// comes, so the caller translates it first.
QString inactiveBase(const QString& whereToSwitchItOn)
{
    return tr("La sélection dans la base de données des produits est impossible.") + u'\r' +
           tr("L'utilisation de cette base n'est pas active.") + "\r\r" + whereToSwitchItOn;
}

} // namespace

void MessageBaseProduitsInactive()
{
    const QString where = tr("( Menu Optimisation / Générer la nomenclature / Onglet Dusquel )");
    AfficherMessage(inactiveBase(where));
}

void MessageBaseCablesInactive()
{
    AfficherMessage(
        inactiveBase(tr("( Menu Optimisation / Générer le carnet de câbles / Onglet Trabel )")));
}

void MessageUtiliserDusquel()
{
    AfficherMessage(tr("Il faut utiliser Dusquel pour réaliser cette opération."),
                    MessageKind::Information);
}

void MessageEditeurExterne()
{
    AfficherMessage(tr("Il faut utiliser un éditeur externe pour réaliser cette opération.") +
                        "\r\r" + tr("( Microsoft Access ou Libre Office Base par exemple )"),
                    MessageKind::Information);
}

// `where` is appended untranslated after an empty line, so it must arrive ready to show.
void MessageAppliquerConfigurationBase(const QString& where)
{
    AfficherMessage(tr("Après la configuration de la base de données utilisée,") + u'\r' +
                        tr("et/ou en cas de modification, il est recommandé d'appliquer") + u'\r' +
                        tr("la nouvelle configuration : Boutons SAUVER et FERMER") + u'\r' +
                        tr("ou APPLIQUER.") + "\r\r" + where,
                    MessageKind::Information);
}

} // namespace quimbel
