/*
 * Declares the cross-reference page that TDlg109 adds when the placed symbol is a master. Its
 * choices are held in plain flags and in forAll_. Changes to the rest of the schematic belong in
 * applyToSchema(), since the base class makes apply() final and calls applyToSchema() with the
 * document as a TSchema.
 */
#pragma once

#include "core/model/schematic/schematic_operations.h"
#include "schematic_editor/dialogs/symbol/symbol_page.h"

namespace quimbel::zarvel {

/// How a master shows where its slaves are.
class MasterPage : public SchematicSymbolPage {
public:
    MasterPage(SchematicSymbolForm& shared, const Form& page);

    void follow() override;
    void write(TSymbole& symbol) const override;
    void preview(TSymbole& symbol) const override;
    void applyToSchema(TSchema& schema, TSymbole& symbol) override;

private:
    void addRepresentation(const Form& group);
    void addComposition(const Form& group);
    void addLooks(const Form& group);
    void addPosition(const Form& group);
    void addLinks(const Form& group);
    Control<QCheckBox> addForAll(const Form& form, const QString& name, bool& choice);
    void showLinkedSymbols();

    CrossReferenceLooks forAll_;
    bool remember_ = false;
    bool automaticPosition_ = false;
    bool sameOffsetOnFolio_ = false;
    bool underFields_ = false;
    bool releaseSlaves_ = false;
    bool depose_ = false;
    // These pointers have no initial value, so the constructor must set them before any method
    // reads them.
    QWidget* listOnly_;
    QLabel* sample_;
    QCheckBox* unplaced_;
    QCheckBox* release_;
    QCheckBox* deposeBox_;
};

} // namespace quimbel::zarvel
