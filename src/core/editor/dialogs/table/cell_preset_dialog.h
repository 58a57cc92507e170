#pragma once

#include "core/model/table/cell.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

class EditorHost;

/// Sets the alignments and margins that a generator gives every cell of the tables it makes. The
/// model cell is kept in the generator's section of the dialog-state file.
class CellPresetDialog : public FormDialog {
public:
    CellPresetDialog(const EditorHost& host, TCase& model, const QString& generatorForm,
                     const QString& generatorCaption);

private:
    TCase edited() const;
    void apply() override;

    TCase& model_;
    QString generatorForm_;
    Control<QComboBox> alignH_, alignV_;
    Sides<Control<TSaisieNombre>> margins_;
};

/// The generator's model cell as the dialog left it; a default cell when there is none.
TCase LireCasePredefinie(const QString& generatorForm);

} // namespace quimbel
