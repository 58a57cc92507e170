/*
 * Puts reference following in front of the ordinary hand: a press tries the reference first and
 * starts the hand's own action only if there is none.
 */
#include "schematic_editor/tools/wiring/following_hand_tool.h"

#include "schematic_editor/picking/schematic_picker.h"
#include "schematic_editor/tools/wiring/follow_reference.h"

namespace quimbel::zarvel {

void FollowingHandTool::press(const PointerEvent& event)
{
    if (!followReferenceAt(host_, event))
        HandTool::press(event);
}

void FollowingHandTool::move(const PointerEvent& event)
{
    // During a drag the base class keeps control, so passing over a reference changes neither
    // cursor nor help.
    if (isDragging()) {
        HandTool::move(event);
        return;
    }
    const bool onReference = bool(SchematicPicker(host_, event).ChercherTexteRenvoiFolio());
    host_.setCursor(onReference ? Cursor::SUIVRE : Cursor::Arrow);
    host_.AfficherAideSouris(onReference ? MouseHelp{.left = tr("Suivre"), .escape = tr("Fin")}
                                         : help());
}

} // namespace quimbel::zarvel
