/*
 * Turns a pick into what a click of the modify tool would do. Each finder checks its flags in
 * filter, asks the picker for its kind and returns a Target with the cursor, the help for both
 * buttons and the action, or nothing so that another kind can answer. The left button opens the
 * object's dialog; the right one may instead hide a field, give an outline the last looks or open
 * the level menu. Confirmed dialogs for pins, mini drawings and outlines also update the host's
 * extensions, which serve later actions as models.
 */
#include "symbol_editor/tools/modifying/modify_handlers.h"

#include "core/foundation/text/translate.h"
#include "symbol_editor/dialogs/data/pin_placement_dialog.h"
#include "symbol_editor/dialogs/objects/object_dialogs.h"
#include "symbol_editor/tools/modifying/last_outline_format.h"
#include "symbol_editor/tools/modifying/level_menu.h"
#include "symbol_editor/tools/pins/pin_template.h"
#include "symbol_editor/tools/placing/placing_templates.h"
#include "symbol_editor/tools/symbol_cursors.h"
#include "symbol_editor/tools/symbol_pick.h"

namespace quimbel::plenor {

namespace {

// The action is stored here and runs later, so the finders capture the pick and an index by value;
// their own locals are gone by then. The third help text is the same for every kind, and right
// stays empty where that button has no help.
Target target(Cursor cursor, const QString& left, std::function<void()> act,
              const QString& right = {})
{
    return {cursor, {left, right, QObject::tr("Fin")}, std::move(act)};
}

/// The kinds that only the left button opens.
bool leftOnly(const SymbolPick& pick)
{
    // A pick that is not a press passes too, so the cursor and the help show while hovering. A
    // press with another button makes the finder return nothing.
    return !pick.isPress() || pick.event.isLeft();
}

/// Where the pin dialog puts the focus first.
enum class PinFocus { pin, name, number };

/// Opens the object's dialog; false when it was cancelled.
bool edit(SymbolHost& host, SymbolObjectKind kind, int index)
{
    return editSymbolObject(host, {kind, index});
}

std::optional<Target> modifyField(const SymbolPick& pick, const TDetection& filter)
{
    // With the flag off the picker is not asked at all.
    const std::optional<int> field = filter.Champ ? pick.picker.ChampSousPoint() : std::nullopt;
    if (!field)
        return {};
    return target(Cursor::CHAMP, tr("Modifier le champ"), [pick, number = *field] {
        if (!pick.event.isRight()) {
            edit(pick.host, SymbolObjectKind::Field, number);
            return;
        }
        // A right click hides the field.
        SymbolEdit hide(pick.host, tr("Cacher le champ"));
        hide.document().symbol().Champ[number].Visible = false;
        hide.commit();
    });
}

std::optional<Target> modifyLocation(const SymbolPick& pick, const TDetection& filter)
{
    if (!filter.Armoire || !pick.picker.LocalisationSousPoint())
        return {};
    // A symbol has a single cabinet label, so the index is a plain 0.
    return target(Cursor::CHAMP, tr("Modifier la localisation"),
                  [pick] { edit(pick.host, SymbolObjectKind::CabinetLabel, 0); });
}

std::optional<Target> modifyAnyPinPart(const SymbolPick& pick, const TDetection& filter)
{
    if (!leftOnly(pick))
        return {};
    const double snap = snapOf(pick);
    Hit<TBroche> pin =
        filter.Broche_Dessin ? pick.picker.BrocheSousPoint(snap, true) : Hit<TBroche>();
    // On a press the number is tried before the name, on a hover the name comes first. The cursor
    // and the help are the same for both, so the order matters for the pin and the part that a
    // press opens where two texts overlap.
    if (!pin && filter.Broche_Num && pick.isPress())
        pin = pick.picker.NumeroBrocheSousPoint();
    if (!pin && filter.Broche_Nom)
        pin = pick.picker.NomBrocheSousPoint();
    if (!pin && filter.Broche_Num)
        pin = pick.picker.NumeroBrocheSousPoint();
    if (!pin)
        return {};
    // The dialog opens on the part that was clicked: the pin, its name or its number.
    PinFocus focus = PinFocus::pin;
    // A hit on the pin itself keeps the focus on the pin. Otherwise the pin came from one of its
    // texts: the objects are compared by address, so the number gets the focus if the number under
    // the pointer belongs to this very pin, and the name gets it in the other cases.
    if (!filter.Broche_Dessin || !pick.picker.BrocheSousPoint(snap, true))
        focus = pin.object == pick.picker.NumeroBrocheSousPoint().object ? PinFocus::number
                                                                         : PinFocus::name;
    // The pin is read again by its index after the dialog, so the template receives the confirmed
    // values and not those at the click. A cancelled dialog leaves the template alone.
    return target(Cursor::BROCHE, tr("Modifier la broche"), [pick, focus, index = pin.index] {
        // The next pin placed starts from the one modified.
        if (modifyPin(pick.host, index, int(focus)))
            pick.host.extension<PinTemplate>().B1 = pick.host.symbol().LBr.at(std::size_t(index));
    });
}

std::optional<Target> modifyMiniDrawing(const SymbolPick& pick, const TDetection& filter)
{
    const Hit<TMiniDessin> drawing = leftOnly(pick) && filter.MiniDessin
                                         ? pick.picker.MiniDessinSousPoint()
                                         : Hit<TMiniDessin>();
    if (!drawing)
        return {};
    // As with pins, the template is copied from the symbol after a confirmed dialog and stays as
    // it was after a cancelled one.
    return target(SymbolCursor::DESSIN, tr("Modifier le mini dessin"),
                  [pick, index = drawing.index] {
                      if (edit(pick.host, SymbolObjectKind::MiniDrawing, index))
                          pick.host.extension<PlacingTemplates>().M1 =
                              pick.host.symbol().LMd.at(std::size_t(index));
                  });
}

std::optional<Target> modifyText(const SymbolPick& pick, const TDetection& filter)
{
    const Hit<TTexte> text =
        leftOnly(pick) && filter.Texte ? pick.picker.TexteSousPoint() : Hit<TTexte>();
    if (!text)
        return {};
    return target(Cursor::TEXTE, tr("Modifier le texte"),
                  [pick, index = text.index] { edit(pick.host, SymbolObjectKind::Text, index); });
}

std::optional<Target> modifyArc(const SymbolPick& pick, const TDetection& filter)
{
    const Hit<TArc> arc = filter.Arc ? pick.picker.ArcSousPoint(snapOf(pick), false) : Hit<TArc>();
    if (!arc)
        return {};
    // The help for the right button speaks of the dimensions because the level menu has an entry
    // for them when its target is an arc.
    return target(
        SymbolCursor::ARC, tr("Modifier l'épaisseur"),
        [pick, index = arc.index] {
            if (pick.event.isRight())
                showLevelMenu(pick.host, {LevelTarget::Kind::arc, index}, pick.event);
            else
                edit(pick.host, SymbolObjectKind::Arc, index);
        },
        tr("Modifier les dimensions ") + arc->TexteInfo_RayonPN());
}

std::optional<Target> modifyCurve(const SymbolPick& pick, const TDetection& filter)
{
    const Hit<TCourbe> curve =
        filter.Courbe ? pick.picker.CourbeSousPoint(snapOf(pick)) : Hit<TCourbe>();
    if (!curve)
        return {};
    // A right press on a curve still yields a target, whose action then does nothing.
    return target(Cursor::BEZIER_CBE, tr("Modifier l'épaisseur"), [pick, index = curve.index] {
        if (!pick.event.isRight())
            edit(pick.host, SymbolObjectKind::Curve, index);
    });
}

/// A right click gives the outline the looks of the last one changed by its dialog.
void giveLastFormat(SymbolHost& host, int index)
{
    const LastOutlineFormat& last = host.extension<LastOutlineFormat>();
    // This variable hides the function edit inside the block. The three looks are written through
    // it, and the outline's points are not touched.
    SymbolEdit edit(host, tr("Modifier un contour"));
    TContour& outline = edit.document().symbol().LCo.at(std::size_t(index));
    outline.Width = last.Width;
    outline.Style = last.Style;
    outline.Color = last.Color;
    edit.commit();
}

std::optional<Target> modifyOutline(const SymbolPick& pick, const TDetection& filter)
{
    const Hit<TContour> outline = filter.Contour ? pick.picker.ContourSousPoint() : Hit<TContour>();
    if (!outline)
        return {};
    // The looks are remembered after the dialog was confirmed, from the outline as it now stands
    // in the symbol. A right click reads them and does not change them.
    return target(SymbolCursor::CONTOUR,
                  tr("Modifier l'épaisseur du contour ") + outline->TexteInfo_LongueurPN(),
                  [pick, index = outline.index] {
                      if (pick.event.isRight())
                          giveLastFormat(pick.host, index);
                      else if (edit(pick.host, SymbolObjectKind::Outline, index))
                          pick.host.extension<LastOutlineFormat>().MemoriserDernierContour(
                              pick.host.symbol().LCo.at(std::size_t(index)));
                  });
}

std::optional<Target> modifyZone(const SymbolPick& pick, const TDetection& filter)
{
    // The picker sets this when the hit is a plain background, which lives in LFs instead of LZo.
    bool background = false;
    const Hit<TZoneDessin> zone =
        filter.Zone ? pick.picker.ZoneSousPoint(snapOf(pick), &background) : Hit<TZoneDessin>();
    if (!zone)
        return {};
    // The index within a zone hit is that of a side, so the place in the list comes from the
    // address: an object two elements past LZo.data() gives 2. The subtraction must use the list
    // that holds the object, since pointers into different arrays cannot be subtracted.
    const int index = int(
        zone.object - (background ? pick.host.symbol().LFs.data() : pick.host.symbol().LZo.data()));
    // A hit without a side has a negative index; max makes it 0, so the help then shows the length
    // of the first side.
    return target(
        SymbolCursor::ZONE_DESSIN,
        tr("Modifier le contour fermé ") + zone->TexteInfo_LongueurPN(std::max(zone.index, 0)),
        [pick, index, background] {
            // A plain background has its own dialog, whatever the button.
            if (background)
                edit(pick.host, SymbolObjectKind::Background, index);
            else if (pick.event.isRight())
                showLevelMenu(pick.host, {LevelTarget::Kind::closedOutline, index}, pick.event);
            else
                edit(pick.host, SymbolObjectKind::ClosedOutline, index);
        },
        tr("Mettre devant/derrière"));
}

std::optional<Target> modifyImage(const SymbolPick& pick, const TDetection& filter)
{
    if (!filter.ImageSVG || !pick.picker.ImageSVGSousPoint(snapOf(pick)))
        return {};
    // The symbol holds one SVG image, so its index is 0 as well.
    return target(Cursor::IMAGE, tr("Modifier l'image SVG"),
                  [pick] { edit(pick.host, SymbolObjectKind::SvgImage, 0); });
}

} // namespace

TargetFinder<Target> symbolModifyTargets(SymbolHost& host, const TDetection& filter)
{
    // The order decides which object answers where several overlap: a text on a closed outline is
    // found before the outline, and the image comes after everything drawn over it.
    return symbolTargets<Target>(host, filter,
                                 {modifyField, modifyLocation, modifyAnyPinPart, modifyMiniDrawing,
                                  modifyText, modifyArc, modifyCurve, modifyOutline, modifyZone,
                                  modifyImage});
}

} // namespace quimbel::plenor
