#pragma once

#include "core/model/schematic/symbols/master_deletion.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

/// Asks what becomes of the slaves of a master that is being deleted.
class TDlg134 : public FormDialog {
public:
    TDlg134(const FolioDocument& document, const TSymbole& master, TActionDlg134 action,
            OptionsSuppressionMaitre& options);

private:
    void addSlaves(const FolioDocument& document, const TSymbole& master);
    void addChoices();
    void refuseCancelling(const QString& whatIsUnderWay);

    bool validate() override;
    void apply() override;

    OptionsSuppressionMaitre& options_;
    QRadioButton* deleteSlaves_ = nullptr;
    QRadioButton* keepSlaves_ = nullptr;
};

/// From now on, deletions put their question with that dialog.
void installMasterDeletionDialog();

} // namespace quimbel
