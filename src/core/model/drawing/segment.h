#pragma once

#include "core/model/drawing/span.h"
#include "core/model/object/visible.h"

namespace quimbel {

/// A straight segment inside a larger object.
class TCustomA1A2 : public TVisible, public Span {
public:
    /// Where the second end meets an end of another segment, give or take a gap.
    struct Joint {
        TPoint point;
        TPositionSD otherEnd; ///< `ptA1` or `ptA2`.
    };

    TCustomA1A2() = default;
    TCustomA1A2(TPoint a1, TPoint a2) : Span{a1, a2} {}

    bool operator==(const TCustomA1A2&) const = default;

    void Agrandir(double Coef, bool Plus, TDirHV direction) override;
    /// Either end is inside.
    bool DansRectangle(TPoint p, TPoint q) const override;
    void Deplacer(TPoint Dep) override;
    void Miroir2D(TPoint Paxe, bool Hori) override;
    void Tourner(TPoint Paxe, int degrees) override;

    void Decaler(int distance, TSens direction);
    /// Keeps the part between the left end and the point.
    void Couper(TPoint point);

    TTaille CalculerTaille() const;
    bool ToutDansRectangle(TPoint p, TPoint q) const;
    std::optional<PartHit> DuPoint(TPoint point, double tolerance) const;

    /// Whether it goes on from the second end of `other`; it is turned round if need be.
    bool IsSuivantDe_A2(const Span& other);
    std::optional<Joint> IsContigu_A2_AvecEcart(const Span& other, int gap) const;

    QString TexteInfo() const;

    static void fields(auto& line, auto& self) { line(self.A1, self.A2); }
};

} // namespace quimbel
