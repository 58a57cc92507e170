/*
 * Words the batch changes for check boxes, question and journal. A caption is the bare text, a
 * description adds the setting where there is one, and the list of descriptions follows the order
 * of the enum, whatever the order of choosing.
 */
#include "cabinet_editor/output/batch/cabinet_batch_changes.h"
#include "core/foundation/text/translate.h"

namespace quimbel::mokran {

QString captionOf(Change change)
{
    // The enum's value is the index, so the texts must keep the order of Change. One forgotten at
    // the end would compile and give an empty caption.
    const std::array<QString, changeCount> captions{
        tr("Diviser la taille par 2"),
        tr("Multiplier la taille par 2"),
        tr("Tourner de 90° par rapport à l'origine"),
        tr("Modifier la couleur de tous les symboles"),
        tr("Remettre à 0 le compteur horaire"),
        captionOf(FontChange::missing),
        captionOf(FontChange::sizes),
        captionOf(FontChange::all),
        tr("Ajouter un texte : Dimension de la goulotte"),
        tr("Supprimer les objets hors folio"),
    };
    return captions.at(std::size_t(change));
}

QString batchTitle()
{
    return tr("Modifier & Exporter l'armoire");
}

Change changeOf(FontChange change)
{
    // Indexed by the value of FontChange, whose order this list must match.
    constexpr std::array changes{Change::missingFonts, Change::fontSizes, Change::allFonts};
    return changes.at(std::size_t(change));
}

QString BatchChanges::describe(Change change) const
{
    switch (change) {
    case Change::missingFonts:
        return fonts.describe(FontChange::missing);
    case Change::allFonts:
        return fonts.describe(FontChange::all);
    case Change::ductLengths:
        return ducts.deleteExisting
                   ? captionOf(change) + " ( " + tr("Supprimer les dimensions existantes") + " )"
                   : captionOf(change);
    case Change::deleteOutside:
        return tr("Objets hors folio") + ": " + captionOf(change);
    // Font sizes come here too: their caption stands without a setting.
    default:
        return captionOf(change);
    }
}

QStringList BatchChanges::descriptions() const
{
    QStringList lines;
    for (int change = 0; change < changeCount; ++change) {
        if (has(Change(change)))
            lines << describe(Change(change));
    }
    return lines;
}

} // namespace quimbel::mokran
