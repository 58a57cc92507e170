#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace quimbel {

/// How wire numbers are made.
enum class TMethodeNum : std::uint8_t {
    mnNone,     ///< A text that the user gives.
    mS0,        ///< 1, 2, 3
    mS2,        ///< 01
    mS3,        ///< 001
    mL0,        ///< L1
    mL2,        ///< L01
    mL3,        ///< L001
    mFolNum,    ///< Folio, then a counter.
    mFolColNum, ///< Folio, column, then a counter.
    mPerso,     ///< By a TStyleNum.
    mNumInc,    ///< From a number, by steps.
};

constexpr TMethodeNum lastOf(TMethodeNum)
{
    return TMethodeNum::mNumInc;
}

struct TOptionNumInc {
    int NumeroInitial = 100;
    int Increment = 10;

    bool operator==(const TOptionNumInc&) const = default;
};

inline constexpr int maxStylePositions = 10;

/// The counters of a number in a personal style, one per position.
using TTab10Integer = std::array<int, maxStylePositions>;

QString TexteMethodeNum(TMethodeNum method);
QString TexteTab10Integer(const TTab10Integer& counters);

} // namespace quimbel
