#pragma once

#include "core/editor/host/dialog.h"
#include "core/editor/host/symbol_host.h"
#include "core/model/drawing/arc.h"
#include "core/model/drawing/contour.h"
#include "core/model/drawing/curve.h"
#include "symbol_editor/dialogs/objects/line_scopes.h"

#include <variant>

class QCheckBox;

namespace quimbel {
class ObjectPreview;
}

namespace quimbel::plenor {

/// Edits the width, style and colour of one outline, arc or Bezier curve of the symbol, and
/// carries them to the other objects that the scope boxes name. OK is one undo step.
class TDlg09 : public BasicDialog<SymbolHost> {
public:
    TDlg09(SymbolHost& host, LineKind kind, int index);

    /// Some box carries the looks beyond the edited object.
    bool OneCBCheck() const { return scopes().any(); }
    LineScopes scopes() const;

private:
    using Line = std::variant<TContour, TArc, TCourbe>;

    void addWidthGroup(const Form& column);
    void addStyleGroup(const Form& column);
    void addExtremityGroup(const Form& column);
    void addColourGroup(const Form& column);
    void addPreview(const Form& column);
    void showObject();
    void addTickButtons(const Form& group, int first, std::vector<QCheckBox*> boxes);
    void widen(QCheckBox* box, std::initializer_list<QCheckBox*> with);

    /// The controls written into a copy of the object; a curve's arrow sizes must be valid.
    Line edited() const;
    bool validate() override;
    void apply(DocumentEdit& edit) override;

    LineKind kind_;
    int index_;
    Line original_;
    ObjectPreview* preview_ = nullptr;

    Control<TSaisieNombre> width_;
    Control<QComboBox> style_, arcLineStyle_;
    Control<TColorPanel> lineColour_, fillColour_;
    Control<QComboBox> end1_, end2_;
    Control<TSaisieNombre> size1_, size2_;
    QWidget* stylePanel_ = nullptr;
    QWidget* extremityPanel_ = nullptr;

    struct WidthBoxes {
        QCheckBox *symbol, *outlines, *arcs, *curves, *closedOutlines, *adjacentOutlines,
            *adjacentCurves;
    };
    struct StyleBoxes {
        QCheckBox *all, *adjacentOutlines, *arcLines;
    };
    struct ColourBoxes {
        QCheckBox *symbol, *outlines, *arcs, *curves, *closedOutlines, *table, *texts,
            *adjacentOutlines, *adjacentCurves;
    };
    WidthBoxes widthTo_{};
    StyleBoxes styleTo_{};
    ColourBoxes colourTo_{};
};

} // namespace quimbel::plenor
