#pragma once

#include "cabinet_editor/output/batch/cabinet_batch_changes.h"
#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/dialogs/output/batch/change_boxes.h"
#include "core/editor/host/dialog.h"

namespace quimbel {
class FolioScope;
}

namespace quimbel::mokran {

class TMDI;

/// Makes several changes to the whole cabinet at once, and exports it.
class TDlg122 : public CabinetDialog {
public:
    /// Pages count from 1; without one, the page left last time shows.
    TDlg122(CabinetHost& host, const Callback& openMetafileOptions, int ActivePage = 0);

    /// OK, or the texts editor, has made changes.
    bool FichierSale() const { return FichierSale_; }
    bool showsJournal() const { return showJournal_->isChecked(); }

private:
    void addMiscellaneous(const Form& page);
    void addDuctTexts(const Form& page);

    bool VerifierSelectionGoulotte();
    void preview();

    bool validate() override;
    void apply(DocumentEdit& edit) override;

    BatchChanges changes_;
    bool FichierSale_ = false;

    ChangeBoxes<Change, changeCount> boxes_{changes_.chosen, captionOf};
    FolioScope* ductScope_;
    Control<QCheckBox> deleteDimensions_;
    QCheckBox* showJournal_;
};

/// Opens the dialog on a page, then marks the cabinet modified when it changed it.
void MenuModifierArmoire(CabinetHost& host, TMDI& frame, int ActivePage = 0);

} // namespace quimbel::mokran
