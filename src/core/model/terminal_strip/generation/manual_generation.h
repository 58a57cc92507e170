#pragma once

#include "core/model/terminal_strip/generation/generation_outcome.h"
#include "core/model/terminal_strip/generation/generation_settings.h"

namespace quimbel {

class TBornier;
class TSchema;

/// The strip that the manual mode describes, not yet generated.
TBornier buildManualStrip(const StripGenerationSettings& settings);

/// The folio on which the manual strip goes.
int ChoisirFolioManuel(const TSchema& schema, const StripGenerationSettings& settings);

/// What to tell the user when the strip's connection points are off the grid.
QString snapWarningMessage();

/// Builds, places and links the one strip of the manual mode. The options are checked first.
GenerationOutcome GenererBornierManuel(TSchema& schema, const StripGenerationSettings& settings);

} // namespace quimbel
