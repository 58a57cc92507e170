/*
 * Formats lengths for display through ReelEnTexte, with a unit added where the caller wants one.
 */
#include "cabinet_editor/equipment_list/length_texts.h"

#include "core/foundation/text/number_text.h"

namespace quimbel::mokran {

namespace {
constexpr int lengthDecimals = 2;
} // namespace

QString millimetreNumber(int hundredths)
{
    // The cast keeps the fraction: 1250 / 100 in integers would give 12.
    return ReelEnTexte(lengthDecimals, double(hundredths) / hundredthsPerMillimetre);
}

QString millimetreText(int hundredths)
{
    return millimetreNumber(hundredths) + " " + "mm";
}

QString millimetres(double value, int decimals)
{
    return ReelEnTexte(decimals, value) + " " + "mm";
}

} // namespace quimbel::mokran
