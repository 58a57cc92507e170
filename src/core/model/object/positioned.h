#pragma once

#include "core/model/object/visible.h"

namespace quimbel {

/// A part of a larger object that hangs on one point.
class TAvecPosition : public TVisible {
public:
    TPoint Pos;

    void Agrandir(double Coef, bool Plus, TDirHV direction) override;
    bool DansRectangle(TPoint A1, TPoint A2) const override;
    void Deplacer(TPoint Dep) override;
    void Miroir2D(TPoint Paxe, bool Hori) override;
    void Tourner(TPoint Paxe, int Angle) override;

    bool operator==(const TAvecPosition&) const = default;
};

} // namespace quimbel
