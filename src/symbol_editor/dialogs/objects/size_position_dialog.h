#pragma once

#include "core/editor/host/symbol_host.h"
#include "core/widgets/dialog/form_dialog.h"

#include <optional>

class QCheckBox;
class QToolButton;

namespace quimbel::plenor {

/// Nudges and scales the whole symbol, each click at once in the window behind, as one edit
/// that OK commits and Cancel rolls back.
class TDlg07 : public FormDialog {
public:
    /// `origin` is the window's, from which the symbol's origin is told.
    TDlg07(SymbolHost& host, TPoint origin);

    /// The action of that speed button, 1 to 16.
    void act(int tag);

    /// Cancel puts the symbol back at once.
    void done(int result) override;

private:
    void addSizePage();
    void addPositionPage();
    void addButtonRow(const Form& page, const QString& caption, int firstTag);
    bool move(int tag);
    void scale(int tag);
    void showSize();

    void apply() override;
    void saveState(DialogState& kept) override;

    SymbolHost& host_;
    TPoint origin_;
    std::optional<SymbolEdit> edit_;
    TTaille initial_;
    Control<TSaisieNombre> smallCoefficient_, largeCoefficient_, smallStep_, largeStep_;
    Control<QCheckBox> proportional_;
    Control<QLabel> initialH_, initialV_, currentH_, currentV_, ratioH_, ratioV_, positionX_,
        positionY_;
};

} // namespace quimbel::plenor
