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
    build(first, second);
}

void SymbolFieldsPage::addNameTools(const Form&) {}

void SymbolFieldsPage::addBelowButtons(const Form& page, int index)
{
    Foot& foot = feet_[index];
    QStringList columns;
    for (const QStringView column : productColumnNames)
        columns << column.toString();
    foot.columns = page.combo(index == 0 ? "CBoBase1To4" : "CBoBase5To8", tr("Colonne"), columns);
    foot.columns->hide();
    connect(foot.columns, &QComboBox::textActivated, this, [this, &foot](const QString& column) {
        editor(current_).setEditText(editor(current_).currentText() + '#' + column);
        foot.columns->hide();
    });
    foot.code = page.add(new FieldCodePanel(host_), index == 0 ? "PanXLSInfo" : "PanXLSInfo2");
    foot.code->hide();
    if (index == 1)
        page.note(tr("( Zarvel utilise les champs 1 à 8, Lurvex 1 à 4 )"));
}

void SymbolFieldsPage::addBelowAll(const Form& first)
{
    const Form paste = first.row();
    paste.button("SB1", tr("Coller (Empreinte)"), [this] { pasteInto(footprintField); })
        .tip(tr("Coller dans le champ 3 le nom copié dans Ombrix"));
    paste.button("SB2", tr("Coller (Emp. CMS)"), [this] { pasteInto(surfaceFootprintField); })
        .tip(tr("Coller dans le champ 4 le nom copié dans Ombrix"));
    paste.stretch();

    const Form links = first.grid(2);
    for (int number = 4; const int last : {fieldsPerPage, SymbolFields::count}) {
        links.button("BitBtn" + QString::number(number++),
                     tr("Champs[1-%1] = Cases à droite du nom").arg(last),
                     [=, this] { fillFromLink(true, last); });
        links.button("BitBtn" + QString::number(number++),
                     tr("Champs[1-%1] = Cases sous le nom").arg(last),
                     [=, this] { fillFromLink(false, last); });
    }
}

void SymbolFieldsPage::analyse(int number)
{
    const QString text = editor(number).currentText();
    const Foot& foot = feet_[(number - 1) / fieldsPerPage];
    if (!foot.code)
        return;
    foot.columns->setVisible(productStarts.contains(text));
    if (CodeTexteDe(text) == TCodeTexte::tcNone)
        foot.code->hide();
    else
        foot.code->analyse(text, &draft_);
}

void SymbolFieldsPage::pasteInto(int number)
{
    if (const QString text = QGuiApplication::clipboard()->text(); !text.isEmpty())
        editor(number).setEditText(text);
}

void SymbolFieldsPage::fillFromLink(bool rightward, int lastField)
{
    const auto links = DevelopperLienXLSChamps(draft_.Nom(), rightward, !rightward);
    if (!links || CodeTexteDe(draft_.Nom()) != TCodeTexte::tcLienXLSAbs) {
        AfficherMessage(draft_.Nom() + tr(": Ce nom n'est pas un lien XLS valide"));
        return;
    }
    for (int number = 2; number <= lastField; ++number)
        editor(number).setEditText(links->at(number - 2));
    shared_.refresh();
}

bool SymbolFieldsPage::validate()
{
    for (int number = 1; number <= SymbolFields::count; ++number) {
        if (const QString fault = forbiddenCharacterFault(editor(number).currentText());
            !fault.isEmpty()) {
            revealControl(&editor(number));
            AfficherMessage(fault);
            return false;
        }
    }
    return FieldsPage::validate();
}

} // namespace quimbel::plenor
