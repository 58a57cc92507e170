#pragma once

#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

struct TOptionExplo;

/// What the explorer's search looks at, and how it lists its results. OK writes the options.
class TDlg182 : public FormDialog {
public:
    TDlg182(QWidget* parent, TOptionExplo& options);
};

} // namespace quimbel
