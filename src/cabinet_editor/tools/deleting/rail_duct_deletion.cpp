/*
 * Gives the delete tool its targets for rails and ducts, both found by the picker. A duct needs a
 * plain confirmation, while a rail brings up a menu only if it carries symbols, since the answer
 * must also say what becomes of them.
 */
#include "cabinet_editor/tools/deleting/delete_handlers.h"
#include "cabinet_editor/tools/rail_duct/rail_duct_targets.h"
#include "cabinet_editor/window/cabinet_cursors.h"
#include "core/editor/tools/editing/deletion.h"
#include "core/editor/tools/editing/object_menu.h"
#include "core/foundation/text/translate.h"

#include <QMenu>

namespace quimbel::mokran {

namespace {

/// A rail that carries symbols asks whether they go with it.
void deleteRailAsked(CabinetHost& host, const TRail& rail)
{
    const QString alone = tr("Supprimer le rail seul");
    if (ListerSymbolesSurRail(host.document(), rail).empty()) {
        // With no symbols there is nothing to choose, so the menu is skipped.
        SupprimerRail(host, rail, false, alone);
        return;
    }
    QMenu menu(host.widget());
    menu.setObjectName("PPMenuSupRail");
    menu.addAction(alone);
    const QAction* withSymbols = menu.addAction(tr("Supprimer le rail et les symboles"));
    // Leaving the menu without a choice deletes nothing. The chosen entry decides whether the
    // symbols go, and its text names the operation; it is read here while the menu, which owns the
    // entry, still exists.
    if (const QAction* chosen = execObjectMenu(menu))
        SupprimerRail(host, rail, chosen == withSymbols, chosen->text());
}

} // namespace

std::optional<Target> deleteRail(const CabinetPick& pick)
{
    const Hit<TRail> rail = pick.picker.ChercherRail();
    if (!rail)
        return {};
    return Target{CabinetCursor::RAIL_DEP, {tr("Supprimer le rail")}, [pick, rail] {
                      deleteRailAsked(pick.host, *rail);
                  }};
}

std::optional<Target> deleteDuct(const CabinetPick& pick)
{
    const Hit<TGoulotte> duct = pick.picker.ChercherGoulotte();
    if (!duct)
        return {};
    const QString operation = tr("Supprimer la goulotte");
    return Target{CabinetCursor::GOUL_DEP, {operation}, [pick, duct, operation] {
                      if (ConfirmerSuppression(pick.host, operation))
                          SupprimerGoulotte(pick.host, *duct, operation);
                  }};
}

} // namespace quimbel::mokran
