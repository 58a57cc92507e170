/*
 * Finds the rail, duct or reserved zone under the pointer and turns it into a Target: a cursor, a
 * help text and the action that opens its dialog. Each public function picks its list from the
 * cabinet; topmostAt() does the hit test and target() wraps the result. With nothing under the
 * pointer they return an empty optional.
 */
#include "cabinet_editor/dialogs/modify_targets.h"

#include "cabinet_editor/dialogs/rail_duct/rail_duct_dialog.h"
#include "cabinet_editor/dialogs/zone/reserved_zone_dialog.h"
#include "cabinet_editor/window/cabinet_cursors.h"
#include "core/foundation/geometry/arithmetic.h"
#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/text/translate.h"
#include "core/model/cabinet/cabinet.h"
#include "core/render/canvas/placed_text.h"
#include "core/render/drawing/drawing_painter.h"

namespace quimbel::mokran {
namespace {

// The cast is to a reference, so a document that is not a TArmoire throws std::bad_cast here.
const TArmoire& cabinetOf(const Pick& pick)
{
    return dynamic_cast<const TArmoire&>(pick.host.document());
}

/// The last drawn, which lies on top of the others.
template <typename Object>
const Object* topmostAt(const TListObjetAF<Object>& list, int folio, TPoint point,
                        const std::function<TTaille(const Object&)>& extent)
{
    const Selection<const Object> onFolio = list.onFolio(folio);
    // Walked backwards, so the first hit is the last object of the list. With A then B overlapping
    // under the point, B is returned.
    for (auto object = onFolio.rbegin(); object != onFolio.rend(); ++object) {
        if (PointDansCadre(point, extent(**object)))
            return *object;
    }
    return nullptr;
}

template <typename Object>
std::optional<Target> target(const Pick& pick, const Object* hit, Cursor cursor,
                             const QString& help, void (*modify)(EditorHost&, const Object&))
{
    if (!hit)
        return {};
    EditorHost& host = pick.host;
    // The action keeps the address of the object, not a copy: the object must still be in its list
    // when the action runs.
    return Target{cursor, {.left = help}, [&host, hit, modify] { modify(host, *hit); }};
}

template <typename Object>
std::optional<Target> railOrDuct(const Pick& pick, const TListObjetAF<Object>& list, Cursor cursor,
                                 const QString& help, void (*modify)(EditorHost&, const Object&))
{
    const int folio = pick.host.activeFolio();
    // Rails and ducts compute their extent from the folio's scale, so the hit test needs the scale
    // of the visible folio.
    const double scale = cabinetOf(pick).EchelleFolio(folio);
    const Object* hit =
        topmostAt<Object>(list, folio, pick.event.fine,
                          [scale](const Object& object) { return object.CalculerTaille(scale); });
    return target(pick, hit, cursor, help, modify);
}

bool isOnText(const Pick& pick, const TZoneReserve& zone)
{
    // The text is tested with the exact pointer position rounded to whole units, 12.6 giving 13,
    // while the zone itself is found with event.fine.
    const QPointF exact = pick.event.exact;
    return placedText(pick.host.paintOptions(), zone)
        .contains({roundToInt(exact.x()), roundToInt(exact.y())});
}

} // namespace

std::optional<Target> modifyRail(const Pick& pick)
{
    return railOrDuct(pick, cabinetOf(pick).ListR, CabinetCursor::RAIL_DEP, tr("Modifier le rail"),
                      ModifierRail);
}

std::optional<Target> modifyDuct(const Pick& pick)
{
    return railOrDuct(pick, cabinetOf(pick).ListG, CabinetCursor::GOUL_DEP,
                      tr("Modifier la goulotte"), ModifierGoulotte);
}

std::optional<Target> modifyReservedZone(const Pick& pick)
{
    const TZoneReserve* hit =
        topmostAt<TZoneReserve>(cabinetOf(pick).ListZr, pick.host.activeFolio(), pick.event.fine,
                                [](const TZoneReserve& zone) { return zone.CalculerTaille(); });
    if (!hit)
        return {};
    // Only the cursor differs over the text; the action is the same on the whole zone.
    const Cursor cursor = isOnText(pick, *hit) ? CabinetCursor::ZRE_TE : CabinetCursor::ZRE;
    return target(pick, hit, cursor, tr("Modifier la zone de réserve"), ModifierZoneReserve);
}

} // namespace quimbel::mokran
