#pragma once

// The electrical rules check (VRE). Each finding is a mark on its folio, and an entry in the
// journal with a link to that mark.

#include "core/model/wiring/rules/rule_marks.h"
#include "core/model/wiring/rules/rule_options.h"

namespace quimbel {

class TSchema;

/// The whole check, as a report of its own in the journal: the general analysis, the cross
/// references, then the potentials.
TListVRE checkElectricalRules(const TSchema& schema, const TOptionVRE& options, bool linkByNumber);

/// The general analysis.
void LancerVRE_Autre(const TSchema& schema, const TOptionVRE& options, TListVRE& marks);

/// The analysis of potentials. Returns the number of its findings.
int LancerVRE_Potentiel_107p1_p3(const TSchema& schema, const TOptionVRE& options,
                                 bool linkByNumber, TListVRE& marks);

/// Closes the report with its summary, and shows it.
void LancerVRE_Fin();

} // namespace quimbel
