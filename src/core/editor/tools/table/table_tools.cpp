/*
 * Creates, moves, resizes, edits and deletes tables. Btn_Tableau asks for the settings and hands a
 * ghost to TableTool, while the three handlers at the end start from tableUnder() and turn its hit
 * into a cursor, a help text and an action. A move on an edge becomes a TableResize and elsewhere
 * a TableDrag. The dialogs work first and the document changes afterwards, inside an Edit, so a
 * cancelled dialog leaves no undo step.
 */
#include "core/editor/tools/table/table_tools.h"

#include "core/editor/dialogs/table/cell_dialog.h"
#include "core/editor/dialogs/table/table_dialog.h"
#include "core/editor/dialogs/table/table_grid_dialog.h"
#include "core/editor/tools/editing/deletion.h"
#include "core/editor/tools/editing/drag.h"
#include "core/editor/tools/editing/object_menu.h"
#include "core/editor/tools/table/table_hit.h"
#include "core/editor/tools/tool.h"
#include "core/model/table/table_grid.h"
#include "core/render/paint_object.h"

#include <QMenu>

namespace quimbel {

namespace {

/// The window's last new table: the next one starts from its settings.
struct TableTemplate : Extension {
    TTableau Tab1;
};

class TableTool : public HostedTool<EditorHost> {
public:
    TableTool(EditorHost& host, TTableau table)
        : HostedTool(host, TMode::mTabNew), ghost_(std::move(table))
    {
    }

    void move(const PointerEvent& event) override
    {
        // Moves by the difference between the wanted origin and the present one, as Deplacer takes
        // a step and not a position.
        ghost_.Deplacer(event.snappedForText() - ghost_.Origine);
        ghost_.SetFolio(host().activeFolio());
        seen_ = true;
    }

    void press(const PointerEvent& event) override
    {
        if (event.isRight())
            return host().AfficherMenuAction();
        if (event.button != Qt::LeftButton)
            return;
        // Brings the ghost to the click, in case no move came before it.
        move(event);
        Edit edit(host(), tr("Nouveau tableau"));
        // The list receives a copy and the ghost stays in hand, so each further left click adds
        // another table.
        edit.change(host().document().ListTab).push_back(ghost_);
        edit.commit();
    }

    void paintOverlay(const PaintContext& context) const override
    {
        if (seen_)
            paint(context, ghost_);
    }

private:
    TTableau ghost_;
    bool seen_ = false;
};

/// The columns or rows on either side of the edge give and take, down to nothing.
void moveEdge(TListInteger& sizes, int& origin, int edge, int to)
{
    const bool hasAfter = edge < int(sizes.size());
    int shift = to - origin;
    for (int i = 0; i < edge; ++i)
        shift -= sizes[i];
    // Limits the shift so that neither neighbour goes below zero: in the example above it stays
    // between -500 and 300.
    if (edge > 0)
        shift = std::max(shift, -sizes[edge - 1]);
    if (hasAfter) {
        shift = std::min(shift, sizes[edge]);
        sizes[edge] -= shift;
    }
    (edge > 0 ? sizes[edge - 1] : origin) += shift;
}

// Edge 0 and the edge after the last column or row are the sides of the table. No edge at all is
// not outer.
bool isOuter(const std::optional<int>& edge, const TTableau::Axis& axis)
{
    return edge && (*edge == 0 || *edge == int(axis.LDim.size()));
}

/// Moves the whole table, which follows the pointer as a ghost.
class TableDrag : public LiveDrag {
public:
    TableDrag(const Pick& pick, const TableHit& hit)
        : LiveDrag(pick.host, tr("Déplacer / Modifier un tableau")), table_(lift(*hit.table)),
          last_(pick.event.snapped)
    {
    }

    void move(const PointerEvent& event) override
    {
        // The last position advances even when a key holds one axis, so letting go of the key does
        // not make the table jump by the distance held back. Alt leaves the vertical part of the
        // step and Ctrl the horizontal one.
        const TPoint step = event.snapped - std::exchange(last_, event.snapped);
        if (step != TPoint{})
            table_.Deplacer({event.alt() ? 0 : step.X, event.ctrl() ? 0 : step.Y});
    }

private:
    TTableau& table_;
    TPoint last_;
};

/// Drags a side, a corner or an inner border. The table stays drawn as it is, under a red
/// outline or line that shows where the edge goes, and takes its new sizes on release.
class TableResize : public LiveDrag {
public:
    TableResize(const Pick& pick, const TableHit& hit)
        : LiveDrag(pick.host, tr("Déplacer / Modifier un tableau")), table_(*hit.table),
          sized_(*hit.table), columnEdge_(hit.columnEdge), rowEdge_(hit.rowEdge)
    {
    }

    void move(const PointerEvent& event) override
    {
        // At a corner both edges are set and both axes follow. sized_ carries its changes from one
        // move to the next, and moveEdge() works from its current origin and sizes, so repeating a
        // position changes nothing.
        if (columnEdge_)
            moveEdge(sized_.Colonne.LDim, sized_.Origine.X, *columnEdge_, event.snapped.X);
        if (rowEdge_)
            moveEdge(sized_.Ligne.LDim, sized_.Origine.Y, *rowEdge_, event.snapped.Y);
    }

    void paintOverlay(const PaintContext& context) const override
    {
        constexpr int thinnest = 100;
        TTraitStyle style;
        style.ColorT = clRed;
        style.Width = std::max(table_.StyleExt.Width, thinnest);
        style.BrushInt = TBrushStyle::bsClear;
        paint(context.withInk(Ink::Normal),
              TDessinDsT(table_.Folio, ghostKind(), ghostStart(), ghostEnd(), style));
    }

private:
    // Tells a side or corner, shown as a rectangle, from an inner border, shown as a line.
    // ChercherTableau never mixes the two kinds in one hit.
    bool outer() const
    {
        return isOuter(columnEdge_, table_.Colonne) || isOuter(rowEdge_, table_.Ligne);
    }

    TDessinSansTexte ghostKind() const
    {
        return outer() ? TDessinSansTexte::dst_rect : TDessinSansTexte::dst_lign;
    }

    // The coordinate of an edge is the origin plus the sizes before it: origin 1000 and sizes
    // {500, 300} put edge 1 at 1500.
    int edgeAt(const TTableau::Axis& axis, int origin, int edge) const
    {
        for (int i = 0; i < edge; ++i)
            origin += axis.LDim[i];
        return origin;
    }

    TPoint ghostStart() const
    {
        if (outer())
            return sized_.OrigineHG();
        // The line's position comes from the new sizes and its extent from the table as drawn, so
        // it spans the whole table while the border moves.
        if (columnEdge_)
            return {edgeAt(sized_.Colonne, sized_.Origine.X, *columnEdge_), table_.Origine.Y};
        return {table_.Origine.X, edgeAt(sized_.Ligne, sized_.Origine.Y, *rowEdge_)};
    }

    TPoint ghostEnd() const
    {
        if (outer())
            return sized_.OrigineBD();
        if (columnEdge_)
            return {ghostStart().X, table_.OrigineBD().Y};
        return {table_.OrigineBD().X, ghostStart().Y};
    }

    void drop() override
    {
        // Until here only sized_ has changed; the document's table takes the origin and sizes in
        // this edit. The sizes must be in place before Positionner() runs on the table.
        TTableau& table = edit().change(table_);
        table.Origine = sized_.Origine;
        table.DefinirDim(sized_.Colonne.LDim, sized_.Ligne.LDim);
        table.Positionner();
    }

    const TTableau& table_;
    TTableau sized_; ///< Only its origin and sizes serve.
    std::optional<int> columnEdge_;
    std::optional<int> rowEdge_;
};

/// The system's size arrows for an edge or a corner, the table's own cursor inside a cell.
Cursor tableCursor(const TableHit& hit)
{
    if (hit.columnEdge && hit.rowEdge) {
        const bool left = *hit.columnEdge == 0;
        const bool top = *hit.rowEdge == 0;
        // Top left and bottom right share one diagonal, where left and top are both true or both
        // false; the other two corners share the other.
        return left == top ? Cursor::SizeFDiag : Cursor::SizeBDiag;
    }
    if (hit.columnEdge)
        return Cursor::SizeHor;
    if (hit.rowEdge)
        return Cursor::SizeVer;
    return Cursor::TABLEAU;
}

// The search uses event.fine, while the drags follow event.snapped, so the snapping does not
// decide which edge is grabbed.
std::optional<TableHit> tableUnder(const Pick& pick)
{
    return ChercherTableau(pick.host.document().ListTab, pick.host.activeFolio(), pick.event.fine);
}

bool confirmOnTable(const TTableau& table, const QString& fate)
{
    return confirm(table.Titre.Text.Text[0] + ": \r\r" + fate + '.' + tr("\r\rPoursuivre  ?"),
                   MessageKind::Warning);
}

void ModifierCase(EditorHost& host, const TableHit& hit)
{
    // The cell is null where the grid has a hole, which an outer edge can still report; there is
    // then nothing to edit.
    if (hit.cell)
        TDlg144(host, *hit.table, *hit.cell).run();
}

void modifyWholeTable(EditorHost& host, const TableHit& hit)
{
    // The dialog opens on the cell that was hit, or on a default position when the grid has a hole
    // there.
    TDlg145 dialog(host, *hit.table, hit.cell ? hit.cell->Pos : TPoint{});
    if (!dialog.run())
        return;
    Edit edit(host, tr("Modifier un tableau"));
    // The link edits made in the dialog join the same undo step as the table.
    dialog.applyLinkEdits(edit.document());
    edit.change(*hit.table) = dialog.Tab();
    edit.commitIfChanged();
}

void editTableTexts(EditorHost& host, const TTableau& table)
{
    TDlg181 dialog(host, table);
    if (!dialog.run())
        return;
    Edit edit(host, tr("Editer un tableau"));
    edit.change(table) = dialog.Tab();
    edit.commitIfChanged();
}

void showTableMenu(EditorHost& host, const TableHit& hit)
{
    QMenu menu(host.widget());
    menu.setObjectName("PPMenuTableau");
    const QAction* cell = menu.addAction(tr("Modifier la case..."));
    menu.addSeparator();
    const QAction* texts = menu.addAction(tr("Editer le tableau..."));
    const QAction* whole = menu.addAction(tr("Modifier le tableau..."));
    menu.addSeparator();
    const QAction* clear = menu.addAction(tr("Effacer le tableau"));
    const QAction* remove = menu.addAction(tr("Supprimer le tableau"));

    const TTableau& table = *hit.table;
    // A null choice matches no entry and changes nothing. The questions are asked only once their
    // own entry was chosen, and a refusal falls through without an edit.
    const QAction* chosen = execObjectMenu(menu);
    if (chosen == cell) {
        ModifierCase(host, hit);
    } else if (chosen == texts) {
        editTableTexts(host, table);
    } else if (chosen == whole) {
        modifyWholeTable(host, hit);
    } else if (chosen == clear && confirmOnTable(table, tr("Ce tableau va être effacer"))) {
        Edit edit(host, tr("Editer un tableau"));
        // Works on the table's content and leaves the table in the list, unlike the removal below.
        EffacerTout(edit.change(table));
        edit.commitIfChanged();
    } else if (chosen == remove && confirmOnTable(table, tr("Ce tableau va être supprimer"))) {
        Edit edit(host, remove->text());
        edit.change(host.document().ListTab).remove(&table);
        edit.commit();
    }
}

} // namespace

void Btn_Tableau(EditorHost& host)
{
    // A reference into the window's extension: the accepted settings are written back to it below,
    // and the tool gets its own copy.
    TTableau& model = host.extension<TableTemplate>().Tab1;
    model.SetFolio(host.activeFolio());
    TDlg145 dialog(host, model, std::nullopt);
    if (!dialog.run())
        return;
    model = dialog.Tab();
    host.setTool(std::make_unique<TableTool>(host, model));
}

std::optional<MoveTarget> moveTable(const Pick& pick)
{
    const auto hit = tableUnder(pick);
    if (!hit)
        return {};
    // The hit is captured by value, so the drag acts on the edges found here even if the pointer
    // has moved since.
    const auto drag = [=]() -> std::unique_ptr<Drag> {
        if (hit->columnEdge || hit->rowEdge)
            return std::make_unique<TableResize>(pick, *hit);
        return std::make_unique<TableDrag>(pick, *hit);
    };
    return MoveTarget{
        tableCursor(*hit),
        {.left = tr("Déplacer    CTRL=Dép. H   ALT=Dép. V/Modifier"), .escape = tr("Fin")},
        drag};
}

std::optional<Target> modifyTable(const Pick& pick)
{
    const auto hit = tableUnder(pick);
    if (!hit)
        return {};
    // Edges play no part in this tool: a hit on a border acts on the cell reported with it.
    const auto act = [=] {
        if (pick.event.isLeft())
            ModifierCase(pick.host, *hit);
        else if (pick.event.isRight())
            showTableMenu(pick.host, *hit);
    };
    return Target{Cursor::TABLEAU, {tr("Modifier la case"), tr("Modifier le tableau")}, act};
}

std::optional<Target> deleteTable(const Pick& pick)
{
    const auto hit = tableUnder(pick);
    if (!hit)
        return {};
    const QString operation = tr("Supprimer le tableau");
    const auto act = [=] {
        deleteFromList(pick.host, operation, pick.host.document().ListTab, *hit->table);
    };
    return Target{Cursor::TABLEAU, {operation}, act};
}

} // namespace quimbel
