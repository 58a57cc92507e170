/*
 * Keeps a width, a style and a colour, first from a default TContour and newOutlineColour, then
 * from the outline last memorised.
 */
#include "symbol_editor/tools/modifying/last_outline_format.h"

#include "symbol_editor/tools/constrained_point.h"

namespace quimbel::plenor {

LastOutlineFormat::LastOutlineFormat()
    : Width(TContour().Width), Style(TContour().Style), Color(newOutlineColour())
{
}

void LastOutlineFormat::MemoriserDernierContour(const TContour& outline)
{
    Width = outline.Width;
    Style = outline.Style;
    Color = outline.Color;
}

} // namespace quimbel::plenor
