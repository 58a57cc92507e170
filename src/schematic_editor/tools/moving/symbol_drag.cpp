/*
 * Moves and turns a symbol, with its wires and cable entries in tow. The constructor collects and
 * lifts what is attached; each step then shifts the symbol and adapts these links, and a right
 * press turns them all about the pointer. A left press puts the symbol down, unless juxtaposition
 * keeps it in hand, and the drop tidies the wires.
 */
#include "core/foundation/geometry/distance.h"
#include "core/foundation/geometry/transform.h"
#include "core/model/wiring/wires/symbol_wires.h"
#include "core/model/wiring/wires/wire_cleanup.h"
#include "schematic_editor/tools/moving/move_handlers.h"
#include "schematic_editor/tools/moving/step_drag.h"
#include "schematic_editor/tools/placing/placement_checks.h"

namespace quimbel::zarvel {

namespace {

/// A symbol is picked up by one click and put down by another. Its wires follow, unless Shift was
/// held at the first one.
class SymbolDrag : public StepDrag {
public:
    SymbolDrag(const SchematicPick& pick, const TSymbole& symbol)
        : StepDrag(pick, tr("Déplacer un symbole")), symbol_(lift(symbol))
    {
        // The lists stay empty, so the loops in step and turn have nothing to do and the symbol
        // travels alone.
        if (pick.event.shift())
            return;
        links_ = ChercherFilSurSymbole(schema().ListF, symbol_, schema().ListJ);
        // Everything that pull or turn may change has to be lifted here. F1 is present in each
        // link, while F2 and J1 may be null.
        for (const TLiaisonFS& link : links_) {
            lift(*link.F1);
            if (link.F2)
                lift(*link.F2);
            if (link.J1)
                lift(*link.J1);
        }
        entries_ = liftAll(schema().ListE.ChercherEntreCabSurSymbole(symbol_));
    }

    bool release(const PointerEvent&) override { return false; }

    bool press(const PointerEvent& event) override
    {
        // Brings the symbol up to the pointer first, so that it is turned or put down where the
        // click is.
        move(event);
        if (event.button == Qt::RightButton)
            turn(event.snapped, !event.ctrl());
        if (event.button != Qt::LeftButton)
            return false;
        // When JuxtaSymbole succeeds, the drag goes on and a further left click is needed to
        // finish.
        if (host().options().Symbole.Juxta && schema().ListS.JuxtaSymbole(symbol_)) {
            host().AfficherMessageStatut(tr("Juxtaposition du symbole"));
            return false;
        }
        return finish();
    }

private:
    void step(const PointerEvent& event, TPoint free) override
    {
        const TPoint move = VecteurContraint({}, free, event.modifiers);
        symbol_.Deplacer(move);
        for (const TLiaisonFS& link : links_)
            pull(link, move);
        // Only A1 follows the symbol; the other end of the entry stays where it is.
        for (TEntreCable* entry : entries_)
            entry->A1 = entry->A1 + move;
    }

    /// The far end slides sideways, so that the wire stays straight until the symbol is turned.
    void pull(const TLiaisonFS& link, TPoint move) const
    {
        if (link.AutoConnect) {
            link.F1->Deplacer(move);
            return;
        }
        // A2 is the end at the symbol. For a horizontal wire from A1 (0, 50) to A2 (80, 50), a
        // move of (10, 5) gives A2 (90, 55) and A1 (0, 55). F2 and the junction then join the new
        // A1. An oblique wire, or any after a turn with wires, keeps A1 and just stretches.
        link.F1->A2 = link.F1->A2 + move;
        if (turned_ || !(link.F1H || link.F1V))
            return;
        link.F1->A1 = link.F1->A1 + (link.F1H ? TPoint{0, move.Y} : TPoint{move.X, 0});
        if (link.F2)
            link.F2->A2 = link.F1->A1;
        if (link.J1)
            link.J1->Pos = link.F1->A1;
    }

    // Symbol and wire ends turn about the same centre, which keeps them together. With Ctrl the
    // symbol turns alone, and turned_ stays as it was, so pull still straightens the wires.
    void turn(TPoint centre, bool withWires)
    {
        constexpr int quarterTurn = 90;
        symbol_.Tourner(centre, quarterTurn);
        if (!withWires)
            return;
        for (const TLiaisonFS& link : links_) {
            TournerPoint(link.F1->A2, centre, quarterTurn);
            if (link.AutoConnect)
                TournerPoint(link.F1->A1, centre, quarterTurn);
        }
        for (TEntreCable* entry : entries_)
            TournerPoint(entry->A1, centre, quarterTurn);
        turned_ = true;
    }

    void drop() override
    {
        // Cutting changes the wire list, so the cleanup comes after it and the texts are refreshed
        // last.
        CouperFilsSousSymbole(schema(), symbol_, host().options());
        OptimiserNul(schema().ListF);
        host().ActualiserTextesEtPositions();
    }

    TSymbole& symbol_;
    std::vector<TLiaisonFS> links_;
    Selection<TEntreCable> entries_;
    bool turned_ = false;
};

} // namespace

std::optional<MoveTarget> moveSymbol(const SchematicPick& pick)
{
    const SymbolHit symbol = pick.picker.ChercherSymbole();
    if (!symbol)
        return {};
    const MouseHelp help{tr("Saisir / Poser / MAJ:Symbole seul    CTRL=Dép. H   ALT=Dép. V"),
                         tr("Tourner de 90°"), tr("Fin")};
    // The return type is spelled out because the two returns differ in type. A null means that no
    // drag starts, so the right button turns a symbol only once it has been picked up.
    return MoveTarget{Cursor::SYMBOLE, help, [pick, symbol]() -> std::unique_ptr<Drag> {
                          if (pick.event.button != Qt::LeftButton)
                              return nullptr;
                          return std::make_unique<SymbolDrag>(pick, *symbol);
                      }};
}

} // namespace quimbel::zarvel
