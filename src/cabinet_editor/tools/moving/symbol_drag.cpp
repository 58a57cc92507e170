/*
 * Moves a mounted symbol from click to click instead of with a held button. The target's action
 * opens the order menu for the right button and starts the drag for the left one. The drag
 * outlives the release of the button: moves shift the symbol, right presses turn it, and a left
 * press ends the drag once the checks on the new place are passed.
 */
#include "cabinet_editor/tools/moving/move_handlers.h"
#include "cabinet_editor/tools/placing/cabinet_placing.h"
#include "core/editor/tools/editing/drag.h"
#include "core/editor/tools/editing/level_menu.h"
#include "core/foundation/geometry/distance.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"

namespace quimbel::mokran {

namespace {

constexpr int quarterTurn = 90;

/// A mounted symbol is taken by a first click and put down by a second one; the right button
/// turns it in between.
class MountedSymbolDrag : public LiveDrag {
public:
    MountedSymbolDrag(const CabinetPick& pick, const TSymbole& symbol)
        : LiveDrag(pick.host, tr("Déplacer un symbole")), host_(pick.host), symbol_(lift(symbol)),
          last_(pick.event.snapped)
    {
        // With this option the symbol first jumps so that its origin lies under the pointer: an
        // origin at (40, 20) and a pointer at (43, 25) move it by (3, 5). Otherwise it keeps its
        // distance from the pointer.
        if (host_.options().Symbole.DeplacerParOrigine)
            symbol_.Deplacer(last_ - symbol_.Origine);
    }

    void move(const PointerEvent& event) override
    {
        const TPoint previous = std::exchange(last_, event.snapped);
        if (previous != last_)
            symbol_.Deplacer(VecteurContraint(previous, last_, event.modifiers));
    }

    // False keeps the drag going when the button of the first click comes up; only a press can
    // finish it.
    bool release(const PointerEvent&) override { return false; }

    bool press(const PointerEvent& event) override
    {
        // Set before the turn, which is given this point, and the next move counts its step from
        // here.
        last_ = event.snapped;
        if (event.isRight()) {
            symbol_.Tourner(last_, quarterTurn);
            return false;
        }
        // A refused drop also returns false, so the symbol stays in hand and can be tried
        // elsewhere.
        if (!(event.buttons & Qt::LeftButton) || !mayDrop())
            return false;
        return finish();
    }

private:
    bool mayDrop() const
    {
        const TArmoire& cabinet = host_.document();
        // The overlap with other symbols comes first because it refuses outright; the user is then
        // not asked about a zone for a place that is ruled out anyway. The zones are searched only
        // when the warning is switched on.
        if (host_.options().Symbole.Juxta && cabinet.ListS.JuxtaSymbole(symbol_)) {
            host_.AfficherMessageStatut(tr("Juxtaposition du symbole"));
            return false;
        }
        if (!host_.options().Symbole.AvertirSurZoneR || !SymboleSurZoneReserve(cabinet, symbol_))
            return true;
        return confirm(symbol_.Champ[1].Text + ": " +
                           tr("Ce symbole va être posé sur une zone de réserve") + '.' +
                           tr("\r\rPoursuivre  ?"),
                       MessageKind::Warning);
    }

    // Left to the drop and not done in `move`, so the texts and positions are not worked out again
    // at each step.
    void drop() override { host_.ActualiserTextesEtPositions(); }

    CabinetHost& host_;
    TSymbole& symbol_;
    TPoint last_;
};

} // namespace

std::optional<MoveTarget> moveMountedSymbol(const CabinetPick& pick)
{
    const SymbolHit symbol = pick.picker.ChercherSymbole();
    if (!symbol)
        return {};
    const MouseHelp help{tr("Saisir / Poser   CTRL=Dép. H   ALT=Dép. V"),
                         tr("Mettre devant/derrière"), tr("Fin")};
    return MoveTarget{Cursor::SYMBOLE, help, [pick, symbol]() -> std::unique_ptr<Drag> {
                          // After the order menu the code goes on to the button test, where a
                          // press without the left button yields no drag.
                          if (pick.event.isRight())
                              offerOrder(pick.host, pick.host.document().ListS, *symbol);
                          if (!(pick.event.buttons & Qt::LeftButton))
                              return nullptr;
                          return std::make_unique<MountedSymbolDrag>(pick, *symbol);
                      }};
}

} // namespace quimbel::mokran
