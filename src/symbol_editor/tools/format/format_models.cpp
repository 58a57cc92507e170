/*
 * Finds what the format painter can take its looks from and give them to. Each finder function
 * asks the picker for one kind of object under the pointer and turns a hit into an ObjectInfo:
 * cursor, caption, description and, through withFormat, a text for what is given and a function
 * that copies those looks from a model to a target. The wrapper made by finder puts the user's
 * detection flag in front of that and hands a result to the caller's callback. The list keeps the
 * order of trying, so each entry answers for its own kind alone.
 */
#include "symbol_editor/tools/format/format_models.h"

#include "core/editor/host/symbol_host.h"
#include "core/editor/picking/symbol_picker.h"
#include "core/foundation/style/fonts.h"
#include "core/foundation/text/translate.h"
#include "symbol_editor/tools/symbol_cursors.h"

namespace quimbel::plenor {

namespace {

using Finder = std::function<std::optional<ObjectInfo>(SymbolHost&, const SymbolPicker&)>;

std::optional<ObjectInfo> outlineModel(SymbolHost& host, const SymbolPicker& picker)
{
    const Hit<TContour> outline = picker.ContourSousPoint();
    if (!outline)
        return {};
    // The length goes into the description but not into the text handed to withFormat, which
    // describes the looks to give.
    return ObjectInfo{SymbolCursor::CONTOUR, tr("Contour"),
                      outline->TexteInfo_LongueurPN() + " " + outline->TexteInfo()}
        .withFormat(host, *outline, outline->TexteInfo(),
                    [](TContour& target, const TContour& model) { target.AssignCarac(model); });
}

std::optional<ObjectInfo> zoneModel(SymbolHost& host, const SymbolPicker& picker)
{
    const Hit<TZoneDessin> zone = picker.ZoneSousPoint(host.viewport().Accro());
    if (!zone)
        return {};
    const QString info = zone->TexteInfo(0, false);
    // The index of a zone hit names a side and can be negative when no side was hit; max then asks
    // for side 0, so -1 shows the length of the first side.
    return ObjectInfo{SymbolCursor::ZONE_DESSIN, tr("Contour fermé"),
                      zone->TexteInfo_LongueurPN(std::max(zone.index, 0)) + " " + info}
        .withFormat(host, *zone, info, [](TZoneDessin& target, const TZoneDessin& model) {
            target.AssignCarac(model);
        });
}

std::optional<ObjectInfo> arcModel(SymbolHost& host, const SymbolPicker& picker)
{
    const Hit<TArc> arc = picker.ArcSousPoint(host.viewport().Accro(), false);
    if (!arc)
        return {};
    return ObjectInfo{SymbolCursor::ARC, tr("Arc"),
                      arc->TexteInfo_RayonPN() + " " + arc->TexteInfo()}
        .withFormat(host, *arc, arc->TexteInfo(),
                    [](TArc& target, const TArc& model) { target.AssignCarac(model); });
}

std::optional<ObjectInfo> pinModel(SymbolHost& host, const SymbolPicker& picker)
{
    const Hit<TBroche> pin = picker.BrocheSousPoint(host.viewport().Accro(), true);
    if (!pin)
        return {};
    // AssignCarac works on the whole pin here, while the two pin text models below assign a single
    // font and leave the rest of the target as it was.
    return ObjectInfo{Cursor::BROCHE, tr("Broche"), pin->TexteInfo(false)}.withFormat(
        host, *pin, tr("Les polices du nom et du numéro"),
        [](TBroche& target, const TBroche& model) { target.AssignCarac(model); });
}

std::optional<ObjectInfo> pinNameModel(SymbolHost& host, const SymbolPicker& picker)
{
    const Hit<TBroche> pin = picker.NomBrocheSousPoint();
    if (!pin)
        return {};
    return ObjectInfo{SymbolCursor::NOM, tr("Broche ( Nom )"), pin->TexteInfo(false)}.withFormat(
        host, *pin, tr("La police du nom"),
        [](TBroche& target, const TBroche& model) { target.PoliceNom = model.PoliceNom; });
}

std::optional<ObjectInfo> pinNumberModel(SymbolHost& host, const SymbolPicker& picker)
{
    const Hit<TBroche> pin = picker.NumeroBrocheSousPoint();
    if (!pin)
        return {};
    return ObjectInfo{SymbolCursor::NUM, tr("Broche ( Numéro )"), pin->TexteInfo(false)}.withFormat(
        host, *pin, tr("La police du numéro"),
        [](TBroche& target, const TBroche& model) { target.PoliceNum = model.PoliceNum; });
}

std::optional<ObjectInfo> textModel(SymbolHost& host, const SymbolPicker& picker)
{
    const Hit<TTexte> text = picker.TexteSousPoint();
    if (!text)
        return {};
    return ObjectInfo{Cursor::TEXTE, tr("Texte"), text->TexteInfo(QString())}.withFormat(
        host, *text, tr("La police"), [](TTexte& target, const TTexte& model) {
            // The text keeps its own angle.
            CopierPolice(model.Police, target.Police);
        });
}

// The function returned holds host and allowed by reference, so both must outlive it. In exchange,
// a flag switched later counts from the next call on, without building the list again. The find
// function is copied.
TargetFinder<ObjectInfo> finder(SymbolHost& host, const bool& allowed, Finder find)
{
    return [&host, &allowed, find](const PointerEvent& event,
                                   const std::function<void(const ObjectInfo&)>& use) {
        // A kind that is switched off answers false before a picker is built.
        if (!allowed)
            return false;
        const SymbolPicker picker(host, event, event.snapped);
        const std::optional<ObjectInfo> info = find(host, picker);
        // The ObjectInfo is a local of this call, so the callback must copy whatever it wants to
        // keep.
        if (info)
            use(*info);
        return info.has_value();
    };
}

} // namespace

// The flags are passed on as references into filter, so filter has to live as long as the vector
// returned.
std::vector<TargetFinder<ObjectInfo>> symbolFormatModels(SymbolHost& host, const TDetection& filter)
{
    return {
        finder(host, filter.Contour, outlineModel),
        finder(host, filter.Zone, zoneModel),
        finder(host, filter.Arc, arcModel),
        finder(host, filter.Broche_Dessin, pinModel),
        finder(host, filter.Broche_Nom, pinNameModel),
        finder(host, filter.Broche_Num, pinNumberModel),
        finder(host, filter.Texte, textModel),
    };
}

} // namespace quimbel::plenor
