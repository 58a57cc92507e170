/*
 * Handles presses of the modify tool on folio references. The left button opens the dialog; the
 * right one shows a menu that switches the reference between its two types or refreshes its
 * devices. Finding and acting are separate: modifyFolioReference returns a target with the cursor,
 * the help and the function to run. Each menu command makes its own edit.
 */
#include "core/editor/tools/editing/object_menu.h"
#include "core/model/wiring/nets/net_search.h"
#include "core/model/wiring/nets/reference_devices.h"
#include "schematic_editor/dialogs/wiring/folio_reference_dialog.h"
#include "schematic_editor/options/color_roles.h"
#include "schematic_editor/tools/modifying/modify_handlers.h"
#include "schematic_editor/tools/schematic_cursors.h"
#include "schematic_editor/tools/wiring/follow_reference.h"

#include <QMenu>

namespace quimbel::zarvel {

namespace {

void ModifierRenvoiFolio(SchematicHost& host, const TRenvoiFolio& reference)
{
    TDlg126 dialog(host, TDlgActionMode::aModifier, reference);
    // Reads the reference after the dialog has closed, so the point shown is the one it holds by
    // then.
    if (dialog.run() && dialog.followUp().goToArrival)
        host.showPoint(reference.Folio2, reference.R[2].Pos);
}

// Builds the net search anew on each call, from the current document and the option for links by
// number. Callers must have an edit open, as the reference is written to.
void findDevices(const SchematicHost& host, TRenvoiFolio& reference)
{
    const NetSearch nets(host.document(), host.options().LiaisonParNumero);
    ChercherReseau_TenantAboutissant(host.document(), nets, reference);
}

void switchType(SchematicHost& host, const TRenvoiFolio& reference)
{
    const ColorTable& colours = host.options().Couleur;
    Edit edit(host, tr("Modifier le type"));
    TRenvoiFolio& changed = edit.change(reference);
    if (changed.IsTypeStandard()) {
        // The type changes first, because a standard reference has no devices to look for. The way
        // back needs no search.
        changed.ForcerTypeEnTA(colours[ColorRole::deviceReference]);
        findDevices(host, changed);
    } else {
        changed.ForcerTypeEnStd(colours[ColorRole::folioReference]);
    }
    // Runs while the edit is still open, after the type and the devices are set.
    host.ActualiserTextesEtPositions();
    edit.commit();
}

void refreshDevices(SchematicHost& host, const TRenvoiFolio& reference, const QString& operation)
{
    // Stops before an edit is opened, so a standard reference is left untouched.
    if (reference.IsTypeStandard()) {
        AfficherMessage(
            tr("Ce renvoi de folio est de type standard\ret donc sans tenant ni aboutissant."));
        return;
    }
    Edit edit(host, operation);
    findDevices(host, edit.change(reference));
    // The search may find the same devices as before, unlike a switch of type, which is always a
    // change.
    edit.commitIfChanged();
}

void showReferenceMenu(SchematicHost& host, const TRenvoiFolio& reference)
{
    QMenu menu(host.widget());
    const QAction* otherType =
        menu.addAction(reference.IsTypeStandard() ? tr("Modifier le type ==> Tenant / Aboutissant")
                                                  : tr("Modifier le type ==> Standard"));
    // The pointer to this action is not kept: a choice that is not the first action must be this
    // one, and null means that the menu was dismissed. A third action would need a test of its
    // own.
    menu.addAction(tr("Actualiser le tenant et l'aboutissant"));
    const QAction* chosen = execObjectMenu(menu);
    if (chosen == otherType)
        switchType(host, reference);
    else if (chosen)
        refreshDevices(host, reference, chosen->text());
}

} // namespace

std::optional<Target> modifyFolioReference(const SchematicPick& pick)
{
    const auto reference = pick.picker.ChercherRenvoiFolio();
    if (!reference)
        return {};
    // Captures copies, because the function may run after this handler has returned and its locals
    // are gone.
    const auto act = [pick, reference] {
        if (pick.event.button == Qt::LeftButton)
            ModifierRenvoiFolio(pick.host, *reference);
        else if (pick.event.isRight())
            showReferenceMenu(pick.host, *reference);
    };
    return Target{SchematicCursor::RENVOIF, {tr("Modifier le renvoi de folio")}, act};
}

std::optional<Target> followInsteadOfModifying(const SchematicPick& pick)
{
    return followReferenceTarget(pick, tr("Suivre le renvoi de folio"));
}

} // namespace quimbel::zarvel
