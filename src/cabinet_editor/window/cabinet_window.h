#pragma once

#include "cabinet_editor/window/cabinet_host.h"
#include "cabinet_editor/window/display_scale.h"
#include "core/editor/window/folio_window.h"

namespace quimbel::mokran {

using TTypeDuFichier = TArmoire::TTypeDuFichier;

struct DocumentOrigin {
    bool isNew = false; ///< Never saved: saving asks for a name.
    TTypeDuFichier type = TTypeDuFichier::tfArmoire;
};

/// The window of one cabinet, or of one cabinet template.
class TChild : public FolioWindow, public CabinetHost {
public:
    /// The cabinet has at least one folio.
    TChild(std::unique_ptr<TArmoire> cabinet, DocumentOrigin origin);
    ~TChild() override;

    using CabinetHost::extension;

    const TArmoire& document() const override { return *Arm; }
    TArmoire& documentWithoutUndo() override { return *Arm; }
    DocumentKind documentKind() const override;
    TOption& options() const override;
    /// Stays what the window was opened as, until Save As makes a schematic model a template.
    TTypeDuFichier TypeDuFichier() const { return TypeDuFichier_; }

    void ActualiserTextesEtPositions() override;
    /// With the folio's scale, which every measure on it depends on.
    QString visibleFolioText() const override;
    PaintOptions paintOptions() const override;
    DocumentSaver saver() override;
    PointerPosition describePointer(TPoint point) const override;
    void addRulerMenuItems(QMenu& menu) override;
    double rulerLengthFactor() const override;
    TEchelleAffichage EchelleAffichage() const { return EchelleAffichage_; }
    void ChangerEchelleAffichage(TEchelleAffichage scale);

protected:
    int initialSnap() const override;
    std::optional<TTaille> drawingExtent() const override;
    bool characterTyped(QChar character, const PointerEvent& pointer) override;

private:
    bool isTemplate() const;

    TArmoire* const Arm; ///< Owned by the base window.
    TTypeDuFichier TypeDuFichier_;
    TEchelleAffichage EchelleAffichage_ = TEchelleAffichage::eaEchelle1;
};

} // namespace quimbel::mokran
