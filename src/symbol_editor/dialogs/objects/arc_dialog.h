#pragma once

#include "core/editor/host/dialog.h"
#include "core/editor/host/symbol_host.h"
#include "core/foundation/interaction/action_mode.h"
#include "core/model/drawing/arc.h"

namespace quimbel {
class TRond;
class TScrollBoxPaint;
} // namespace quimbel

namespace quimbel::plenor {

/// The angles, radius, stroke and fill of an arc: of the arc to come when placing, of one of the
/// symbol's arcs when modifying, whose OK is then one undo step.
class TDlg03 : public BasicDialog<SymbolHost> {
public:
    /// `index` is the modified arc's, in the symbol's arcs.
    TDlg03(SymbolHost& host, const TArc& arc, TDlgActionMode mode, int index = -1);

    /// As the controls describe it, its angles put in order.
    TArc Ar() const;

private:
    void addLooks(const Form& column);
    void addPreview(const Form& column);
    void follow(TRond* selector, TSaisieNombre* entry);
    void showArc(const TArc& arc);
    void restorePlacing();

    bool validate() override;
    void apply(DocumentEdit& edit) override;
    void saveState(DialogState& kept) override;

    TArc initial_;
    TDlgActionMode mode_;
    int index_;
    TRond *startSelector_ = nullptr, *endSelector_ = nullptr;
    Control<TSaisieNombre> start_, end_, radius_, width_;
    Control<QComboBox> lineStyle_, fillStyle_;
    Control<TColorPanel> lineColour_, fillColour_;
    Control<QLabel> onePixel_, gridState_;
    TScrollBoxPaint* preview_ = nullptr;
};

} // namespace quimbel::plenor
