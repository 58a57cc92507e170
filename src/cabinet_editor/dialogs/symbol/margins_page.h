#pragma once

#include "core/editor/dialogs/symbol/symbol_form.h"

namespace quimbel::mokran {

/// The room that a cabinet view keeps around itself. Only cabinet views have it to change.
class MarginsPage : public SymbolPage {
public:
    MarginsPage(SymbolForm& shared, const Form& page);

    void follow() override;

private:
    QWidget* entries_;
    QLabel* onlyViews_;
};

} // namespace quimbel::mokran
