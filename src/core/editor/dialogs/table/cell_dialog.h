#pragma once

#include "core/editor/host/dialog.h"
#include "core/model/table/table.h"
#include "core/model/table/table_style.h"

class QListWidget;

namespace quimbel {

class FieldCodePanel;

/// Edits a cell, and spreads its looks to its row, its column, its table or other tables.
class TDlg144 : public Dialog {
public:
    TDlg144(EditorHost& host, const TTableau& table, const TCase& cell);

private:
    /// How far the settings of one page go.
    struct Reach {
        Control<QCheckBox> row, column, table, sameNature, everyTable;

        std::vector<CellScope> scopes() const;
        std::vector<QCheckBox*> boxes() const;
    };

    void addHeader();
    void addTextPage(Form page);
    void addBorderPage(Form page);
    void addSizePage(Form page);
    void addMarginPage(Form page);
    void addTablePage(Form page);
    Reach addReach(Form page, const QString& prefix);
    void showLinks();

    TCase editedCell() const;
    bool reaches(const Reach& reach, const TTableau& other, bool own) const;
    void resize(TTableau& table) const;
    void applyTo(TTableau& table, bool own) const;
    void apply(DocumentEdit& edit) override;

    const TTableau& table_;
    const TCase cell_;
    bool clearTable_ = false; ///< "Effacer" empties every cell, on OK.
    Callback refreshPreview_;
    Control<QPlainTextEdit> text_;
    QListWidget* linked_ = nullptr;
    QLabel* linkedCaption_ = nullptr;
    FieldCodePanel* code_ = nullptr;
    int LigneAct = 0;
    Control<TSaisiePolice> font_;
    Control<QComboBox> alignH_, alignV_;
    Control<TSaisieNombre> lineWidth_, width_, height_;
    Control<TColorPanel> colour_;
    Sides<Control<QCheckBox>> borders_, spreadMargins_;
    Sides<Control<TSaisieNombre>> margins_;
    Reach fontReach_, borderReach_, sizeReach_, marginReach_;
};

} // namespace quimbel
