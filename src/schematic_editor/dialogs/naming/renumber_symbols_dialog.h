/*
 * Declares a dialog that plugs into SchematicDialog by overriding `validate` and `apply`. Its
 * private methods share the user's choices through one `RenumberingRequest`, so code that uses the
 * request must run after the controls have been stored into it.
 */
#pragma once

#include "core/editor/host/dialog.h"
#include "core/model/schematic/symbols/symbol_renumbering.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel {
// A forward declaration is enough because the class just keeps a pointer to it; code that calls
// its members needs the full definition.
class FolioScope;
}

namespace quimbel::zarvel {

/// Renames many symbols at once, after a preview if the user wishes.
class TDlg113 : public SchematicDialog {
public:
    explicit TDlg113(SchematicHost& host);

private:
    using Action = RenumberingRequest::Action;

    QRadioButton* addAction(const Form& form, Action action, const QString& caption);
    void addRenumberingActions(const Form& page);
    void addShiftActions(const Form& page);
    void addCrossReferenceChoice(const Form& group);
    void addKinds(const Form& group);
    void addOrder(const Form& group);

    /// Stores the controls into `request_`.
    void readRequest();
    bool checkRequest();
    bool confirmShift() const;
    void reportChoices();
    int renumber(TSchema& schema);
    void preview();

    bool validate() override;
    void apply(DocumentEdit& edit) override;

    RenumberingRequest request_;
    // Starts as seven null pointers, so a slot needs its button before it is read.
    std::array<QRadioButton*, 7> actions_{};
    QLineEdit* firstName_ = nullptr;
    FolioScope* scope_ = nullptr;
    QRadioButton* withoutMasters_ = nullptr;
    QCheckBox* byName_ = nullptr;
    QCheckBox* leftToRight_ = nullptr;
    QCheckBox* showJournal_ = nullptr;
};

} // namespace quimbel::zarvel
