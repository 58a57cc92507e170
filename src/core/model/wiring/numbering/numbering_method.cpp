/*
 * Gives the display texts of the numbering methods and of a style's counters.
 */
#include "core/model/wiring/numbering/numbering_method.h"

#include "core/foundation/text/translate.h"

#include <QStringList>

namespace quimbel {

QString TexteMethodeNum(TMethodeNum method)
{
    // The enum value is the index, so mFolNum, being 7, gives "Folio/Numéro". A new method needs
    // its text at the same position; value() returns an empty string beyond the end.
    return QStringList{tr("Aucune"),
                       tr("Simple"),
                       tr("Simple, 2 chiffres"),
                       tr("Simple, 3 chiffres"),
                       tr("Ligne"),
                       tr("Ligne, 2 chiffres"),
                       tr("Ligne, 3 chiffres"),
                       tr("Folio/Numéro"),
                       tr("Folio/Colonne/Numéro"),
                       tr("Personnelle"),
                       tr("Numéro / Incrément")}
        .value(int(method));
}

QString TexteTab10Integer(const TTab10Integer& counters)
{
    QStringList texts;
    for (const int counter : counters)
        texts << QString::number(counter);
    return texts.join(',');
}

} // namespace quimbel
