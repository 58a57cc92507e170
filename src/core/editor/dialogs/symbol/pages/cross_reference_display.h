#pragma once

#include "core/model/symbol/parts/cross_reference.h"
#include "core/widgets/form/form.h"

namespace quimbel {

/// How a master shows where its slaves lie: a cross, a table, a list or nothing.
void addCrossReferenceKinds(const Form& group, TAffRefCroise& shown);
/// The parts of a slave's place that the master shows, with a sample under them.
QLabel* addCrossReferenceParts(const Form& group, int& bits);
/// The sample of those parts: folio 01, column D, line 2, contacts 1 and 2.
QString crossReferenceSample(TSetAffPosition parts);
/// The width, colour and style of the lines of a master's table.
void addCrossReferenceLine(const Form& group, TTraitStyle& line);

} // namespace quimbel
