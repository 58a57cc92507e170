#pragma once

#include "core/model/terminal_strip/editing/terminal_records.h"

namespace quimbel {

class TBornier;
class TSchema;

/// One ranked record per terminal: the symbol of each level, and the wire, text and number on each
/// of its sides.
TListEnrBorne levelAttachments(const TSchema& schematic, const TBornier& strip);

} // namespace quimbel
