#pragma once

#include "core/foundation/style/line_style.h"
#include "core/model/drawing/chain.h"
#include "core/model/drawing/segment.h"

namespace quimbel {

/// A drawn segment of a symbol.
class TContour : public TCustomA1A2 {
public:
    int Width = 20;
    TStyloStyle Style = TStyloStyle::pSolid;
    TColor Color = clBlue;
    int Gr = 0; ///< Parts of one group move together; 0 is no group.

    TContour() = default;
    TContour(TPoint a1, TPoint a2, TColor color = clBlue) : TCustomA1A2(a1, a2), Color(color) {}

    bool operator==(const TContour&) const = default;

    void AssignCarac(const TContour& source) { LineLooks().copy(source, *this); }

    QString TexteInfo() const;
    QString TexteInfo_LongueurPN() const { return lengthMeasureText(Longueur()); }

    static void fields(auto& line, auto& self)
    {
        line(self.A1, self.A2, self.Width, self.Style, self.Color);
        line.writeOnly(self.Gr);
        line.reserved();
    }
};

using TListContour = std::vector<TContour>;

struct ContourHit {
    TContour* contour;
    TPositionSD part;
};

/// The nearest segment within the tolerance; the later one among equals.
std::optional<ContourHit> Chercher(TListContour& list, TPoint point, double tolerance);

// The first segment of the list, other than `contour`, that...
/// ...has the same two ends.
TContour* ChercherIdentiqueA(TListContour& list, const TContour& contour);
/// ...shares an end with it and has the same slope.
TContour* ChercherAligne(TListContour& list, const TContour& contour);
/// ...has an end on its second end.
TContour* ChercherContiguA2A1(TListContour& list, const TContour& contour);
/// ...has an end within `gap` of its second end.
TContour* HasContigu_A2_AvecEcart(TListContour& list, const TContour& contour, int gap);

std::vector<TContour*> ChercherContigu_Tous(TListContour& list, TContour& start);
void ModifierAdjacent_Tous(TListContour& list, TContour& model, LineLooks looks);

void OptimiserNul(TListContour& list);
void OptimiserSuperpose(TListContour& list);
/// Both of the above, then merges the pieces of one straight line.
void OptimiserAngle(TListContour& list);
/// Orders and turns the segments so that a tool can follow them with few lifts.
void OptimiserUsinage(TListContour& list);

/// For contours and arcs.
void DeplacerGroupe(auto& list, int group, TPoint move)
{
    for (auto& part : list) {
        if (part.Gr == group)
            part.Deplacer(move);
    }
}

void InitialiserGroupe(auto& list)
{
    for (auto& part : list)
        part.Gr = 0;
}

} // namespace quimbel
