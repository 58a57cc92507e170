#pragma once

namespace quimbel {

class TBornier;
class TSchema;

/// The list of a strip's levels, by rank over the whole strip.
void JournalBornesDuBornier(const TSchema& schema, const TBornier& strip, bool withHeader);
void JournalEnTeteBornier(const TSchema& schema, const TBornier& strip, int count);

} // namespace quimbel
