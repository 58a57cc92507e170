/*
 * Edits a symbol's numbered fields and its designator, with a preview that is refreshed on
 * changes. The field editors come from a shared page and work on the shared draft, while the
 * designator and the font option are members of this dialog. Validation checks the designator
 * before the base class does its own checks, and write() then puts both members into the symbol.
 */
#include "symbol_editor/dialogs/data/fields_dialog.h"

#include "core/editor/panels/symbol_preview.h"
#include "core/foundation/line_format/syntax.h"
#include "core/foundation/text/characters.h"
#include "core/model/symbol/operations/fields.h"
#include "core/widgets/controls/forbidden_characters.h"
#include "core/widgets/controls/page_control.h"
#include "core/widgets/form/form.h"
#include "symbol_editor/dialogs/data/symbol_fields_page.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStyle>

namespace quimbel::plenor {

namespace {
// One past the last numbered field; the designator has its own editor outside fieldEditors.
constexpr int designatorField = 9;
constexpr double previewZoom = 0.5;
} // namespace

TDlg02::TDlg02(SymbolHost& host, int ChampInitial)
    : SymbolDataDialog(host, "Dlg02", tr("Définir les champs")),
      designator_(host.symbol().Divers.Designator)
{
    setHelpTopic("Dlg02_Champ");
    TJppPageControl* pages = form().pageTree("TV");
    auto* previews = new QWidget;
    addPreview(Form(previews), previewZoom);
    pages->addBelowTree(previews);

    const Form first = pages->page(tr("Champs 1 à 4"));
    addDesignator(first);
    add<SymbolFieldsPage>(host, first, pages->page(tr("Champs 5 à 8")));
    const Form options = first.row();
    options.check("CBPolice", tr("Adopter la police du champ 1 pour tous les autres"))
        .bind(sameFontAsName_);
    options.stretch();

    onAnyChange(pages, [this] { refresh(); });
    refresh();
    // Must follow the building of the pages, because it picks among the editors that they create.
    focusOn(ChampInitial);
    // The explanation of a code lengthens the page: on a small screen it then scrolls, and
    // keeps its width beside the scroll bar.
    setMinimumWidth(sizeHint().width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

void TDlg02::addDesignator(const Form& page)
{
    designatorEditor_ =
        page.text("Edit20", tr("Abréviation"), {.width = 10}).bind(designator_).transient();
}

void TDlg02::focusOn(int field)
{
    // The designator is tested before the clamp, which would turn 9 into the last field. Other
    // numbers out of range go to the nearest field: 0 gives field 1.
    QWidget* editor = field == designatorField
                          ? static_cast<QWidget*>(designatorEditor_)
                          : shared_.fieldEditors[std::clamp(field, 1, SymbolFields::count)];
    revealControl(editor);
    editor->setFocus();
}

void TDlg02::write(TSymbole& symbol) const
{
    symbol.Divers.Designator = designator_;
    if (!sameFontAsName_)
        return;
    // Field 1 is the source, so the copy starts at 2. Only the font is taken over; the texts stay
    // as they are.
    for (int number = 2; number <= SymbolFields::count; ++number)
        symbol.Champ[number].Police = symbol.Champ[1].Police;
}

bool TDlg02::previewable() const
{
    // The designator is checked apart from the draft, since it reaches a symbol only through
    // write().
    const TSymbole& draft = shared_.draft;
    if (TexteBlanc(draft.Nom()) || !forbiddenCharacterFault(designator_).isEmpty())
        return false;
    return std::ranges::all_of(draft.Champ, [](const TChamp& field) {
        return forbiddenCharacterFault(field.Text).isEmpty();
    });
}

bool TDlg02::validate()
{
    // The check below reads designator_ and not its editor, so the controls are stored first.
    store();
    if (const QString fault = forbiddenCharacterFault(designator_); !fault.isEmpty())
        return refuse(fault, designatorEditor_);
    return SymbolDataDialog::validate();
}

} // namespace quimbel::plenor
