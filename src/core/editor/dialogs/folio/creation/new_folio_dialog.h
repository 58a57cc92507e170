#pragma once

#include "core/editor/dialogs/folio/creation/folio_definition_dialog.h"
#include "core/foundation/interaction/action_mode.h"

namespace quimbel {

/// The options of a folio to append. A generator edits those of its own folios with it:
///
///     if (TDlg112 dialog(this, host, settings_.ONF); dialog.run())
///         settings_.ONF = dialog.ONF();
class TDlg112 : public FolioDefinitionDialog {
public:
    /// With `aPlacer`, only the number and the name are taken from the options.
    TDlg112(QWidget* parent, const EditorHost& host, const TOptionNouveauFolio& options,
            TDlgActionMode mode = TDlgActionMode::aModifier, bool EnableCBAjouterNum = true);

    TOptionNouveauFolio ONF() const override;

private:
    void AfficherDerniersFolios();

    QCheckBox* numberNames_;
};

} // namespace quimbel
