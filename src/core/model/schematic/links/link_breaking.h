#pragma once

namespace quimbel {

class TSchema;

/// Makes the workbook link one on demand: every linked text takes its cell's present value, and
/// the journal lists them. False, after a message, when the workbook is missing.
bool ModifierLiaisonXLS_SD(TSchema& schema);

} // namespace quimbel
