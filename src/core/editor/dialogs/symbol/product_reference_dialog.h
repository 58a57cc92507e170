#pragma once

#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

struct TNewProduitData;

/// Edits the class and the code of a product by hand.
class TDlg28 : public FormDialog {
public:
    TDlg28(QWidget* parent, TNewProduitData& product);
};

} // namespace quimbel
