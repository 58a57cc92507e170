#pragma once

#include "core/model/wiring/numbering/numbering_options.h"
#include "core/model/wiring/numbering/numbering_style.h"
#include "core/model/wiring/wire_list.h"
#include "core/model/wiring/wire_number.h"

namespace quimbel {

class TSchema;

struct NumberingRequest {
    TMethodeNum method = TMethodeNum::mS0;
    QString initialText; ///< The first number of `mnNone`.
    TStyleNum style;     ///< For `mPerso`.
    TPolice font;
    int align = alignLeft;
    TSetFolio folios;
    TOptionNum options;
    TListNum formerNumbers; ///< Those removed beforehand, whose places may be taken again.
    T30CaracFil wireTypes;  ///< The options' types for the screen.
    bool linkByNumber = false;
    bool asksAboutObliqueWires = true; ///< False when the caller has asked already.
};

struct NumberingResult {
    Selection<TNumero> newNumbers; ///< Now in the schematic; the last one made comes first.
    Wires faultyWires;             ///< With no room for their number, or oblique.
    TStyleNum style;               ///< Its counters are those of the next number.
};

/// Gives a number to each potential of the chosen folios; the journal tells of those that found
/// no good place. Nothing is returned when there is no wire or when the user declines to go on.
/// A number that cannot advance is an Error, and the schematic is then unchanged.
std::optional<NumberingResult> NumeroterConducteur(TSchema& schema,
                                                   const NumberingRequest& request);

/// Takes out of the schematic the numbers that stand on the ticked types of wire, and returns them.
TListNum SupprimerNumero(TSchema& schema, const TSetFolio& folios, const NumberedTypes& types,
                         const T30CaracFil& wireTypes);

} // namespace quimbel
