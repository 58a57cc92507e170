/*
 * Describes the rail, duct or reserved zone under the pointer: a cursor, the word for its kind and
 * a text about it. Each function picks its object and returns nothing when there is none.
 * Otherwise it also attaches, through `withFormat`, a function that copies the looks of one object
 * to another of the same type.
 */
#include "cabinet_editor/tools/view/cabinet_object_info.h"

#include "cabinet_editor/window/cabinet_cursors.h"
#include "cabinet_editor/window/cabinet_host.h"

namespace quimbel::mokran {

namespace {

template <typename Object>
std::optional<ObjectInfo> railOrDuctInfo(const CabinetPick& pick, Hit<Object> hit, Cursor cursor,
                                         const QString& kind)
{
    if (!hit)
        return {};
    // Taken from the hit's own folio, because the text of a rail or a duct depends on the scale;
    // that of a zone does not.
    const double scale = pick.host.document().EchelleFolio(hit->Folio);
    const QString description = hit->TexteInfo(activeFolioText(pick.host), scale);
    const auto copyLooks = [](Object& target, const Object& model) { target.AssignCarac(model); };
    return ObjectInfo{cursor, kind, description}.withFormat(pick.host, *hit, hit->TexteInfo_MEF(),
                                                            copyLooks);
}

} // namespace

std::optional<ObjectInfo> railInfo(const CabinetPick& pick)
{
    return railOrDuctInfo(pick, pick.picker.ChercherRail(), CabinetCursor::RAIL_DEP, tr("Rail"));
}

std::optional<ObjectInfo> ductInfo(const CabinetPick& pick)
{
    return railOrDuctInfo(pick, pick.picker.ChercherGoulotte(), CabinetCursor::GOUL_DEP,
                          tr("Goulotte"));
}

std::optional<ObjectInfo> reservedZoneInfo(const CabinetPick& pick)
{
    const Hit<TZoneReserve> zone = pick.picker.ChercherZoneReserve();
    if (!zone)
        return {};
    // Copies just these two fields, so the target zone keeps everything else, its place included.
    const auto copyLineAndFont = [](TZoneReserve& target, const TZoneReserve& model) {
        target.Style = model.Style;
        target.Police = model.Police;
    };
    const QString description = zone->TexteInfo(activeFolioText(pick.host));
    return ObjectInfo{CabinetCursor::ZRE, tr("Zone de réserve"), description}.withFormat(
        pick.host, *zone, {}, copyLineAndFont);
}

} // namespace quimbel::mokran
