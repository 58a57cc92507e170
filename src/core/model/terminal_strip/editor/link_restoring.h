#pragma once

#include "core/model/terminal_strip/editing/terminal_records.h"

#include <unordered_map>

namespace quimbel {

class TBornier;
class TSchema;

/// How a recorded link meets its level.
struct LinkEnd {
    bool nearIsA1 = true; ///< Which of its ends lies on the connection point.
    bool farFree = true;  ///< Its other end reaches no wire, pin, junction or terminal.
};
using LinkEnds = std::unordered_map<const TFilBus*, LinkEnd>;

/// To be judged before the strip changes, while each wire still ends on its level.
LinkEnds linkEndsOf(const TSchema& schematic, const TListEnrBorne& records);

/// Puts each link, text and number of `records` back on the level of the same slot in the strip
/// as it stands now. A free stub is laid again straight across the strip, of its former length;
/// a wire whose other end reaches another object keeps that end, and the journal names it.
void RetablirLiaisons(TSchema& schematic, const TBornier& strip, const TListEnrBorne& records,
                      const LinkEnds& ends);

} // namespace quimbel
