#pragma once

#include "core/editor/dialogs/output/print/print_order_dialog.h"
#include "core/editor/dialogs/output/print/print_selection.h"

#include <QCheckBox>

#include <array>
#include <memory>
#include <vector>

namespace quimbel::mokran {

/// The cabinet's page of check boxes that choose what is printed, over its own kinds and order.
class CabinetPrintedKinds : public PrintSelection {
public:
    CabinetPrintedKinds(const Form& page, const Callback& changed);

    void applyTo(PaintOptions& painting, const EditorOptions& options) const override;
    void editOrder(QWidget* parent, EditorOptions& options) const override;

    TTabObjetPresentArm ObjetPresentArm() const;

private:
    QCheckBox* add(const Form& group, const QString& name, const QString& text,
                   std::initializer_list<CabinetPrintKind> kinds);
    void addPlate(const Form& group);
    void addDrawings(const Form& group);
    void addOthers(const Form& group);
    void addButtons(const Form& row);
    void enableSymbolParts();

    std::vector<QCheckBox*> boxes_;
    std::array<QCheckBox*, cabinetPrintKindCount> boxOfKind_{};
    QCheckBox* symbols_ = nullptr;
    QCheckBox* railAxis_ = nullptr;
    QCheckBox* background_ = nullptr;
    QCheckBox* pinSquares_ = nullptr;
};

/// For the print dialog of the cabinet editor.
std::unique_ptr<PrintSelection> cabinetPrintSelection(const Form& page, const Callback& changed);

} // namespace quimbel::mokran
