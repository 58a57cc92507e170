#pragma once

#include "core/model/terminal_strip/generation/generation_outcome.h"
#include "core/model/terminal_strip/generation/settings_checks.h"

namespace quimbel {

class TSchema;

/// Reads the terminal symbols of the chosen folios and makes one strip of each name found, with
/// its links; or, in a simulation, only reports. Everything is checked and analysed before the
/// first change, so that a refusal or a fatal finding leaves the schematic as it was.
GenerationOutcome GenererBornierAuto(TSchema& schema, const StripGenerationSettings& settings,
                                     const LinkCaptions& captions = {});

/// The strip folios that the run would delete, in one set.
TSetFolio oldStripFolios(const TSchema& schema, const StripGenerationSettings& settings);

} // namespace quimbel
