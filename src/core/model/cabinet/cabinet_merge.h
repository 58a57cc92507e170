#pragma once

#include "core/model/document/merge/merge_kind.h"

namespace quimbel {

class TArmoire;

/// Appends copies of another cabinet's mounted symbols, whose folios come after the first
/// `folioShift` of `target`. They keep their identifiers but for those that `target` uses, which
/// are renumbered with the links that name them; the source is not changed.
void RefC_AjouterArmoire(const TArmoire& source, TArmoire& target, int folioShift);

/// A merge of cabinets: each added folio keeps its scale, and its plate when asked.
MergeKind cabinetMerge();

} // namespace quimbel
