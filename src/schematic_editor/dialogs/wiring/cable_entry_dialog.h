#pragma once

#include "core/foundation/interaction/action_mode.h"
#include "core/model/wiring/cable_entry.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {
class ObjectPreview;
class TSchema;
} // namespace quimbel

namespace quimbel::zarvel {

class SchematicHost;

/// What a cable entry touches in the document; each may be null.
struct EntrySurroundings {
    const TFilBus* Fil = nullptr;      ///< At its start.
    const TFilBus* Bus = nullptr;      ///< At its end.
    const TSymbole* Symbole = nullptr; ///< At its start. A new entry takes its size.
};

/// Defines a cable entry, or changes one. When modifying, `entry` is the document's and OK
/// changes it; when placing, the caller adds `entry()` and calls `applyToOthers`.
class TDlg117 : public FormDialog {
public:
    TDlg117(SchematicHost& host, TDlgActionMode mode, const TEntreCable& entry,
            EntrySurroundings around);

    TEntreCable entry() const;
    /// Gives its colour to the entries that the user chose.
    void applyToOthers(TSchema& schema) const;

private:
    enum class Kind { bus, input, output, twoWay };
    enum class Scope { entry, cable, schematic };

    void addEntryPage();
    void addShape(const Form& row);
    void addColourPage();
    void addPreview();
    void showEntry();
    void showAvailableControls();
    QString sizeInformation() const;
    TFormeEntreCable chosenShape() const;

    void apply() override;

    SchematicHost& host_;
    const TEntreCable* placed_; ///< Null when placing.
    TEntreCable Ent;
    EntrySurroundings around_;

    QLineEdit* name_ = nullptr;
    Control<RadioGroup> kind_;
    Control<RadioGroup> size_;
    QComboBox* arrow_ = nullptr;
    Form sizeGroup_;
    Form arrowGroup_;
    TSaisiePolice* font_ = nullptr;
    QCheckBox* nameVisible_ = nullptr;
    std::array<QRadioButton*, 4> colourModes_{};
    TColorPanel* imposedColour_ = nullptr;
    Control<RadioGroup> scope_;
    ObjectPreview* preview_ = nullptr;
};

} // namespace quimbel::zarvel
