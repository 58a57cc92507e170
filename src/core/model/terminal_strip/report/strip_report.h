#pragma once

namespace quimbel {

class TBornier;
class TSchema;

/// Adds to the journal what is attached to each level of the strip, and shows its end.
void GenererRapportGenerationBornierUn(const TSchema& schematic, const TBornier& strip);
/// Replaces the journal by the lists of all strips, then the report of each.
void GenererRapportGenerationBornierTous(const TSchema& schematic);

} // namespace quimbel
