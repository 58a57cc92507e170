#include "core/model/wiring/wire.h"

#include "core/foundation/geometry/rectangle.h"
#include "core/model/wiring/junction.h"

#include <span>

namespace quimbel {
namespace {

constexpr int oldTypeCount = 8;
constexpr int proposalStep = 200;

bool isBetween(int value, int bound1, int bound2)
{
    return std::min(bound1, bound2) <= value && value <= std::max(bound1, bound2);
}

bool areAtRightAngles(const TFilBus& a, const TFilBus& b)
{
    return a.HoriVerti() && b.HoriVerti() && a.Orientation() != b.Orientation();
}

} // namespace

TFilBus::TFilBus(TPoint end1, TPoint end2, int folio, const TCaracFil& type, TTipeCableFil kind)
    : TCaracFil(type), Tipe(kind)
{
    A1 = end1;
    A2 = end2;
    Folio = folio;
}

TFilBus TFilBus::read(LineReader& line, const T30CaracFil& wireTypes, const T30CaracFil& cableTypes)
{
    // Must be measured before `next` consumes the fields, or a recent line would look old too.
    const bool isOld = line.remaining() < fieldCount;
    auto wire = line.next<TFilBus>();
    if (isOld)
        wire.CaracFilOld(wire.IsFil() ? wireTypes : cableTypes);
    return wire;
}

void TFilBus::CaracFilOld(const T30CaracFil& types)
{
    // The first look-alike wins and replaces the whole type, designation included. Without a match
    // the wire keeps what was read.
    for (const TCaracFil& type : std::span(types).first(oldTypeCount)) {
        if (type.Width == Width && type.Color == Color && type.StyleL == StyleL)
            return AssignCarac(type);
    }
}

bool TFilBus::IsCaracIdentique(const TCaracFil& type) const
{
    return CaracFilEgale(*this, type);
}

int TFilBus::IndexOptionCaracFil(const T30CaracFil& types) const
{
    const auto found =
        std::ranges::find_if(types, [&](const TCaracFil& type) { return IsCaracIdentique(type); });
    return found == types.end() ? -1 : int(found - types.begin()) + 1;
}

bool TFilBus::PointSurHV(TPoint point) const
{
    if (!PointDansRectangle(point, A1, A2))
        return false;
    if (HoriVerti() || endsAt(point))
        return true;
    // Inside the rectangle, equal distances from `A1` on both axes put the point on the diagonal:
    // from (0,0) to (100,100), (40,40) passes and (40,30) does not. The 64-bit differences cannot
    // overflow. On other obliques only the ends count.
    return Is45() &&
           std::abs(std::int64_t{point.X} - A1.X) == std::abs(std::int64_t{point.Y} - A1.Y);
}

bool TFilBus::passesBetweenEnds(TPoint point) const
{
    return HoriVerti() && !endsAt(point) && PointDansRectangle(point, A1, A2);
}

std::optional<TPoint> TFilBus::LiaisonFilParBoutHV(const TFilBus& other) const
{
    if (Folio != other.Folio)
        return std::nullopt;
    // This segment's ends are tried before the other's, so with several candidates the answer
    // depends on which segment is asked.
    for (const TPoint end : {A1, A2}) {
        if (other.PointSurHV(end))
            return end;
    }
    for (const TPoint end : {other.A1, other.A2}) {
        if (PointSurHV(end))
            return end;
    }
    return std::nullopt;
}

std::optional<TPoint> TFilBus::CoupantEnTAvec(const TFilBus& other) const
{
    // With shared ends ruled out, an end found on the other segment lies strictly inside it.
    if (sharesEndWith(other) || !areAtRightAngles(*this, other))
        return std::nullopt;
    return LiaisonFilParBoutHV(other);
}

std::optional<TPoint> TFilBus::CoupantEnIAvec(const TFilBus& other) const
{
    if (sharesEndWith(other) || IsOblique() || Orientation() != other.Orientation())
        return std::nullopt;
    return LiaisonFilParBoutHV(other);
}

std::optional<TPoint> TFilBus::junctionPointWith(const TFilBus& other) const
{
    const bool inLine = HoriVerti() && Orientation() == other.Orientation();
    if (Folio != other.Folio || inLine)
        return std::nullopt;
    return LiaisonAvec(other);
}

bool TFilBus::BienRelieA(const TFilBus& other, const TListJon& junctions) const
{
    if (Tipe != other.Tipe || Folio != other.Folio)
        return false;
    if (sharesEndWith(other))
        return true;
    const auto meeting = junctionPointWith(other);
    return meeting && junctions.PointSurJonction(*meeting, Folio);
}

bool TFilBus::IdentiqueA(const TFilBus& other) const
{
    // The base class must be named: an unqualified call would come back to this method without
    // end.
    return Tipe == other.Tipe && TAvecFolioA1A2::IdentiqueA(other);
}

std::optional<TPoint> TFilBus::PositionPropose(int index) const
{
    if (index == 0)
        return PointMilieu();
    // Odd indexes go forward and even ones back: 1, 2, 3, 4 give offsets of 200, -200, 400, -400.
    const int steps = index % 2 == 1 ? index / 2 + 1 : -(index / 2);
    const int offset = checkedMul(steps, proposalStep);
    const TPoint point = PointMilieu() + (IsVertical() ? TPoint{0, offset} : TPoint{offset, 0});
    // An oblique fails this test, so its middle, at index 0, is its only proposal.
    return passesBetweenEnds(point) ? std::optional(point) : std::nullopt;
}

TPoint TFilBus::PositionHG() const
{
    return IsVertical() ? TPoint{A1.X, PointHaut()} : TPoint{PointGauche(), A1.Y};
}

bool TFilBus::PointAuDessus(TPoint point, int maxDistance) const
{
    // Y grows downwards, so above means a smaller Y. The limit is excluded: for a wire at Y 1000
    // and a distance of 300, 800 passes and 700 does not.
    return IsHorizontal() && point.Y < A1.Y && isBetween(point.X, A1.X, A2.X) &&
           std::int64_t{A1.Y} - point.Y < maxDistance;
}

bool TFilBus::PointAGauche(TPoint point, int maxDistance) const
{
    return IsVertical() && point.X < A1.X && isBetween(point.Y, A1.Y, A2.Y) &&
           std::int64_t{A1.X} - point.X < maxDistance;
}

} // namespace quimbel
