#pragma once

#include "core/editor/host/dialog.h"
#include "core/editor/host/symbol_host.h"
#include "core/model/drawing/contour.h"

namespace quimbel {
class ObjectPreview;
}

namespace quimbel::plenor {

/// Adds a rectangle or a regular hexagon of outlines around the window's reference origin.
/// A valid OK is one undo step.
class TDlg26 : public BasicDialog<SymbolHost> {
public:
    TDlg26(SymbolHost& host, TPoint origin);

    /// The sides, as the controls describe them.
    std::vector<TContour> sides() const;

private:
    enum class Shape { rectangle, hexagon };

    void addRectanglePage();
    void addHexagonPage();
    void addLinePage();
    void addPreview();
    void paintPreview(const PaintContext& context) const;
    std::vector<TPoint> corners() const;

    bool validate() override;
    void apply(DocumentEdit& edit) override;

    TPoint origin_;
    Shape shape_ = Shape::rectangle;
    QWidget *rectanglePage_ = nullptr, *hexagonPage_ = nullptr;
    Control<TSaisieNombre> width_, height_, diameter_, rotation_, lineWidth_;
    Control<QRadioButton> centred_;
    Control<TColorPanel> colour_;
    Control<QComboBox> style_;
    ObjectPreview* preview_ = nullptr;
};

} // namespace quimbel::plenor
