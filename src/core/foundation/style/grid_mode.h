#pragma once

#include <cstdint>

namespace quimbel {

/// How an editor draws its grid: dots, continuous lines or dotted lines.
enum class TModeGrille : std::uint8_t { mPoint, mLigneC, mLigneP };

constexpr TModeGrille lastOf(TModeGrille)
{
    return TModeGrille::mLigneP;
}

} // namespace quimbel
