/*
 * Edits the row and column counts of a table in a small tool window and passes each typed change
 * to changed. The owner can also set the counts, so DessinerTabExtraitValide mutes the reports
 * while code, not the user, fills the fields.
 */
#include "macro_importer/import/table_window.h"

#include "core/foundation/text/translate.h"
#include "core/widgets/form/form.h"

#include <QLineEdit>

namespace quimbel::bravik {
namespace {

constexpr double mostCells = 100;

} // namespace

TToolTab::TToolTab(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName("ToolTab");
    setWindowTitle(tr("Tableau à extraire"));
    const Form form(this);
    const Form size = form.group(tr("Taille"));
    columns_ = size.number("SNColonne", tr("Nb de colonne"), {.min = 1, .max = mostCells}).get();
    rows_ = size.number("SNLigne", tr("Nb de ligne"), {.min = 1, .max = mostCells}).get();
    columns_->setValeurI(3);
    rows_->setValeurI(5);
    const auto report = [this](bool rows) {
        TSaisieNombre* field = rows ? rows_ : columns_;
        // Every edit of the text lands here: typing 12 into an empty row field reports 1, then 12.
        // Text that gives no number is skipped, and changed is tested because calling an empty
        // std::function throws.
        if (DessinerTabExtraitValide && changed && field->number())
            changed(rows, field->ValeurI());
    };
    connect(columns_->edit(), &QLineEdit::textChanged, this, [report] { report(false); });
    connect(rows_->edit(), &QLineEdit::textChanged, this, [report] { report(true); });
    DessinerTabExtraitValide = true;
}

void TToolTab::showCounts(int rows, int columns)
{
    DessinerTabExtraitValide = false;
    rows_->setValeurI(rows);
    columns_->setValeurI(columns);
    DessinerTabExtraitValide = true;
}

} // namespace quimbel::bravik
