/*
 * Adds the schematic's own tools to the common fields page: the name assistant, spreadsheet links,
 * product columns, copying from a master, and the summary. The base class lays out the two pages
 * and calls the add hooks, which fill in the pointers that the analysis of a field's text later
 * shows or hides. Tools write their results into the field editors, while link edits made to other
 * objects wait in a pending set until the page is applied.
 */
#include "schematic_editor/dialogs/symbol/fields/fields_page.h"

#include "core/editor/dialogs/symbol/text_code_panel.h"
#include "core/editor/products/permanent_bases.h"
#include "core/model/product/product_lookup.h"
#include "core/model/product/spreadsheet_link.h"
#include "core/render/paint_options.h"
#include "core/render/text_resolver.h"

namespace quimbel::zarvel {

SchematicFieldsPage::SchematicFieldsPage(SchematicSymbolForm& shared, const Form& first,
                                         const Form& second)
    : FieldsPage(shared), schematic_(shared)
{
    // Run from this constructor because virtual calls made while the base is being constructed
    // would not reach the overrides below, and schematic_ would not be bound yet.
    build(first, second);
}

void SchematicFieldsPage::addNameTools(const Form& row)
{
    name_.emplace(schematic_, row);
}

void SchematicFieldsPage::addBelowFields(const Form& first)
{
    // Relies on addNameTools having run before, since name_ is empty until then.
    name_->addPanels(first);
}

void SchematicFieldsPage::addActions(const Form& row, int page)
{
    // The links and the master's fields concern the whole symbol, so just the first page gets
    // these buttons.
    if (page != 0)
        return;
    row.button("BtnXLS", tr("Liaison XLS..."), [this] { editLinks(); })
        .enabled(schematic_.host.extension<CellLinkEditing>().available());
    if (draft_.IsEsclave()) {
        row.button("BtnEsc", tr("Ch.3+4 > M"), [this] { copyFootprintsOfMaster(); })
            .tip(tr("Recopier les champs 3 et 4 du maître"));
    }
}

void SchematicFieldsPage::addBelowButtons(const Form& page, int index)
{
    Foot& foot = feet_[index];
    foot.columns = addProductColumns(page, index == 0 ? "CBoBase1To4" : "CBoBase5To8");
    foot.noConnection = page.banner(tr("Attention ( Utilisation de la base de données )\n"
                                       "Option: Activer la connexion au lancement de Zarvel "
                                       "non active ( Dialogue Générer la nomenclature )"))
                            .named(index == 0 ? "PanA1" : "PanA2");
    // Stays hidden until analyse finds a text that needs the product base.
    foot.noConnection->hide();
    foot.code = schematic_.addCodePanel(page, index == 0 ? "PanXLSInfo" : "PanXLSInfo2");
}

void SchematicFieldsPage::addBelowAll(const Form& first)
{
    addLinkButtons(first);
    summary_.emplace(schematic_, first);
}

void SchematicFieldsPage::addLinkButtons(const Form& page)
{
    constexpr int firstLinkButton = 13;
    const Form buttons = addLinkSpreading(page, firstLinkButton);
    buttons.button("BtnXLSAuto3", tr("Incrémenter les colonnes ( tout )"),
                   [this] { fillAllFromLink(true); });
    buttons.button("BtnXLSAuto4", tr("Incrémenter les lignes ( tout )"),
                   [this] { fillAllFromLink(false); });
    linkButtons_ = buttons;
    // Hidden until analyse meets a field whose text is a spreadsheet link.
    linkButtons_->hide();
}

void SchematicFieldsPage::analyse(int number)
{
    const QString text = editor(number).currentText();
    // Integer division picks the page: with four fields a page, field 4 gives 0 and field 5 gives
    // 1.
    const Foot& foot = feet_[(number - 1) / fieldsPerPage];
    // The code panel is the last part of a foot to be set, so testing it also covers the columns
    // and the banner used below.
    if (!foot.code)
        return;
    const bool startsProductCode = IndexDepuisTexteDiese(text).has_value();
    const bool connected = permanentProducts() != nullptr;
    // Columns can be chosen only when the permanent base is open and the text begins with a
    // product code.
    foot.columns->setVisible(connected && startsProductCode);
    // A short "#1" may as well be the start of a spreadsheet link, when there is one.
    const bool mayBeLink =
        text.size() <= 2 && schematic_.host.extension<CellLinkEditing>().available();
    // Warns about the closed base only for a reserved code that cannot still turn into a
    // spreadsheet link. With links available, "#1" stays quiet and a longer reserved code brings
    // the banner up.
    foot.noConnection->setVisible(!connected && IsCodeReserve(text) && !mayBeLink);
    foot.code->analyse(text, &draft_);
    linkButtons_->setVisible(isSpreadsheetLink(CodeTexteDe(text)));
}

void SchematicFieldsPage::fillAllFromLink(bool rightward)
{
    // One link for each field after the name, plus three for the makers: eight fields give 7 + 3 =
    // 10. The loops below take one text each from the front, so this number must grow with them,
    // as takeFirst needs a list that is not empty.
    constexpr int linkCount = SymbolFields::count - 1 + 3;
    auto links = DevelopperLienXLS(draft_.Nom(), rightward, !rightward, linkCount);
    // When the name yields no series of links, the editors are left as they are.
    if (!links)
        return;
    // Starts at 2 because field 1 is the name, from which the series is developed.
    for (int number = 2; number <= SymbolFields::count; ++number)
        editor(number).setEditText(links->takeFirst());
    for (QComboBox* maker : shared_.makerEditors)
        maker->setEditText(links->takeFirst());
}

void SchematicFieldsPage::copyFootprintsOfMaster()
{
    const TSymbole* master = schematic_.schema().ListS.SymboleID(draft_.RefCroise.Maitre.ID);
    if (!master) {
        AfficherMessage(tr("Symbole maître non trouvé"));
        return;
    }
    const PaintOptions painting = schematic_.host.paintOptions();
    for (const int number : {3, 4}) {
        const TChamp& field = master->Champ[number];
        const TCodeTexte code = CodeTexteDe(field.Text);
        // Plain text is copied as it is, and a product field is copied as the text it resolves to
        // for the master. With any other code the slave keeps its own text, yet still takes the
        // master's visibility and font.
        if (code == TCodeTexte::tcNone)
            editor(number).setEditText(field.Text);
        else if (code == TCodeTexte::tcChampBDD)
            editor(number).setEditText(resolverOf(painting).productField(*master, number).text);
        rows_[number].visible->setChecked(field.Visible);
        rows_[number].font->setPolice(field.Police);
    }
}

void SchematicFieldsPage::editLinks()
{
    const LinkOwners owners{.Sy = {&draft_, schematic_.index}};
    if (!schematic_.host.extension<CellLinkEditing>().run(&shared_.dialog, owners, linkEdits_))
        return;
    // The link editor works on the draft directly, so the editors have to be brought back in line
    // with it. Disabled editors are passed over.
    for (int number = 1; number <= SymbolFields::count; ++number) {
        if (editor(number).isEnabled())
            editor(number).setEditText(draft_.Champ[number].Text);
    }
    shared_.refresh();
}

void SchematicFieldsPage::follow()
{
    FieldsPage::follow();
    name_->follow();
    summary_->follow();
}

bool SchematicFieldsPage::validate()
{
    // The questions about a terminal's name come only after the common checks have passed.
    return FieldsPage::validate() && name_->confirmTerminalName();
}

void SchematicFieldsPage::apply(FolioDocument& document, TSymbole&)
{
    // Empty as long as no link editing has left anything for other objects.
    if (linkEdits_)
        linkEdits_->applyTo(document);
}

} // namespace quimbel::zarvel
