#pragma once

#include "core/editor/dialogs/object_list/document_lister.h"
#include "core/widgets/dialog/form_dialog.h"

#include <memory>

class QTreeView;

namespace quimbel {

class EditorHost;
class ListingModel;

/// Every object of some folios as a tree, even those that cannot be seen or picked on a folio.
/// The program's lister words the tree and says which kinds can be deleted.
class TDlg107 : public FormDialog {
public:
    TDlg107(EditorHost& host, std::unique_ptr<DocumentLister> lister);

private:
    void addToolBar();
    bool eventFilter(QObject* watched, QEvent* event) override;

    void refill();
    void rebuild();
    void chooseFolios();
    void sortSymbols();
    void setFontSize(int points);
    void deleteObject();

    EditorHost& host_;
    TSetFolio SetFolio;
    Selection<const TSymbole> LS;
    std::unique_ptr<DocumentLister> lister_;
    ListingModel* model_;
    QTreeView* tree_;
};

} // namespace quimbel
