#pragma once

#include "core/model/drawing/captioned_drawing.h"

namespace quimbel {

enum class TTypeZoneReserve : quint8 { tzr0, tzr1 };

constexpr TTypeZoneReserve lastOf(TTypeZoneReserve)
{
    return TTypeZoneReserve::tzr1;
}

/// An area of a folio to keep free of equipment: a hatched frame with a text.
class TZoneReserve : public TDessinDaT {
public:
    static constexpr TColor defaultColor = clRed;
    static constexpr int defaultWidth = 10;

    double Echelle = 1.0; ///< Kept with the zone; nothing else reads it.
    TTypeZoneReserve TypeZr = TTypeZoneReserve::tzr0;

    TZoneReserve() = default;
    explicit TZoneReserve(int folio) { Folio = folio; }

    bool operator==(const TZoneReserve&) const = default;

    /// The looks of a zone that the user draws.
    void Init();

    static void fields(auto& line, auto& self)
    {
        line(self.A1, self.A2, self.Tipe, self.PosT, self.Folio, self.Style, self.Text, self.Police,
             self.DAttache);
        line(self.Echelle, self.TypeZr);
        line.reserved();
    }
};

class TListZoneReserve : public TListObjetAF<TZoneReserve> {
public:
    /// Whether a zone of the folio overlaps the box, or only touches it.
    bool TailleSurZone(const TTaille& box, int folio) const;
};

} // namespace quimbel
