/*
 * Shows one table cell on tabbed pages and spreads the result over the document's tables. A copy
 * of the cell, taken at opening, fills the text, font, size and margin controls, and the document
 * stays as it is until apply() runs. editedCell() reads the pages back into a cell; applyTo() then
 * writes that cell into a table and carries its looks as far as the Reach boxes of each page
 * allow. The preview runs the same applyTo() on a copy of the table, so both results come from one
 * path.
 */
#include "core/editor/dialogs/table/cell_dialog.h"

#include "core/editor/dialogs/symbol/text_code_panel.h"
#include "core/editor/dialogs/table/table_preview.h"
#include "core/editor/dialogs/table/table_sides.h"
#include "core/model/table/table_grid.h"
#include "core/render/paint_options.h"
#include "core/render/text_resolver.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>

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

// Width is divided by 100 to give millimetres: a width of 25 reads "( 0.25 mm )".
QString borderWidthText(const TDessinDsT& border)
{
    constexpr double hundredths = 100;
    return "( " + QString::number(border.Style.Width / hundredths, 'f', 2) + " mm )";
}

} // namespace

TDlg144::TDlg144(EditorHost& host, const TTableau& table, const TCase& cell)
    : Dialog(host, "Dlg144", tr("Modifier une case")), table_(table), cell_(cell)
{
    addHeader();
    const Form columns = form().row();
    TJppPageControl* tabs = columns.pageTree("TV");
    QSizePolicy widening = tabs->sizePolicy(); // The preview keeps its width; the pages grow.
    widening.setHorizontalStretch(1);
    tabs->setSizePolicy(widening);
    addTextPage(tabs->page(tr(" Texte ")));
    addBorderPage(tabs->page(tr(" Cadre ")));
    addSizePage(tabs->page(tr("Dimension")));
    addMarginPage(tabs->page(tr("Marge")));
    addTablePage(tabs->page(tr("Tableau")));
    // The callback reads the number fields of several pages, so it is set up after the pages are
    // built. While one of those numbers is invalid it returns an empty preview instead of applying
    // a half-typed value.
    refreshPreview_ = addTablePreview(this, columns.column(), host, [this]() -> PreviewedTable {
        std::vector<TSaisieNombre*> numbers{lineWidth_, width_, height_};
        for (const TSens side : cellSides)
            numbers.push_back(margins_[side]);
        if (!std::ranges::all_of(numbers, [](const TSaisieNombre* n) { return n->ValeurValide(); }))
            return {};
        // Works on a copy, because applyTo() changes the table it gets and table_ belongs to the
        // document.
        TTableau result = table_;
        applyTo(result, true);
        return {result};
    });
    showLinks();
    setHelpTopic("Dlg144_ModifierCase");
    constexpr int roomForLinks = 1000; // The link panel spells a whole reference on one line.
    setMinimumWidth(roomForLinks);
    text_->moveCursor(QTextCursor::Start);
    text_->setFocus();
}

void TDlg144::addHeader()
{
    const Form header = form().row();
    // "[ vide ]" stands in only when the cell has no line at all; a first line that is empty is
    // shown as it is.
    header
        .heading(tr("Case: ") + cell_.TexteInfoPosition(1) + ": " +
                 cell_.ZText.Line.value(0, tr("[ vide ]")))
        .named("LabInfo");
    header.label(cell_.TexteInfoPosition(2), Tone::muted).named("LabInfo0");
    header.stretch();
    header.label(table_.TexteInfo(2), Tone::muted).named("LabInfo1");
}

void TDlg144::addTextPage(Form page)
{
    const Form lines = page.row();
    text_ = lines.memo("Memo", {}, {.lines = 4}).set(cell_.ZText.Line);
    const Form linked = lines.column();
    linkedCaption_ = linked.label(tr("Contenu XLS lié")).named("LabTxls");
    linked_ = linked.list("LBxls");
    code_ = page.add(new FieldCodePanel(host()), "PanXLSInfo");
    connect(text_.get(), &QPlainTextEdit::cursorPositionChanged, this, [this] {
        const int line = text_->textCursor().blockNumber();
        // exchange() stores the new line and hands back the old one, so moving the caret within a
        // line does not run the analysis again. Edits are covered by the change handler below.
        if (std::exchange(LigneAct, line) != line)
            showLinks();
    });
    text_.onChange([this] { showLinks(); });
    const Form buttons = page.row();
    buttons.button("Button2", tr("Effacer tout"), [this] {
        text_->clear();
        text_->setFocus();
    });
    buttons.button("BitBtn4", tr("Copier"), [this] { text_->copy(); });
    buttons.stretch();

    font_ = page.font("SPPolice", tr("Police"))
                .set(cell_.ZText.Police)
                .tip(tr("Roulette = Taille -/+"));
    const Form alignments = page.row();
    alignH_ = alignments.alignment("CBaH", tr("Horizontal"), true).set(cell_.ZText.AlignH);
    alignV_ = addVerticalAlignment(alignments, cell_.AlignV);
    fontReach_ = addReach(page, "CB1");
}

/// The code panel explains the line under the caret; the list shows what every line gives.
void TDlg144::showLinks()
{
    const QStringList lines = text_->toPlainText().split('\n');
    // After lines are deleted, LigneAct may lie past the end; value() then gives an empty string,
    // where indexing would be out of bounds.
    code_->analyse(lines.value(LigneAct), nullptr);
    const TextResolver& resolver = resolverOf(host().paintOptions());
    linked_->clear();
    bool anyLink = false;
    for (const QString& line : lines) {
        TLienXLS link;
        const TCodeTexte kind = AnalyserCodeTexte(line, link);
        const bool isLink = kind == TCodeTexte::tcLienXLSNom || kind == TCodeTexte::tcLienXLSAbs ||
                            kind == TCodeTexte::tcLienXLS_Autre;
        anyLink = anyLink || isLink;
        // Only links are looked up. A plain line, or a link the resolver has no value for, is
        // listed as typed, so the list keeps one entry per line of text in the same order.
        const std::optional<LinkedValue> value = isLink ? resolver.cell(line) : std::nullopt;
        linked_->addItem(value ? value->text : line);
    }
    // One link among the lines is enough to show the list; without any, both list and caption are
    // hidden, though the list has been filled.
    linked_->setVisible(anyLink);
    linkedCaption_->setVisible(anyLink);
}

void TDlg144::addBorderPage(Form page)
{
    lineWidth_ = page.millimetres("SN10", tr("Epaisseur"),
                                  {.value = 0.2, .step = 0.1, .decimals = 2, .defaultValue = 0.2});
    colour_ = page.color("CP1", tr("Couleur")).set(cell_.Bordure.H.Style.ColorT);
    const Form sides = page.group(tr("Bordures"));
    borders_ = addSideBoxes(sides);
    const Form widths = sides.grid(2);
    for (const TSens side : cellSides) {
        widths.label(sideCaption(side) + ' ' + borderWidthText(cell_.Bordure[side]), Tone::muted)
            .named("Lab" + sideLetters[side]);
    }
    borderReach_ = addReach(page, "CB2");
}

void TDlg144::addSizePage(Form page)
{
    width_ = page.millimetres("SNX", tr("Largeur"), {.min = 1, .max = 1000, .defaultValue = 40})
                 .set(cell_.Largeur());
    height_ = page.millimetres("SNY", tr("Hauteur"), {.min = 1, .max = 1000, .defaultValue = 5})
                  .set(cell_.Hauteur());
    sizeReach_ = addReach(page, "CB3");
    // A cell has no size of its own: resize() writes the width to its column and the height to its
    // row. The two boxes are therefore ticked and locked.
    sizeReach_.row.set(true).enabled(false);
    sizeReach_.column.set(true).enabled(false);
}

void TDlg144::addMarginPage(Form page)
{
    // Filled by position, in the order top, bottom, right, left. The loop below reads it by side,
    // so a changed order would put a caption on the wrong box.
    const Sides<QString> captions{tr("La marge haute"), tr("La marge basse"), tr("La marge droite"),
                                  tr("La marge gauche")};
    const Form own = page.group(tr("Marge ( cette case )"), 2);
    const Form others = page.group(tr("Modifier ( Autres cases )"), 2);
    for (const TSens side : cellSides) {
        margins_[side] = own.millimetres("SN" + sideLetters[side], sideCaption(side),
                                         {.max = 1000, .defaultValue = 2})
                             .set(cell_.Marge[side]);
        spreadMargins_[side] = others.check("CBma" + sideLetters[side], captions[side]);
    }
    marginReach_ = addReach(page, "CB4");
    // Disabled boxes keep their state. The row, column and table boxes come first in the list, and
    // they decide whether sameNature is enabled, so that is tested when its own turn comes and not
    // beforehand.
    const auto tickAll = [this](bool on) {
        std::vector<QCheckBox*> boxes = marginReach_.boxes();
        for (const TSens side : cellSides)
            boxes.push_back(spreadMargins_[side]);
        for (QCheckBox* box : boxes) {
            if (box->isEnabled())
                box->setChecked(on);
        }
    };
    const Form buttons = page.row();
    buttons.button("BitBtn6", tr("Aucun"), [=] { tickAll(false); });
    buttons.button("BitBtn7", tr("Tous"), [=] { tickAll(true); });
    buttons.stretch();
}

void TDlg144::addTablePage(Form page)
{
    page.button("BitBtn5", tr("Effacer"),
                [this] {
                    // Only marks the wish: applyTo() does the clearing, on the copy for the
                    // preview and on the real table at apply(). No code in this class takes the
                    // mark back, but text typed afterwards is kept, since the cell is written
                    // after the clearing.
                    clearTable_ = true;
                    text_->clear();
                    refreshPreview_();
                })
        .tip(tr("Effacer toutes les cases du tableau"));
    page.note(tr("Effacer toutes les cases du tableau"));
}

// Adds the five "apply to" boxes of one page; the prefix keeps their names apart between pages.
// Boxes that could reach no other table are disabled, and reaches() ignores a disabled box even if
// it is ticked.
TDlg144::Reach TDlg144::addReach(Form page, const QString& prefix)
{
    const TListTab& tables = document().ListTab;
    const int alike = tables.Nombre(table_.NatureObjet);
    const bool series = comesInSeries(table_.NatureObjet);
    QString sameNature = tr("Aux tableaux");
    if (series)
        sameNature += " \"" + NomNatureObjet(table_.NatureObjet) + '"';
    // The number appears from three tables on: with two alike the box can be used but shows no
    // count, with three it ends in " [3]".
    if (series && alike > 2)
        sameNature += " [" + QString::number(alike) + ']';
    QString every = tr("A tous les tableaux du schéma");
    if (tables.size() > 1)
        every += " ( " + QString::number(tables.size()) + " )";
    const Form group = page.group(tr("Appliquer"), 2);
    Reach reach{group.check(prefix + "Lig", tr("A la ligne entière")),
                group.check(prefix + "Col", tr("A la colonne entière")),
                group.check(prefix + "Tab", tr("Au tableau entier")),
                group.check(prefix + "TabType", sameNature),
                group.check(prefix + "TabTous", every).enabled(tables.size() > 1)};
    const bool usable = series && alike > 1;
    // Spreading to tables of the same nature needs a row, column or table scope to spread. The
    // lambda holds a copy of reach because it runs long after this local variable is gone.
    const auto follow = [reach, usable] {
        const bool scoped =
            reach.row->isChecked() || reach.column->isChecked() || reach.table->isChecked();
        reach.sameNature->setEnabled(usable && scoped);
    };
    for (QCheckBox* box : {reach.row.get(), reach.column.get(), reach.table.get()})
        Control(box).onChange(follow);
    // Sets the starting state, before any box has changed.
    follow();
    return reach;
}

// The table scope covers the other two, so it is returned alone. With no box ticked the result is
// empty and the page changes nothing beyond the edited cell.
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

std::vector<QCheckBox*> TDlg144::Reach::boxes() const
{
    return {row, column, table, sameNature, everyTable};
}

// Starts from the original cell, so whatever the pages do not edit, such as its position, is
// carried over. The control values take the old value as their fallback.
TCase TDlg144::editedCell() const
{
    TCase cell = cell_;
    // An emptied memo becomes a list without lines, not a list holding one empty line; addHeader()
    // relies on that difference for "[ vide ]".
    cell.ZText.Line = text_->toPlainText().isEmpty() ? QStringList() : text_.value<QStringList>();
    cell.ZText.Police = font_->Police();
    cell.ZText.Police.Angle = 0;
    // The last entry of the list means "leave as is": with four entries, indexes 0 to 2 set an
    // alignment and index 3 keeps the cell's own. applyTo() uses the same test.
    if (alignH_->currentIndex() < alignH_->count() - 1)
        cell.ZText.AlignH = alignH_.value(cell.ZText.AlignH);
    cell.AlignV = alignV_.value(cell.AlignV);
    // One style serves all ticked sides; it starts from the defaults, not from the cell's border.
    // Sides left unticked keep their old style.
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

// The edited table is always within reach; scopes() then limits what changes in it. Another table
// needs one of the two wider boxes, enabled and ticked.
bool TDlg144::reaches(const Reach& reach, const TTableau& other, bool own) const
{
    const bool sameNature = reach.sameNature->isEnabled() && reach.sameNature->isChecked() &&
                            other.NatureObjet == table_.NatureObjet;
    const bool every = reach.everyTable->isEnabled() && reach.everyTable->isChecked();
    return own || every || sameNature;
}

/// In another table, a column or row that it lacks is left out.
void TDlg144::resize(TTableau& table) const
{
    const int width = width_.value(cell_.Largeur());
    const int height = height_.value(cell_.Hauteur());
    // With the whole table ticked, both sizes go to DefinirDim() and the single column and row
    // below are skipped.
    if (sizeReach_.table->isChecked())
        return table.DefinirDim(width, height);
    if (cell_.Pos.X < int(table.Colonne.LDim.size()))
        table.Colonne.LDim[cell_.Pos.X] = width;
    if (cell_.Pos.Y < int(table.Ligne.LDim.size()))
        table.Ligne.LDim[cell_.Pos.Y] = height;
}

// Order matters here: clearing comes first so that it cannot wipe the edited cell, then the cell
// is written, then its looks are spread, then sizes are set. Positionner() closes the work once
// cells and sizes have their final values.
void TDlg144::applyTo(TTableau& table, bool own) const
{
    const TCase model = editedCell();
    if (own && clearTable_)
        EffacerTout(table);
    // Only the edited table receives the cell itself, text included. It is found by position
    // because the table passed in may be a copy; other tables get looks and sizes only.
    if (TCase* cell = own ? table.CaseALaPos(model.Pos.X, model.Pos.Y) : nullptr) {
        *cell = model;
        for (const TSens side : cellSides) {
            if (borders_[side]->isChecked())
                ModifierCaseBordure(table, *cell, side, model.Bordure[side].Style);
        }
    }
    // Gives no scope for a table out of reach, so each loop below then does nothing.
    const auto scopesOf = [&](const Reach& reach) {
        return reaches(reach, table, own) ? reach.scopes() : std::vector<CellScope>();
    };
    for (const CellScope scope : scopesOf(fontReach_))
        ModifierPolice(table, model, alignH_->currentIndex() < alignH_->count() - 1, true, scope);
    for (const CellScope scope : scopesOf(borderReach_))
        ModifierBordure(table, model, tickedSides(borders_), scope);
    for (const CellScope scope : scopesOf(marginReach_))
        ModifierMarge(table, model, tickedSides(spreadMargins_), scope);
    // Sizes are written only if a field differs from the cell or the whole table is ticked. With a
    // width of 40 left at 40 and the height untouched, the edited table keeps its sizes, but
    // ticking every table still gives the others this cell's width and height.
    const bool sizeChanged = model.Largeur() != width_.value(model.Largeur()) ||
                             model.Hauteur() != height_.value(model.Hauteur()) ||
                             sizeReach_.table->isChecked();
    const bool everyTable =
        sizeReach_.everyTable->isEnabled() && sizeReach_.everyTable->isChecked();
    if ((sizeChanged && reaches(sizeReach_, table, own)) || (!own && everyTable))
        resize(table);
    table.Positionner();
}

// Tables are told apart by address, so table_ has to be the very object in the document's list and
// not a copy; otherwise it would also be handled as another table.
void TDlg144::apply(DocumentEdit& edit)
{
    for (const TTableau& table : document().ListTab) {
        if (&table != &table_)
            applyTo(edit.change(table), false);
    }
    applyTo(edit.change(table_), true);
}

} // namespace quimbel
