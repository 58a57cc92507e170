#pragma once

#include "core/model/table/cell.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

class EditorHost;

/// Sets the alignments and margins that a generator gives every cell of the tables it makes. OK
/// changes the model cell in place; keeping it is the generator's business.
class CellPresetDialog : public FormDialog {
public:
    CellPresetDialog(QWidget* parent, const EditorHost& host, TCase& model,
                     const QString& generatorCaption);

private:
    TCase edited() const;
    void apply() override;

    TCase& model_;
    Control<QComboBox> alignH_, alignV_;
    Sides<Control<TSaisieNombre>> margins_;
};

} // namespace quimbel
