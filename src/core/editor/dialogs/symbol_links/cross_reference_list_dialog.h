#pragma once

#include "core/model/object/folio_set.h"
#include "core/model/object/object_list.h"
#include "core/widgets/dialog/form_dialog.h"

class QTreeView;

namespace quimbel {

class EditorHost;
class ListingModel;
class TSymbole;

/// The masters of the chosen folios, their cross-reference settings, free entries and placed
/// slaves, with the links that do not agree at both ends. "Vérifier" runs the cross-reference
/// pass of the rules check over all folios; "Corriger" and "Effacer" act at once, each as one
/// undo step.
class TDlg135 : public FormDialog {
public:
    explicit TDlg135(EditorHost& host);

    int NbErreur() const { return NbErreur_; }

private:
    void addToolBar();
    void addActions();
    /// With `journal`, the findings shown are also written in the journal.
    void rebuild(bool journal);
    void chooseFolios();
    void check();
    void repair();
    void erase();

    EditorHost& host_;
    TSetFolio SetFolio;
    bool alphabetical_ = false;
    Selection<const TSymbole> ListS;
    Selection<const TSymbole> symbolsOfFolios_;
    int NbErreur_ = 0;
    ListingModel* model_;
    QTreeView* tree_;
    QLabel* errorPanel_;
    QPushButton* repair_;
};

} // namespace quimbel
