/*
 * Adapts the shared fields page to the symbol editor: paste buttons beside the two footprint
 * fields, and a foot with product columns and a code panel under each half. The text of a field
 * decides what its foot shows, and validation looks for forbidden characters before handing over
 * to the base page.
 */
#include "symbol_editor/dialogs/data/symbol_fields_page.h"

#include "core/editor/dialogs/symbol/text_code_panel.h"
#include "core/foundation/line_format/syntax.h"
#include "core/model/product/product_lookup.h"
#include "core/model/product/spreadsheet_link.h"
#include "core/widgets/controls/forbidden_characters.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quimbel::plenor {

namespace {
constexpr int footprintField = 3;
constexpr int surfaceFootprintField = 4;
/// "#1" to "#3" name the first products of the symbol.
const QStringList productStarts{"#1", "#2", "#3"};
} // namespace

SymbolFieldsPage::SymbolFieldsPage(SymbolForm& shared, const CanvasHost& host, const Form& first,
                                   const Form& second)
    : FieldsPage(shared), host_(host)
{
    // Called from this constructor because virtual calls made while FieldsPage is being
    // constructed would not reach the overrides of this class.
    build(first, second);
}

void SymbolFieldsPage::addFieldTools(const Form& row, int number)
{
    if (number == footprintField)
        row.iconButton("SB1", "edit-paste", tr("Coller (Empreinte) le nom copié dans Ombrix"),
                       [this] { pasteInto(footprintField); });
    else if (number == surfaceFootprintField)
        row.iconButton("SB2", "edit-paste", tr("Coller (Emp. CMS) le nom copié dans Ombrix"),
                       [this] { pasteInto(surfaceFootprintField); });
}

void SymbolFieldsPage::addBelowButtons(const Form& page, int index)
{
    Foot& foot = feet_[index];
    foot.columns = addProductColumns(page, index == 0 ? "CBoBase1To4" : "CBoBase5To8");
    foot.code = page.add(new FieldCodePanel(host_), index == 0 ? "PanXLSInfo" : "PanXLSInfo2");
    foot.code->hide();
    if (index == 1)
        page.note(tr("( Zarvel utilise les champs 1 à 8, Lurvex 1 à 4 )"));
}

void SymbolFieldsPage::addBelowAll(const Form& first)
{
    constexpr int firstLinkButton = 13; // As in the schematic editor: lower numbers clear fields.
    addLinkSpreading(first, firstLinkButton);
}

void SymbolFieldsPage::analyse(int number)
{
    const QString text = editor(number).currentText();
    // Fields count from 1 and feet from 0: with four fields to a page, field 4 gives (4 - 1) / 4 =
    // 0 and field 5 gives 1.
    const Foot& foot = feet_[(number - 1) / fieldsPerPage];
    // The pointers of a foot are null until addBelowButtons has filled it.
    if (!foot.code)
        return;
    // The whole text must match: "#1" shows the columns, "#12" does not.
    foot.columns->setVisible(productStarts.contains(text));
    if (CodeTexteDe(text) == TCodeTexte::tcNone)
        foot.code->hide();
    else
        foot.code->analyse(text, &draft_);
}

void SymbolFieldsPage::pasteInto(int number)
{
    // An empty clipboard leaves the field as it is instead of clearing it.
    if (const QString text = QGuiApplication::clipboard()->text(); !text.isEmpty())
        editor(number).setEditText(text);
}

bool SymbolFieldsPage::validate()
{
    for (int number = 1; number <= SymbolFields::count; ++number) {
        if (const QString fault = forbiddenCharacterFault(editor(number).currentText());
            !fault.isEmpty()) {
            // Brings the faulty field into view before the message about it; the fields after it
            // are not checked.
            revealControl(&editor(number));
            AfficherMessage(fault);
            return false;
        }
    }
    return FieldsPage::validate();
}

} // namespace quimbel::plenor
