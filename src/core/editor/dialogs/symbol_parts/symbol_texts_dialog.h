#pragma once

#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

class EditorHost;
class TCAOGrid;
class TSymbole;

/// Edits all the free texts of a symbol in one grid. OK writes into the symbol.
class TDlg20 : public FormDialog {
public:
    TDlg20(QWidget* parent, TSymbole& symbol);

private:
    void showCount();
    void apply() override;

    TSymbole& symbol_;
    TCAOGrid* grid_;
    QLabel* count_;
};

/// Opens that dialog; false when it is cancelled, or refused to a symbol without texts.
bool editSymbolTexts(QWidget* parent, TSymbole& symbol);

} // namespace quimbel
