#pragma once

#include "core/editor/host/dialog.h"

namespace quimbel {

class FolioScope;
class TitleLocksPage;
class TitleTextsPage;

/// Edits the texts of the visible title block; locks, deletes and copies those of any folios.
class TDlg123 : public Dialog {
public:
    explicit TDlg123(EditorHost& host);

private:
    void addDeletion(const Form& group);
    void addCopy(const Form& group);
    void deleteTitleBlocks();
    void copyTitleBlock();
    bool confirmOtherPages() const;
    void finishWith(const QString& operation, const std::function<void(FolioDocument&)>& change);

    bool validate() override;
    void apply(DocumentEdit& edit) override;

    TitleTextsPage* texts_;
    TitleLocksPage* locks_;
    FolioScope* deletionScope_;
    FolioScope* copyScope_;
    QCheckBox* eraseFirst_;
};

} // namespace quimbel
