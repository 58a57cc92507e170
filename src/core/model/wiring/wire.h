#pragma once

#include "core/foundation/line_format/line_reader.h"
#include "core/foundation/style/wire_type.h"
#include "core/model/wiring/two_point_object.h"

namespace quimbel {

class TListJon;

enum class TTipeCableFil : std::uint8_t { cable, fil };

constexpr TTipeCableFil lastOf(TTipeCableFil)
{
    return TTipeCableFil::fil;
}

/// One straight stretch of a conductor, or of a cable or bus line. Only coordinates link one to
/// the next: a shared end, or a junction where they meet in a T or a cross.
class TFilBus : public TAvecFolioA1A2, public TCaracFil {
public:
    TTipeCableFil Tipe = TTipeCableFil::fil;

    TFilBus() = default;
    TFilBus(TPoint end1, TPoint end2, int folio, const TCaracFil& type = {},
            TTipeCableFil kind = TTipeCableFil::fil);

    /// Reads a line of any age. Old ones lack the designation and the dashes, which are then those
    /// of the look-alike among the options' wire or cable types.
    static TFilBus read(LineReader& line, const T30CaracFil& wireTypes,
                        const T30CaracFil& cableTypes);

    bool operator==(const TFilBus&) const = default;

    bool IsCable() const { return Tipe == TTipeCableFil::cable; }
    bool IsFil() const { return Tipe == TTipeCableFil::fil; }

    const TCaracFil& CaracFil() const { return *this; }
    void AssignCarac(const TCaracFil& type) { static_cast<TCaracFil&>(*this) = type; }
    bool IsCaracIdentique(const TCaracFil& type) const;
    /// The first matching type, numbered from 1; -1 when there is none.
    int IndexOptionCaracFil(const T30CaracFil& types) const;

    /// Whether the point is an end, or lies along a horizontal, vertical or 45° segment.
    bool PointSurHV(TPoint point) const;
    /// Whether the point lies strictly between the ends of a horizontal or vertical segment.
    bool passesBetweenEnds(TPoint point) const;

    /// An end of either segment that lies on the other.
    std::optional<TPoint> LiaisonFilParBoutHV(const TFilBus& other) const;
    /// Where an end of one lies inside the other, at a right angle (T) or in line (I).
    std::optional<TPoint> CoupantEnTAvec(const TFilBus& other) const;
    std::optional<TPoint> CoupantEnIAvec(const TFilBus& other) const;
    bool sharesEndWith(const TFilBus& other) const { return endsAt(other.A1) || endsAt(other.A2); }
    /// Where a junction would connect the two: their T, their cross or their oblique meeting.
    std::optional<TPoint> junctionPointWith(const TFilBus& other) const;
    /// Whether the two segments are electrically one.
    bool BienRelieA(const TFilBus& other, const TListJon& junctions) const;
    /// Same folio, ends and kind.
    bool IdentiqueA(const TFilBus& other) const;

    /// Places for a number: the middle, then further and further on either side of it.
    /// Nothing once past the ends.
    std::optional<TPoint> PositionPropose(int index) const;
    /// The top end of a vertical, else the left end.
    TPoint PositionHG() const;
    bool PointAuDessus(TPoint point, int maxDistance) const;
    bool PointAGauche(TPoint point, int maxDistance) const;

    /// The colour's name; with a file, the name that the user gave it there.
    QString Couleur(const QString& colourFile = {}) const;
    QString TexteCouleurRGB() const;
    QString TexteInfoDesignation() const;
    QString TexteInfo(const QString& folioText) const;
    /// 0: orientation and ends; 1: "Conducteur horizontal".
    QString TexteInfo(int code) const;
    QString TexteInfo_MEF() const;

    static void fields(auto& line, auto& self)
    {
        line(self.A1, self.A2, self.Folio, self.Tipe, self.Width, self.Color, self.StyleL);
        if constexpr (isReading<decltype(line)>) {
            if (line.remaining() < fieldCount - oldFieldCount)
                return;
        }
        line.shared(self.Designation);
        line(self.CaracP.Largeur1, self.CaracP.Largeur2, self.CaracP.Color1, self.CaracP.Color2);
        line.reserved();
    }

private:
    static constexpr int fieldCount = 15;
    static constexpr int oldFieldCount = 9;

    void CaracFilOld(const T30CaracFil& types);
};

} // namespace quimbel
