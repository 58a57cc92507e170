/*
 * Edits how a master shows its cross-references and what becomes of its slaves. Most controls are
 * bound to the draft or to flags of the page, and follow adapts them to the number of placed
 * slaves. write adjusts the symbol's own references, preview imitates the outcome on the symbol it
 * is given, and applyToSchema makes the changes that reach other symbols. The linked symbols
 * dialog is the exception: it acts on the document at once, so the draft has to catch up
 * afterwards.
 */
#include "schematic_editor/dialogs/symbol/pages/master_page.h"

#include "core/editor/dialogs/symbol/pages/cross_reference_display.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/cross_references/linking.h"
#include "core/model/symbol/list/symbol_links.h"
#include "core/model/symbol/operations/links.h"
#include "schematic_editor/dialogs/symbol/linked_symbols_dialog.h"

namespace quimbel::zarvel {

MasterPage::MasterPage(SchematicSymbolForm& shared, const Form& page) : SchematicSymbolPage(shared)
{
    TJppPageControl* tabs = page.tabs();
    const Form display = tabs->page(tr("Présentation"));
    addRepresentation(display.group(tr("Représentation")));
    addComposition(display.group(tr("Composition")));
    addPosition(display.group(tr("Position")));
    addLooks(tabs->page(tr("Style")));
    addLinks(tabs->page(tr("Liaisons")));
}

// Each tick goes to one member of forAll_, which ModifierTableauRefCroise receives when the page
// is applied.
Control<QCheckBox> MasterPage::addForAll(const Form& form, const QString& name, bool& choice)
{
    return form.check(name, tr("Appliquer à tous les symboles")).bind(choice);
}

void MasterPage::addRepresentation(const Form& group)
{
    addCrossReferenceKinds(group, draft_.RefCroise.Affichage);
    const Form row = group.row();
    row.check("CBTab", tr("Mémoriser ( futures liaisons à définir )")).bind(remember_);
    addForAll(row, "CB20Rep", forAll_.Representation);
}

void MasterPage::addComposition(const Form& group)
{
    sample_ = addCrossReferenceParts(group, draft_.RefCroise.Tableau.AffP.bits);
    addForAll(group, "CB20Compo", forAll_.Composition);
}

void MasterPage::addPosition(const Form& group)
{
    const auto below =
        group.check("CB9", tr("Position automatique ( 2 cm dessous )")).bind(automaticPosition_);
    const auto alike = group.check("CB9b", tr("Même delta pour les autres réf. du folio"))
                           .bind(sameOffsetOnFolio_);
    // The two position choices exclude each other, though both may be off. clicked, unlike
    // toggled, is not emitted by setChecked, so clearing one box does not set off the other's
    // handler.
    connect(below, &QCheckBox::clicked, this, [alike] { alike->setChecked(false); });
    connect(alike, &QCheckBox::clicked, this, [below] { below->setChecked(false); });
    const Form list = group.row();
    list.check("CB9a", tr("Sous le dernier champ visible")).bind(underFields_);
    addForAll(list, "CB20Pos", forAll_.Position);
    // Holds the whole row, so follow hides the "apply to all" box for positions along with the
    // other one.
    listOnly_ = list;
}

void MasterPage::addLooks(const Form& page)
{
    TTabSymbole& table = draft_.RefCroise.Tableau;
    const Form titles = page.group(tr("Titre des colonnes"));
    const Form both = titles.row();
    both.text("Edit5", tr("Type NO")).bind(table.NO);
    both.text("Edit6", tr("Type NC")).bind(table.NC);
    addForAll(titles, "CB20Titre", forAll_.TitreCol);

    const Form font = page.group(tr("Police"));
    font.font("SPPoliceRC", {}).bind(table.Police)->context.TexteIn =
        tr("Référence croisée ( Maître )");
    addForAll(font, "CB20Pol", forAll_.Police);

    const Form line = page.group(tr("Trait"));
    addCrossReferenceLine(line, table.Trait);
    addForAll(line, "CB20trait", forAll_.Trait);
}

void MasterPage::addLinks(const Form& page)
{
    unplaced_ = page.check("CB21", tr("Afficher les esclaves non placés ( pour information )"))
                    .bind(draft_.RefCroise.Contact.Afficher);
    release_ = page.check("CB22", {}).bind(releaseSlaves_);
    deposeBox_ = page.check("CB23", tr("Destituer ce maître")).bind(depose_);
    const Form row = page.row();
    row.button("BtnEs", tr("Symboles liés"), [this] { showLinkedSymbols(); });
    row.stretch();
}

void MasterPage::showLinkedSymbols()
{
    // The last argument is false, so the dialog opens to view and unbind slaves, not to place one.
    TDlg133(&shared_.dialog, shared_.host, shared_.placed(), false).run();
    // That dialog acts on the document at once.
    const TSymbole& master = shared_.placed();
    // Only the link data is copied back. Without it, applying the draft would bring back entries
    // just unbound; taking the whole symbol would lose the other changes still pending in the
    // draft.
    draft_.LRe = master.LRe;
    draft_.RefCroise.ID = master.RefCroise.ID;
    draft_.RefCroise.Nature = master.RefCroise.Nature;
    shared_.refresh();
}

void MasterPage::follow()
{
    sample_->setText(crossReferenceSample(draft_.RefCroise.Tableau.AffP));
    listOnly_->setVisible(draft_.RefCroise.Affichage == TAffRefCroise::aListe);

    // Showing unplaced slaves and deposing the master are offered only with no slave placed, and
    // releasing only with at least one. With 3 placed, the release box is enabled and its text
    // ends in "( 3 )".
    const int placed = draft_.NbRefCroisePlace();
    unplaced_->setEnabled(placed == 0);
    deposeBox_->setEnabled(placed == 0);
    release_->setEnabled(placed > 0);
    release_->setText(
        tr("Supprimer les liaisons et rendre indépendants les esclaves placés ( %1 )").arg(placed));
}

void MasterPage::write(TSymbole& symbol) const
{
    if (automaticPosition_)
        PositionnerRefC(symbol);
    // Runs after the automatic placement, so with both ticked it works on the symbol as that one
    // left it.
    if (underFields_)
        PlacerRefCroiseSousChampVisible(symbol);
    // Same condition as for the box in follow: information on unplaced slaves is shown only while
    // no reference is placed.
    if (symbol.RefCroise.Contact.Afficher && !symbol.HasRefCroisePlace())
        ActualiserRefCPourInfo(symbol, OptionDossier.ZV_RepSym1);
    AffecterNbX(symbol);
}

void MasterPage::preview(TSymbole& symbol) const
{
    // Releasing and deposing look the same here, as only the master is drawn. The slaves
    // themselves are freed in applyToSchema.
    if (releaseSlaves_ || depose_)
        symbol.InitRefC_SupLien();
    // Position texts are worked out again with the parts now ticked, so the preview follows the
    // composition. Free entries, and slaves whose ID is not found, keep their text.
    for (TRefCroise& entry : symbol.LRe) {
        const TSymbole* slave =
            entry.Libre ? nullptr : shared_.schema().ListS.SymboleID(entry.Esclave.ID);
        if (slave)
            entry.Esclave.Position =
                PositionSymbole(shared_.schema(), *slave, 4, symbol.RefCroise.Tableau.AffP);
    }
}

void MasterPage::applyToSchema(TSchema& schema, TSymbole& symbol)
{
    if (remember_) {
        DialogState state = shared_.dialog.state();
        state.EcrireBool("refa", true);
        // Stored plus one, as LinkPage::takeRememberedRepresentation takes one off when it reads
        // it: representation 2 is written as 3.
        state.EcrireEntier("refv", int(symbol.RefCroise.Affichage) + 1);
    }
    if (sameOffsetOnFolio_)
        PlacerRefCroise(schema.ListS, symbol);
    ModifierTableauRefCroise(schema, symbol, forAll_);
    // Comes before the reset below, while the master still has the entries that lead to its
    // slaves.
    if (releaseSlaves_)
        LibererEsclave_Tous(schema, symbol, {.SupRef = true, .Informer = true, .Renommer = true});
    if (depose_)
        symbol.InitRefC_SupLien();
}

} // namespace quimbel::zarvel
