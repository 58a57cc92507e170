#pragma once

#include "core/editor/host/dialog.h"
#include "core/editor/host/symbol_host.h"

#include <optional>

class QCheckBox;

namespace quimbel::plenor {

/// Scales the whole symbol once and recolours its drawing, after a question that lists both;
/// OK is one undo step.
class TDlg17 : public BasicDialog<SymbolHost> {
public:
    explicit TDlg17(SymbolHost& host);

private:
    enum class Size { unchanged, doubled, halved, multiplied, divided, width };

    void addSizeGroup();
    void addColourGroup();
    Size size() const;
    /// What the sizes start from: the whole symbol, or its drawing for a wanted width.
    TTaille startingSize() const;
    std::optional<double> coefficient() const;
    void refresh();
    QString operations() const;

    bool validate() override;
    void apply(DocumentEdit& edit) override;

    Control<QRadioButton> sizes_[6];
    Control<TSaisieNombre> multiplier_, divider_, width_;
    Control<QLabel> current_, future_, warning_;
    Control<QCheckBox> recolour_, recolourTexts_;
    Control<TColorPanel> colour_;
};

/// How many of the symbol's pins lie off the 0.5 mm pitch.
int pinsOffPitch(const TSymbole& symbol);

} // namespace quimbel::plenor
