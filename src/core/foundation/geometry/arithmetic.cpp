/*
 * Converts floating-point values to int, with an Error for a result out of range.
 */
#include "core/foundation/geometry/arithmetic.h"

#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"

#include <cmath>

namespace quimbel {

void throwOverflow()
{
    throw Error(tr("Débordement d'entier"));
}

int roundToInt(double value)
{
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return truncateToInt(std::nearbyint(value));
}

int truncateToInt(double value)
{
    // The fraction goes before the range test, so 2147483647.9 is still accepted.
    const double whole = std::trunc(value);
    const bool fits =
        whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max();
    if (!fits) // A NaN does not fit either.
        throwOverflow();
    return static_cast<int>(whole);
}

} // namespace quimbel
