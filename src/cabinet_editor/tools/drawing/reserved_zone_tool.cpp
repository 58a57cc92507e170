/*
 * Draws a reserved zone between two points and adds it to the cabinet in one edit. The text
 * position is derived from the corners on every stretch, so the text follows the frame as it is
 * drawn.
 */
#include "cabinet_editor/tools/drawing/reserved_zone_tool.h"

#include "cabinet_editor/window/cabinet_modes.h"
#include "core/foundation/text/translate.h"

namespace quimbel::mokran {

namespace {

constexpr int textInset = 100;

} // namespace

ReservedZoneTool::ReservedZoneTool(CabinetHost& host)
    : TwoClickTool(host, CabinetMode::mZoneReserveNew)
{
    Zres.Init();
}

MouseHelp ReservedZoneTool::help() const
{
    return {.left = tr("Nouvelle zone de réserve"), .escape = tr("Fin")};
}

void ReservedZoneTool::stretch(TPoint first, TPoint second)
{
    Zres.Folio = host().activeFolio();
    Zres.A1 = first;
    Zres.A2 = second;
    Zres.PosT = defaultZoneTextPosition(Zres);
}

bool ReservedZoneTool::finish()
{
    Zres.PosT = defaultZoneTextPosition(Zres);
    Zres.Ordonner();
    CabinetEdit edit(host(), tr("Nouvelle zone de réserve"));
    edit.document().ListZr.push_back(Zres);
    edit.commit();
    return false;
}

// Taking the smaller coordinates makes the order of the corners irrelevant: (900, 700) and (400,
// 200) give (500, 200). With both X at 400 the inset counts twice, giving (600, 200).
TPoint defaultZoneTextPosition(const TZoneReserve& zone)
{
    int x = std::min(zone.A1.X, zone.A2.X) + textInset;
    if (zone.A1.X == zone.A2.X)
        x += textInset;
    return {x, std::min(zone.A1.Y, zone.A2.Y)};
}

} // namespace quimbel::mokran
