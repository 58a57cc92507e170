#pragma once

#include "core/editor/dialogs/output/batch/change_boxes.h"
#include "core/editor/host/dialog.h"
#include "schematic_editor/output/batch/batch_changes.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel {
class FolioScope;
}

namespace quimbel::zarvel {

/// Makes several changes to the whole schematic at once, and exports it.
class TDlg122 : public SchematicDialog {
public:
    /// Pages count from 1; without one, the page left last time shows.
    TDlg122(SchematicHost& host, const Callback& openMetafileOptions, const Callback& editTexts,
            int ActivePageIndex = 0);

    /// OK has made changes.
    bool FichierSale() const { return applied_; }
    bool showsJournal() const { return showJournal_->isChecked(); }

private:
    void addMiscellaneous(const Form& page);
    void addOutlineWidths(const Form& page);
    void addSlaveFields(const Form& group, int number, Change change, FootprintFieldCopy& copy);
    void addReferences(const Form& page);
    void addNumbers(const Form& page);
    void addColorFile(const Form& form);

    void followNumberBoxes();
    bool ControlerSaisie();
    void preview();

    bool validate() override;
    void apply(DocumentEdit& edit) override;

    BatchChanges changes_;
    bool applied_ = false;

    ChangeBoxes<Change, changeCount> boxes_{changes_.chosen, captionOf};
    FolioScope* outlineScope_;
    Control<QCheckBox> useColorFile_;
    Control<PathField> colorFile_;
    QWidget* colorFileControls_;
    Control<QCheckBox> replaceSuffix_;
    Control<QLineEdit> marker_;
    QCheckBox* showJournal_;
};

} // namespace quimbel::zarvel
