#pragma once

#include "core/foundation/options/display_options.h"

namespace quimbel::zarvel {

/// What each entry of the options' colour table is for in a schematic.
struct ColorRole {
    enum : int {
        background,
        symbolOutline,
        pin,
        miniDrawing,
        symbolName,
        folioReference,
        junction,
        grid,
        wireNumber,
        cable,
        cableEntryText,
        highlight,
        toolPalette,
        exportBackground,
        deviceReference, ///< A folio reference that names the device at its other end.
        count
    };
};

static_assert(ColorRole::count == colorCount);

/// Where the shared roles lie in the schematic's table.
inline constexpr ColorRoles schematicColorRoles = [] {
    ColorRoles roles{};
    const auto set = [&roles](SharedColor role, int index) { roles[std::size_t(role)] = index; };
    set(SharedColor::background, ColorRole::background);
    set(SharedColor::pin, ColorRole::pin);
    set(SharedColor::miniDrawing, ColorRole::miniDrawing);
    set(SharedColor::symbolName, ColorRole::symbolName);
    set(SharedColor::grid, ColorRole::grid);
    set(SharedColor::highlight, ColorRole::highlight);
    set(SharedColor::toolPalette, ColorRole::toolPalette);
    set(SharedColor::exportBackground, ColorRole::exportBackground);
    return roles;
}();

} // namespace quimbel::zarvel
