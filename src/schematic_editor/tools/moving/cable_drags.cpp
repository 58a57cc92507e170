/*
 * Moves cable entries and cable definitions on the schematic. The picked part decides what a drag
 * does: an end moves alone, the body takes the whole object along, and the text of a definition
 * has an anchor drag of its own. Both drag classes lift their object when they are built and
 * change it in place at each step. Dropping a moved definition also rebuilds its cores from the
 * wires that it now crosses.
 */
#include "core/editor/tools/symbol/symbol_text_handlers.h"
#include "core/foundation/interaction/messages.h"
#include "core/model/cable/cable_cores.h"
#include "core/model/wiring/wires/attached_wires.h"
#include "schematic_editor/tools/moving/move_handlers.h"
#include "schematic_editor/tools/moving/step_drag.h"
#include "schematic_editor/tools/schematic_cursors.h"

namespace quimbel::zarvel {

namespace {

class CableEntryDrag : public StepDrag {
public:
    CableEntryDrag(const SchematicPick& pick, const Hit<TEntreCable>& hit)
        : StepDrag(pick, tr("Déplacer une entrée de câble")), entry_(lift(*hit)), part_(hit.part)
    {
    }

private:
    void step(const PointerEvent&, TPoint move) override
    {
        if (part_ == TPositionSD::pBout1)
            entry_.DeplacerA1(move);
        else if (part_ == TPositionSD::pBout2)
            entry_.DeplacerA2(move);
        else
            entry_.Deplacer(move);
        // The text is placed anew at each step, because moving one end alone changes the shape of
        // the entry.
        entry_.PositionnerTexte();
    }

    TEntreCable& entry_;
    TPositionSD part_;
};

// The direction is read once at the start, so a dragged end keeps to the same axis for the whole
// drag.
class CableDefinitionDrag : public StepDrag {
public:
    CableDefinitionDrag(const SchematicPick& pick, const Hit<TDefCable>& hit)
        : StepDrag(pick, tr("Déplacer un câble")), cable_(lift(*hit)), part_(hit.part),
          horizontal_(hit->IsHorizontal())
    {
    }

private:
    void step(const PointerEvent& event, TPoint move) override
    {
        moved_ = true;
        if (part_ == TPositionSD::pEntre) {
            cable_.Deplacer(move);
            return;
        }
        TPoint& end = part_ == TPositionSD::pBout1 ? cable_.A1 : cable_.A2;
        // The end slides along the cable only: on a horizontal one, an end at (40, 20) with the
        // pointer at (55, 33) goes to (55, 20).
        const TPoint wanted =
            horizontal_ ? TPoint{event.snapped.X, end.Y} : TPoint{end.X, event.snapped.Y};
        // A definition of no length could never be picked again.
        if (!cable_.endsAt(wanted))
            end = wanted;
    }

    // A click without movement keeps the cores as they are. Otherwise the list is emptied before
    // the wires are checked, so a cable dropped where there are none ends up without cores.
    void drop() override
    {
        if (!moved_ || cable_.IsTypeAvecES())
            return;
        const Wires wires = ChercherFilSurDefCable(schema().ListF, cable_);
        // Copied before the cores are rebuilt, so that the new ones can be given the notation that
        // the cable had.
        const QString notation = cable_.Brin.Notation;
        cable_.LBrinC.clear();
        if (wires.empty()) {
            AfficherMessage(tr("Aucun conducteur trouvé sous ce câble"), MessageKind::Information);
            return;
        }
        AjouterBrin(cable_, wires);
        ModifierNotationBrin(cable_, notation);
        ActualiserNotationBrin(cable_);
    }

    TDefCable& cable_;
    TPositionSD part_;
    bool horizontal_;
    bool moved_ = false;
};

} // namespace

std::optional<MoveTarget> moveCableEntry(const SchematicPick& pick)
{
    const auto entry = pick.picker.ChercherEntreeCable();
    const Cursor cursor =
        entry.part == TPositionSD::pEntre ? SchematicCursor::ENTREBUS : SchematicCursor::ENTREBUS_A;
    return dragTarget<CableEntryDrag>(pick, entry, cursor);
}

std::optional<MoveTarget> moveCableDefinition(const SchematicPick& pick)
{
    const auto cable = pick.picker.ChercherDefCable();
    if (cable.part != TPositionSD::ptext) {
        const bool onBody = cable.part == TPositionSD::pEntre;
        return dragTarget<CableDefinitionDrag>(
            pick, cable, onBody ? SchematicCursor::CABLE_DEF : SchematicCursor::CABLE_DEF_A);
    }
    // An index above 0 names one of the fields in Champ; 0 or less stands for the Repere text.
    return MoveTarget{SchematicCursor::CABLE_DEF_T, {tr("Déplacer")}, [pick, cable] {
                          const TChamp& text =
                              cable.index > 0 ? cable->Champ[cable.index] : cable->Repere;
                          return dragAnchorOf(pick, tr("Déplacer un câble"), *cable, text.Pos);
                      }};
}

} // namespace quimbel::zarvel
