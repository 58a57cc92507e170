/*
 * Places junctions on wires, finds them again and chooses how their T is drawn. A junction belongs
 * to a wire by position alone: IsSurFil compares folio and geometry at each call, and no link is
 * stored, so moving either one can part them. The list searches build on that test, and AddNew
 * uses the point search to keep a second junction off an occupied place.
 */
#include "core/model/wiring/junction.h"

#include "core/foundation/geometry/distance.h"
#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/number_text.h"
#include "core/model/wiring/wire.h"

namespace quimbel {
namespace {

constexpr int junctionBoxSide = 10;
constexpr int drawingsPerDirection = 4;

} // namespace

QString TexteCouleurJonction(TJonctionColor mode)
{
    switch (mode) {
    case TJonctionColor::jcOption:
        return tr("Option");
    case TJonctionColor::jcImposee:
        return tr("Imposée");
    case TJonctionColor::jcDuFil:
        return tr("Du conducteur");
    }
    return {};
}

TJonction::TJonction(TPoint position, int folio, int width) : Width(width)
{
    Pos = position;
    Folio = folio;
}

TTaille TJonction::CalculerTaille() const
{
    return TailleCarre(Pos, junctionBoxSide);
}

void TJonction::Centrer(const TTaille& frame)
{
    Deplacer(centringMove(CalculerTaille(), frame));
}

// Picks the first of the four drawings for the direction. Any other direction leaves the drawing
// as it was.
void TJonction::InitialiserJTD(TSens direction)
{
    if (direction == TSens::haut)
        JTD = TJonctionTeDroite::jtd_h3a;
    else if (direction == TSens::bas)
        JTD = TJonctionTeDroite::jtd_b3a;
    else if (direction == TSens::droite)
        JTD = TJonctionTeDroite::jtd_d3a;
    else if (direction == TSens::gauche)
        JTD = TJonctionTeDroite::jtd_g3a;
}

void TJonction::ChangerJTD()
{
    // A plain dot has no direction to stay within, so it starts with the left one.
    if (JTD == TJonctionTeDroite::jtdNone)
        return InitialiserJTD(TSens::gauche);
    // Relies on the enum order: 0 is the plain dot, then come blocks of four, 1 to 4, 5 to 8 and
    // so on. From jtd_g2b, 12, the next would be 13 in another direction; 12 is a multiple of 4,
    // so 4 is taken off and 9, jtd_g3a, follows.
    const int next = int(JTD) + 1;
    const bool wasLast = int(JTD) % drawingsPerDirection == 0;
    JTD = TJonctionTeDroite(wasLast ? next - drawingsPerDirection : next);
}

bool TJonction::IsSurFil(const TFilBus& wire) const
{
    return Folio == wire.Folio && wire.PointSurHV(Pos);
}

QString TJonction::TexteInfo(const QString& folioText) const
{
    return tr("%1, %2, Width=%3, Dessin: %4, Couleur: %5( %6 )")
        .arg(folioText, TexteCoordonnees(Pos), QString::number(Width), QString::number(int(JTD)),
             TexteCouleurJonction(JC), TexteCouleur(Color));
}

const TJonction* TListJon::PointSurJonction(TPoint point, int folio) const
{
    return firstOnFolio(folio, [&](const TJonction& junction) { return junction.Pos == point; });
}

TJonction* TListJon::PointSurJonction(TPoint point, int folio)
{
    // Casting const away is allowed here because this overload runs on a list that is not const
    // itself.
    return const_cast<TJonction*>(std::as_const(*this).PointSurJonction(point, folio));
}

Selection<TJonction> TListJon::ChercherJonctionSurFil(const TFilBus& wire)
{
    return onFolio(wire.Folio, [&](const TJonction& junction) { return junction.IsSurFil(wire); });
}

Selection<const TJonction> TListJon::ChercherJonctionSurFil(const TFilBus& wire) const
{
    return onFolio(wire.Folio, [&](const TJonction& junction) { return junction.IsSurFil(wire); });
}

const TJonction* TListJon::LaPlusProcheSurFil(TPoint point, const TFilBus& wire) const
{
    const auto found =
        onFolio(wire.Folio, [&](const TJonction& junction) { return junction.IsSurFil(wire); });
    const auto nearest = std::ranges::min_element(
        found, {}, [&](const TJonction* junction) { return DistancePoints(junction->Pos, point); });
    // On a wire without junctions the search ends at end(), which must not be dereferenced. At
    // equal distances the first in the list wins.
    return nearest == found.end() ? nullptr : *nearest;
}

void TListJon::ModifierCouleur(const TJonction& model)
{
    for (TJonction& junction : *this) {
        junction.JC = model.JC;
        junction.Color = model.Color;
    }
}

TJonction* TListJon::AddNew(const TJonction& junction)
{
    // The same coordinates on another folio do not count as taken.
    return PointSurJonction(junction.Pos, junction.Folio) ? nullptr : &push_back(junction);
}

} // namespace quimbel
