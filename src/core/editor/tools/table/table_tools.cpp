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

class TableTool : public HostedTool<EditorHost> {
public:
    TableTool(EditorHost& host, TTableau table)
        : HostedTool(host, TMode::mTabNew), ghost_(std::move(table))
    {
    }

    void move(const PointerEvent& event) override
    {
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
        move(event);
        Edit edit(host(), tr("Nouveau tableau"));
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
    if (edge > 0)
        shift = std::max(shift, -sizes[edge - 1]);
    if (hasAfter) {
        shift = std::min(shift, sizes[edge]);
        sizes[edge] -= shift;
    }
    (edge > 0 ? sizes[edge - 1] : origin) += shift;
}

class TableDrag : public LiveDrag {
public:
    TableDrag(const Pick& pick, const TableHit& hit)
        : LiveDrag(pick.host, tr("Déplacer / Modifier un tableau")), table_(lift(*hit.table)),
          columnEdge_(hit.columnEdge), rowEdge_(hit.rowEdge), last_(pick.event.snapped)
    {
    }

    void move(const PointerEvent& event) override
    {
        const TPoint step = event.snapped - std::exchange(last_, event.snapped);
        if (step == TPoint{})
            return;
        if (!columnEdge_ && !rowEdge_)
            return table_.Deplacer({event.alt() ? 0 : step.X, event.ctrl() ? 0 : step.Y});
        if (columnEdge_)
            moveEdge(table_.Colonne.LDim, table_.Origine.X, *columnEdge_, last_.X);
        if (rowEdge_)
            moveEdge(table_.Ligne.LDim, table_.Origine.Y, *rowEdge_, last_.Y);
        table_.Positionner();
    }

private:
    TTableau& table_;
    std::optional<int> columnEdge_;
    std::optional<int> rowEdge_;
    TPoint last_;
};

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
    if (hit.cell)
        TDlg144(host, *hit.table, *hit.cell).run();
}

void modifyWholeTable(EditorHost& host, const TableHit& hit)
{
    TDlg145 dialog(host, *hit.table, hit.cell ? hit.cell->Pos : TPoint{});
    if (!dialog.run())
        return;
    Edit edit(host, tr("Modifier un tableau"));
    edit.change(*hit.table) = dialog.Tab();
    edit.commitIfChanged();
}

void editTableTexts(EditorHost& host, const TTableau& table)
{
    TDlg181 dialog(host, table);
    if (!dialog.run())
        return;
    Edit edit(host, dialog.windowTitle());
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
    const QAction* chosen = execObjectMenu(menu);
    if (chosen == cell) {
        ModifierCase(host, hit);
    } else if (chosen == texts) {
        editTableTexts(host, table);
    } else if (chosen == whole) {
        modifyWholeTable(host, hit);
    } else if (chosen == clear && confirmOnTable(table, tr("Ce tableau va être effacer"))) {
        Edit edit(host, tr("Editer un tableau"));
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
    TDlg145 dialog(host, TTableau(host.activeFolio()), std::nullopt);
    if (dialog.run())
        host.setTool(std::make_unique<TableTool>(host, dialog.Tab()));
}

std::optional<MoveTarget> moveTable(const Pick& pick)
{
    const auto hit = tableUnder(pick);
    if (!hit)
        return {};
    return MoveTarget{
        Cursor::TABLEAU,
        {.left = tr("Déplacer    CTRL=Dép. H   ALT=Dép. V/Modifier"), .escape = tr("Fin")},
        [=] { return std::make_unique<TableDrag>(pick, *hit); }};
}

std::optional<Target> modifyTable(const Pick& pick)
{
    const auto hit = tableUnder(pick);
    if (!hit)
        return {};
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
