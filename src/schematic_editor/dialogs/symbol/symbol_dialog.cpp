/*
 * Builds the dialog for one placed symbol and writes the result back into the schematic. The pages
 * edit a shared draft, so the placed symbol stays as it was until apply() swaps the draft in and
 * lets each page add its own changes. Names and cross-references are brought up to date after
 * that, because they depend on the final symbol. The previews must be made before the pages, as
 * two of the pages receive the cabinet preview.
 */
#include "schematic_editor/dialogs/symbol/symbol_dialog.h"

#include "core/editor/dialogs/symbol/dialog_preview.h"
#include "core/editor/dialogs/symbol/pages/image_page.h"
#include "core/editor/dialogs/symbol/pages/other_page.h"
#include "core/editor/dialogs/symbol/pages/pins_page.h"
#include "core/editor/library/automatic_name.h"
#include "core/model/document/object_text.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/schematic_operations.h"
#include "core/model/symbol/list/symbol_links.h"
#include "core/model/symbol/operations/fields.h"
#include "schematic_editor/dialogs/symbol/fields/fields_page.h"
#include "schematic_editor/dialogs/symbol/pages/advanced_page.h"
#include "schematic_editor/dialogs/symbol/pages/link_page.h"
#include "schematic_editor/dialogs/symbol/pages/master_page.h"
#include "schematic_editor/dialogs/symbol/pages/schematic_cabinet_page.h"
#include "schematic_editor/dialogs/symbol/pages/schematic_products_page.h"
#include "schematic_editor/dialogs/symbol/pages/slave_page.h"

namespace quimbel::zarvel {

namespace {
// Position of "Vue armoire" among the pages, counted from 0 in the order that addPages() creates
// them. A page inserted before it must raise this number; the optional pages come after it and do
// not matter.
constexpr int cabinetPageIndex = 5;
constexpr int locationFieldIndex = 9;
} // namespace

TDlg109::TDlg109(SchematicHost& host, const TSymbole& symbol, int IndiceChamp, int IndiceBroche)
    : PlacedSymbolDialog(host, symbol)
{
    // Called here rather than in the base constructor, where virtual calls would not yet reach the
    // overrides of this class.
    build(IndiceChamp, IndiceBroche);
}

// Needs pageTree_ and cabinetPreview_ to be set already.
void TDlg109::addPages(int pin)
{
    const auto page = [this](const QString& title) { return pageTree_->page(title); };
    const TSymbole& symbol = shared_.placed();

    // Created in its own statement because C++ does not fix the order in which arguments are
    // evaluated: two page() calls in one argument list could swap the tabs.
    const Form firstFields = page(tr("Champs 1 à 4"));
    add<SchematicFieldsPage>(firstFields, page(tr("Champs 5 à 8")));
    add<PinsPage>(page(tr("Broche")), pin,
                  PinsPageOptions{.gridOrigin = document().Dive0.Origine,
                                  .resizePins =
                                      [](FolioDocument& schema, TSymbole& symbol, int length) {
                                          ModifierLongueurBroche(static_cast<TSchema&>(schema),
                                                                 symbol, length);
                                      },
                                  .tableNamedForDocument = true});
    add<SchematicProductsPage>(page(tr("Ref. constructeur")), *cabinetPreview_);
    add<OtherPage>(page(tr("Autre")),
                   OtherPageOptions{.cabinetViewRemark =
                                        tr("L'utilisation d'un symbole de type \"Vue armoire\"\r"
                                           "dans Zarvel est illogique. Les armoires sont "
                                           "normalement\rdessinées dans le logiciel Mokran.")});
    add<SchematicCabinetPage>(page(tr("Vue armoire")), *cabinetPreview_);
    // The tests look at the placed symbol, so the set of pages is settled when the dialog opens.
    if (symbol.IsMaitre())
        add<MasterPage>(page(tr("Réf. Croisée (Maître)")));
    if (symbol.IsEsclave())
        add<SlavePage>(page(tr("Réf. Croisée (Esclave)")));
    add<LinkPage>(page(tr("Liaison")));
    add<AdvancedPage>(page(tr("Avancé")));
    if (symbol.HasImageSVGVisible())
        add<ImagePage>(page(tr("Image SVG")));
}

// Makes the two previews and ties them to the pages: a click on the cabinet picture opens page 5,
// and page 5 brings up tab 1, while another page, say 3, brings up tab 0.
void TDlg109::addPreviews(const Form& column)
{
    constexpr QSize previewSize(180, 200);
    previews_ = column.tabs("JppAp");
    const Form page = previews_->page(tr("Symbole"));
    preview_ =
        addDialogPreview(page, host().previewOptions(),
                         {.size = previewSize,
                          .look = {.fitCrossReferences = true, .grid = TModeGrille::mPoint},
                          .zoom = {.value = shared_.draft.IsBorne() ? 0.3 : 0.5, .step = 0.2}});

    cabinetPreview_ = previews_->page(tr("Vue armoire"))
                          .add(new SymbolPreview(host().previewOptions()), "ImVueArm");
    cabinetPreview_->setPreferredSize(previewSize);
    cabinetPreview_->setLook({.fields = false});
    connect(cabinetPreview_, &SymbolPreview::clicked, this,
            [this] { pageTree_->setCurrentIndex(cabinetPageIndex); });
    connect(pageTree_, &TJppPageControl::currentChanged, this,
            [this](int page) { previews_->setCurrentIndex(page == cabinetPageIndex ? 1 : 0); });
}

// Location 9 is tested before the clamp, which would otherwise turn it into 8. The default of -1
// becomes field 1. A closed editor, such as the name of a slave, is revealed but its text is not
// selected.
void TDlg109::focusOn(int field)
{
    QComboBox* editor = field == locationFieldIndex
                            ? findChild<QComboBox*>("CBVueA1")
                            : shared_.fieldEditors[std::clamp(field, 1, SymbolFields::count)];
    revealControl(editor);
    if (editor->isEnabled())
        editor->lineEdit()->selectAll();
}

void TDlg109::apply(DocumentEdit& edit)
{
    edit.rename(tr("Modifier un symbole"));
    TSchema& schema = edit.document();
    TSymbole& symbol = schema.ListS[shared_.index];
    // Keeps the old symbol for the warnings below, while the draft takes its place in the list.
    const TSymbole before = std::exchange(symbol, shared_.draft);
    subjects_.apply(schema, symbol);
    VerifierChamp(symbol);
    // Slaves are renamed only now, once the pages and VerifierChamp() have had their say on the
    // master's fields.
    if (symbol.IsMaitre())
        RenommerEsclave(schema.ListS, symbol);
    if (symbol.IsMaitreOrEsclave())
        ActualiserPositionRefCroise(schema);
    else if (symbol.IsBorne())
        host().extension<LastTerminal>().Old_NameBorne = symbol.Nom();

    shared_.history.MemoriserHistorique();
    // Comes last, so that the pages compare the old symbol with the finished one.
    subjects_.warn(before, symbol);
}

bool ModifierSymbole(SchematicHost& host, const TSymbole& symbol, int field, int pin)
{
    return TDlg109(host, symbol, field, pin).run();
}

} // namespace quimbel::zarvel
