#pragma once

#include "core/editor/workbooks/workbook_preview.h"
#include "core/model/schematic/links/link_operations.h"
#include "core/widgets/dialog/form_dialog.h"
#include "schematic_editor/window/schematic_host.h"

#include <array>

namespace quimbel {
class FolioScope;
}

namespace quimbel::zarvel {

/// Rewrites the spreadsheet links held by chosen objects, relative to a cell chosen in a preview
/// of the workbook; with a link on demand, then replaces them by their cells' values for good.
/// Everything goes into the journal.
class TDlg170ZV : public FormDialog {
public:
    /// OK changes `target`: the window's schematic inside an edit, or a copy of it, and the
    /// owners' objects, which may be copies that stand for some of it.
    TDlg170ZV(SchematicHost& host, TSchema& target, const LinkOwners& owners,
              QWidget* parent = nullptr);

private:
    /// The parts' boxes: "Le fichier", "La feuille", "la colonne", "La ligne".
    enum Part { file, sheet, column, line };

    struct PartControls {
        QCheckBox* box = nullptr;
        QComboBox* mode = nullptr;
    };
    /// "Ce symbole" and "Les symboles du folio", and so on.
    struct FamilyBoxes {
        QCheckBox* own = nullptr;
        QCheckBox* ofFolios = nullptr;
    };

    void addWorkbookControls(const Form& column);
    void addActionPage(const Form& page);
    void addPartBox(const Form& grid, Part part, const QString& name, const QString& caption);
    void addSelectionPage(const Form& page);
    FamilyBoxes addFamily(const Form& group, const QString& number, const QString& own,
                          const QString& ofFolios, bool given);
    void addFolioPage(const Form& page);

    void AfficherFichierLiaison();
    void showMissingWorkbook(const QString& first, const QString& second);
    void openOtherWorkbook();
    void reloadWorkbook();
    void chooseCell(const PreviewCell& cell);
    void AfficherObjetsConcernes();
    QString objectsChosen() const;
    std::vector<QCheckBox*> objectBoxes() const;
    std::vector<QCheckBox*> dataBoxes() const;

    bool isPermanent() const;
    bool anyPartChecked() const;
    LinkScope scope() const;
    TModificationLienXLS modification() const;
    QString selectedCellCaption() const;
    void reportChoices() const;

    bool validate() override;
    void apply() override;

    SchematicHost& host_;
    TSchema& target_;
    LinkOwners owners_;
    QLabel* fileName_ = nullptr;
    QLabel* folder_ = nullptr;
    QPushButton* openOther_ = nullptr;
    QPushButton* openFile_ = nullptr;
    WorkbookPreview* preview_ = nullptr;
    QLabel* selection_ = nullptr;
    QLabel* nature_ = nullptr;
    QLabel* objects_ = nullptr;
    QLabel* alert_ = nullptr;
    TJppPageControl* settings_ = nullptr;
    std::array<PartControls, 4> parts_;
    QCheckBox* name_ = nullptr;
    QLineEdit* nameFrom_ = nullptr;
    QLineEdit* nameTo_ = nullptr;
    QCheckBox* showJournal_ = nullptr;
    FamilyBoxes symbols_, texts_, zones_, tables_, cables_;
    QCheckBox* titleBlockTexts_ = nullptr;
    FolioScope* scope_ = nullptr;
    std::optional<PreviewCell> cell_; ///< `Selection_CaseActive` and `Selection_Feuille`.
};

/// The menu command: one undo step on OK, none on Cancel.
void EditerLiensXLS(SchematicHost& host);

} // namespace quimbel::zarvel
