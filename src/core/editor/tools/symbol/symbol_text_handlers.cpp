/*
 * Lets the user drag the texts attached to a symbol: pin numbers, pin names, fields, the location
 * and the cross-reference table. Each finder asks the picker for its kind of text and returns
 * nothing when there is no hit. Otherwise it returns a MoveTarget with the cursor, the help and a
 * function that starts the drag. These drags share one class, which moves a single anchor point
 * and leaves the symbol itself in place.
 */
#include "core/editor/tools/symbol/symbol_text_handlers.h"

#include "core/editor/tools/editing/drag.h"
#include "core/render/paint_context.h"

namespace quimbel {

namespace {

// A drag of one point that belongs to a larger object. The owner is lifted as a whole, although
// the anchor is the one value that move() writes.
class OwnedAnchorDrag : public LiveDrag {
public:
    OwnedAnchorDrag(const Pick& pick, const QString& operation, const TVisible& owner,
                    const TPoint& anchor)
        : LiveDrag(pick.host, operation), anchor_(edit().change(anchor)), grip_(anchor, pick.event)
    {
        lift(owner);
    }

    void move(const PointerEvent& event) override { anchor_ = grip_.follow(event); }

    void paintOverlay(const PaintContext& context) const override
    {
        // The base class does the drawing; just the ink differs, so that the dragged object stands
        // out.
        LiveDrag::paintOverlay(context.withInk(Ink::Highlight));
    }

private:
    // Refers to the point inside the edit, so assigning to it in move() changes the edited object
    // directly.
    TPoint& anchor_;
    AnchorGrip grip_;
};

QString fineMoveHelp()
{
    return tr("Déplacer (MAJ:Accrochage=0.5mm)");
}

MoveTarget symbolAnchorTarget(const Pick& pick, Cursor cursor, const QString& help,
                              const QString& operation, const TSymbole& symbol,
                              const TPoint& anchor)
{
    // The pick and the operation name are copied, but the symbol and the anchor are held by
    // reference. Both must be parts of the document that still exist when the drag starts, not
    // temporaries.
    return {cursor, {help}, [pick, operation, &symbol, &anchor] {
                return dragAnchorOf(pick, operation, symbol, anchor);
            }};
}

} // namespace

std::unique_ptr<Drag> dragAnchorOf(const Pick& pick, const QString& operation,
                                   const TVisible& owner, const TPoint& anchor)
{
    return std::make_unique<OwnedAnchorDrag>(pick, operation, owner, anchor);
}

std::optional<MoveTarget> movePinNumber(const Pick& pick)
{
    const SymbolHit hit = pick.picker.ChercherNumeroBroche();
    if (!hit)
        return {};
    // hit.pin is used as an index without a check, so it relies on the picker naming a pin
    // whenever it reports a hit.
    return symbolAnchorTarget(pick, Cursor::BROCHE_NUM, fineMoveHelp(),
                              tr("Déplacer un numéro de broche"), *hit, hit->LBr[hit.pin].PosNum);
}

std::optional<MoveTarget> movePinName(const Pick& pick)
{
    const SymbolHit hit = pick.picker.ChercherNomBroche();
    if (!hit)
        return {};
    return symbolAnchorTarget(pick, Cursor::BROCHE_NOM, fineMoveHelp(),
                              tr("Déplacer un nom de broche"), *hit, hit->LBr[hit.pin].PosNom);
}

std::optional<MoveTarget> moveSymbolField(const Pick& pick)
{
    const SymbolHit hit = pick.picker.ChercherChampSymbole();
    if (!hit)
        return {};
    // Here the hit tells which field was found, and hit.field selects the anchor to move.
    return symbolAnchorTarget(pick, Cursor::CHAMP, fineMoveHelp(), tr("Déplacer un champ"), *hit,
                              hit->Champ[hit.field].Pos);
}

std::optional<MoveTarget> moveSymbolLocation(const Pick& pick)
{
    const SymbolHit hit = pick.picker.ChercherLocalisation();
    if (!hit)
        return {};
    // The plain help is used here and for the cross-references, without the Shift hint given for
    // pins and fields.
    return symbolAnchorTarget(pick, Cursor::CHAMP, tr("Déplacer"), tr("Déplacer la localisation"),
                              *hit, hit->VueArmoire.Localisation.Pos);
}

std::optional<MoveTarget> moveCrossReferences(const Pick& pick)
{
    const SymbolHit hit = pick.picker.ChercherRefCroise();
    if (!hit)
        return {};
    // The table has one anchor, so its rows move together.
    return symbolAnchorTarget(pick, Cursor::REFCROSS, tr("Déplacer"),
                              tr("Déplacer un tableau réf. croisée"), *hit,
                              hit->RefCroise.Tableau.Pos);
}

} // namespace quimbel
