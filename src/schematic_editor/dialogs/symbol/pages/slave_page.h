/*
 * Declares the page that TDlg109 adds for a placed slave, to edit its contacts and to release it
 * from its master.
 */
#pragma once

#include "schematic_editor/dialogs/symbol/symbol_page.h"

namespace quimbel::zarvel {

/// The contacts that a slave draws, and its link to its master.
class SlavePage : public SchematicSymbolPage {
public:
    SlavePage(SchematicSymbolForm& shared, const Form& page);

    bool validate() override;
    void preview(TSymbole& symbol) const override;
    void applyToSchema(TSchema& schema, TSymbole& symbol) override;

private:
    void addContacts(const Form& group);
    void addContactList(const Form& row);
    void addRelease(const Form& group);

    void addContact();
    void editContact();
    void showContacts();
    void ActualiserNomEsclave();

    bool release_ = false;
    // Matters only while release_ is true; the released symbol is then either kept available or
    // renamed.
    bool staysAvailable_ = true;
    QListWidget* contacts_;
    QCheckBox* releaseBox_;
    QRadioButton* available_;
};

} // namespace quimbel::zarvel
