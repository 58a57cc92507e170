/*
 * Declares the dialog that gathers a search and replace request from its controls and applies it
 * through the base class's validate and apply.
 */
#pragma once

#include "core/editor/host/dialog.h"
#include "core/formats/workbook/workbook.h"
#include "core/model/document/find_replace.h"

class QTableWidget;

namespace quimbel {

class FolioScope;

/// Replaces a text by another, or each pair of a two-column workbook, in the chosen kinds of
/// object on the chosen folios.
class TDlg153 : public Dialog {
public:
    explicit TDlg153(EditorHost& host);

private:
    // Ties a kind's key, as the search knows it, to the box that selects it.
    struct KindBox {
        QString key;
        QCheckBox* box;
    };

    void addSearchPage(const Form& page);
    void addKinds(const Form& group);
    void addOptions(const Form& group);
    void addWorkbookPage(const Form& page);

    void openWorkbook();
    void showWorkbook();
    const Worksheet* sheet() const;
    FindReplaceScope scope() const;
    TOptionChercherRemplacer options() const;
    bool checkRequest();
    void run(FolioDocument& target);
    void runWorkbook(FolioDocument& target);
    void previewResult();

    bool validate() override { return checkRequest(); }
    void apply(DocumentEdit& edit) override;

    // Set only while a workbook is loaded, and then it takes precedence over the two text fields.
    // workbookPath_ is filled and cleared along with it.
    std::optional<Workbook> workbook_;
    QString workbookPath_;

    FolioScope* scope_;
    std::vector<KindBox> kinds_;
    QLineEdit* wanted_;
    QLineEdit* replacement_;
    QCheckBox* ignoreCase_;
    QCheckBox* wholeWord_;
    QCheckBox* exactContent_;
    QCheckBox* everyOccurrence_;
    QLabel* workbookLabel_;
    QTableWidget* rows_;
};

} // namespace quimbel
