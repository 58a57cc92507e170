#pragma once

#include "core/editor/host/extension.h"
#include "core/model/wiring/rules/rule_marks.h"

namespace quimbel {

class EditorHost;

/// The marks of the last rules check, drawn over their folios until the user clears them or runs
/// the check again. They are positions, not objects, so edits and undo leave them standing.
class RuleFindings : public Extension {
public:
    explicit RuleFindings(EditorHost& host) : host_(host) {}

    void show(TListVRE findings);
    void clear();
    /// Shows the mark of that number, as the journal's links ask.
    void locate(int number);
    const TListVRE& findings() const { return findings_; }

    void paintOverlay(const PaintContext& context) const override;

private:
    EditorHost& host_;
    TListVRE findings_;
};

/// Clears the marks of the rules check.
void MenuEffacerErreursVRE(EditorHost& host);

} // namespace quimbel
