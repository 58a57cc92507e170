#pragma once

#include "core/foundation/interaction/messages.h"
#include "core/widgets/dialog/dialog_state.h"
#include "core/widgets/form/form.h"

#include <QDialog>

class QDialogButtonBox;

namespace quimbel {

struct RememberOptions {
    bool controls = true;
    bool placement = false;
    bool onlyOnOk = false;
};

/// The base of every dialog: a form above Aide, OK and Annuler.
///
/// OK checks the enabled fields, asks `validate`, stores the bound controls and calls `apply`; a
/// refusal or an Error on the way leaves the dialog open. Cancel does nothing.
class FormDialog : public QDialog {
    Q_OBJECT

public:
    /// The name is the objectName, and the section of the remembered state. With no parent, the
    /// dialog opens over the window in front.
    FormDialog(QWidget* parent, const QString& name, const QString& title);

    /// Shows the dialog modally; true when it ended with OK.
    bool run() { return exec() == Accepted; }

    void accept() override;
    void done(int result) override;
    void setVisible(bool visible) override;

    Form form() const { return form_; }
    Form addGroup(const QString& title, int columns = 1) { return form_.group(title, columns); }
    /// Pages chosen in a list at the left, or by tabs. The first one puts `pages()` in the form.
    Form addPage(const QString& title, const QString& iconName = {});
    Form addTab(const QString& title);
    TJppPageControl* pages() const { return pages_; }

    /// Adds the Aide button, and F1.
    void setHelpTopic(const QString& topic);
    /// Another button in the bottom bar; it does not close the dialog.
    QPushButton* addButton(const QString& name, const QString& text, Callback clicked,
                           const QString& iconName = {});
    /// For a dialog with nothing to confirm: Fermer replaces OK and Annuler.
    void setCloseOnly();
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

    /// Brings the named controls back as they were last left, and saves them on closing. Call it
    /// once the form is built.
    void rememberState(RememberOptions options = {});
    /// This dialog's section of the dialog-state file, for what is not a control.
    DialogState state() const { return DialogState(objectName()); }

    /// Variables to bound controls, and back; OK stores by itself.
    void load() { loadControls(this); }
    void store() { storeControls(this); }
    /// The check with which OK starts, for a button such as "Aperçu".
    bool validateFields() { return validateControls(this); }

protected:
    /// Checks beyond those of single fields, and last questions. Nothing is stored yet.
    virtual bool validate() { return true; }
    virtual void apply() {}
    /// Runs the storing and `apply`; an editor's dialog wraps them in an edit.
    virtual void commit(const std::function<void()>& change) { change(); }
    /// Writes what `rememberState` keeps; override it to keep more.
    virtual void saveState(DialogState& state);

    /// For `validate`: shows the control and the warning, and returns false.
    bool refuse(const QString& message, QWidget* control = nullptr);
    /// For `apply`: the dialog stays open when it returns.
    void keepOpen() { keepOpen_ = true; }

private:
    void fitToScreen();
    void focusFirstControl();

    Form form_;
    TJppPageControl* pages_ = nullptr;
    QDialogButtonBox* buttons_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QString helpTopic_;
    std::optional<RememberOptions> remembered_;
    bool keepOpen_ = false;
};

} // namespace quimbel
