/*
 * Declares the page for a device's location and its cabinet view, with the view's symbol, margins
 * and size. It takes part in the symbol dialog through the follow, validate and applyToSchema
 * overrides.
 */
#pragma once

#include "schematic_editor/dialogs/symbol/symbol_page.h"

namespace quimbel {
class SymbolPreview;
}

namespace quimbel::zarvel {

/// Where the device is mounted, and what stands for it in a cabinet.
class CabinetPage : public SchematicSymbolPage {
public:
    CabinetPage(SchematicSymbolForm& shared, const Form& page, SymbolPreview& picture);

    void follow() override;
    bool validate() override;
    void applyToSchema(TSchema& schema, TSymbole& symbol) override;

private:
    void addLocation(const Form& group);
    void addView(const Form& group);
    void addMargins(const Form& row);
    void addSpreading(const Form& group);

    void chooseSymbol();
    void takeMargins(const TMarge& margins);
    void AfficherTailleVueArmoire();
    void DessinerVueArmoire();
    void DessinerRectangleVueArmoire();

    // Held by reference, so the preview has to outlive this page.
    SymbolPreview& picture_;
    bool toSameFile_ = false;
    bool toDesignator_ = false;
    QString designator_;
    // This pointer and those after it have no initial value and must be set before they are read.
    QWidget* location_;
    QWidget* view_;
    QWidget* margins_;
    QComboBox* file_;
    QLabel* folder_;
    QLabel* size_;
};

} // namespace quimbel::zarvel
