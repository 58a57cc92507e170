/*
 * Cuts, splits or trims a wire as one edit, or tells the user why it cannot. A press picks the
 * wire and, where needed, an action from the menu; ActionConducteur then finds the junction
 * nearest to the click, puts the case to obstacleTo, and opens the edit only when nothing stands
 * in the way. The tool keeps the chosen action between presses, so later left clicks need no menu.
 */
#include "schematic_editor/tools/modifying/wire_splitting.h"

#include "core/editor/tools/editing/object_menu.h"
#include "core/foundation/interaction/messages.h"
#include "core/model/schematic/symbols/wire_cutting.h"
#include "schematic_editor/picking/schematic_picker.h"
#include "schematic_editor/tools/schematic_cursors.h"
#include "schematic_editor/tools/wiring/equipotential.h"

#include <QMenu>

namespace quimbel::zarvel {

namespace {

constexpr std::array wireActions{WireAction::Cut, WireAction::Split, WireAction::SplitAtJunction,
                                 WireAction::Trim};

// The enum value is the index, so the captions must stand in the order of WireAction:
// SplitAtJunction is 2 and gives the third text.
QString captionOf(WireAction action)
{
    const std::array captions{tr("Couper ici"), tr("Scinder ici"), tr("Scinder à la jonction"),
                              tr("Ajuster et simplifier")};
    return captions[int(action)];
}

/// Empty when the action is possible.
QString obstacleTo(WireAction action, const TSchema& schema, const TFilBus& wire,
                   const TJonction* junction)
{
    // These two work from the clicked point and may come without a junction. For the others an
    // empty answer also promises that junction is not null, which ActionConducteur relies on.
    if (action == WireAction::Cut || action == WireAction::Split)
        return {};
    if (action == WireAction::Trim && wire.IsOblique())
        return tr("Ce conducteur est oblique");
    if (action == WireAction::Trim && NbBrocheRelierAuFil(schema.ListS, wire) > 0)
        return tr("Ce conducteur est relié à un symbole");
    if (!junction)
        return tr("Aucune jonction sur ce conducteur");
    if (action == WireAction::SplitAtJunction && wire.endsAt(junction->Pos))
        return tr("La jonction doit être sur le conducteur, et non sur une extrémité");
    return {};
}

/// Takes off the part of the wire that lies on the clicked side of the junction.
void trimAt(TSchema& schema, TFilBus& wire, const TJonction& junction, TPoint clicked)
{
    // Collected while the wire has its full length: junctions on the removed part could not be
    // found on it afterwards.
    const Selection<TJonction> junctions = schema.ListJ.ChercherJonctionSurFil(wire);
    // The comparison below depends on the order of the ends. On a horizontal wire from X 0 to 100
    // with the junction at 60, a click at 80 sets A2 to 60 and keeps 0 to 60; a click at 20 sets
    // A1 and keeps 60 to 100.
    wire.Ordonner();
    const bool beyond =
        wire.IsHorizontal() ? junction.Pos.X < clicked.X : clicked.Y < junction.Pos.Y;
    (beyond ? wire.A2 : wire.A1) = junction.Pos;
    // With the junction on an end of the wire, both ends can meet there, and then the whole wire
    // goes.
    if (wire.HasLongueurNulle())
        schema.ListF.remove(&wire);
    removeIdleJunctions(schema, junctions);
}

} // namespace

void ActionConducteur(SchematicHost& host, const TFilBus& wire, TPoint point, WireAction action)
{
    const TJonction* junction = host.document().ListJ.LaPlusProcheSurFil(point, wire);
    if (const QString why = obstacleTo(action, host.document(), wire, junction); !why.isEmpty()) {
        AfficherMessage(captionOf(action) + ": \r\r" + tr("Action impossible : ") + why + '.');
        return;
    }

    Edit edit(host, captionOf(action));
    TSchema& schema = edit.document();
    TFilBus& changed = edit.change(wire);
    switch (action) {
    case WireAction::Cut:
        changed.Couper(point);
        break;
    case WireAction::Split:
        schema.ListF.Scinder(changed, point);
        break;
    case WireAction::SplitAtJunction:
        schema.ListF.Scinder(changed, junction->Pos);
        break;
    case WireAction::Trim:
        trimAt(schema, changed, *junction, point);
        break;
    }
    edit.commitIfChanged();
}

std::optional<WireAction> chooseWireAction(SchematicHost& host)
{
    QMenu menu(host.widget());
    for (const WireAction action : wireActions)
        menu.addAction(captionOf(action))->setData(int(action));
    const QAction* chosen = execObjectMenu(menu);
    return chosen ? std::optional(WireAction(chosen->data().toInt())) : std::nullopt;
}

MouseHelp SplitWireTool::help() const
{
    return {tr("Couper, scinder, ajuster et simplifier"),
            tr("Menu : Couper, scinder ou ajuster et simplifier"), tr("Fin")};
}

// The right button opens the menu even away from a wire, just to choose the action for later.
// Dismissing the menu keeps the earlier action and leaves the wire alone.
void SplitWireTool::press(const PointerEvent& event)
{
    const auto wire = SchematicPicker(host(), event).ChercherFil();
    if (!event.isRight() && !(event.button == Qt::LeftButton && wire))
        return;
    if (event.isRight() || !ActionScinderConducteur) {
        const std::optional<WireAction> chosen = chooseWireAction(host());
        if (!chosen)
            return;
        ActionScinderConducteur = chosen;
    }
    if (wire)
        ActionConducteur(host(), *wire, event.fine, *ActionScinderConducteur);
}

void SplitWireTool::move(const PointerEvent& event)
{
    const bool onWire = bool(SchematicPicker(host(), event).ChercherFil());
    host().setCursor(onWire ? SchematicCursor::FIL_SCINDER : Cursor::Arrow);
    if (onWire)
        host().AfficherAideSouris(help());
}

} // namespace quimbel::zarvel
