#pragma once

#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/host/dialog.h"
#include "core/model/cabinet/cabinet.h"

namespace quimbel {
class FolioScope;
class TScrollBoxPaint;
} // namespace quimbel

namespace quimbel::mokran {

/// The mounting plate of the visible folio, which OK may also give to other folios.
class TDlg126 : public CabinetDialog {
public:
    explicit TDlg126(CabinetHost& host);

private:
    void addDimensionPage(const Form& page);
    void addHoles(const Form& group);
    void addPositionPage(const Form& page);
    void AdapterNature();
    void BtnDefClick();
    void paintPlate(QPainter& painter) const;

    const TArmoire& cabinet() const { return document(); }

    bool validate() override;
    void apply(DocumentEdit& edit) override;

    TSupport plate_;                              ///< The controls are bound to it.
    std::array<Control<TSaisieNombre>, 4> sizes_; ///< X, Y, Xu, Yu.
    std::array<Control<TSaisieNombre>, 6> holes_; ///< Size, spacing and missing, in X then Y.
    std::array<QLabel*, 3> holeLabels_{};
    Control<QComboBox> rows_;
    QWidget* sizeGroup_ = nullptr;
    QWidget* holeGroup_ = nullptr;
    QWidget* colour_ = nullptr;
    QPushButton* defaults_ = nullptr;
    TScrollBoxPaint* picture_ = nullptr;
    QWidget* fixedPlace_ = nullptr;
    FolioScope* scope_ = nullptr;
};

} // namespace quimbel::mokran
