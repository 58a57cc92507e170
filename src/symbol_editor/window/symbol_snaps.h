#pragma once

#include "core/editor/view/snap_table.h"

namespace quimbel::plenor {

struct TOption;

/// Six metric steps, five in mils and the two personal steps of the options, as the frame lists
/// them. A separator stands before the mils and before the personal steps.
SnapTable symbolSnapTable(const TOption& options);

/// "100 mils" … "6.25 mils" for the indexes 6 to 10; empty otherwise.
QString GetCaptionMil(int index);

/// The caption of the frame's snap button for an index: the mils alone, the personal steps
/// bracketed.
QString snapCaption(const SnapTable& table, int index);

/// Whether the index is one of the steps in mils.
bool isMilsSnap(int index);

} // namespace quimbel::plenor
