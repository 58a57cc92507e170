/*
 * Jumps from one side of a folio reference to the other, either at once for a pointer event or
 * later through a Target.
 */
#include "schematic_editor/tools/wiring/follow_reference.h"

#include "core/editor/marks/highlights.h"
#include "schematic_editor/picking/schematic_picker.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

void AllerAuRenvoiFolio(SchematicHost& host, const Hit<TRenvoiFolio>& side)
{
    // Sides are numbered 1 and 2, as the indexes of R are.
    const int other = side.index == 1 ? 2 : 1;
    host.showPoint(side->folioOf(other), side->R[other].Pos);
    host.extension<Highlights>().flash(*side);
}

bool followReferenceAt(SchematicHost& host, const PointerEvent& event)
{
    const auto side = SchematicPicker(host, event).ChercherTexteRenvoiFolio();
    if (side)
        AllerAuRenvoiFolio(host, side);
    return bool(side);
}

std::optional<Target> followReferenceTarget(const SchematicPick& pick, const QString& help)
{
    const auto side = pick.picker.ChercherTexteRenvoiFolio();
    if (!side)
        return {};
    // The handler runs after this function has returned, so it holds copies of the pick and the
    // side.
    return Target{Cursor::SUIVRE, {help}, [pick, side] { AllerAuRenvoiFolio(pick.host, side); }};
}

} // namespace quimbel::zarvel
