#pragma once

#include "core/editor/dialogs/text/text_dialog_base.h"
#include "core/editor/host/editor_host.h"

namespace quimbel {

class FieldCodePanel;
class WebLinkButton;

/// Defines a text of one line before it is placed, or describes the changes to a placed one.
class TDlg105ZV : public TextDialogBase {
public:
    TDlg105ZV(EditorHost& host, const TTexte& text, TDlgActionMode mode);

    /// The text as the controls now describe it.
    TTexte T() const;
    /// The text is to join the title block, or to leave it.
    bool crossesTitleBlock() const { return titleBlock_->isChecked(); }
    /// After OK. A text that crosses the title block is freed, and made anew in its other list.
    void applyTo(Edit<EditorHost>& edit, const TTexte& text) const;

    /// For the page that composes the value of a field.
    void setFieldText(const QString& value);
    /// Told of the code that the user picks in the field chooser.
    std::function<void(int code)> onFieldChosen;

    void done(int result) override;

private:
    void addTextControls(const Form& page);
    void addOrientation(const Form& group);
    void addAdvancedPage();
    void restoreField();
    void chooseField();
    void switchField();
    void showAngle();
    bool isField() const { return automatic_->isChecked() && text_.IsChamp(); }

    void editLinks() override;
    void refresh() override;
    bool validate() override;
    void saveState(DialogState& kept) override;

    TTexte text_; ///< Holds the field's code; the controls hold the rest.
    Control<QComboBox> words_;
    Form steps_;
    Control<QCheckBox> automatic_, titleBlock_;
    Control<QLabel> fieldInfo_;
    Control<RadioGroup> orientation_;
    Control<TSaisieNombre> angle_;
    WebLinkButton* link_ = nullptr;
    FieldCodePanel* code_ = nullptr;
    bool syncingAngle_ = false;
};

} // namespace quimbel
