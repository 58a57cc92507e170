#pragma once

#include "core/editor/host/dialog.h"
#include "core/editor/host/symbol_host.h"
#include "core/foundation/interaction/action_mode.h"
#include "core/model/text/text.h"

class QCheckBox;

namespace quimbel {
class FieldCodePanel;
class ObjectPreview;
} // namespace quimbel

namespace quimbel::plenor {

/// One free text of the symbol: its words, font, orientation, colour, alignment and visibility.
/// When modifying, boxes carry the settings to all the symbol's texts, and OK is one undo step;
/// when placing, the settings stay for the next text.
class TDlg105 : public BasicDialog<SymbolHost> {
public:
    /// `index` is the modified text's; `text` is the template when placing.
    TDlg105(SymbolHost& host, const TTexte& text, TDlgActionMode mode, int index = -1);

    /// As the controls describe it.
    TTexte T() const;
    /// Other texts were changed too.
    bool Refresh() const { return refresh_; }

private:
    void addTextGroup();
    void addFontGroup(const Form& column);
    void addLookGroup(const Form& column);
    void addPreview(const Form& column);
    void tieScopes();
    void showText(const TTexte& text);
    void showSample();
    bool isPlacing() const { return mode_ == TDlgActionMode::aPlacer; }

    bool validate() override;
    void apply(DocumentEdit& edit) override;
    void saveState(DialogState& kept) override;

    TTexte initial_;
    TDlgActionMode mode_;
    int index_;
    bool refresh_ = false;
    Control<QLineEdit> text_;
    Control<QComboBox> fontName_, alignment_;
    Control<QRadioButton> horizontal_, vertical_, other_;
    Control<TSaisieNombre> angle_, height_;
    Control<QCheckBox> bold_, italic_, underline_, invisible_;
    Control<TColorPanel> colour_;
    Control<QCheckBox> fontToAll_, looksToAll_, allToAll_;
    Control<QLabel> sample_, invisibleNote_;
    FieldCodePanel* link_ = nullptr;
    ObjectPreview* preview_ = nullptr;
};

} // namespace quimbel::plenor
