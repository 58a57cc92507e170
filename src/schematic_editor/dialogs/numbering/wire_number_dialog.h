#pragma once

#include "core/editor/host/dialog.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel {
class ObjectPreview;
}

namespace quimbel::zarvel {

class NumberFontPage;
class NumberingMethodPage;

/// Defines a wire number, or changes one. OK writes the document in both cases. The numbering
/// method is a setting of the document, and changes as soon as it is chosen.
class TDlg103 : public SchematicDialog {
public:
    /// Places the next number of the method at that point of a wire of the document.
    TDlg103(SchematicHost& host, const TFilBus& wire, TPoint point, Wires net);
    /// Changes a number of the document. `net` is empty when it lies on no wire.
    TDlg103(SchematicHost& host, const TNumero& number, Wires net);

private:
    TDlg103(SchematicHost& host, const TNumero* placed, const TFilBus* wire, TPoint point,
            Wires net);

    void proposeNumber(TPoint point);
    void addEntry(const Form& column);
    void addSides(const Form& column);
    void addUsedNumbers(const Form& column);
    void addPreview(const Form& group);
    void addMethodPage();
    void RemplirListeNumeros();
    void takeStyle(bool restarted);

    TPositionNumero chosenPosition() const;
    TNumero enteredNumber() const;
    TNumero previewedNumber() const;
    Numbers numbersOfNet() const;
    bool hasNewText() const;
    bool splitsNet() const;
    bool confirmText() const;

    bool validate() override;
    void apply(DocumentEdit& edit) override;
    void addNumber(TSchema& schema);
    void changeNumber(DocumentEdit& edit);
    void saveState(DialogState& state) override;

    const TNumero* placed_; ///< Null when placing.
    const TFilBus* Fil_Origine;
    Wires Fil_ListEqui;
    TNumero N;
    TPositionNumero PositionNumero;
    TStyleNum style_; ///< Its counters reach the document only on OK.
    std::optional<bool> listsOneFolio_;

    Control<QLineEdit> text_;
    Control<RadioGroup> verticalSide_;
    Control<RadioGroup> horizontalSide_;
    Control<TSaisiePolice> font_;
    Control<QComboBox> alignment_;
    Control<QCheckBox> propagate_;
    QLabel* usedScope_ = nullptr;
    QListWidget* used_ = nullptr;
    ObjectPreview* preview_ = nullptr;
    NumberingMethodPage* method_ = nullptr;
    NumberFontPage* fontPage_ = nullptr;
};

} // namespace quimbel::zarvel
