#pragma once

#include "core/model/folio/folio_numbering.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

class EditorHost;
class FolioDocument;
class FolioPreview;
class TAutoCompleteEdit;

/// Finds a folio by its position, its number or its name.
class TDlg146 : public FormDialog {
public:
    explicit TDlg146(const EditorHost& host);

    /// Not a folio of the document while what is typed names none.
    int IndexFolio() const;

private:
    void addWays(const Form& column);
    void followTyping();
    void nameBy(TGestionNumeroFolio way);
    void showFolio(int folio);

    bool validate() override;
    void saveState(DialogState& state) override;

    const FolioDocument& document_;
    TGestionNumeroFolio GestionNumeroFolio = TGestionNumeroFolio::gnfOrdre; ///< The last way used.

    TJppPageControl* ways_;
    TSaisieNombre* position_;
    TAutoCompleteEdit* number_;
    TAutoCompleteEdit* name_;
    QListWidget* list_;
    QLabel* mark_;
    QLabel* found_;
    FolioPreview* preview_;
};

} // namespace quimbel
