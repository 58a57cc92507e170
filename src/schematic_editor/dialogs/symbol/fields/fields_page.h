#pragma once

#include "core/editor/workbooks/cell_link_editing.h"
#include "schematic_editor/dialogs/symbol/fields/name_assistant.h"
#include "schematic_editor/dialogs/symbol/fields/symbol_summary.h"

namespace quimbel {
enum class SpecialSymbol;
}

namespace quimbel::zarvel {

/// The eight fields, on two pages.
class FieldsPage : public SchematicSymbolPage {
public:
    FieldsPage(SchematicSymbolForm& shared, const Form& first, const Form& second);

    void follow() override;
    bool validate() override;
    void write(TSymbole& symbol) const override;
    void applyToSchema(TSchema& schema, TSymbole& symbol) override;
    void warn(const TSymbole& before, const TSymbole& after) const override;

private:
    struct Row {
        QCheckBox* visible = nullptr;
        TSaisiePolice* font = nullptr;
    };

    /// What each of the two pages has under its fields.
    struct Foot {
        QCheckBox* align = nullptr;
        FieldCodePanel* code = nullptr;
        QComboBox* columns = nullptr;
        QLabel* noConnection = nullptr;
    };

    void addField(const Form& page, int number);
    Foot addFoot(const Form& page, int index);
    void addSignButtons(const Form& row, int index);
    void addClearButton(const Form& row, const QString& name, int first, int last);
    void addLinkButtons(const Form& page);
    QComboBox& editor(int number) const { return *shared_.fieldEditors[number]; }

    void AnalyserChamp(int number);
    void InsererCaractereSpecial(SpecialSymbol sign);
    void fillFromLink(bool rightward, int lastField);
    void fillAllFromLink(bool rightward);
    void copyFootprintsOfMaster();
    void editLinks();
    bool ConfirmerChampVide(int number) const;

    std::array<Row, SymbolFields::count + 1> rows_; ///< From 1.
    std::array<Foot, 2> feet_;
    QWidget* linkButtons_ = nullptr;
    int current_ = 0; ///< The field last entered.
    std::optional<NameAssistant> name_;
    std::optional<SymbolSummary> summary_;
    std::unique_ptr<PendingLinkEdits> linkEdits_; ///< To other objects, until OK.
};

} // namespace quimbel::zarvel
