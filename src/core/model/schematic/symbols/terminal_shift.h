#pragma once

#include <QString>

namespace quimbel {

class TSchema;
class TSetFolio;

enum class TerminalShiftResult { Done, NoTerminal, StartNotFound };

/// Adds `increment` to the numbers of a strip's terminal symbols, from number `start` on, and lists
/// them in the journal: as a report of its own with `TexteDansJournal`, else in the present one.
TerminalShiftResult DecalerBorne(TSchema& schema, const TSetFolio& folios, const QString& strip,
                                 int start, int increment, bool TexteDansJournal);

} // namespace quimbel
