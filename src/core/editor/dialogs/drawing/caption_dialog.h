#pragma once

#include "core/foundation/interaction/action_mode.h"
#include "core/model/drawing/captioned_drawing.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

class EditorHost;

/// The text, the font and the kind of arrow of a drawing with a text.
class TDlg106 : public FormDialog {
public:
    /// `scale` divides a measured length to give the value of a dimension.
    TDlg106(EditorHost& host, const TDessinDaT& drawing, TDlgActionMode mode, double scale = 1);

    /// The drawing as the controls now describe it.
    TDessinDaT Dat() const;

private:
    void addControls(const Form& column);
    void restoreLastUse();
    void followLine();
    bool isAlongLine() const { return ShowTypeDat && alongLine_->isChecked(); }
    void saveState(DialogState& kept) override;

    EditorHost& host_;
    TDessinDaT initial_;
    bool placing_;
    double FacteurEchelle;
    bool ShowTypeDat;

    Control<QLabel> label_;
    Control<QLineEdit> text_;
    Control<TSaisiePolice> font_;
    Control<QCheckBox> alongLine_;
    Control<RadioGroup> kind_;
};

} // namespace quimbel
