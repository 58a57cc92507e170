/*
 * Declares a dialog page whose follow brings its controls in line after a change and whose write
 * puts its choices into any symbol given, be it a preview copy or the document.
 */
#pragma once

#include "core/editor/dialogs/symbol/symbol_form.h"
#include "core/model/symbol/parts/pin.h"

#include <optional>

namespace quimbel::plenor {

/// What the pins show, what the symbol stands for and the logic technology of its pins.
class PrincipalPage : public SymbolPage {
public:
    PrincipalPage(SymbolForm& shared, const Form& page);

    void follow() override;
    void write(TSymbole& symbol) const override;

private:
    void addDisplay(const Form& group);
    void addKinds(const Form& group);
    void addTechnology(const Form& group);
    void addInformation(const Form& page);
    std::optional<TSpecialQH> chosenKind() const;
    void showInformation();

    std::vector<std::pair<TSpecialQH, QRadioButton*>> kinds_;
    QRadioButton* forZarvel_;
    QRadioButton* forSimulation_;
    // Index -1 means no choice, and the symbol then keeps its kind.
    QComboBox* simulationKinds_;
    std::vector<std::pair<TTypeBrocheT, QRadioButton*>> technologies_;
    QWidget* information_;
    QLabel* informationTitle_;
    // One label for each of the four lines of an explanation.
    std::array<QLabel*, 4> informationLines_{};
};

} // namespace quimbel::plenor
