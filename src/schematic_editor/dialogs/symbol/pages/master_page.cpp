#include "schematic_editor/dialogs/symbol/pages/master_page.h"

#include "core/foundation/settings/folder_options.h"
#include "core/foundation/style/style_text.h"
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

Control<QCheckBox> MasterPage::addForAll(const Form& form, const QString& name, bool& choice)
{
    return form.check(name, tr("Appliquer à tous les symboles")).bind(choice);
}

void MasterPage::addRepresentation(const Form& group)
{
    using enum TAffRefCroise;
    group
        .radios("RBAff", {},
                {{aCroix, tr("Croix"), "RB1"},
                 {aTableau, tr("Tableau"), "RB2"},
                 {aListe, tr("Liste"), "RB3"},
                 {aMasque, tr("Aucune"), "RB4"}},
                Qt::Horizontal)
        .bind(draft_.RefCroise.Affichage);
    const Form row = group.row();
    row.check("CBTab", tr("Mémoriser ( futures liaisons à définir )")).bind(remember_);
    addForAll(row, "CB20Rep", forAll_.Representation);
}

void MasterPage::addComposition(const Form& group)
{
    int& bits = draft_.RefCroise.Tableau.AffP.bits;
    const Form parts = group.grid(3);
    parts.check("CB10", tr("Le numéro de folio")).bindBit(bits, rFo);
    parts.check("CB11", tr("La colonne ")).bindBit(bits, rHo);
    parts.check("CB12", tr("La ligne")).bindBit(bits, rVe);
    parts.check("CB13", tr("Les parenthèses")).bindBit(bits, rPa);
    parts.check("CB14", tr("Les numéros des contacts")).bindBit(bits, rBo);
    sample_ = parts.heading({}).named("PanCompo");
    addForAll(group, "CB20Compo", forAll_.Composition);
}

void MasterPage::addPosition(const Form& group)
{
    const auto below =
        group.check("CB9", tr("Position automatique ( 2 cm dessous )")).bind(automaticPosition_);
    const auto alike = group.check("CB9b", tr("Même delta pour les autres réf. du folio"))
                           .bind(sameOffsetOnFolio_);
    connect(below, &QCheckBox::clicked, this, [alike] { alike->setChecked(false); });
    connect(alike, &QCheckBox::clicked, this, [below] { below->setChecked(false); });
    const Form list = group.row();
    list.check("CB9a", tr("Sous le dernier champ visible")).bind(underFields_);
    addForAll(list, "CB20Pos", forAll_.Position);
    listOnly_ = list;
}

void MasterPage::addLooks(const Form& page)
{
    constexpr int lineStyleCount = 6;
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

    QStringList styles;
    for (int style = 0; style < lineStyleCount; ++style)
        styles << TexteStyloStyle(TStyloStyle(style), true);
    const Form line = page.group(tr("Trait"));
    line.millimetres("SN2", tr("Epaisseur"), {.max = 20, .step = 0.1, .decimals = 2})
        .bind(table.Trait.Width);
    line.color("ColorPanel1", tr("Couleur")).bind(table.Trait.ColorT);
    line.combo("CoB1", tr("Style"), styles).bind(table.Trait.StyleL);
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
    TDlg133(&shared_.dialog, shared_.host, shared_.placed(), false).run();
    // That dialog acts on the document at once.
    const TSymbole& master = shared_.placed();
    draft_.LRe = master.LRe;
    draft_.RefCroise.ID = master.RefCroise.ID;
    draft_.RefCroise.Nature = master.RefCroise.Nature;
    shared_.refresh();
}

void MasterPage::follow()
{
    const TSetAffPosition parts = draft_.RefCroise.Tableau.AffP;
    sample_->setText((parts.contains(rBo) ? "1 - 2 " : "") +
                     ComposerRefCroise("01", "D", "2", parts));
    listOnly_->setVisible(draft_.RefCroise.Affichage == TAffRefCroise::aListe);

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
    if (underFields_)
        PlacerRefCroiseSousChampVisible(symbol);
    if (symbol.RefCroise.Contact.Afficher && !symbol.HasRefCroisePlace())
        ActualiserRefCPourInfo(symbol, OptionDossier.ZV_RepSym1);
    AffecterNbX(symbol);
}

void MasterPage::preview(TSymbole& symbol) const
{
    if (releaseSlaves_ || depose_)
        symbol.InitRefC_SupLien();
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
        state.EcrireEntier("refv", int(symbol.RefCroise.Affichage) + 1);
    }
    if (sameOffsetOnFolio_)
        PlacerRefCroise(schema.ListS, symbol);
    ModifierTableauRefCroise(schema, symbol, forAll_);
    if (releaseSlaves_)
        LibererEsclave_Tous(schema, symbol, {.SupRef = true, .Informer = true, .Renommer = true});
    if (depose_)
        symbol.InitRefC_SupLien();
}

} // namespace quimbel::zarvel
