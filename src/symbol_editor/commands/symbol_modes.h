/*
 * Gives each tool mode of the symbol editor its own index through ownMode, from 0 to 12 without a
 * gap. Two modes with the same index could not be told apart, so a new one takes the next index,
 * 13.
 */
#pragma once

#include "core/editor/tools/tool_mode.h"

namespace quimbel::plenor {

// The tool modes that only the symbol editor has; the others are core's.
inline constexpr TMode mContourNew = ownMode(0);
inline constexpr TMode mZoneNew = ownMode(1);
inline constexpr TMode mAngleInserer = ownMode(2);
inline constexpr TMode mChangerOrigineR = ownMode(3);
inline constexpr TMode mChangerOrigineS = ownMode(4);
inline constexpr TMode mChangerOrigineT = ownMode(5);
inline constexpr TMode mBrocheNew = ownMode(6);
inline constexpr TMode mMoveNewArc = ownMode(7);
inline constexpr TMode mCercleNew = ownMode(8);
inline constexpr TMode mCourbeNew = ownMode(9);
inline constexpr TMode mBrocheNumeroter = ownMode(10);
inline constexpr TMode mDessinNew = ownMode(11);
inline constexpr TMode mMenuDelimiterSymbole = ownMode(12);

} // namespace quimbel::plenor
