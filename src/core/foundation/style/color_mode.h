#pragma once

#include <cstdint>

namespace quimbel {

/// How colours reach an output: all black, as greys, or as they are.
enum class TNiveauGris : std::uint8_t { ngNB, ngNG, ngColor };

constexpr TNiveauGris lastOf(TNiveauGris)
{
    return TNiveauGris::ngColor;
}

} // namespace quimbel
