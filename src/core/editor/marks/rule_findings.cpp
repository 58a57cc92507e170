/*
 * Stores the findings of a rules check, repaints when they are replaced or cleared, and hands
 * every one to the marking function at each overlay paint.
 */
#include "core/editor/marks/rule_findings.h"

#include "core/editor/host/editor_host.h"
#include "core/render/folio/view_marks.h"

namespace quimbel {

void RuleFindings::show(TListVRE findings)
{
    findings_ = std::move(findings);
    host_.updateOverlay();
}

void RuleFindings::clear()
{
    findings_.clear();
    host_.updateOverlay();
}

void RuleFindings::locate(int number)
{
    // Searches by the finding's own Index, not its place in the list; an unknown number does
    // nothing.
    const auto found = std::ranges::find(findings_, number, &TVRE::Index);
    if (found != findings_.end())
        host_.showPoint(found->Folio, found->Pos);
}

void RuleFindings::paintOverlay(const PaintContext& context) const
{
    for (const TVRE& finding : findings_)
        DessinerMarqueVRE(context, finding);
}

void MenuEffacerErreursVRE(EditorHost& host)
{
    host.extension<RuleFindings>().clear();
}

} // namespace quimbel
