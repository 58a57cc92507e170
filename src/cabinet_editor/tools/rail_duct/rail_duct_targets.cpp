/*
 * Decides what the move tool offers on a rail, a duct or their labels, and carries out their
 * deletion. Each move function looks for its object under the pointer and returns nothing when
 * there is none; otherwise it returns a cursor, a help text and an action that starts the drag.
 * The deletions each run inside one edit, which takes effect at its commit.
 */
#include "cabinet_editor/tools/rail_duct/rail_duct_targets.h"

#include "cabinet_editor/tools/rail_duct/rail_duct_drag.h"
#include "cabinet_editor/tools/rail_duct/rail_duct_kind.h"
#include "cabinet_editor/tools/rail_duct/rail_joining.h"
#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/tools/editing/symbol_deletion.h"

namespace quimbel::mokran {

namespace {

// The help text and the press both ask this one test, so the action announced for the right button
// is the one it performs. The direction matters as well as the kind: an upright rail answers
// false.
template <typename Object>
bool rightButtonJoins(const Object& object)
{
    return RailDuctKind<Object>::rightButtonJoins && object.IsHorizontal();
}

template <typename Object>
MouseHelp bodyHelp(const Object& object, TPositionSD part)
{
    const QString right =
        rightButtonJoins(object) ? tr("Joindre les symboles") : tr("Déplacer tout");
    if (object.IsLongueurChange(part))
        return {.left = tr("Modifier la taille"), .right = right};
    return {.left = tr("Déplacer   CTRL=Dép. H   ALT=Dép. V"), .right = right};
}

template <typename Object>
Cursor bodyCursor(const Object& object, TPositionSD part)
{
    using Kind = RailDuctKind<Object>;
    // The part decides first: away from the ends the cursor is the same for both directions, and
    // only a stretch needs to show its axis.
    if (!object.IsLongueurChange(part))
        return Kind::moveCursor;
    return object.IsHorizontal() ? Kind::stretchAlongCursor : Kind::stretchUprightCursor;
}

template <typename Object>
std::optional<MoveTarget> bodyTarget(const CabinetPick& pick)
{
    const Hit<Object> hit = RailDuctKind<Object>::pick(pick.picker);
    if (!hit)
        return {};
    // The pick and the hit are captured by value, because the action runs after this function has
    // returned.
    const auto act = [pick, hit]() -> std::unique_ptr<Drag> {
        // Resolved at compile time: the joining menu takes a `TRail`, so this branch would not
        // compile for a duct.
        if constexpr (std::is_same_v<Object, TRail>) {
            if (pick.event.isRight() && rightButtonJoins(*hit)) {
                MenuJoindreRail(pick.host, *hit);
                // The menu has already done the work, so there is no drag to start.
                return nullptr;
            }
        }
        return std::make_unique<RailDuctDrag<Object>>(pick, hit);
    };
    return MoveTarget{bodyCursor(*hit, hit.part), bodyHelp(*hit, hit.part), act};
}

template <typename Object>
std::optional<MoveTarget> labelTarget(const CabinetPick& pick)
{
    const Hit<Object> hit = RailDuctKind<Object>::pickLabel(pick.picker);
    if (!hit)
        return {};
    const auto act = [pick, hit] {
        return std::make_unique<RailDuctLabelDrag<Object>>(pick, *hit);
    };
    return MoveTarget{RailDuctKind<Object>::labelCursor, {.left = tr("Déplacer")}, act};
}

} // namespace

std::optional<MoveTarget> moveRail(const CabinetPick& pick)
{
    return bodyTarget<TRail>(pick);
}

std::optional<MoveTarget> moveRailLabel(const CabinetPick& pick)
{
    return labelTarget<TRail>(pick);
}

std::optional<MoveTarget> moveDuct(const CabinetPick& pick)
{
    return bodyTarget<TGoulotte>(pick);
}

std::optional<MoveTarget> moveDuctLabel(const CabinetPick& pick)
{
    return labelTarget<TGoulotte>(pick);
}

Selection<const TSymbole> ListerSymbolesSurRail(const TArmoire& cabinet, const TRail& rail)
{
    const double scale = cabinet.EchelleFolio(rail.Folio);
    Selection<const TSymbole> onRail;
    for (const TSymbole* symbol : cabinet.ListS.onFolio(rail.Folio)) {
        if (rail.SymboleSurRail(*symbol, scale))
            onRail.push_back(symbol);
    }
    return onRail;
}

bool SupprimerRail(CabinetHost& host, const TRail& rail, bool withSymbols, const QString& operation)
{
    CabinetEdit edit(host, operation);
    TArmoire& cabinet = edit.document();
    if (withSymbols) {
        // The symbols are gathered into a separate selection before the first removal, so the loop
        // does not walk the list that it shortens.
        for (const TSymbole* symbol : ListerSymbolesSurRail(cabinet, rail)) {
            // Leaving before the commit drops the whole edit: a refusal at the third symbol also
            // keeps the first two.
            if (!removeSymbolWithJournal(edit, cabinet, *symbol))
                return false;
        }
    }
    // The rail goes after its symbols, since finding them reads its position.
    edit.change(cabinet.ListR).remove(&rail);
    edit.commit();
    return true;
}

void SupprimerGoulotte(CabinetHost& host, const TGoulotte& duct, const QString& operation)
{
    CabinetEdit edit(host, operation);
    edit.change(host.document().ListG).remove(&duct);
    edit.commit();
}

} // namespace quimbel::mokran
