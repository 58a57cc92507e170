#pragma once

#include "core/editor/host/dialog.h"
#include "core/editor/host/symbol_host.h"
#include "core/model/drawing/zone.h"

class QCheckBox;

namespace quimbel {
class ObjectPreview;
}

namespace quimbel::plenor {

/// Edits one closed outline of the symbol: its stroke, its interior, how far these go, and its
/// moving to the symbol's background. OK is one undo step.
class TDlg11 : public BasicDialog<SymbolHost> {
public:
    TDlg11(SymbolHost& host, int index);

private:
    void addStrokePage();
    void addInteriorGroup(const Form& page);
    void addAdvancedPage();
    void showZone();
    /// The controls written into a copy of the outline.
    TZoneDessin edited() const;
    void apply(DocumentEdit& edit) override;
    void applyScopes(TSymbole& symbol, const TZoneDessin& zone) const;

    int index_;
    TZoneDessin original_;
    ObjectPreview* preview_ = nullptr;

    Control<TSaisieNombre> width_;
    Control<TColorPanel> strokeColour_, interiorColour_;
    Control<QComboBox> strokeStyle_, interiorStyle_;
    Control<QCheckBox> widthToZones_, widthToSymbol_, colourToZones_, colourToSymbol_;
    Control<QCheckBox> styleToZones_, interiorToZones_, interiorColourToZones_,
        interiorColourToSymbol_;
    Control<QCheckBox> toBackground_, allToBackground_;
};

} // namespace quimbel::plenor
