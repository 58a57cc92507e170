/*
 * Declares a dialog that edits copies of a schematic's header and workbook link, checks them in
 * validate() and writes them back in apply().
 */
#pragma once

#include "core/editor/dialogs/preferences/document_preferences.h"
#include "core/editor/host/dialog.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

/// The settings that travel with a schematic's file.
class TDlg120 : public SchematicDialog {
public:
    explicit TDlg120(SchematicHost& host);

private:
    void addReferences(const Form& page);
    void addWorkbookLink(const Form& page);

    void showExamples();
    QString schematicFolder() const;
    QString workbookPath() const;
    void chooseWorkbook();
    QString linkFault() const;
    bool breaksLink() const;

    bool validate() override;
    void apply(DocumentEdit& edit) override;

    // Working copies: the document keeps its own values until apply(), which lets breaksLink()
    // compare the two links.
    TSchDiv0 header_;
    TLiaisonXLS link_;
    QLabel* standardExample_;
    QLabel* deviceExample_;
    QLineEdit* file_;
    QCheckBox* besideSchematic_;
    QLabel* path_;
    QLabel* natureText_;
    // Optional because its page must exist before it can be built.
    std::optional<FolioNumberingChoice> numbering_;
};

} // namespace quimbel::zarvel
