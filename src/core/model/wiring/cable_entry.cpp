/*
 * Handles the geometry, text placement, colour and description of cable entries, which run from A1
 * to A2. The direction Sens is worked out from these two points, then steers the moves of each
 * end, the text position and the final adjustment, so it has to be determined first. The list
 * methods look entries up by their start A1, or recolour them, either all together or those whose
 * A2 lies on a given bus.
 */
#include "core/model/wiring/cable_entry.h"

#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/geometry/transform.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/number_text.h"
#include "core/model/symbol/symbol.h"
#include "core/model/wiring/wire.h"

namespace quimbel {
namespace {

// In hundredths of a millimetre, so 3 mm.
constexpr int entryTextInset = 300;

// One quarter turn; a direction that is not valid comes back unchanged.
TSens turnedClockwise(TSens direction)
{
    switch (direction) {
    case TSens::haut:
        return TSens::droite;
    case TSens::droite:
        return TSens::bas;
    case TSens::bas:
        return TSens::gauche;
    case TSens::gauche:
        return TSens::haut;
    default:
        return direction;
    }
}

/// How far from `A2` the text starts, clear of the larger heads.
int textInsetFromHead(int size)
{
    // Size 300 gives 350 and size 400 gives 450; other sizes keep 300.
    return entryTextInset + (size == 300 ? 50 : size == 400 ? 150 : 0);
}

} // namespace

QString TexteCouleurEntreCable(TEntreCableColor mode)
{
    switch (mode) {
    case TEntreCableColor::eccOption:
        return tr("Option");
    case TEntreCableColor::eccImposee:
        return tr("Imposée");
    case TEntreCableColor::eccDuFil:
        return tr("Du conducteur");
    case TEntreCableColor::eccDuCable:
        return tr("Du câble");
    }
    // Reached only by a value outside the enumeration.
    return {};
}

QString TexteFormeEntreCable(TFormeEntreCable shape)
{
    if (shape == TFormeEntreCable::fecBus)
        return tr("Simple (bus)");
    if (shape == TFormeEntreCable::fecBidi)
        return tr("Bidirectionnelle");
    // For the remaining shapes, an odd rank is an incoming arrow and an even one an outgoing
    // arrow.
    const int rank = int(shape);
    return (rank % 2 == 1 ? tr("Flèche Entrée( %1 )") : tr("Flèche Sortie( %1 )")).arg(rank);
}

TEntreCable::TEntreCable(TPoint start, TPoint end, int folio, QString text, int size)
    : Taille(size), A1(start), A2(end), Text(std::move(text))
{
    Folio = folio;
    // PosTexte is not set here; it waits for PositionnerTexte.
    DeterminerSens();
}

TEntreCable TEntreCable::read(LineReader& line, TColor optionColour)
{
    TEntreCable entry;
    entry.Color = optionColour;
    line(entry);
    return entry;
}

void TEntreCable::convertOldSize()
{
    // 2 becomes 200, which no longer matches, so a second call changes nothing.
    if (Taille == 2 || Taille == 4) // Millimetres.
        Taille *= 100;
}

void TEntreCable::Agrandir(double Coef, bool Plus, TDirHV)
{
    for (TPoint* point : {&A1, &A2, &PosTexte})
        AgrandirPoint(*point, Plus, Coef);
    AgrandirEntier(Taille, Plus, Coef);
}

bool TEntreCable::DansRectangle(TPoint corner1, TPoint corner2) const
{
    // One end inside is enough, but a segment that merely crosses the rectangle does not count.
    return PointDansRectangle(A1, corner1, corner2) || PointDansRectangle(A2, corner1, corner2);
}

void TEntreCable::Deplacer(TPoint Dep)
{
    for (TPoint* point : {&A1, &A2, &PosTexte})
        *point += Dep;
}

void TEntreCable::Tourner(TPoint Paxe, int Angle)
{
    for (TPoint* point : {&A1, &A2, &PosTexte})
        TournerPoint(*point, Paxe, Angle);
    // The direction advances by one quarter, which matches an Angle of 90.
    Sens = turnedClockwise(Sens);
}

TTaille TEntreCable::CalculerTaille() const
{
    return TailleDeuxPoints(A1, A2);
}

void TEntreCable::Centrer(const TTaille& frame)
{
    Deplacer(centringMove(CalculerTaille(), frame));
}

TPoint TEntreCable::alongAxis(TPoint move) const
{
    // Keeps the part of a move that lies along the entry: for a rightward one, (30, 20) becomes
    // (30, 0).
    const TPoint unit = vectorToward(Sens, 1);
    return {unit.X != 0 ? move.X : 0, unit.Y != 0 ? move.Y : 0};
}

void TEntreCable::DeplacerA1(TPoint Dep)
{
    if (Sens >= TSens::sensNonValide)
        return;
    // The sideways part moves the whole entry and the lengthwise part only A1, so the entry stays
    // straight. For a rightward entry, (30, 20) shifts everything by (0, 20), then A1 by (30, 0).
    Deplacer(Dep - alongAxis(Dep));
    A1 += alongAxis(Dep);
}

void TEntreCable::DeplacerA2(TPoint Dep)
{
    // The sideways part is dropped, as A1 does not follow.
    A2 += alongAxis(Dep);
}

void TEntreCable::setTaille(int size)
{
    Taille = size;
    // The gap before the text can depend on the size.
    PositionnerTexte();
}

void TEntreCable::DeterminerSens()
{
    // Any difference in Y makes the entry vertical, even if X differs too. Y grows downwards, and
    // two equal points give gauche.
    if (A1.Y != A2.Y)
        Sens = A1.Y < A2.Y ? TSens::bas : TSens::haut;
    else
        Sens = A1.X < A2.X ? TSens::droite : TSens::gauche;
}

void TEntreCable::PositionnerTexte()
{
    const int height = Police.Haut;
    switch (Sens) {
    case TSens::haut:
        // The text reads upwards from just above A1, one text height to the left of the line.
        PosTexte = A1 - TPoint{height, entryTextInset};
        break;
    case TSens::bas:
        // The text still reads upwards, so it starts from the head at A2. X comes from A1 because
        // Ajuster moves A2 sideways for a bus.
        PosTexte = TPoint{A1.X, A2.Y} - TPoint{height, textInsetFromHead(Taille)};
        break;
    case TSens::droite:
        PosTexte = A1 - TPoint{-entryTextInset, height};
        break;
    case TSens::gauche:
        // A leftward entry has its head at the left end, where the text begins, so the gap is
        // measured from A2.
        PosTexte = A2 - TPoint{-textInsetFromHead(Taille), height};
        break;
    default:
        return;
    }
    Police.Angle = Sens == TSens::haut || Sens == TSens::bas ? 90 : 0;
}

void TEntreCable::Ajuster()
{
    if (Sens >= TSens::sensNonValide)
        return;
    // Putting A2 back on the axis first removes the offset of an earlier call, so repeated calls
    // do not add up.
    A2 = A1 + alongAxis(A2 - A1);
    // A rightward bus entry of size 400 ends 200 below its axis.
    if (IsBus())
        A2 += vectorToward(turnedClockwise(Sens), Taille / 2);
}

TPoint TEntreCable::PointCoude() const
{
    // The bend is on the axis, half a size before the end. From (0, 0) to (1000, 200) rightwards
    // at size 400, it is at (800, 0).
    return A1 + alongAxis(A2 - A1) - vectorToward(Sens, Taille / 2);
}

void TEntreCable::DeterminerColor(TColor imposed, const TFilBus* wire, const TFilBus* bus,
                                  TColor optionColour)
{
    // A mode whose wire or bus is null falls through to the option colour.
    if (ECC == TEntreCableColor::eccImposee)
        Color = imposed;
    else if (ECC == TEntreCableColor::eccDuFil && wire)
        Color = wire->Color;
    else if (ECC == TEntreCableColor::eccDuCable && bus)
        Color = bus->Color;
    else
        Color = optionColour;
}

std::optional<TRepeatEntreeCable> TEntreCable::Repeter(const TEntreCable& next) const
{
    const TPoint step = next.A1 - A1;
    // Only entries of the same direction and size, set side by side without any lengthwise shift,
    // form a series.
    if (next.Sens != Sens || next.Taille != Taille || alongAxis(step) != TPoint{})
        return std::nullopt;
    const auto first = SeparerPrefixeNombre(Text);
    const auto second = SeparerPrefixeNombre(next.Text);
    if (!first || !second || first->text != second->text)
        return std::nullopt;
    // The series counts on from the second entry: W1 then W3 gives the prefix W, a step of 3 - 1 =
    // 2 and a starting number of 3.
    return TRepeatEntreeCable{.Fixe = first->text,
                              .IncX = step.X,
                              .IncY = step.Y,
                              .IncV = checkedSub(second->number, first->number),
                              .Ini = second->number,
                              .Sens = Sens,
                              .Taille = Taille};
}

QString TEntreCable::TexteInfo(const QString& folioText, int code) const
{
    switch (code) {
    case 1:
        return tr("%1, Pos=%2%3, Text=%4, Taille=%5, Sens=%6")
            .arg(folioText, TexteCoordonnees(A1), TexteCoordonnees(A2), Text,
                 QString::number(Taille), QString::number(int(Sens)));
    case 2:
        return tr("Entrée de câble %1").arg(Text);
    case 3:
        return tr("Forme=%1, Couleur=%2, Epaisseur=%3 mm, Pos. Texte=%4, %5")
            .arg(TexteFormeEntreCable(Forme), TexteCouleurEntreCable(ECC), millimetreText(Width),
                 TexteCoordonnees(PosTexte), TexteInfoPolice(Police));
    default:
        return {};
    }
}

QString TEntreCable::TexteInfo_MEF() const
{
    return tr("Taille: %1 mm").arg(millimetreText(Taille));
}

Selection<const TEntreCable> TListEnC::startingAt(TPoint point, int folio) const
{
    return onFolio(folio, [&](const TEntreCable& entry) { return entry.A1 == point; });
}

Selection<TEntreCable> TListEnC::startingAt(TPoint point, int folio)
{
    return onFolio(folio, [&](const TEntreCable& entry) { return entry.A1 == point; });
}

Selection<TEntreCable> TListEnC::ChercherEntreCabSurSymbole(const TSymbole& symbol)
{
    return onFolio(symbol.Folio,
                   [&](const TEntreCable& entry) { return symbol.PointSur(entry.A1); });
}

int TListEnC::NombreEntreCabDeMemeNom(const TEntreCable& entry) const
{
    // The entry counts itself when it belongs to this list.
    return int(std::ranges::count(*this, entry.Text, &TEntreCable::Text));
}

void TListEnC::ModifierCouleur(const TEntreCable& model)
{
    for (TEntreCable& entry : *this) {
        // The mode is copied with the colour, so a later DeterminerColor follows the model's rule.
        entry.ECC = model.ECC;
        entry.Color = model.Color;
    }
}

void TListEnC::ModifierCouleur(const TEntreCable& model, const TFilBus& bus)
{
    // Only the end A2 is tested, and only entries on the folio of the bus are considered.
    const auto endsOnBus = [&](const TEntreCable& entry) { return bus.PointSurHV(entry.A2); };
    for (TEntreCable* entry : onFolio(bus.Folio, endsOnBus)) {
        entry->ECC = model.ECC;
        entry->Color = model.Color;
    }
}

} // namespace quimbel
