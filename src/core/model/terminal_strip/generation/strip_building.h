#pragma once

#include "core/model/terminal_strip/generation/strip_links.h"

namespace quimbel {

class TSchema;
struct TerminalAnalysis;

struct BuiltStrips {
    int strips = 0;
    int firstNewFolio = -1;
    int newFolios = 0;
};

/// Builds every strip of the analysis, places it on the chosen folio or on new ones, one after
/// the other along its direction, and links it. New folios wait for the caller's refresh.
BuiltStrips GenererBorniers(TSchema& schema, const StripGenerationSettings& settings,
                            const TerminalAnalysis& analysis, const LinkSources& sources,
                            int chosenFolio);

} // namespace quimbel
