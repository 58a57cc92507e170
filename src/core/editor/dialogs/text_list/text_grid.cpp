/*
 * Shows the texts of one kind as rows that can be ticked, sorted, filtered and edited in place.
 * rows_ holds pointers to the document's own texts, and grid row n always stands for rows_[n] once
 * fill() has run. Listing, filtering and sorting each alter rows_ or its order and end in fill(),
 * which rewrites the grid. Cell edits go straight to the text behind the row, under the edit held
 * by the context. The free functions gather the texts and offer the menu of visibilities, for the
 * identifier page as well.
 */
#include "core/editor/dialogs/text_list/text_grid.h"

#include "core/editor/dialogs/text/text_dialog.h"
#include "core/editor/dialogs/text/text_zone_dialog.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/program/program_profile.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/compare.h"
#include "core/model/document/position_text.h"
#include "core/widgets/font/font_dialog.h"

#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>

namespace quimbel {

namespace {

// A zone is represented by its first line, any other text by its first string; the reference cast
// throws if the object is neither a zone nor a TTexte.
QString wordingOf(const TCustomTexte& text)
{
    const auto* zone = dynamic_cast<const TZoneTexte*>(&text);
    return zone ? zone->firstLine() : dynamic_cast<const TTexte&>(text).Text[0];
}

int compareByColumn(const TCustomTexte& a, const TCustomTexte& b, int column)
{
    // Indexed by Column, so the order must follow that enumeration. The first entry only fills the
    // place of the tick column, by which sortBy() never sorts; the wording column has its own
    // comparison below.
    constexpr std::array orders{TextOrder::Folio,    TextOrder::Folio,      TextOrder::NaturalText,
                                TextOrder::FontName, TextOrder::Visibility, TextOrder::Id};
    return column == TextGrid::wording ? ComparerRepere(wordingOf(a), wordingOf(b))
                                       : compareTextLooks(a, b, orders.at(column));
}

} // namespace

QString listedTextsName(ListedTexts kind)
{
    return QStringList{tr("Texte"), tr("Texte (Cartouche)"), tr("Zone de texte")}.at(int(kind));
}

Selection<TCustomTexte> textsOn(FolioDocument& document, ListedTexts kind, const TSetFolio& folios)
{
    Selection<TCustomTexte> found;
    const auto add = [&](const auto& texts) {
        found.insert(found.end(), texts.begin(), texts.end());
    };
    if (kind == ListedTexts::texts) {
        add(document.ListT.GarderSelonFolio(folios));
    } else if (kind == ListedTexts::zones) {
        add(document.ListZt.GarderSelonFolio(folios));
    } else {
        // Title block texts belong to their folio rather than to a list of the document, so they
        // are gathered folio by folio.
        for (const int folio : folios)
            add(document.folio(folio).LCartoucheTex.pointers());
    }
    return found;
}

std::optional<int> chooseVisibility(const QTableWidget& grid, int row, int column, int current,
                                    const QStringList& more)
{
    QMenu menu(grid.viewport());
    for (const QString& text : visibilityTexts() + more)
        menu.addAction(text);
    const QRect cell = grid.visualRect(grid.model()->index(row, column));
    // An index outside the menu gives a null action, and then nothing is highlighted.
    menu.setActiveAction(menu.actions().value(current));
    QAction* chosen = menu.exec(grid.viewport()->mapToGlobal(cell.bottomLeft()));
    if (!chosen)
        return {};
    // Counts on through `more`: with four visibilities, 5 is the second added entry. A dismissed
    // menu has already returned nothing.
    return int(menu.actions().indexOf(chosen));
}

TextGrid::TextGrid(const TextListContext& context, ListedTexts kind)
    : context_(context), kind_(kind)
{
    // The columns must stay in the order of Column, whose values serve as indexes everywhere here.
    setColumns(
        {{tr("Sel"), 36, TNatureCol::ncBool},
         {tr("Pos."), 70},
         {kind == ListedTexts::zones ? tr("Zone de texte(1ère ligne)") : listedTextsName(kind),
          220},
         {tr("Police"), 190},
         {tr("Attribut"), 140},
         {.title = tr("ID"), .width = 130, .editable = true}});
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionResizeMode(wording, QHeaderView::Stretch);
    // The header's viewport receives the mouse events, so it is the one to watch; tracking reports
    // moves without a pressed button, which the hints need.
    horizontalHeader()->viewport()->setMouseTracking(true);
    horizontalHeader()->viewport()->installEventFilter(this);
    setMouseTracking(true);

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &TextGrid::sortBy);
    connect(this, &QTableWidget::cellEntered, this, [this](int, int at) { showCellHint(at); });
    connect(this, &QTableWidget::cellClicked, this,
            [this](int row, int at) { attempt([&] { editCell(row, at); }); });
    connect(this, &QTableWidget::cellChanged, this, [this](int row, int at) {
        // Filling also changes cells; the flag keeps those writes from being taken for typing.
        if (at == identifier && !filling_)
            rows_[row]->Attribut.ID = text(row, at);
    });
}

bool TextGrid::eventFilter(QObject* watched, QEvent* event)
{
    const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
    if (mouse && watched == horizontalHeader()->viewport()) {
        const int at = horizontalHeader()->logicalIndexAt(mouse->pos());
        // On the tick column's title the pressed button decides whether all rows are ticked or
        // cleared; sortBy() ignores that column, so the click does not reorder anything.
        if (at == selection && event->type() == QEvent::MouseButtonPress)
            CocherColonne(mouse->button(), selection);
        context_.showHint(at == selection
                              ? tr("Clic G:Sélectionner tout / Clic D: Déselectionner tout")
                          : at == position ? tr("Trier par: Position")
                                           : tr("Trier par: ") + GetColonne(at).title);
    }
    return TCAOGrid::eventFilter(watched, event);
}

void TextGrid::showCellHint(int column)
{
    const QStringList wordings{tr("Clic: Modifier le texte"),
                               tr("Clic: Modifier le texte (Cartouche)"),
                               tr("Clic: Modifier le zone de texte")};
    const QStringList hints{wordings[int(kind_)], tr("Clic: Modifier la police"),
                            tr("Clic: Modifier l'attribut")};
    // The hints start at the wording column: typeface gives 3 - 2 = 1, the font hint. The columns
    // before it give a negative index and the identifier gives 3, both outside the list, hence an
    // empty hint and the plain arrow.
    const QString hint = hints.value(column - wording);
    viewport()->setCursor(hint.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    context_.showHint(hint);
}

QSet<const TCustomTexte*> TextGrid::ticked() const
{
    // Ticks are kept by text and not by row, so they survive a new order or a shorter list.
    QSet<const TCustomTexte*> ticks;
    for (int row = 0; row < rowCount(); ++row) {
        if (isChecked(row, selection))
            ticks << rows_[row];
    }
    return ticks;
}

void TextGrid::list(const TSetFolio& folios)
{
    rows_ = textsOn(context_.edit.document(), kind_, folios);
    fill({});
}

void TextGrid::filter(const std::function<bool(const TCustomTexte&, bool)>& keep)
{
    // Read before any row is erased, while the grid and rows_ still correspond. Successive filters
    // add up, as each works on what the last one left.
    const auto ticks = ticked();
    std::erase_if(rows_,
                  [&](const TCustomTexte* text) { return !keep(*text, ticks.contains(text)); });
    fill(ticks);
}

void TextGrid::sortBy(int column)
{
    if (column == selection)
        return;
    sortColumn_ = column;
    fill(ticked());
}

void TextGrid::fill(const QSet<const TCustomTexte*>& ticks)
{
    const QScopedValueRollback filling(filling_, true);
    // A stable sort keeps the former order among equals: sorting by position and then by font
    // leaves each font's texts in folio order.
    std::ranges::stable_sort(rows_, [this](const TCustomTexte* a, const TCustomTexte* b) {
        return compareByColumn(*a, *b, sortColumn_) < 0;
    });
    // Going through zero drops the old cells, so nothing of the former rows remains under the new
    // ones.
    setRowCount(0);
    setRowCount(int(rows_.size()));
    for (int row = 0; row < rowCount(); ++row) {
        showRow(row);
        setChecked(row, selection, ticks.contains(rows_[row]));
    }
}

void TextGrid::showRow(int row)
{
    const TCustomTexte& shown = *rows_[row];
    setText(row, position, PositionPoint(context_.edit.document(), shown.Pos, shown.Folio, 1));
    setText(row, wording, wordingOf(shown));
    setText(row, typeface, TexteInfoPolice(shown.Police));
    setText(row, visibility, TexteVisibilite(shown.Attribut.Valeur));
    setText(row, identifier, shown.Attribut.ID);
}

void TextGrid::editCell(int row, int column)
{
    // The other columns need nothing here: ticks and identifiers are changed in the cell itself,
    // and the position is only shown.
    if (column == wording) {
        editWording(row);
    } else if (column == typeface) {
        editFont(*rows_[row]);
        showRow(row);
    } else if (column == visibility) {
        editVisibility(row);
    }
}

void TextGrid::editWording(int row)
{
    if (const auto* zone = dynamic_cast<const TZoneTexte*>(rows_[row])) {
        TDlg131ZV dialog(context_.host, *zone, TDlgActionMode::aModifier);
        dialog.hideBulkPage();
        dialog.hideAdvancedPage();
        if (dialog.run()) {
            dialog.applyTo(context_.edit, *zone);
            // The dialog can give the zone's font to other zones too, so every row is rewritten,
            // with its tick.
            fill(ticked());
        }
        return;
    }
    const auto& line = dynamic_cast<const TTexte&>(*rows_[row]);
    TDlg105ZV dialog(context_.host, line,
                     kind_ == ListedTexts::texts ? TDlgActionMode::aModifier
                                                 : TDlgActionMode::aModifierCartouche);
    dialog.hideBulkPage();
    if (context_.addition)
        context_.addition(dialog);
    if (!dialog.run())
        return;
    dialog.applyTo(context_.edit, line);
    // Once a text has joined or left a title block, it belongs in another grid and rows_ no longer
    // matches the document; all lists are read again instead of this one row.
    if (dialog.crossesTitleBlock())
        context_.reload();
    else
        showRow(row);
}

void TextGrid::editFont(TCustomTexte& text)
{
    // Zones are offered no change of orientation, unlike the two other kinds.
    const bool turns = kind_ != ListedTexts::zones;
    TDlgPolice dialog(
        this, text.Police, {.OrientationV = turns, .OrientationX = turns},
        {.TexteEx = wordingOf(text),
         .CouleurApercuEcran = colorOf(context_.host.options().Couleur, SharedColor::background)});
    if (dialog.run())
        text.Police = dialog.Police();
}

void TextGrid::editVisibility(int row)
{
    QStringList forAll;
    for (const QString& name : visibilityTexts())
        forAll << tr("TOUS: ") + name;
    const auto choice =
        chooseVisibility(*this, row, visibility, int(rows_[row]->Attribut.Valeur), forAll);
    if (!choice)
        return;
    // The menu holds each visibility twice, first for this row and then for all. With four of
    // them, choice 6 gives 6 % 4 = 2 and, being at least 4, applies to every row. Rows that a
    // filter has removed are not touched.
    const auto value = TAttributTexte(*choice % forAll.size());
    for (int other = 0; other < rowCount(); ++other) {
        if (other == row || *choice >= forAll.size()) {
            rows_[other]->Attribut.Valeur = value;
            setText(other, visibility, TexteVisibilite(value));
        }
    }
}

} // namespace quimbel
