#pragma once

#include "core/editor/panels/folio_line_info.h"
#include "core/model/object/folio_set.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

class EditorHost;
class FolioPreview;
class TBarreFolio;

struct FolioSelectionRequest {
    TSetFolio SetFolio; ///< Ticked at first.
    TInfoDlg115 Mode = TInfoDlg115::m115_None;
    bool AutoriserSelectionDeTous = true;
    bool ImposerSelectionUnSeul = false;
    QString title;   ///< In place of the usual ones:
    QString heading; ///< that of the window and that of the list.
};

/// Chooses some folios of a window's document, or exactly one.
class TDlg115ZV : public FormDialog {
public:
    TDlg115ZV(QWidget* parent, const EditorHost& host, const FolioSelectionRequest& request);

    const TSetFolio& SetFolio() const;
    int FolioChoisi() const { return SetFolio().first(); }

private:
    void addList(const Form& group);
    void addShortcuts(const Form& groups);
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool validate() override;

    void choose(const TSetFolio& folios);
    void showChoice();
    void tickHighlightedLines();
    void tickRange();
    void chooseVisibleFolio();
    void extendBefore();
    void extendAfter();
    void showReach();

    const EditorHost& host_;
    FolioSelectionRequest request_;
    int CtrPlus = 1; ///< How far the next extension goes.
    int CtrMoins = 1;

    QListWidget* list_;
    QLabel* count_;
    QLabel* summary_;
    TSaisieNombre* from_;
    TSaisieNombre* to_;
    QPushButton* before_;
    QPushButton* after_;
    TBarreFolio* bar_;
    FolioPreview* preview_;
};

} // namespace quimbel
