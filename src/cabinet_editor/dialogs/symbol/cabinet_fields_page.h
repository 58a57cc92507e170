#pragma once

#include "cabinet_editor/dialogs/symbol/cabinet_symbol_form.h"
#include "core/editor/dialogs/symbol/fields/fields_page.h"

#include <optional>

class QListWidget;

namespace quimbel::mokran {

/// The eight fields of a mounted symbol, with what the cabinet tells of its name: the other
/// symbols that bear it, and a terminal's separator.
class CabinetFieldsPage : public FieldsPage {
public:
    CabinetFieldsPage(CabinetSymbolForm& shared, const Form& first, const Form& second);

    void follow() override;
    /// Also asks about a terminal whose name other terminals bear.
    bool validate() override;

private:
    void addNameTools(const Form& row) override;
    void addBelowFields(const Form& first) override;
    void addBelowAll(const Form& first) override;

    void addInformation(const Form& page);
    void step(TTypeIncrement strip, TTypeIncrement number);
    void VerifierNomSymbole();
    void showSeparator();

    const QString& name() const { return draft_.Nom(); }

    CabinetSymbolForm& cabinet_;
    std::optional<QString> checkedName_;
    QLabel* taken_ = nullptr;
    QListWidget* takenBy_ = nullptr;
    QLabel* separator_ = nullptr;
};

} // namespace quimbel::mokran
