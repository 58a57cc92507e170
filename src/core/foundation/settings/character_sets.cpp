/*
 * Lists the translated labels of the character sets. The position is the stored value, from 0 for
 * the default to 12 for OEM, so moving an entry would change what saved settings mean, and
 * characterSetCount has to match the length.
 */
#include "core/foundation/settings/character_sets.h"

#include "core/foundation/text/translate.h"

namespace quimbel {

QStringList characterSetLabels()
{
    return {tr("Par défaut : DEFAULT_CHARSET"),
            tr("Japonais : SHIFTJIS_CHARSET"),
            tr("Coréen : HANGEUL_CHARSET"),
            tr("Chinois simplifié : GB2312_CHARSET"),
            tr("Chinois traditionnel : CHINESEBIG5_CHARSET"),
            tr("Vietnamien : VIETNAMESE_CHARSET"),
            tr("Hébreux : HEBREW_CHARSET"),
            tr("Arabe : ARABIC_CHARSET"),
            tr("Baltique : BALTIC_CHARSET"),
            tr("Russe : RUSSIAN_CHARSET"),
            tr("Thaï : THAI_CHARSET"),
            tr("Europe de l'Est : EASTEUROPE_CHARSET"),
            tr("Selon le système d'exploitation : OEM_CHARSET")};
}

} // namespace quimbel
