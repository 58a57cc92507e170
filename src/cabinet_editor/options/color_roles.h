/*
 * Translates the colour roles that the editors share into places in the cabinet's own ink table.
 * The table is computed at compile time by a lambda called on the spot, so it can be a constant in
 * a header.
 */
#pragma once

#include "core/render/cabinet/cabinet_inks.h"

namespace quimbel::mokran {

/// Where the shared roles lie in the cabinet editor's table.
inline constexpr ColorRoles cabinetColorRoles = [] {
    ColorRoles roles{};
    // The role's enum value is its place in the table.
    const auto set = [&roles](SharedColor role, int index) { roles[std::size_t(role)] = index; };
    set(SharedColor::background, CabinetInk::background);
    set(SharedColor::pin, CabinetInk::pin);
    set(SharedColor::miniDrawing, CabinetInk::miniDrawing);
    set(SharedColor::symbolName, CabinetInk::symbolName);
    set(SharedColor::grid, CabinetInk::grid);
    set(SharedColor::highlight, CabinetInk::highlight);
    set(SharedColor::toolPalette, CabinetInk::toolPalette);
    set(SharedColor::exportBackground, CabinetInk::exportBackground);
    return roles;
}();

} // namespace quimbel::mokran
