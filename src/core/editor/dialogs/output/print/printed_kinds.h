#pragma once

#include "core/editor/dialogs/output/print/print_selection.h"
#include "core/foundation/options/output_options.h"
#include "core/render/paint_order.h"
#include "core/widgets/form/form.h"

namespace quimbel {

/// Whether each kind of the print order is to be printed.
using TTabObjetPresentSch = std::array<bool, std::tuple_size_v<PrintOrder>>;

/// The schematic's page of check boxes that choose what is printed.
class PrintedKinds : public PrintSelection {
public:
    PrintedKinds(const Form& page, const Callback& changed);

    void applyTo(PaintOptions& painting, const EditorOptions& options) const override;
    void editOrder(QWidget* parent, EditorOptions& options) const override;

    TTabObjetPresentSch ObjetPresent() const;
    /// The stored order, less what is not ticked.
    PaintOrder order(const PrintOrder& stored) const;
    bool squarePinEnds() const { return pinSquares_->isChecked(); }

private:
    QCheckBox* add(const Form& group, const QString& text, std::initializer_list<PaintKind> kinds);
    void addWiring(const Form& group);
    void addDrawings(const Form& group);
    void addOthers(const Form& group);

    std::vector<QCheckBox*> boxes_;
    std::array<QCheckBox*, std::tuple_size_v<PrintOrder>> boxOfKind_{};
    QCheckBox* pinSquares_;
};

} // namespace quimbel
