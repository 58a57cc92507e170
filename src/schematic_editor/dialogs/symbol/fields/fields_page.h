#pragma once

#include "core/editor/dialogs/symbol/fields/fields_page.h"
#include "core/editor/workbooks/cell_link_editing.h"
#include "schematic_editor/dialogs/symbol/fields/name_assistant.h"
#include "schematic_editor/dialogs/symbol/fields/symbol_summary.h"

namespace quimbel::zarvel {

/// The eight fields, with the schematic's links to spreadsheets, products and masters.
class SchematicFieldsPage : public FieldsPage {
public:
    SchematicFieldsPage(SchematicSymbolForm& shared, const Form& first, const Form& second);

    void follow() override;
    bool validate() override;
    void apply(FolioDocument& document, TSymbole& symbol) override;

private:
    /// What each of the two pages has under its buttons.
    struct Foot {
        FieldCodePanel* code = nullptr;
        QComboBox* columns = nullptr;
        QLabel* noConnection = nullptr;
    };

    void addNameTools(const Form& row) override;
    void addBelowFields(const Form& first) override;
    void addActions(const Form& row, int page) override;
    void addBelowButtons(const Form& page, int index) override;
    void addBelowAll(const Form& first) override;
    void analyse(int number) override;

    void addLinkButtons(const Form& page);
    void fillAllFromLink(bool rightward);
    void copyFootprintsOfMaster();
    void editLinks();

    SchematicSymbolForm& schematic_;
    std::array<Foot, 2> feet_;
    QWidget* linkButtons_ = nullptr;
    std::optional<NameAssistant> name_;
    std::optional<SymbolSummary> summary_;
    std::unique_ptr<PendingLinkEdits> linkEdits_; ///< To other objects, until OK.
};

} // namespace quimbel::zarvel
