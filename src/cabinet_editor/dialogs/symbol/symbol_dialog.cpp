/*
 * Assembles the symbol dialog from its pages and preview, and writes the result into the document.
 * The pages work on a shared draft while the document keeps its symbol untouched. On OK, apply()
 * puts the draft in the symbol's place, lets the subjects act on it, checks its fields and then
 * gives warnings that compare it with its former state.
 */
#include "cabinet_editor/dialogs/symbol/symbol_dialog.h"

#include "cabinet_editor/dialogs/symbol/advanced_page.h"
#include "cabinet_editor/dialogs/symbol/cabinet_fields_page.h"
#include "cabinet_editor/dialogs/symbol/maker_page.h"
#include "cabinet_editor/dialogs/symbol/margins_page.h"
#include "core/editor/dialogs/symbol/dialog_preview.h"
#include "core/editor/dialogs/symbol/pages/image_page.h"
#include "core/editor/dialogs/symbol/pages/other_page.h"
#include "core/editor/dialogs/symbol/pages/pins_page.h"
#include "core/foundation/options/editor_options.h"
#include "core/model/document/object_text.h"
#include "core/model/symbol/operations/fields.h"

namespace quimbel::mokran {

namespace {

constexpr int highestPrice = 2'000'000;
constexpr QSize previewSize(180, 200);
constexpr int gridColourEntry = 7;
/// A cabinet view's picture may span a whole panel, in whole millimetres.
ImagePageOptions cabinetImageSizes()
{
    return {.sizeCaption = tr("Taille actuelle:"),
            .range = {.min = 1, .max = 100'000, .decimals = 0}};
}

} // namespace

TDlg109::TDlg109(CabinetHost& host, const TSymbole& symbol, int IndiceChamp, int IndiceBroche)
    : PlacedSymbolDialog(host, symbol)
{
    build(IndiceChamp, IndiceBroche);
}

void TDlg109::addPages(int pin)
{
    const auto page = [this](const QString& title) { return pageTree_->page(title); };
    // Held in a variable so that this tab is created before the "Champs 5 à 8" one. focusOn()
    // relies on the two having indexes 0 and 1.
    const Form firstFields = page(tr("Champs 1 à 4"));
    add<CabinetFieldsPage>(firstFields, page(tr("Champs 5 à 8")));
    add<PinsPage>(page(tr("Broche")), pin);
    // Two page objects, OtherPage and MakerPage, share this one tab, in this order from the top.
    const Form maker = page(tr("Ref. constructeur"));
    add<OtherPage>(maker,
                   OtherPageOptions{.highestPrice = highestPrice, .offerInputOutput = false});
    add<MakerPage>(maker, host().options().UseDusquel);
    add<MarginsPage>(page(tr("Vue armoire")));
    add<AdvancedPage>(page(tr("Avancé")));
    // Decided once, from the draft as the dialog opens. Without a visible SVG picture image_ stays
    // null, and previewable() then has no size to check.
    if (shared_.draft.HasImageSVGVisible())
        image_ = &add<ImagePage>(page(tr("Image SVG")), cabinetImageSizes());
}

void TDlg109::addPreviews(const Form& column)
{
    preview_ = addDialogPreview(column, host().previewOptions(),
                                {.size = previewSize,
                                 .look = {.fitCrossReferences = true,
                                          .grid = TModeGrille::mPoint,
                                          .gridColor = host().options().Couleur[gridColourEntry]},
                                 .zoom = {.value = 0.8, .min = 0.2, .max = 5, .step = 0.2}});
    if (shared_.draft.IsSpecial())
        column.banner(" " + TexteSpecialQH(shared_.draft.Divers.Special)).named("PanSpecial2");
}

void TDlg109::focusOn(int field)
{
    const bool slave = shared_.draft.IsEsclave();
    // The default of -1, like any number outside the fields, opens the first tab and puts the
    // focus nowhere. Field 6 opens the second tab and selects the text of its editor.
    const bool named = field >= 1 && field <= SymbolFields::count;
    QComboBox* editor = shared_.fieldEditors[named ? field : 1];
    pageTree_->setCurrentIndex(named && field > FieldsPage::fieldsPerPage ? 1 : 0);
    // A slave takes its name and value from its master.
    if (!named || (slave && field <= 2) || !editor->isEnabled())
        return;
    revealControl(editor);
    editor->lineEdit()->selectAll();
}

bool TDlg109::previewable() const
{
    // An invalid picture size would leave the preview nothing sensible to draw, so a message takes
    // its place until the entry is valid again.
    if (!image_ || image_->sizeValid())
        return true;
    preview_->setMessage(tr("Aperçu non disponible.") + "\n" +
                         tr("( Saisie utilisateur non valide )"));
    return false;
}

void TDlg109::apply(DocumentEdit& edit)
{
    edit.rename(tr("Modifier un symbole"));
    FolioDocument& cabinet = edit.document();
    TSymbole& symbol = edit.change(shared_.original);
    // The former state is moved out for the warnings below, and the draft takes its place in the
    // document.
    const TSymbole before = std::exchange(symbol, shared_.draft);
    // Must come after the exchange, which would otherwise overwrite what the subjects did to the
    // symbol. The fields are checked after that, so that the check covers those changes too.
    subjects_.apply(cabinet, symbol);
    VerifierChamp(symbol);
    shared_.history.MemoriserHistorique();
    subjects_.warn(before, symbol);
}

bool ModifierSymbole(CabinetHost& host, const TSymbole& symbol, int field, int pin)
{
    // The dialog lives only for this call and refers to the caller's symbol throughout.
    return TDlg109(host, symbol, field, pin).run();
}

} // namespace quimbel::mokran
