#pragma once

#include "core/foundation/geometry/point.h"
#include "core/foundation/page.h"

#include <QString>

#include <optional>

namespace quimbel {

/// Where the top left corner of every page lies in the model.
inline constexpr TPoint pageOrigin{400, 400};

enum class TDimFormat : std::uint8_t {
    ftA4,
    ftA3,
    ftPerso, ///< The size is the folio's own.
    ftA2,
    ftA1,
    ftA0,
    ftUSlettre,
    ftUSlegal,
    ftUSExecutif,
};

constexpr TDimFormat lastOf(TDimFormat)
{
    return TDimFormat::ftUSExecutif;
}

/// In portrait; nothing for `ftPerso`.
std::optional<TPoint> DimensionsDimFormat(TDimFormat format);
QString TexteDimFormat(TDimFormat format);
QString TexteOrientationPage(TPrinterOrientation orientation);

} // namespace quimbel
