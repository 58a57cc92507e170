/*
 * Handles a pin's geometry, the places of its name and number, its netlist class and its
 * descriptions. `Pos` is the connection point and `Sens` the side it faces; the line runs from
 * there towards the body over `Long`. Moves, turns and mirrorings carry `Pos` and both text
 * anchors together, and turn `Sens` where needed. `ReplacerNom` and `ReplacerNum` compute the
 * anchors afresh from `Sens`, `Long` and the fonts, so they have to run after a change of those if
 * the texts are to follow.
 */
#include "core/model/symbol/parts/pin.h"

#include "core/foundation/geometry/distance.h"
#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/geometry/transform.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"

#include <algorithm>
#include <array>

namespace quimbel {

namespace {

constexpr int pinTextGap = 100;
constexpr int pinNumberSideGap = 50;
constexpr int uprightTextAngle = 90;

TSens turnedSide(TSens side, int quarterTurns)
{
    constexpr std::array clockwise{TSens::haut, TSens::droite, TSens::bas, TSens::gauche};
    const auto found = std::ranges::find(clockwise, side);
    // A side outside the ring, such as `centre`, has no neighbour to turn to and is kept.
    if (found == clockwise.end())
        return side;
    // The added 4 keeps the index from going negative: one turn back from `haut` gives 0 - 1 + 4 =
    // 3, which is `gauche`.
    return clockwise[(found - clockwise.begin() + quarterTurns % 4 + 4) % 4];
}

/// From the connection point to the anchor of the name.
std::optional<TPoint> nameOffset(const TBroche& pin)
{
    // Only an angle of exactly 90 counts as upright; any other is laid out as level text.
    const bool upright = pin.PoliceNom.Angle == uprightTextAngle;
    const int height = pin.PoliceNom.Haut;
    const int pastGap = checkedAdd(pin.Long, pinTextGap);
    const int pastText = checkedAdd(pin.Long, height);
    switch (pin.Sens) {
    case TSens::haut:
        // With `Long` 400 and height 200, upright text gets (-100, 500): half its height to the
        // side, to centre it on the line, and 100 past the line's inner end. Level text gets (0,
        // 400).
        return upright ? TPoint{-height / 2, pastGap} : TPoint{0, pin.Long};
    case TSens::bas:
        return upright ? TPoint{-height / 2, -pastGap} : TPoint{0, -pastText};
    case TSens::droite:
        return upright ? TPoint{-pastText, 0} : TPoint{-pastGap, -height / 2};
    case TSens::gauche:
        return upright ? TPoint{pin.Long, 0} : TPoint{pastGap, -height / 2};
    default:
        return {};
    }
}

std::optional<TPoint> numberOffset(const TBroche& pin)
{
    const bool upright = pin.PoliceNum.Angle == uprightTextAngle;
    const int height = pin.PoliceNum.Haut;
    const int beforeGap = checkedSub(pin.Long, pinTextGap);
    switch (pin.Sens) {
    case TSens::haut:
        // With `Long` 400 and height 200, upright text gets (-200, 300), short of the inner end by
        // the gap. Level text gets (50, 100), which centres it on the middle of the line.
        return upright ? TPoint{-height, beforeGap}
                       : TPoint{pinNumberSideGap, pin.Long / 2 - height / 2};
    case TSens::bas:
        return upright ? TPoint{-height, -pinTextGap}
                       : TPoint{pinNumberSideGap, -pin.Long / 2 - height / 2};
    case TSens::droite:
        return upright ? TPoint{-pin.Long, 0} : TPoint{-beforeGap, -height};
    case TSens::gauche:
        return upright ? TPoint{checkedSub(pin.Long, pin.PoliceNom.Haut), 0}
                       : TPoint{pinTextGap, -height};
    default:
        return {};
    }
}

} // namespace

void TBroche::Agrandir(double Coef, bool Plus, TDirHV direction)
{
    // The three points are scaled with regard to `direction`; the length and the font heights are
    // scaled without it.
    for (TPoint* point : {&Pos, &PosNom, &PosNum})
        AgrandirPointSens(*point, Plus, direction, Coef);
    for (int* length : {&Long, &PoliceNom.Haut, &PoliceNum.Haut})
        AgrandirEntier(*length, Plus, Coef);
}

void TBroche::Deplacer(TPoint Dep)
{
    for (TPoint* point : {&Pos, &PosNom, &PosNum})
        *point += Dep;
}

void TBroche::Miroir2D(TPoint Paxe, bool Hori)
{
    for (TPoint* point : {&Pos, &PosNom, &PosNum})
        MiroirPoint(*point, Paxe, Hori);
    // A mirroring reverses only the pins that lie along its direction: with `Hori`, `droite`
    // becomes `gauche` by a half turn, while `haut` stays.
    if (Hori ? isHorizontal() : isVertical())
        TournerSurPlace(2);
}

void TBroche::Tourner(TPoint Paxe, int Angle)
{
    for (TPoint* point : {&Pos, &PosNom, &PosNum})
        TournerPoint(*point, Paxe, Angle);
    // `Sens` turns by whole quarters: 90 gives 1 and -90 gives -1, but 45 gives 0 and leaves the
    // side as it was.
    TournerSurPlace(Angle / 90);
}

void TBroche::TournerSurPlace(int quarterTurns)
{
    Sens = turnedSide(Sens, quarterTurns);
}

TPoint TBroche::towardBody(int distance) const
{
    return Pos - vectorToward(Sens, distance);
}

void TBroche::Decaler(int distance)
{
    Pos = towardBody(distance);
}

void TBroche::ChangerLongueur(int length)
{
    // Moves the connection point so that the body end stays put. From 400 to 300 the point goes
    // 100 towards the body; a greater length gives a negative distance and moves it outwards. The
    // old `Long` is needed here, so it is overwritten afterwards.
    Decaler(checkedSub(Long, length));
    Long = length;
}

TPoint TBroche::Extremite() const
{
    return towardBody(Long);
}

TTaille TBroche::CalculerTaille() const
{
    return TailleDeuxPoints(Pos, Extremite());
}

bool TBroche::FaceAFace(const TBroche& other) const
{
    // Facing pins have opposite sides, a half turn apart, and share the coordinate across their
    // line. Neither their distance nor which of them comes first is looked at.
    if (other.Sens != turnedSide(Sens, 2))
        return false;
    return (isVertical() && Pos.X == other.Pos.X) || (isHorizontal() && Pos.Y == other.Pos.Y);
}

bool TBroche::PointSur(TPoint point, double Accro, bool SurTrait) const
{
    // `Accro` is the full width of the catching zone. With 100, a point exactly 50 away misses the
    // connection point, whose test is strict, but still hits the line.
    const double reach = Accro / 2;
    return DistancePoints(point, Pos) < reach ||
           (SurTrait && DistancePointSegment(Pos, Extremite(), point) <= reach);
}

void TBroche::ReplacerNom()
{
    // A side other than the four gives no offset, and the name then stays where it is.
    if (const auto offset = nameOffset(*this))
        PosNom = Pos + *offset;
}

void TBroche::ReplacerNum()
{
    if (const auto offset = numberOffset(*this))
        PosNum = Pos + *offset;
}

void TBroche::ForcerOrientationPolice()
{
    if (isVertical())
        PoliceNom.Angle = uprightTextAngle;
    if (isHorizontal())
        PoliceNom.Angle = 0;
    // The number follows the name's angle, even for a pin that is neither vertical nor horizontal.
    // The anchors are not moved here.
    PoliceNum.Angle = PoliceNom.Angle;
}

void TBroche::AssignCarac(const TBroche& source)
{
    PoliceNom = source.PoliceNom;
    PoliceNum = source.PoliceNum;
}

void TBroche::Permuter(Item item, TBroche& other)
{
    // Exchanges one property at a time; the positions stay with their pins.
    switch (item) {
    case Item::Nom:
        return std::swap(Nom, other.Nom);
    case Item::PoliceNom:
        return std::swap(PoliceNom, other.PoliceNom);
    case Item::Num:
        return std::swap(Num, other.Num);
    case Item::PoliceNum:
        return std::swap(PoliceNum, other.PoliceNum);
    case Item::Genre:
        return std::swap(Genre, other.Genre);
    case Item::TypeF:
        return std::swap(TypeF, other.TypeF);
    }
}

int TBroche::NumI() const
{
    // Text that cannot be read as a whole number gives -1, so callers must not take -1 for a real
    // pin number.
    return LireEntier(Num).value_or(-1);
}

bool TBroche::NumValide() const
{
    return EstReel(Num);
}

bool TBroche::IsESSansTechnologie() const
{
    return (IsEntreeD() || IsSortieD()) && TypeT == TTypeBrocheT::tNone;
}

bool TBroche::isOfClass(TTypeBrocheN netlistClass) const
{
    using enum TTypeBrocheN;
    // The classes overlap: a CMOS digital output belongs to both `tb_SD` and `tb_SD_cmos`. A pin
    // with no technology matches only the classes that name none.
    const bool cmos = TypeT == TTypeBrocheT::cmos;
    const bool ttl = TypeT == TTypeBrocheT::ttl;
    switch (netlistClass) {
    case tb_SDCO:
        return IsSortieDCO();
    case tb_SD:
        return IsSortieD();
    case tb_ED:
        return IsEntreeD();
    case tb_A:
        return IsAnalogique();
    case tb_SDCO_cmos:
        return IsSortieDCO() && cmos;
    case tb_SD_cmos:
        return IsSortieD() && cmos;
    case tb_ED_cmos:
        return IsEntreeD() && cmos;
    case tb_SDCO_ttl:
        return IsSortieDCO() && ttl;
    case tb_SD_ttl:
        return IsSortieD() && ttl;
    case tb_ED_ttl:
        return IsEntreeD() && ttl;
    case tb_sondeD:
        return IsSondeD();
    }
    return false;
}

QString TBroche::TexteInfo(bool withPositions) const
{
    // These lists are indexed by the numbers of `TypeF` and `TypeE`, so their order must follow
    // the enums.
    const QStringList functions{tr("entrée"), tr("sortie"), tr("neutre")};
    const QStringList simulationTypes{tr("aucun"),   tr("ana."),       tr("dig."),
                                      tr("dig. CO"), tr("sonde Dig."), tr("hors sim.")};
    QString text =
        tr("N°=%1, Nom=%2, Long.=%3, Genre=%4, Orient=%5, TypeF=%6, TypeE=%7, TypeT=%8, TypeP=%9")
            .arg(Num, Nom, QString::number(Long), TexteGenreBroche(Genre), TextePositionCote(Sens),
                 functions.value(int(TypeF)), simulationTypes.value(int(TypeE)),
                 TexteTechnologie(TypeT), TextePriorite(TypeP));
    if (withPositions) {
        text += tr(", Pos.=%1, Pos. Nom=%2, Pos. N°=%3")
                    .arg(TexteCoordonnees(Pos), TexteCoordonnees(PosNom), TexteCoordonnees(PosNum));
    }
    return text;
}

QString TBroche::TexteInfo(int code) const
{
    switch (code) {
    case 1:
        // The placeholder name "Nom" counts as no name, and the number then stands alone.
        // Otherwise number 7 and name CLK give "7 ( CLK )".
        if (Nom.isEmpty() || TextesEgaux(Nom, u"Nom"))
            return Num;
        return Num + " ( " + Nom + " )";
    case 2:
        return tr("Broche %1 ( %2 )").arg(Num, Nom.isEmpty() ? tr("Non nommée") : Nom);
    case 3:
        // Joins what is present: 7 and CLK give "7, CLK", either one alone gives itself, and
        // neither gives the text for an empty pin.
        if (Num.isEmpty())
            return Nom.isEmpty() ? tr("[ Vide ]") : Nom;
        return Nom.isEmpty() ? Num : QString(Num + ", " + Nom);
    default:
        return {};
    }
}

QString TexteGenreBroche(TGenreBroche kind)
{
    // The order must follow `TGenreBroche`; a number past the end gives an empty string.
    const QStringList names{tr("Simple"), tr("Négation"), tr("Horloge"), tr("Horloge+négation"),
                            tr("Alimentation")};
    return names.value(int(kind));
}

QString TexteTypeBrocheF(TTypeBrocheF direction)
{
    const QStringList names{tr("Entrée"), tr("Sortie"), tr("Neutre")};
    return names.value(int(direction));
}

QString TexteTechnologie(TTypeBrocheT technology)
{
    return QStringList{tr("Aucun"), tr("CMOS"), tr("TTL")}.value(int(technology));
}

QString TextePriorite(TTypeBrocheP priority)
{
    return priority == TTypeBrocheP::prPrioritaire ? tr("Reliée prioritairement")
                                                   : tr("Non prioritaire");
}

QString TextePositionCote(TSens side, bool inverse)
{
    // `inverse` exchanges left and right only; top, bottom and centre read the same either way.
    switch (side) {
    case TSens::haut:
        return tr("haut");
    case TSens::bas:
        return tr("bas");
    case TSens::droite:
        return inverse ? tr("gauche") : tr("droite");
    case TSens::gauche:
        return inverse ? tr("droite") : tr("gauche");
    case TSens::centre:
        return tr("centré");
    default:
        return {};
    }
}

} // namespace quimbel
