#include "core/editor/dialogs/table/cell_dialog.h"

#include "core/editor/dialogs/table/table_preview.h"
#include "core/editor/dialogs/table/table_sides.h"

namespace quimbel {

namespace {

/// A generator may lay its report as several tables.
bool comesInSeries(TNatureObjet nature)
{
    using enum TNatureObjet;
    return nature == noZV_Nomenclature || nature == noZV_ListeFolio ||
           nature == noZV_ListeRevision || nature == noZV_CarnetCableSym ||
           nature == noZV_CarnetCableDef;
}

} // namespace

TDlg144::TDlg144(EditorHost& host, const TTableau& table, const TCase& cell)
    : Dialog(host, "Dlg144", tr("Modifier une case")), table_(table), cell_(cell)
{
    form().heading(tr("Case: ") + cell.TexteInfoPosition(1) + ": " +
                   cell.ZText.Line.value(0, tr("[ vide ]")));
    const Form columns = form().row();
    TJppPageControl* tabs = columns.tabs();
    addTextPage(tabs->page(tr(" Texte ")));
    addBorderPage(tabs->page(tr(" Cadre ")));
    addSizePage(tabs->page(tr("Dimension")));
    addMarginPage(tabs->page(tr("Marge")));
    addTablePreview(this, columns.column(), host, [this] {
        TTableau result = table_;
        applyTo(result, true);
        return result;
    });
    setHelpTopic("Dlg144_ModifierCase");
}

void TDlg144::addTextPage(Form page)
{
    text_ = page.memo("Memo", {}, {.lines = 3}).set(cell_.ZText.Line);
    font_ = page.font("SPPolice", tr("Police")).set(cell_.ZText.Police);
    alignH_ = page.alignment("CBaH", tr("Horizontal"), true).set(cell_.ZText.AlignH);
    alignV_ = page.combo("CBaV", tr("Vertical"),
                         {{TAlignV::avCentre, tr("Centré")},
                          {TAlignV::avHaut, tr("Haut")},
                          {TAlignV::avBas, tr("Bas")}})
                  .set(cell_.AlignV);
    fontReach_ = addReach(page, "CB1");
}

void TDlg144::addBorderPage(Form page)
{
    lineWidth_ =
        page.millimetres("SN10", tr("Epaisseur"), {.value = 0.2, .step = 0.1, .decimals = 2});
    colour_ = page.color("CP1", tr("Couleur")).set(cell_.Bordure.H.Style.ColorT);
    borders_ = addSideBoxes(page.group(tr("Bordures")));
    borderReach_ = addReach(page, "CB2");
}

void TDlg144::addSizePage(Form page)
{
    const NumberOptions size{.max = 1000, .decimals = 2};
    width_ = page.millimetres("SNX", tr("Largeur"), size).set(cell_.Largeur());
    height_ = page.millimetres("SNY", tr("Hauteur"), size).set(cell_.Hauteur());
    sizeReach_ = addReach(page, "CB3");
    sizeReach_.row.set(true).enabled(false);
    sizeReach_.column.set(true).enabled(false);
}

void TDlg144::addMarginPage(Form page)
{
    const Sides<QString> captions{tr("La marge haute"), tr("La marge basse"), tr("La marge droite"),
                                  tr("La marge gauche")};
    const Form own = page.group(tr("Marge ( cette case )"), 2);
    const Form others = page.group(tr("Modifier ( Autres cases )"), 2);
    for (const TSens side : cellSides) {
        margins_[side] = own.millimetres("SN" + sideLetters[side], sideCaption(side),
                                         {.max = 1000, .decimals = 2})
                             .set(cell_.Marge[side]);
        spreadMargins_[side] = others.check("CBma" + sideLetters[side], captions[side]);
    }
    marginReach_ = addReach(page, "CB4");
}

TDlg144::Reach TDlg144::addReach(Form page, const QString& prefix)
{
    const TListTab& tables = document().ListTab;
    const bool series = comesInSeries(table_.NatureObjet) && tables.Nombre(table_.NatureObjet) > 1;
    const QString nature = series ? " \"" + NomNatureObjet(table_.NatureObjet) + '"' : QString();
    const Form group = page.group(tr("Appliquer"));
    return {group.check(prefix + "Lig", tr("A la ligne entière")),
            group.check(prefix + "Col", tr("A la colonne entière")),
            group.check(prefix + "Tab", tr("Au tableau entier")),
            group.check(prefix + "TabType", tr("Aux tableaux") + nature).enabled(series),
            group.check(prefix + "TabTous", tr("A tous les tableaux du schéma"))
                .enabled(tables.size() > 1)};
}

std::vector<CellScope> TDlg144::Reach::scopes() const
{
    if (table->isChecked())
        return {CellScope::Table};
    std::vector<CellScope> chosen;
    if (row->isChecked())
        chosen.push_back(CellScope::Row);
    if (column->isChecked())
        chosen.push_back(CellScope::Column);
    return chosen;
}

TCase TDlg144::editedCell() const
{
    TCase cell = cell_;
    cell.ZText.Line = text_->toPlainText().isEmpty() ? QStringList() : text_.value<QStringList>();
    cell.ZText.Police = font_->Police();
    cell.ZText.Police.Angle = 0;
    if (alignH_->currentIndex() < alignH_->count() - 1)
        cell.ZText.AlignH = alignH_.value(cell.ZText.AlignH);
    cell.AlignV = alignV_.value(cell.AlignV);
    TTraitStyle style;
    style.Width = lineWidth_.value(style.Width);
    style.ColorT = colour_.value(style.ColorT);
    for (const TSens side : cellSides) {
        cell.Marge[side] = margins_[side].value(cell.Marge[side]);
        if (borders_[side]->isChecked())
            cell.Bordure[side].Style = style;
    }
    return cell;
}

bool TDlg144::reaches(const Reach& reach, const TTableau& other, bool own) const
{
    return own || reach.everyTable->isChecked() ||
           (reach.sameNature->isChecked() && other.NatureObjet == table_.NatureObjet);
}

void TDlg144::resize(TTableau& table) const
{
    const int width = width_.value(cell_.Largeur());
    const int height = height_.value(cell_.Hauteur());
    if (sizeReach_.table->isChecked())
        return table.DefinirDim(width, height);
    if (cell_.Pos.X < int(table.Colonne.LDim.size()))
        table.Colonne.LDim[cell_.Pos.X] = width;
    if (cell_.Pos.Y < int(table.Ligne.LDim.size()))
        table.Ligne.LDim[cell_.Pos.Y] = height;
}

void TDlg144::applyTo(TTableau& table, bool own) const
{
    const TCase model = editedCell();
    if (TCase* cell = own ? table.CaseALaPos(model.Pos.X, model.Pos.Y) : nullptr) {
        *cell = model;
        for (const TSens side : cellSides) {
            if (borders_[side]->isChecked())
                ModifierCaseBordure(table, *cell, side, model.Bordure[side].Style);
        }
    }
    const auto scopesOf = [&](const Reach& reach) {
        return reaches(reach, table, own) ? reach.scopes() : std::vector<CellScope>();
    };
    for (const CellScope scope : scopesOf(fontReach_))
        ModifierPolice(table, model, alignH_->currentIndex() < alignH_->count() - 1, true, scope);
    for (const CellScope scope : scopesOf(borderReach_))
        ModifierBordure(table, model, tickedSides(borders_), scope);
    for (const CellScope scope : scopesOf(marginReach_))
        ModifierMarge(table, model, tickedSides(spreadMargins_), scope);
    if (reaches(sizeReach_, table, own))
        resize(table);
    if (reaches(sizeReach_, table, own) || !scopesOf(fontReach_).empty())
        table.Positionner();
}

void TDlg144::apply(DocumentEdit& edit)
{
    for (const TTableau& table : document().ListTab) {
        if (&table != &table_)
            applyTo(edit.change(table), false);
    }
    applyTo(edit.change(table_), true);
}

} // namespace quimbel
