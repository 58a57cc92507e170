#pragma once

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
    Control<QCheckBox> addChange(const Form& form, const QString& name, Change change);
    QCheckBox* box(Change change) const { return boxes_.at(std::size_t(change)); }
    void addMiscellaneous(const Form& page);
    void addOutlineWidths(const Form& page);
    void addSlaveFields(const Form& group, int number, Change change, FootprintFieldCopy& copy);
    void addFonts(const Form& page);
    void addReferences(const Form& page);
    void addNumbers(const Form& page);
    void addColorFile(const Form& form);
    void addObjectsOutside(const Form& page);

    void followNumberBoxes();
    void reset();
    bool ControlerSaisie();
    void preview();

    bool validate() override;
    void apply(DocumentEdit& edit) override;

    BatchChanges changes_;
    bool applied_ = false;

    std::array<QCheckBox*, changeCount> boxes_{};
    std::vector<QCheckBox*> details_; ///< Those that a reset clears besides.
    FolioScope* outlineScope_;
    Control<QCheckBox> useColorFile_;
    Control<PathField> colorFile_;
    QWidget* colorFileControls_;
    Control<QCheckBox> replaceSuffix_;
    Control<QLineEdit> marker_;
    QCheckBox* showJournal_;
};

} // namespace quimbel::zarvel
