#pragma once

#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/dialogs/preferences/document_preferences.h"
#include "core/editor/host/dialog.h"
#include "core/model/cabinet/cabinet.h"

#include <optional>

namespace quimbel {
class FolioScope;
}

namespace quimbel::mokran {

/// The settings that travel with a cabinet's file: the scale of its folios, what numbers them,
/// and the refreshing of its dates.
class TDlg120 : public CabinetDialog {
public:
    /// Proposes `FolioInitial` as the folio to scale, else the visible one.
    explicit TDlg120(CabinetHost& host, std::optional<int> FolioInitial = {});

private:
    void addScalePage(const Form& page, std::optional<int> FolioInitial);
    void AfficherExempleEchelle();
    /// The chosen folios whose drawing the new factor changes.
    bool changesADrawnFolio() const;

    const TArmoire& cabinet() const { return document(); }

    bool validate() override;
    void apply(DocumentEdit& edit) override;

    TEchelle Echelle;
    TGestionNumeroFolio numbering_;
    std::optional<FolioNumberingChoice> numberingChoice_;
    Control<TSaisieNombre> factor_;
    QLabel* example1_ = nullptr;
    QLabel* example2_ = nullptr;
    FolioScope* scope_ = nullptr;
};

} // namespace quimbel::mokran
