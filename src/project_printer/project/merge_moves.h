#pragma once

#include "project_printer/project/project.h"

#include <vector>

namespace quimbel::tessup {

// The moves of entries between the side lists and the merged order. Each hands over the entries
// themselves, so that a folio stays in exactly one list.

/// The chosen lines of a side list, in list order, to the end of the merged order.
void moveToMerged(TFusion& project, TNatureFolio side, const std::vector<int>& lines);
void moveAllToMerged(TFusion& project, TNatureFolio side);
/// The chosen lines of the merged order, each to the side list of its nature, where it takes
/// its place by index.
void moveToSides(TFusion& project, const std::vector<int>& lines);
/// Every entry of that nature back to its side list.
void moveAllToSide(TFusion& project, TNatureFolio side);

/// A side entry dropped on the merged order: before `target`, or last when it is past the end.
void dropIntoMerged(TFusion& project, TNatureFolio side, int line, int target);
/// A line of the merged order dropped on another: before it, or last past the end. Gives the
/// line where it now stands.
int reorderMerged(TFusion& project, int line, int target);
/// Whether a line of the merged order may be dropped on that side list.
bool acceptsFromMerged(const TFusion& project, TNatureFolio side, int line);
/// The merged line back to its side list; false when it is of the other nature.
bool dropOnSide(TFusion& project, TNatureFolio side, int line);

} // namespace quimbel::tessup
