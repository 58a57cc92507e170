#pragma once

#include "core/model/text/text.h"
#include "core/widgets/dialog/form_dialog.h"

#include <vector>

namespace quimbel {

class EditorHost;
class TCAOGrid;
class TSymbole;

/// What differs between the symbol editor's use and that of the editors of placed symbols.
struct SymbolTextsOptions {
    QString caption = QObject::tr("Editer les textes du symbole");
    QString helpTopic = "Dlg20_EditerTexteSymbole";
    /// The workbook is proposed beside it; without one, in the public documents.
    QString documentPath;
};

/// Edits all the free texts of a symbol in one grid, sorted. OK writes the texts, in that
/// order, into the symbol, which should be a copy: the caller makes it an edit.
class TDlg20 : public FormDialog {
public:
    TDlg20(QWidget* parent, TSymbole& symbol, const SymbolTextsOptions& options = {});

private:
    void showCount();
    bool validate() override;
    void apply() override;

    TSymbole& symbol_;
    std::vector<TTexte> sorted_;
    TCAOGrid* grid_;
    QLabel* count_;
};

/// Opens that dialog; false when it is cancelled, or refused to a symbol without texts.
bool editSymbolTexts(QWidget* parent, TSymbole& symbol, const SymbolTextsOptions& options = {});

} // namespace quimbel
