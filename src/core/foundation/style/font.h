#pragma once

#include "core/foundation/geometry/point.h"
#include "core/foundation/style/color.h"

#include <QString>

namespace quimbel {

/// Bits of `TPolice::Style`.
enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

/// Values of an `AlignH` field, which files store as a plain integer.
enum TAlignH { alignLeft = 0, alignRight = 2, alignCentre = 6 };

enum class TAlignV : std::uint8_t { avCentre, avHaut, avBas };

constexpr TAlignV lastOf(TAlignV)
{
    return TAlignV::avBas;
}

struct TPolice {
    QString Nom = QStringLiteral("Arial");
    int Haut = 300; ///< Height of the character cell.
    int Angle = 0;  ///< Degrees.
    TColor Color;
    int Style = 0;

    bool operator==(const TPolice&) const = default;

    static void fields(auto& line, auto& self)
    {
        line.shared(self.Nom);
        line(self.Haut, self.Angle, self.Color, self.Style);
    }
};

/// A text with its place and its looks.
struct TChamp {
    QString Text;
    TPoint Pos;
    bool Visible = false;
    TPolice Police;
    int AlignH = alignLeft;

    bool operator==(const TChamp&) const = default;
};

} // namespace quimbel
