#pragma once

#include "core/model/table/cell.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

/// Keys of a generator's settings under which its model cell is kept.
inline constexpr auto modelCellKey = "case";
inline constexpr auto modelAlignmentKey = "align";

/// The model cell as one line: vertical alignment, then the four margins. Empty or damaged texts
/// give the layout's own margins, at the top and on the left.
TCase LireCaseModele(const QString& line, const QString& alignment);
QString TexteCaseModele(const TCase& cell);

/// The cell of a table not made yet: where its text goes and how far from its borders. The cells
/// that a generator lays out take them.
class ModelCellDialog : public FormDialog {
public:
    ModelCellDialog(QWidget* parent, const TCase& cell);

    TCase cell() const { return cell_; }

private:
    void apply() override;

    TCase cell_;
    QComboBox* alignH_;
    QComboBox* alignV_;
    Sides<TSaisieNombre*> margins_;
};

} // namespace quimbel
