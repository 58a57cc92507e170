#pragma once

#include "core/editor/dialogs/text_list/text_grid.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

class IdentifierPage;

/// Lists and edits the texts, title-block texts and text zones of chosen folios. It changes them
/// as it goes, inside an edit that its opener commits after OK.
class TDlg168ZV : public FormDialog {
public:
    TDlg168ZV(EditorHost& host, Edit<EditorHost>& edit, const TextDialogAddition& addition);

private:
    void addFilters();
    void addFilterControls(const Form& row);
    void listAll();
    void chooseFolios();
    void filter(const std::function<bool(const TCustomTexte&, bool ticked)>& keep);
    void filterById();
    TCAOGrid& currentGrid() const;

    bool validate() override;
    void saveState(DialogState& kept) override;

    TextListContext context_;
    TSetFolio SetFolio;
    QString InitialDirExportXLS;
    IdentifierPage* identifiers_;
    std::array<TextGrid*, allListedTexts.size()> grids_;
    std::array<QCheckBox*, allListedTexts.size()> filtered_;
    Form filters_;
    Control<QLabel> folios_, hint_;
    Control<QLineEdit> wantedId_;
};

/// Runs that dialog as one undo step, or says that there is no text.
void MenuEditerTexte(EditorHost& host, const TextDialogAddition& addition = {});

} // namespace quimbel
