/*
 * Turns the characters of one encoded polyline into a list of points and pen changes. The main
 * loop either handles a flag or reads a pair of numbers as a point. The number base and the
 * fractional bits stay in force to the end of the characters, while pen up and absolute are used
 * up by the next complete point. A new decoder is made for each call, so nothing carries over
 * between instructions.
 */
#include "core/formats/cad/hpgl/hpgl_encoded_polyline.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace quimbel::cad {
namespace {

// In base 64, 63 to 126 are digits 0 to 63 that continue a number, and 191 to 254 are the same
// digits ending it. In base 32 the ranges are 63 to 94 and 95 to 126. The flag characters all lie
// below 63, so they never clash with digits.
constexpr unsigned char firstDigit = 63;
constexpr unsigned char firstEightBitEnd = 191;
constexpr unsigned char lastEightBitEnd = 254;
constexpr unsigned char firstSevenBitEnd = 95;
constexpr unsigned char lastSevenBitEnd = 126;
constexpr int largestFraction = 30;

enum class Flag : char {
    Pen = ':',
    PenUp = '<',
    Fraction = '>',
    Absolute = '=',
    SevenBit = '7',
};

/// One character of a number: its digit, and whether it ends the number.
struct Digit {
    int value = 0;
    bool last = false;
};

class Decoder {
public:
    explicit Decoder(const QByteArray& characters) : characters_(characters) {}

    std::vector<EncodedStep> run()
    {
        while (at_ < characters_.size()) {
            const char c = characters_[at_];
            if (isFlag(c)) {
                ++at_;
                // A flag is consumed before it is handled, because wholeNumber would otherwise
                // stop at it at once.
                flag(Flag(c));
            } else if (const std::optional<double> x = number()) {
                point(*x);
            }
        }
        // The list is moved out, so a decoder is good for one run.
        return std::move(steps_);
    }

private:
    static bool isFlag(char c)
    {
        return c == char(Flag::Pen) || c == char(Flag::PenUp) || c == char(Flag::Fraction) ||
               c == char(Flag::Absolute) || c == char(Flag::SevenBit);
    }

    std::optional<Digit> digitOf(unsigned char c) const
    {
        if (sevenBit_) {
            if (c >= firstDigit && c < firstSevenBitEnd)
                return Digit{c - firstDigit, false};
            if (c >= firstSevenBitEnd && c <= lastSevenBitEnd)
                return Digit{c - firstSevenBitEnd, true};
            return std::nullopt;
        }
        if (c >= firstDigit && c <= lastSevenBitEnd)
            return Digit{c - firstDigit, false};
        if (c >= firstEightBitEnd && c <= lastEightBitEnd)
            return Digit{c - firstEightBitEnd, true};
        return std::nullopt;
    }

    /// The next whole number, signed; nothing when a flag or the end comes first.
    std::optional<double> wholeNumber()
    {
        const double base = sevenBit_ ? 32 : 64;
        double magnitude = 0;
        double weight = 1;
        while (at_ < characters_.size()) {
            const char c = characters_[at_];
            // The flag is left unread for run to handle; the digits gathered so far are dropped.
            if (isFlag(c))
                return std::nullopt;
            ++at_;
            const std::optional<Digit> digit = digitOf(static_cast<unsigned char>(c));
            if (!digit)
                continue;
            magnitude += digit->value * weight;
            weight *= base;
            if (digit->last) {
                if (!std::isfinite(magnitude))
                    return std::nullopt;
                // The lowest bit is the sign and the rest the size. Digits 8 and 3 in base 64 make
                // 8 + 3 * 64 = 200, which is 100; digits 9 and 3 make 201, which is -100.
                const double half = std::floor(magnitude / 2);
                return std::fmod(magnitude, 2) == 1 ? -half : half;
            }
        }
        return std::nullopt;
    }

    std::optional<double> number()
    {
        const std::optional<double> whole = wholeNumber();
        if (!whole)
            return std::nullopt;
        // With 3 fractional bits, a whole number of 20 stands for 20 / 8 = 2.5.
        return std::ldexp(*whole, -fractionBits_);
    }

    void flag(Flag which)
    {
        switch (which) {
        case Flag::SevenBit:
            sevenBit_ = true;
            break;
        case Flag::PenUp:
            penUp_ = true;
            break;
        case Flag::Absolute:
            absolute_ = true;
            break;
        case Flag::Pen:
            // Pen numbers and bit counts are read whole, without the fractional bits. They are
            // clamped first because converting a double outside the range of int is undefined.
            if (const std::optional<double> pen = wholeNumber())
                steps_.push_back(EncodedPen{int(std::clamp(*pen, -1e6, 1e6))});
            break;
        case Flag::Fraction:
            if (const std::optional<double> bits = wholeNumber())
                fractionBits_ = int(std::clamp(std::abs(*bits), 0.0, double(largestFraction)));
            break;
        }
    }

    void point(double x)
    {
        // When y is missing, x is dropped, but pen up and absolute stay set for the next complete
        // point.
        const std::optional<double> y = number();
        if (!y)
            return;
        steps_.push_back(EncodedPoint{{x, *y}, absolute_, penUp_});
        absolute_ = false;
        penUp_ = false;
    }

    const QByteArray& characters_;
    qsizetype at_ = 0;
    bool sevenBit_ = false;
    bool penUp_ = false;
    bool absolute_ = false;
    int fractionBits_ = 0;
    std::vector<EncodedStep> steps_;
};

} // namespace

std::vector<EncodedStep> decodeEncodedPolyline(const QByteArray& characters)
{
    return Decoder(characters).run();
}

} // namespace quimbel::cad
