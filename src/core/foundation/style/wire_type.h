#pragma once

#include "core/foundation/style/line_style.h"

#include <QString>

#include <array>

namespace quimbel {

/// The two runs of a custom dash pattern, and their colours in the two-colour style.
struct TCaracPointille {
    int Largeur1 = 200;
    int Largeur2 = 200;
    TColor Color1 = clBlack;
    TColor Color2 = clRed;

    bool operator==(const TCaracPointille&) const = default;

    static void fields(auto& line, auto& self)
    {
        line(self.Largeur1, self.Largeur2, self.Color1, self.Color2);
    }
};

/// A type of wire or cable, as it is drawn.
struct TCaracFil {
    QString Designation;
    int Width = 20;
    TColor Color;
    TStyloStyle StyleL = TStyloStyle::pSolid;
    TCaracPointille CaracP;

    bool operator==(const TCaracFil&) const = default;
};

inline constexpr int wireTypeCount = 30;
/// Files and dialogs number the types from 1: type n is at index n - 1.
using T30CaracFil = std::array<TCaracFil, wireTypeCount>;

/// Whether two types count as one. Those with custom dashes are told apart by their dashes alone.
bool CaracFilEgale(const TCaracFil& a, const TCaracFil& b);
QString TexteCaracFil(const TCaracFil& type);

} // namespace quimbel
