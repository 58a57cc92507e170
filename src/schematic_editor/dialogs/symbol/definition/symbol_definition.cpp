/*
 * Turns a side, an offset and a length into a finished pin on a symbol's outline box. The box is
 * worked out again on each call, so a foot follows the outline as it stands at that moment. The
 * pin's position and the test against the outline both come from the same foot.
 */
#include "schematic_editor/dialogs/symbol/definition/symbol_definition.h"

#include "core/foundation/style/fonts.h"

namespace quimbel::zarvel {

namespace {

constexpr int pinGridStep = 400;

TTaille outlineBox(const TSymbole& symbol)
{
    return symbol.CalculerTaille_Contour().value_or(TTaille{});
}

} // namespace

void alignOriginForPins(TSymbole& symbol)
{
    // Drops the remainder towards zero: 1000 becomes 800, and -500 becomes -400.
    symbol.Origine.Y -= symbol.Origine.Y % pinGridStep;
}

TPoint pinFoot(const TSymbole& symbol, const PinPlace& place)
{
    const TTaille box = outlineBox(symbol);
    if (place.side == TSens::gauche || place.side == TSens::droite)
        return {place.side == TSens::gauche ? box.Xmin : box.Xmax, box.Ymin + place.offset};
    return {box.Xmin + place.offset, place.side == TSens::haut ? box.Ymin : box.Ymax};
}

bool isBeyondOutline(const TSymbole& symbol, const PinPlace& place)
{
    const TTaille box = outlineBox(symbol);
    const TPoint foot = pinFoot(symbol, place);
    // A foot exactly on the right or bottom edge still counts as inside.
    return foot.X > box.Xmax || foot.Y > box.Ymax;
}

TBroche pinAt(const TSymbole& symbol, const PinPlace& place, const QString& name,
              const QString& number)
{
    TBroche pin;
    pin.Sens = place.side;
    pin.Pos = pinFoot(symbol, place);
    pin.ChangerLongueur(place.length);
    pin.Nom = name;
    pin.Num = number;
    pin.PoliceNom = pin.PoliceNum = PoliceParDefaut();
    // The labels are replaced last, once side, position, length, texts and fonts are set.
    pin.ReplacerNom();
    pin.ReplacerNum();
    return pin;
}

} // namespace quimbel::zarvel
