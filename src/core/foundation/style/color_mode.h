#pragma once

#include "core/foundation/style/color.h"

namespace quimbel {

/// How colours reach an output: all black, as greys, or as they are.
enum class TNiveauGris : std::uint8_t { ngNB, ngNG, ngColor };

constexpr TNiveauGris lastOf(TNiveauGris)
{
    return TNiveauGris::ngColor;
}

/// The grey of the same brightness; black for a system colour.
constexpr TColor CouleurEnGris(TColor color)
{
    const int grey = color.isSystem() ? 0 : (color.red() + color.green() + color.blue()) / 3;
    return TColor::rgb(grey, grey, grey);
}

} // namespace quimbel
