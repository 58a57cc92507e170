/*
 * Describes the object under the pointer in the status bar, through the finder given at
 * construction. A left press makes its own search for a symbol and adds it to the blinking marks;
 * a right press opens the action menu.
 */
#include "core/editor/tools/format/inquire_tool.h"

#include "core/editor/marks/blinking_marks.h"

namespace quimbel {

InquireTool::InquireTool(EditorHost& host, TargetFinder<ObjectInfo> find)
    : HostedTool(host, TMode::mRenseigner), find_(std::move(find))
{
}

void InquireTool::press(const PointerEvent& event)
{
    if (event.isRight()) {
        host().AfficherMenuAction();
    } else if (event.isLeft()) {
        // This search does not go through find_, so the order of the finder's handlers has no
        // bearing on which symbol blinks.
        if (const SymbolHit symbol = FolioPicker(host(), event).ChercherSymbole(true))
            host().extension<TListCligno>().AjouterSymbole(*symbol);
    }
}

void InquireTool::move(const PointerEvent& event)
{
    const auto show = [this](const ObjectInfo& info) {
        host().setCursor(info.cursor);
        host().AfficherTexteBarreEtat(info.text());
    };
    if (!find_(event, show))
        leave();
}

void InquireTool::leave()
{
    host().setCursor(Cursor::Arrow);
    host().AfficherTexteBarreEtat({});
}

} // namespace quimbel
