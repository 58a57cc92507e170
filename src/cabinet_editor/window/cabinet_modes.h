#pragma once

#include "core/editor/tools/tool_mode.h"

namespace quimbel::mokran {

/// The modes of the cabinet's own tools, after the shared ones.
struct CabinetMode {
    static constexpr TMode mRailNew = ownMode(0);
    static constexpr TMode mGoulotteNew = ownMode(1);
    static constexpr TMode mZoneReserveNew = ownMode(2);
    static constexpr TMode mNewDat_Fle = ownMode(3); ///< An arrow, a double arrow or a dimension.
    static constexpr TMode mNewDat_Cot = ownMode(4); ///< A dimension.
};

} // namespace quimbel::mokran
