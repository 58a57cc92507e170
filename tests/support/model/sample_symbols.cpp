/*
 * Builds symbols in code, without a symbol library. The upright ones are drawn around a first pin
 * at (0, 0) and moved into place as the last step, so their body coordinates are relative. The
 * two-pin device works the other way: it is placed first, then given pins and a box in absolute
 * coordinates.
 */
#include "support/model/sample_symbols.h"

#include "core/foundation/geometry/rectangle.h"

namespace quimbel {

namespace {

constexpr int samplePinLength = 400;

// Appends four sides and keeps any lines the symbol already has.
void addSampleBox(TSymbole& symbol, const TTaille& box)
{
    const TPoint topRight{box.Xmax, box.Ymin};
    const TPoint bottomLeft{box.Xmin, box.Ymax};
    symbol.LCo.insert(symbol.LCo.end(), {{box.Min(), topRight},
                                         {topRight, box.Max()},
                                         {box.Max(), bottomLeft},
                                         {bottomLeft, box.Min()}});
}

/// Without a body, with its first pin at (0, 0).
TSymbole uprightSample(const QString& name, const QString& firstPin, const QString& secondPin)
{
    TSymbole symbol;
    symbol.Origine = {};
    symbol.LBr = {samplePin(firstPin, {0, 0}, TSens::haut),
                  samplePin(secondPin, {0, samplePinSpan}, TSens::bas)};
    // Shifts the fields from their default positions rather than setting them, so their spacing is
    // kept.
    for (TChamp& field : symbol.Champ)
        field.Pos += {300, -600};
    symbol.Champ[1].Text = name;
    symbol.Champ[2].Text.clear();
    symbol.RefCroise.Tableau.Pos = {0, 2 * samplePinSpan};
    return symbol;
}

// Geometry added before this call moves with the symbol; geometry added after it must already be
// in folio coordinates.
TSymbole placedSample(TSymbole symbol, TPoint origin, int folio)
{
    symbol.Positionner(origin);
    symbol.setFolio(folio);
    return symbol;
}

} // namespace

TBroche samplePin(const QString& number, TPoint position, TSens side)
{
    TBroche pin;
    pin.Num = number;
    pin.Pos = position;
    pin.Sens = side;
    pin.Long = samplePinLength;
    pin.TypeF = TTypeBrocheF::neutre;
    pin.PoliceNom.Haut = 200;
    pin.PoliceNum.Haut = 200;
    // The texts are placed last, once position, side, length and fonts are set.
    pin.ReplacerNom();
    pin.ReplacerNum();
    return pin;
}

TSymbole sampleCoil(const QString& name, TPoint top, int folio)
{
    TSymbole coil = uprightSample(name, "A1", "A2");
    coil.Divers.Fichier = {"Relais", "Bobine"};
    coil.Divers.Designator = "KM";
    // The box runs from 400 to 1200 because the pins at 0 and 1600 each reach 400 inwards.
    addSampleBox(coil, {-600, 400, 600, 1200});
    return placedSample(coil, top, folio);
}

TSymbole sampleContact(const QString& name, TPoint top, int folio, TPosRefCroise rest)
{
    const bool closed = rest == TPosRefCroise::pNC;
    TSymbole contact = uprightSample(name, closed ? "21" : "13", closed ? "22" : "14");
    contact.Divers.Fichier = {"Relais", closed ? "contact NC" : "contact NO"};
    contact.Divers.Designator = "KM";
    contact.RefCroise.TypNoNc = rest;
    // The blade rises from the lower pin's inner end at 1200. Open, it leans left to x -300 and
    // touches nothing; closed, it leans right to x 300 and meets the bar drawn below, from 0 to
    // 400.
    contact.LCo.emplace_back(TPoint{0, 1200}, TPoint{closed ? 300 : -300, 400});
    if (closed)
        contact.LCo.emplace_back(TPoint{0, 400}, TPoint{400, 400});
    return placedSample(contact, top, folio);
}

TSymbole sampleTerminal(const QString& name, TPoint top, int folio)
{
    TSymbole terminal = uprightSample(name, "1", "2");
    terminal.Divers.Fichier = {"Bornes", "Borne"};
    terminal.Divers.Designator = "X";
    terminal.Divers.Special = TSpecialQH::sBorne;
    terminal.LAr.emplace_back(TPoint{0, 800}, 400, 0, 360);
    return placedSample(terminal, top, folio);
}

TSymbole sampleDevice(const QString& name, TPoint first, TPoint second, int folio)
{
    // Placed before the pins are replaced: they are absolute, and placing afterwards would shift
    // them by `first`.
    TSymbole device = placedSample(uprightSample(name, "1", "2"), first, folio);
    device.Divers.Fichier = {"Divers", "Appareil"};

    const bool level = first.Y == second.Y;
    const TSens low = level ? TSens::gauche : TSens::haut;
    const TSens high = level ? TSens::droite : TSens::bas;
    // The pins may come in either order. With pin 1 at x 8000 and pin 2 at x 4000 on one level,
    // pin 1 faces right and pin 2 left.
    device.LBr = {samplePin("1", first, first < second ? low : high),
                  samplePin("2", second, first < second ? high : low)};

    // Widens the box across the pin line. Pins at (4000, 4000) and (8000, 4000) end at x 4400 and
    // 7600, which gives a box from (4400, 3700) to (7600, 4300).
    const TPoint halfWidth = level ? TPoint{0, 300} : TPoint{300, 0};
    addSampleBox(device, TailleDeuxPoints(device.LBr[0].Extremite() - halfWidth,
                                          device.LBr[1].Extremite() + halfWidth));
    return device;
}

} // namespace quimbel
