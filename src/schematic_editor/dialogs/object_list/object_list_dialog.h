#pragma once

#include "core/editor/dialogs/object_list/delete_object_dialog.h"
#include "schematic_editor/dialogs/object_list/schematic_lister.h"

class QTreeView;

namespace quimbel {
class ListingModel;
}

namespace quimbel::zarvel {

class SchematicHost;

/// Every object of some folios as a tree, even those that cannot be seen or picked on a folio.
class TDlg107 : public FormDialog {
public:
    explicit TDlg107(SchematicHost& host);

private:
    void addToolBar();
    bool eventFilter(QObject* watched, QEvent* event) override;

    void refill();
    void rebuild();
    void chooseFolios();
    void sortSymbols();
    void setFontSize(int points);
    std::vector<DeletableKind> deletableKinds();
    void deleteObject();

    SchematicHost& host_;
    TSetFolio SetFolio;
    Selection<const TSymbole> LS;
    SchematicLister lister_;
    ListingModel* model_;
    QTreeView* tree_;
};

} // namespace quimbel::zarvel
