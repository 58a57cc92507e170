#pragma once

#include "core/foundation/options/display_options.h"
#include "core/render/paint_settings.h"

namespace quimbel {

/// What each entry of the cabinet editor's colour table is for: the same fifteen places as a
/// schematic's, some of them with other meanings.
struct CabinetInk {
    enum : int {
        background,
        symbolOutline,
        pin,
        miniDrawing,
        symbolName, ///< Also the origin's mark.
        plate,      ///< Of a new folio's plate.
        railFill,
        grid,
        ductFill,
        ductLine,
        reservedZone,
        highlight,
        toolPalette,
        railLine,
        exportBackground,
        count
    };
};

static_assert(std::size_t(CabinetInk::count) == colorCount,
              "one table holds either program's colours");

inline constexpr ColorTable cabinetDefaultColors = {
    TColor{12632256}, TColor{8388608},  TColor{255},      TColor{32896},    TColor{0},
    TColor{8421504},  TColor{11711154}, TColor{0},        TColor{16777215}, TColor{8421504},
    TColor{255},      TColor{65280},    TColor{15780518}, TColor{0},        TColor{16777215}};

/// The looks of the metal rails and the branded ducts, which their own style does not change.
/// Screen, previews and exports share them.
inline constexpr TColor whiteSteelRail{0xEAEAE8};
inline constexpr TColor yellowSteelRail{0x578688};
inline constexpr TColor blueGreyDuct{0xA3923C};
inline constexpr TColor greyDuct{0xC0C0C0};
/// The two bands along a branded duct, whatever the colour mode.
inline constexpr TColor ductBand = clWhite;

/// The painters' settings from the cabinet's colours: pins, mini drawings, the origin's mark,
/// highlights and the background.
PaintSettings cabinetPaintSettings(const ColorTable& colors, bool squarePins);

/// The same for a metafile or another export: on the export background, in the options' colour
/// mode, with their line-width factor.
PaintSettings cabinetExportSettings(const ColorTable& colors, bool squarePins, TNiveauGris mode,
                                    double lineFactor);

} // namespace quimbel
