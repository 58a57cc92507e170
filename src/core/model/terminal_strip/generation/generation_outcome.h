#pragma once

#include "core/model/table/string_table.h"

#include <QString>

#include <optional>

namespace quimbel {

/// What a run did. A refused run changed nothing, and its dialog stays open.
struct GenerationOutcome {
    bool refused = false;
    QString refusal; ///< For the message box.
    int strips = 0;
    int firstNewFolio = -1;
    int newFolios = 0;
    std::optional<TTabString> table; ///< Of a simulation that asked for one.
    bool offGrid = false; ///< Some connection points of the manual strip are off the grid.

    bool NouveauFolio() const { return newFolios > 0; }
};

} // namespace quimbel
