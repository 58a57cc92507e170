#pragma once

// The marker lines that only a schematic has: its cable definitions and its wire numbers.

#include "core/foundation/style/wire_type.h"
#include "core/model/document/reports/marker_lines.h"

namespace quimbel {

class TSchema;
struct Workbook;

struct CableDefinitionMarkers {
    bool designator = false;      ///< "REPERE"
    std::array<bool, 6> fields{}; ///< Fields 1 to 6.
    bool optionNames = false;     ///< Keys named as the options name the fields.
    bool productClass = false;
    bool productCode = false;

    bool any() const;
};

struct WireNumberMarkers {
    bool byFirstFolio = false;   ///< Else in the natural order of the numbers.
    bool countTerminals = false; ///< A terminal counts as a symbol of two pins.
};

/// Cable definitions by designator. Links to the workbook and to the cable database are
/// resolved; `workbook` may be null.
MarkerLines cableDefinitionMarkers(const TSchema& schema, const TSetFolio& folios,
                                   const CableDefinitionMarkers& settings,
                                   const std::array<QString, 6>& fieldNames,
                                   const Workbook* workbook);

/// One line per wire number of the folios, whatever its case: the pins and symbols it reaches,
/// the folio where it starts, the type of its first wire. One pass over the pins, whatever the
/// number of numbers.
MarkerLines wireNumberMarkers(const TSchema& schema, const TSetFolio& folios,
                              const WireNumberMarkers& settings, bool linkByNumber,
                              const T30CaracFil& wireTypes);

} // namespace quimbel
