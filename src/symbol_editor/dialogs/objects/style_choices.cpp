/*
 * Lists the names of line, arc and interior styles in the order of their enum values, so that a
 * list index is also the style's value.
 */
#include "symbol_editor/dialogs/objects/style_choices.h"

#include "core/foundation/style/style_text.h"

namespace quimbel::plenor {

namespace {
// Values start at 0, so 6 offers styles 0 to 5; each count must stay within its enum.
constexpr int offeredLineStyles = 6;
constexpr int arcStyles = 9;
constexpr int brushStyles = 8;
} // namespace

QStringList lineStyleChoices(bool axisIsOnePixel)
{
    QStringList names;
    for (int style = 0; style < offeredLineStyles; ++style)
        names << TexteStyloStyle(TStyloStyle(style), axisIsOnePixel);
    return names;
}

QStringList arcStyleChoices()
{
    QStringList names;
    for (int style = 0; style < arcStyles; ++style)
        names << TexteArcStyle(TArcStyle(style));
    return names;
}

QStringList brushStyleChoices()
{
    QStringList names;
    for (int style = 0; style < brushStyles; ++style)
        names << TexteBrushStyle(TBrushStyle(style));
    return names;
}

} // namespace quimbel::plenor
