#pragma once

#include <QString>

#include <initializer_list>

namespace quimbel {

/// A part of a text that tells where something lies. The values are the stored bits.
enum TAffPosition : std::uint8_t {
    rFo = 0x01, ///< The folio.
    rVe = 0x02, ///< The vertical frame mark.
    rHo = 0x04, ///< The horizontal frame mark.
    rPa = 0x08, ///< In parentheses.
    rBo = 0x10, ///< The terminal or contact number.
    rCo = 0x20, ///< Compact: no blanks.
    rSy = 0x40, ///< The symbol.
};

struct TSetAffPosition {
    int bits = 0;

    constexpr TSetAffPosition() = default;
    constexpr TSetAffPosition(std::initializer_list<TAffPosition> parts)
    {
        for (const TAffPosition part : parts)
            bits |= part;
    }

    static constexpr TSetAffPosition fromBits(int bits)
    {
        TSetAffPosition parts;
        parts.bits = bits;
        return parts;
    }

    bool operator==(const TSetAffPosition&) const = default;

    constexpr bool contains(TAffPosition part) const { return (bits & part) != 0; }
    constexpr void set(TAffPosition part, bool on = true)
    {
        bits = on ? bits | part : bits & ~part;
    }

    static void fields(auto& line, auto& self) { line(self.bits); }
};

/// "( 12 - 3B )", with the parts that the format asks for.
QString ComposerRefCroise(const QString& folio, const QString& posH, const QString& posV,
                          TSetAffPosition format);
/// "KM1 - A2": the reference with `rSy`, the contact with `rBo`.
QString ComposerRefCroiseContact(const QString& reference, const QString& contact,
                                 TSetAffPosition format);
QString TexteFormatRefCroise(TSetAffPosition format);

/// The five check boxes with which dialogs edit a format.
struct PositionFormatBoxes {
    bool Feuille = false;
    bool PosH = false;
    bool PosV = false;
    bool Parenthese = false;
    bool Compact = false;

    bool operator==(const PositionFormatBoxes&) const = default;
};

TSetAffPosition CoderFormatRefCroise(const PositionFormatBoxes& boxes);
PositionFormatBoxes AfficherFormatRefCroise(TSetAffPosition format);

} // namespace quimbel
