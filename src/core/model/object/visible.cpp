/*
 * Moves, scales, mirrors and turns an object that hangs on one point by changing Pos alone.
 */
#include "core/model/object/visible.h"

#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/geometry/transform.h"

namespace quimbel {

void TCustomPF::Agrandir(double Coef, bool Plus, TDirHV direction)
{
    AgrandirPointSens(Pos, Plus, direction, Coef);
}

bool TCustomPF::DansRectangle(TPoint A1, TPoint A2) const
{
    return PointDansRectangle(Pos, A1, A2);
}

void TCustomPF::Deplacer(TPoint Dep)
{
    Pos += Dep;
}

void TCustomPF::Miroir2D(TPoint Paxe, bool Hori)
{
    MiroirPoint(Pos, Paxe, Hori);
}

void TCustomPF::Tourner(TPoint Paxe, int Angle)
{
    TournerPoint(Pos, Paxe, Angle);
}

// Goes through the virtual Deplacer, so a derived kind that overrides it to move more than Pos is
// shifted as a whole.
void TCustomPF::Decaler(int distance, TSens direction)
{
    Deplacer(vectorToward(direction, distance));
}

} // namespace quimbel
