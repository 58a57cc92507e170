#pragma once

#include "core/editor/dialogs/symbol/symbol_form.h"

namespace quimbel::mokran {

/// The maker's references of a mounted symbol, and the products it names, which the cabinet
/// editor shows but does not change.
class MakerPage : public SymbolPage {
public:
    MakerPage(SymbolForm& shared, const Form& page, bool productBaseInUse);

private:
    void addProducts(const Form& group, bool productBaseInUse);

    QString productClass_; ///< Never offered: only remembered among the entries.
    QString productCode_;
};

} // namespace quimbel::mokran
