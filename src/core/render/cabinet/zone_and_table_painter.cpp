/*
 * Hands reserved zones and tables to the general painters, turning a pass number into the part of
 * the table to paint.
 */
#include "core/render/cabinet/zone_and_table_painter.h"

#include "core/model/cabinet/reserved_zone.h"
#include "core/render/drawing/drawing_painter.h"
#include "core/render/table/table_painter.h"

namespace quimbel {
namespace {

constexpr int titleAndCells = 0;
constexpr int lastTitleOnly = 3;
constexpr int cellsOnly = 4;

} // namespace

void DessinerZoneReserve(const PaintContext& context, const TZoneReserve& zone)
{
    // The cast selects the overload for a drawing with text.
    paint(context, static_cast<const TDessinDaT&>(zone));
}

void DessinerTableauMK(const PaintContext& context, const TTableau& table, int pass)
{
    // A pass outside 0 to 4 matches no branch and paints nothing.
    if (pass == titleAndCells)
        paint(context, table, Pass::Whole);
    else if (pass > titleAndCells && pass <= lastTitleOnly)
        paint(context, table, Pass::Texts);
    else if (pass == cellsOnly)
        paint(context, table, Pass::Graphics);
}

} // namespace quimbel
