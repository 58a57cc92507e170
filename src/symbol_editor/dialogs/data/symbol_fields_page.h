#pragma once

#include "core/editor/dialogs/symbol/fields/fields_page.h"

namespace quimbel {
class CanvasHost;
class FieldCodePanel;
} // namespace quimbel

namespace quimbel::plenor {

/// The fields page of the symbol editor: a text "#1" to "#3" offers the product columns, a
/// spreadsheet link in the name spreads to the other fields, and the footprint names paste.
class SymbolFieldsPage : public FieldsPage {
public:
    SymbolFieldsPage(SymbolForm& shared, const CanvasHost& host, const Form& first,
                     const Form& second);

    bool validate() override;

private:
    /// What each of the two pages has under its buttons.
    struct Foot {
        QComboBox* columns = nullptr;
        FieldCodePanel* code = nullptr;
    };

    void addFieldTools(const Form& row, int number) override;
    void addBelowButtons(const Form& page, int index) override;
    void addBelowAll(const Form& first) override;
    void analyse(int number) override;

    void pasteInto(int number);

    const CanvasHost& host_;
    std::array<Foot, 2> feet_;
};

} // namespace quimbel::plenor
