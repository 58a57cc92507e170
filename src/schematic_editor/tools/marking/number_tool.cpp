/*
 * Places numbers on wires. A press finds the wire under the snapped point and, unless a left click
 * follows a folio reference instead, passes it to PlacerNumero. That method first looks for
 * obstacles, then either repeats the first number of the net or opens the dialog.
 */
#include "schematic_editor/tools/marking/number_tool.h"

#include "schematic_editor/dialogs/numbering/current_number.h"
#include "schematic_editor/dialogs/numbering/wire_number_dialog.h"
#include "schematic_editor/tools/wiring/equipotential.h"
#include "schematic_editor/tools/wiring/follow_reference.h"

namespace quimbel::zarvel {

MouseHelp NumberTool::help() const
{
    return {tr("Placer"), tr("Placer[Non automatique]"), tr("Fin")};
}

void NumberTool::press(const PointerEvent& event)
{
    // May be null. A left click off a wire still reaches PlacerNumero, which reports an obstacle
    // or does nothing; a right click there opens the menu.
    const TFilBus* wire = SchematicPicker(host(), event, event.snapped).ChercherFil().object;
    if (event.isLeft() && !followReferenceAt(host(), event))
        PlacerNumero(wire, event.snapped, true);
    else if (event.isRight() && wire)
        PlacerNumero(wire, event.snapped, false);
    else if (event.isRight())
        host().AfficherMenuAction();
}

QString NumberTool::obstacleAt(TPoint point) const
{
    const TSchema& schema = host().document();
    // Tested before the position, because a number placed while numbers are hidden would not be
    // seen.
    if (!host().options().Afficher.Numero_Texte)
        return tr(
            "L'affichage des numéros est désactivé.\r( Menu Outils / Option / Onglet Affichage )");
    if (schema.ListN.PointSurNumero(point, host().activeFolio()))
        return tr("Il y a déja un numéro ici.");
    if (schema.ListF.CroisementFilAuPoint(point, host().activeFolio(), schema.ListJ))
        return tr("Il y a un croisement de conducteur ici.");
    return {};
}

void NumberTool::PlacerNumero(const TFilBus* wire, TPoint point, bool automatic)
{
    if (const QString obstacle = obstacleAt(point); !obstacle.isEmpty()) {
        AfficherMessage(obstacle);
        return;
    }
    if (!wire)
        return;
    const Equipotentiel net = ChercherEquipotentiel(host(), *wire);
    // The dialog also receives the wires of the net, already gathered by the search.
    if (!automatic || net.LNum.empty()) {
        TDlg103(host(), *wire, point, net.LFil).run();
        return;
    }

    TNumero number = Courant_Numero(host()).numberOn(*wire, point);
    // The angle suits this wire, while the text and the font come from the net. Without this copy,
    // the font assignment would overwrite it: if numberOn gives 90 and the first number of the net
    // has 0, the new number must stay at 90.
    const int angle = number.Police.Angle;
    number.Text = net.LNum.front()->Text;
    number.Police = net.LNum.front()->Police;
    number.Police.Angle = angle;
    Edit edit(host(), tr("Nouveau numéro"));
    edit.document().ListN.push_back(number);
    edit.commit();
}

void NumberTool::move(const PointerEvent& event)
{
    const SchematicPicker picker(host(), event);
    const bool onWire = bool(picker.ChercherFil());
    // The text of a reference counts only where no wire is found, so the wire decides the cursor
    // when both are there.
    const bool onReference = !onWire && picker.ChercherTexteRenvoiFolio();
    host().setCursor(onWire ? Cursor::OK : onReference ? Cursor::SUIVRE : Cursor::Arrow);
    // Sets the usual help again once the pointer has left a reference.
    host().AfficherAideSouris(onReference ? MouseHelp{tr("Suivre le renvoi de folio")} : help());
}

} // namespace quimbel::zarvel
