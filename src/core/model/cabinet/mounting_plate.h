#pragma once

#include "core/foundation/geometry/point.h"
#include "core/foundation/style/color.h"
#include "core/model/folio/folio_records.h"

#include <QString>

namespace quimbel {

/// The kind of plate. Each family has ten numbered values; only the first of each has a name and
/// default dimensions, the others are kept as the file gives them.
enum class TNatureSupport : quint8 {
    tsAucun = 0,
    tsTolePleine01 = 1,
    tsTolePerforee01 = 11,
    tsTelequick01 = 21,
    tsTelequick10 = 30,
};

constexpr TNatureSupport lastOf(TNatureSupport)
{
    return TNatureSupport::tsTelequick10;
}

enum class TSousNatureSupport : quint8 { tsn00, tsn01 };

constexpr TSousNatureSupport lastOf(TSousNatureSupport)
{
    return TSousNatureSupport::tsn01;
}

/// The mounting plate drawn on a cabinet folio.
struct TSupport {
    struct Placement {
        TSituationSupport Situation = TSituationSupport::ssHautGauche;
        int X = 0; ///< From the frame's top-left corner, for `ssFixeXY`.
        int Y = 0;

        bool operator==(const Placement&) const = default;
    };

    /// A and B are the plate, C and D its perforated area, which is centred on it.
    struct Size {
        int X = 0;
        int Xu = 0;
        int Y = 0;
        int Yu = 0;

        bool operator==(const Size&) const = default;
    };

    struct Holes {
        TPoint TailleTrou;
        TPoint EspaceTrou;   ///< Between two holes: the pitch is the size plus the gap.
        TPoint nbTrouAbsent; ///< Columns and rows of holes left out at each corner.

        bool operator==(const Holes&) const = default;
    };

    TNatureSupport Nature = TNatureSupport::tsAucun;
    TSousNatureSupport SousNature = TSousNatureSupport::tsn00;
    Placement Position;
    TOrientationHV Orientation = TOrientationHV::Hori;
    TColor Color;
    Size Dim;
    Holes DimSpecial;

    bool operator==(const TSupport&) const = default;

    /// The given kind at the top left; the named kinds take their default dimensions.
    void InitSupport(TNatureSupport nature);
    /// Codes 1 to 5: the kind, the place, the colour, A to D, the holes.
    QString TexteInfo(int code) const;

    /// A, B, C, D: not the order of the members.
    static void fields(auto& line, auto& self)
    {
        auto& holes = self.DimSpecial;
        line(self.Nature, self.SousNature, self.Position.Situation, self.Position.X,
             self.Position.Y, self.Orientation, self.Color);
        line(self.Dim.X, self.Dim.Y, self.Dim.Xu, self.Dim.Yu);
        line(holes.TailleTrou, holes.EspaceTrou, holes.nbTrouAbsent);
        line.reserved();
    }
};

/// How much the rails and the ducts of a folio are drawn larger than they are.
struct TEchelle {
    double Facteur = 1.0;
    QString Commentaire = QStringLiteral("Echelle 1");
    int Num = 1;
    int Den = 1;

    bool operator==(const TEchelle&) const = default;

    /// "Facteur: 0.5, Echelle 1/2, Num/Den: 1/2".
    QString TexteInfoEchelle() const;

    static void fields(auto& line, auto& self)
    {
        line(self.Facteur, self.Commentaire, self.Num, self.Den);
    }
};

} // namespace quimbel
