/*
 * Gives the size and the display names of the paper formats and orientations.
 */
#include "core/model/folio/paper.h"

#include "core/foundation/text/translate.h"
#include <QStringList>

namespace quimbel {

// Sizes are in hundredths of a millimetre, width first: A4, 210 by 297 mm, is {21000, 29700}. A
// caller must handle the empty result, since a custom format has no size of its own here.
std::optional<TPoint> DimensionsDimFormat(TDimFormat format)
{
    switch (format) {
    case TDimFormat::ftA4:
        return TPoint{21000, 29700};
    case TDimFormat::ftA3:
        return TPoint{29700, 42000};
    case TDimFormat::ftA2:
        return TPoint{42000, 59400};
    case TDimFormat::ftA1:
        return TPoint{59400, 84000};
    case TDimFormat::ftA0:
        return TPoint{84000, 118800};
    case TDimFormat::ftUSlettre:
        return TPoint{21590, 27940};
    case TDimFormat::ftUSlegal:
        return TPoint{21590, 35560};
    case TDimFormat::ftUSExecutif:
        return TPoint{18420, 26670};
    case TDimFormat::ftPerso:
        break;
    }
    return std::nullopt;
}

QString TexteDimFormat(TDimFormat format)
{
    // The position in this list is the enum's value, so the order must follow `TDimFormat`, where
    // the custom format comes third, between A3 and A2. A value beyond the list gives an empty
    // string.
    const QStringList names{"A4",
                            "A3",
                            tr("Personnel"),
                            "A2",
                            "A1",
                            "A0",
                            tr("Lettre US"),
                            tr("Légal US"),
                            tr("Exécutif US")};
    return names.value(int(format));
}

QString TexteOrientationPage(TPrinterOrientation orientation)
{
    return orientation == TPrinterOrientation::poPortrait ? tr("Portrait") : tr("Paysage");
}

} // namespace quimbel
