#pragma once

#include "core/model/terminal_strip/generation/strip_links.h"

namespace quimbel {

class TSchema;
struct TerminalAnalysis;

/// Numbers the terminals of each strip of simple terminals 1, 2... in the order of the equipment
/// they lead to, and renames their symbols so, unless the run is a simulation.
void RenommerBornesParAboutissant(TSchema& schema, TerminalAnalysis& analysis,
                                  const StripGenerationSettings& settings,
                                  const LinkSources& sources);

} // namespace quimbel
