#pragma once

#include "core/editor/host/dialog.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel {
class ObjectPreview;
}

namespace quimbel::zarvel {

/// Changes the colour and the drawing of a junction of the document; OK also colours the other
/// junctions of the scope chosen.
class TDlg171 : public SchematicDialog {
public:
    /// `wire` is the document's one wire that ends there, by either end; it may be null.
    TDlg171(SchematicHost& host, const TJonction& junction, const TFilBus* wire);

private:
    enum class Scope { junction, potential, schematic };

    void addColourPage();
    void addDrawingPage();
    void addPreview();
    /// The way that the wire leaves the junction.
    TSens direction() const;
    TJonctionTeDroite shapeOfButton(int index) const;
    TJonction enteredJunction() const;
    void paintJunction(const PaintContext& context, const TJonction& junction) const;
    void refresh();

    void apply(DocumentEdit& edit) override;

    const TJonction& Jon;
    const TFilBus* Fil;

    std::array<QRadioButton*, 3> colourModes_{};
    TColorPanel* imposedColour_ = nullptr;
    Control<RadioGroup> scope_;
    std::vector<QRadioButton*> shapes_; ///< The circle first.
    ObjectPreview* preview_ = nullptr;
};

} // namespace quimbel::zarvel
