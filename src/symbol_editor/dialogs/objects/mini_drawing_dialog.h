#pragma once

#include "core/editor/host/dialog.h"
#include "core/editor/host/symbol_host.h"
#include "core/foundation/interaction/action_mode.h"
#include "core/model/symbol/parts/mini_drawing.h"

namespace quimbel {
class ObjectPreview;
}

namespace quimbel::plenor {

/// A mini drawing: one of the nine small signs or a short text, and its height. When modifying,
/// and in the conversion mode (`aAutre`) that has no drawing of its own, text drawings can also
/// become the symbol's texts. OK is one undo step, but when placing.
class TDlg05 : public BasicDialog<SymbolHost> {
public:
    /// `index` is the modified drawing's; `drawing` is the template when placing.
    TDlg05(SymbolHost& host, const TMiniDessin& drawing, TDlgActionMode mode, int index = -1);

    /// As the controls describe it, its width measured.
    TMiniDessin M() const;

private:
    void addDrawingPage();
    void addConversionPage();
    void addPreview();
    void showDrawing(const TMiniDessin& drawing);
    void paintPreview(const PaintContext& context) const;
    bool convertsAll() const;

    bool validate() override;
    void apply(DocumentEdit& edit) override;

    TMiniDessin initial_;
    TDlgActionMode mode_;
    int index_;
    QWidget *drawingPage_ = nullptr, *conversionPage_ = nullptr;
    Control<QRadioButton> isSign_, isText_;
    Control<QComboBox> sign_;
    Control<QLineEdit> text_;
    Control<TSaisieNombre> height_;
    Control<QCheckBox> convertThis_, convertAll_;
    ObjectPreview* preview_ = nullptr;
};

/// Turns text mini drawings into texts of the symbol: all of them when `all`, else the one at
/// `index`. The last first, so that the indexes of those still to come hold.
void convertMiniDrawings(TSymbole& symbol, bool all, int index);

} // namespace quimbel::plenor
