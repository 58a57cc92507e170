/*
 * Drags wires, cables, junctions, folio references and wire numbers. The drags of segments and
 * nodes look up the attached wires once, at the start, and stretch them at each step by moving
 * their A2. That works because the searches used here hand over neighbours whose A2 lies on the
 * shared point. One last handler moves nothing and follows a folio reference instead.
 */
#include "core/foundation/geometry/drawing_constraint.h"
#include "schematic_editor/tools/moving/move_handlers.h"
#include "schematic_editor/tools/moving/step_drag.h"
#include "schematic_editor/tools/schematic_cursors.h"
#include "schematic_editor/tools/wiring/equipotential.h"
#include "schematic_editor/tools/wiring/follow_reference.h"

namespace quimbel::zarvel {

namespace {

QString moveOperationOf(const TFilBus& segment)
{
    return segment.IsFil() ? tr("Déplacer un conducteur") : tr("Déplacer un câble");
}

// Leaves A1 where it is, so each wire stretches or swings about its far end.
void bringEndsTo(const Selection<TFilBus>& wires, TPoint point)
{
    for (TFilBus* wire : wires)
        wire->A2 = point;
}

/// Its neighbours stretch, and its numbers ride along.
class SegmentDrag : public StepDrag {
public:
    // segment_ must be declared before neighbours_, since the search for the neighbours already
    // uses it.
    SegmentDrag(const SchematicPick& pick, const Hit<TFilBus>& hit)
        : StepDrag(pick, moveOperationOf(*hit)), segment_(lift(*hit)),
          neighbours_(liftAll(schema().ListF.ChercherSur2Bout(segment_)))
    {
        if (segment_.IsFil())
            numbers_ = liftAll(schema().ListN.ChercherNumeroSurUnFil(segment_));
    }

private:
    void step(const PointerEvent&, TPoint move) override
    {
        segment_.Deplacer(move);
        // The neighbours sit on both ends of the segment, so they are shifted by the move and not
        // set to one common point.
        for (TFilBus* neighbour : neighbours_)
            neighbour->A2 = neighbour->A2 + move;
        for (TNumero* number : numbers_)
            number->Deplacer(move);
    }

    TFilBus& segment_;
    Selection<TFilBus> neighbours_;
    Selection<TNumero> numbers_;
};

class SegmentEndDrag : public StepDrag {
public:
    SegmentEndDrag(const SchematicPick& pick, const Hit<TFilBus>& hit)
        : StepDrag(pick, moveOperationOf(*hit)), segment_(lift(*hit))
    {
        // Turns the segment round when its first end was picked, so that the dragged end is A2
        // from here on. This has to come before the search, which looks around A2.
        if (hit.part == TPositionSD::pBout1)
            segment_.Permuter();
        // The segment itself is left out. The search is also limited to its own type, so a wire
        // does not pull cables along, nor a cable wires.
        neighbours_ = liftAll(schema().ListF.ChercherSur1Point(segment_.A2, segment_.Folio,
                                                               segment_.Tipe, &segment_));
    }

private:
    void step(const PointerEvent& event, TPoint) override
    {
        // Alt holds a wire to a straight or 45-degree line from its fixed end; for cables the key
        // has no effect.
        const bool bent = event.alt() && segment_.IsFil();
        segment_.A2 =
            bent ? constraint_.straightOr45End(segment_.A1, event.snapped) : event.snapped;
        bringEndsTo(neighbours_, segment_.A2);
    }

    TFilBus& segment_;
    Selection<TFilBus> neighbours_;
    DrawingConstraint constraint_;
};

/// Drags a point with the conductors that end on it.
class NodeDrag : public StepDrag {
protected:
    // The wires are looked up at the point's starting position, before any step can move it.
    // Cables that end there are not taken along.
    NodeDrag(const SchematicPick& pick, const QString& operation, const TVisible& owner,
             const TPoint& point)
        : StepDrag(pick, operation), point_(edit().change(point)),
          wires_(liftAll(
              schema().ListF.ChercherSur1Point(point, pick.host.activeFolio(), TTipeCableFil::fil)))
    {
        lift(owner);
    }

    void drop() override { AjusterLargeurRenvoiJonction(schema(), host().activeFolio()); }

private:
    void step(const PointerEvent& event, TPoint) override
    {
        // Set to the pointer and not shifted, so a point that began off the snapped position lands
        // on it at the first step.
        point_ = event.snapped;
        bringEndsTo(wires_, point_);
    }

    TPoint& point_;
    Selection<TFilBus> wires_;
};

class JunctionDrag : public NodeDrag {
public:
    JunctionDrag(const SchematicPick& pick, const Hit<TJonction>& junction)
        : NodeDrag(pick, tr("Déplacer une jonction"), *junction, junction->Pos)
    {
    }
};

// Only the picked side of the reference moves; the other side keeps its place.
class ReferenceSideDrag : public NodeDrag {
public:
    ReferenceSideDrag(const SchematicPick& pick, const Hit<TRenvoiFolio>& side)
        : NodeDrag(pick, tr("Déplacer un renvoi de folio"), *side, side->R[side.index].Pos)
    {
    }

private:
    void drop() override
    {
        // The work of the base class still has to be done, and the texts are refreshed after it.
        NodeDrag::drop();
        host().ActualiserTextesEtPositions();
    }
};

class NumberDrag : public StepDrag {
public:
    NumberDrag(const SchematicPick& pick, const Hit<TNumero>& number)
        : StepDrag(pick, tr("Déplacer un numéro")), number_(lift(*number))
    {
    }

private:
    // The number jumps to the snapped pointer; its first distance from the pointer is not kept.
    void step(const PointerEvent& event, TPoint) override { number_.Pos = event.snapped; }

    TNumero& number_;
};

// A grip on the body moves the whole segment, one on an end moves that end. An empty hit may come
// in here, since dragTarget turns it away in both cases.
std::optional<MoveTarget> segmentTarget(const SchematicPick& pick, const Hit<TFilBus>& hit,
                                        Cursor body, Cursor end, const QString& help)
{
    return hit.part == TPositionSD::pEntre ? dragTarget<SegmentDrag>(pick, hit, body, {help})
                                           : dragTarget<SegmentEndDrag>(pick, hit, end, {help});
}

} // namespace

std::optional<MoveTarget> moveWire(const SchematicPick& pick)
{
    const auto wire = pick.picker.ChercherFil();
    // Tested here although dragTarget does it too, because the help text below already reads the
    // wire.
    if (!wire)
        return {};
    return segmentTarget(pick, wire, SchematicCursor::FIL, SchematicCursor::FIL_ANGLE,
                         moveOperationOf(*wire) + wire->TexteInfoDesignation());
}

std::optional<MoveTarget> moveCable(const SchematicPick& pick)
{
    return segmentTarget(pick, pick.picker.ChercherCable(), SchematicCursor::CABLE,
                         SchematicCursor::CABLE_ANGLE, tr("Déplacer"));
}

std::optional<MoveTarget> moveJunction(const SchematicPick& pick)
{
    return dragTarget<JunctionDrag>(pick, pick.picker.ChercherJonction(),
                                    SchematicCursor::JONCTION);
}

std::optional<MoveTarget> moveNumber(const SchematicPick& pick)
{
    return dragTarget<NumberDrag>(pick, pick.picker.ChercherNumero(), SchematicCursor::NUMERO);
}

std::optional<MoveTarget> moveFolioReference(const SchematicPick& pick)
{
    return dragTarget<ReferenceSideDrag>(pick, pick.picker.ChercherRenvoiFolio(),
                                         SchematicCursor::RENVOIF);
}

std::optional<MoveTarget> followInsteadOfMoving(const SchematicPick& pick)
{
    const auto side = pick.picker.ChercherTexteRenvoiFolio();
    if (!side)
        return {};
    // The jump takes place during the press, and the null result means that there is no drag to
    // carry on.
    return MoveTarget{Cursor::SUIVRE, {.left = tr("Suivre"), .escape = tr("Fin")}, [pick, side] {
                          AllerAuRenvoiFolio(pick.host, side);
                          return nullptr;
                      }};
}

} // namespace quimbel::zarvel
