#pragma once

#include "core/editor/host/dialog.h"

namespace quimbel {

class FolioPreview;

/// Puts the folios in a new order, built by moving them from one list to the other.
class TDlg127 : public Dialog {
public:
    explicit TDlg127(EditorHost& host);

private:
    /// One of the two lists, and the present index of each of its lines.
    struct Column {
        QListWidget* list = nullptr;
        std::vector<int> folios;
    };

    void addColumn(const Form& group, const QString& name, Column& column);
    void addButtons(const Form& buttons);
    void transfer(Column& from, Column& to, bool all);
    void sortByName();
    void showColumns();

    bool validate() override;
    void apply(DocumentEdit& edit) override;

    Column LAct;
    Column LFut;
    FolioPreview* preview_;
};

} // namespace quimbel
