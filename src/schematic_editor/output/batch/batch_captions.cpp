/*
 * Supplies the texts that name the batch changes on check boxes, in the question and in the
 * journal. `captionOf` finds a caption by the change's position in its enumeration, and
 * `BatchChanges::describe` completes it with a heading or, for fonts, with the chosen settings.
 * `fontChangeOf` and `changeOf` translate between this batch's font changes and the shared
 * `FontChange`, and must remain inverse to each other.
 */
#include "core/foundation/text/translate.h"
#include "schematic_editor/output/batch/batch_changes.h"

namespace quimbel::zarvel {

QString captionOf(Change change)
{
    // The entries follow the order of `Change`, so `halve`, with the value 0, takes the first. A
    // new change needs its caption at the same place: with one entry too few the code still
    // compiles, but the last caption is empty and those after the gap are shifted.
    const std::array<QString, changeCount> captions{
        tr("Diviser la taille par 2"),
        tr("Multiplier la taille par 2"),
        tr("Tourner de 90° par rapport à l'origine"),
        tr("Modifier la couleur de tous les symboles"),
        tr("Décaler de 1 cm à droite les tableaux Ref. C ( type Liste ) des maitres"),
        tr("Positionner le champ Localisation dessus le nom"),
        tr("Remettre à 0 le compteur horaire"),
        tr("Broches : Rétablir : Extrémité carrée  = Taille normale"),
        tr("Epaisseur des contours = Epaisseur des conducteurs reliés"),
        captionOf(FontChange::missing),
        captionOf(FontChange::sizes),
        captionOf(FontChange::all),
        tr("Champ 3"),
        tr("Champ 4"),
        tr("Forcer tous les renvois de folio en type Tenant / Aboutissant sans cadre"),
        tr("Actualiser les tenants & aboutissants des renvois de folio de type T/A"),
        tr("Ajouter un index devant la position + Texte libre ( Exemple : 27 (05-L11) ) "),
        tr("La désignation "),
        tr("La couleur"),
        tr("La désignation et/ou la couleur"),
        tr("Supprimer les objets hors folio"),
    };
    return captions.at(std::size_t(change));
}

std::optional<FontChange> fontChangeOf(Change change)
{
    switch (change) {
    case Change::missingFonts:
        return FontChange::missing;
    case Change::fontSizes:
        return FontChange::sizes;
    case Change::allFonts:
        return FontChange::all;
    default:
        return {};
    }
}

Change changeOf(FontChange change)
{
    // Indexed by the value of `FontChange`, so the entries must keep the order in which that
    // enumeration declares them.
    constexpr std::array changes{Change::missingFonts, Change::fontSizes, Change::allFonts};
    return changes.at(std::size_t(change));
}

QString batchTitle()
{
    return tr("Modifier & Exporter le schéma");
}

QString slaveCopyHeading()
{
    return tr("Recopier sur les esclaves les informations des maîtres :");
}

QString addToNumbersHeading()
{
    return tr("Ajouter aux numéros existants :");
}

QString removeFromNumbersHeading()
{
    return tr("Enlever aux numéros existants :");
}

QString colorFileCaption()
{
    return tr("Utiliser un fichier de correspondance Couleur RGB / Texte");
}

QString BatchChanges::describe(Change change) const
{
    // Font changes leave here, because their text depends on the choices held in `fonts` and not
    // on the caption alone.
    if (const auto font = fontChangeOf(change))
        return fonts.describe(*font);
    const QString caption = captionOf(change);
    // Some captions are fragments that need their heading to be understood: `addColor` becomes
    // "Ajouter aux numéros existants : La couleur".
    switch (change) {
    case Change::copyField3:
    case Change::copyField4:
        return slaveCopyHeading() + caption;
    case Change::addDesignation:
    case Change::addColor:
        return addToNumbersHeading() + ' ' + caption;
    case Change::removeSuffix:
        return removeFromNumbersHeading() + ' ' + caption;
    case Change::deleteOutside:
        return tr("Objets hors folio") + ": " + caption;
    default:
        return caption;
    }
}

QStringList BatchChanges::descriptions() const
{
    QStringList lines;
    // The lines come in the order of the enumeration, and the list is empty when nothing is
    // chosen. The cast relies on the values running from 0 without gaps.
    for (int change = 0; change < changeCount; ++change) {
        if (has(Change(change)))
            lines << describe(Change(change));
    }
    return lines;
}

} // namespace quimbel::zarvel
