/*
 * Treats the object as its one point: each operation changes or tests Pos alone, through the
 * geometry helpers or plain addition, so scaling moves that point and gives it no size.
 */
#include "core/model/object/positioned.h"

#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/geometry/transform.h"

namespace quimbel {

void TAvecPosition::Agrandir(double Coef, bool Plus, TDirHV direction)
{
    AgrandirPointSens(Pos, Plus, direction, Coef);
}

bool TAvecPosition::DansRectangle(TPoint A1, TPoint A2) const
{
    return PointDansRectangle(Pos, A1, A2);
}

void TAvecPosition::Deplacer(TPoint Dep)
{
    Pos += Dep;
}

void TAvecPosition::Miroir2D(TPoint Paxe, bool Hori)
{
    MiroirPoint(Pos, Paxe, Hori);
}

void TAvecPosition::Tourner(TPoint Paxe, int Angle)
{
    TournerPoint(Pos, Paxe, Angle);
}

} // namespace quimbel
