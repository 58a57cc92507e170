#pragma once

#include "core/widgets/dialog/form_dialog.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel {
class SymbolPreview;
}

namespace quimbel::zarvel {

/// The slaves that a master has placed, and those still to place. Unbinding and sorting act at
/// once, each as an undo step.
class TDlg133 : public FormDialog {
public:
    /// With `ModePlacerEsclave`, OK starts placing the chosen free slave.
    TDlg133(QWidget* parent, SchematicHost& host, const TSymbole& master, bool ModePlacerEsclave);

private:
    void addLists(const Form& column);
    void watchList(QListWidget* list);
    const TSymbole& master() const { return host_.document().ListS[index_]; }
    const TRefCroise& entryOf(const QListWidgetItem& line) const;

    void RemplirListes();
    void showEntry(const TRefCroise& entry);
    void offerRelease(QPoint at);
    void sortEntries();

    bool validate() override;
    void apply() override;
    const TRefCroise* entryToPlace() const;

    SchematicHost& host_;
    int index_;
    bool placing_;
    bool ChoixFait = false;

    QListWidget* placed_;
    QListWidget* free_;
    QLabel* placedCount_;
    QLabel* freeCount_;
    QLabel* twins_;
    QCheckBox* wholeSchematic_;
    SymbolPreview* preview_;
    QLabel* status_;
};

} // namespace quimbel::zarvel
