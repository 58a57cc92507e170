#pragma once

#include "core/model/terminal_strip/editor/strip_looks.h"
#include "core/model/terminal_strip/layout/strip_layout.h"

#include <vector>

namespace quimbel {

/// A row of the editor's grid: one level, and what it should become.
struct LevelRow {
    int terminal = 0; ///< Index in the strip, from 0.
    QString number;   ///< The new name of the level,
    QString level;    ///< the level, 1 to 4, that receives the row,
    QString drawing;  ///< its drawing by its file name,
    QString position; ///< and its position text.

    bool operator==(const LevelRow&) const = default;
};

/// What the tabs "Paramètre", "Dimension" and "Aspect" of the strip editor set.
struct StripParameters {
    QString name;
    bool renameSymbols = false;
    TOrientationHV orientation = TOrientationHV::Hori;
    TDimBornier dim; ///< With the line styles of the header and the terminals.
    TOptionBornier option;
    StripLooks looks;
    std::vector<LevelRow> rows;
    bool rowsTyped = false; ///< Only typed rows are applied.
    bool recomputePositions = false;

    bool operator==(const StripParameters&) const = default;
};

/// As the strip stands, so that applying them changes nothing.
StripParameters parametersOf(const TBornier& strip);

/// Whether the name changes; letter case does not count.
bool isRenamed(const TBornier& strip, const StripParameters& parameters);
/// Whether the layout must be made again.
bool needsRebuild(const TBornier& strip, const StripParameters& parameters);
/// The check that comes before anything is changed.
SplitCheck checkParameters(const TBornier& strip, const StripParameters& parameters);

/// Renames, lays out again when needed and restyles the strip, with its links, reporting to the
/// journal. `checkParameters` must have passed. The schematic is under an edit.
void applyStripParameters(TSchema& schematic, TBornier& strip, const StripParameters& parameters);

} // namespace quimbel
