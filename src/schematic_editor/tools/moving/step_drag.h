#pragma once

#include "core/editor/tools/editing/drag.h"
#include "schematic_editor/tools/editing/schematic_pick.h"

namespace quimbel::zarvel {

/// A drag of wiring: it acts each time that the snapped pointer reaches another point.
class StepDrag : public LiveDrag {
public:
    void move(const PointerEvent& event) final
    {
        if (const TPoint from = std::exchange(last_, event.snapped); from != event.snapped)
            step(event, event.snapped - from);
    }

protected:
    StepDrag(const SchematicPick& pick, const QString& operation)
        : LiveDrag(pick.host, operation), host_(pick.host), last_(pick.event.snapped)
    {
    }

    virtual void step(const PointerEvent& event, TPoint move) = 0;

    SchematicHost& host() const { return host_; }
    /// The drag's edit is open.
    TSchema& schema() const { return host_.documentWithoutUndo(); }

    template <typename T>
    Selection<T> liftAll(Selection<T> objects)
    {
        for (const T* object : objects)
            lift(*object);
        return objects;
    }

private:
    SchematicHost& host_;
    TPoint last_;
};

/// The target whose press starts `D(pick, hit)`; none without a hit.
template <typename D, typename H>
std::optional<MoveTarget> dragTarget(const SchematicPick& pick, const H& hit, Cursor cursor,
                                     const MouseHelp& help = {tr("Déplacer")})
{
    if (!hit)
        return {};
    return MoveTarget{cursor, help, [pick, hit] { return std::make_unique<D>(pick, hit); }};
}

} // namespace quimbel::zarvel
