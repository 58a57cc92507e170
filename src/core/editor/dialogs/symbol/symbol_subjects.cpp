/*
 * Passes each stage of the dialog to its subjects in their stored order, so a later subject sees
 * what earlier ones wrote to the same symbol.
 */
#include "core/editor/dialogs/symbol/symbol_subjects.h"

#include <algorithm>

namespace quimbel {

void SymbolSubjects::follow() const
{
    for (const auto& subject : subjects_)
        subject->follow();
}

void SymbolSubjects::preview(TSymbole& shown) const
{
    for (const auto& subject : subjects_) {
        // write() comes first, as in apply(), so the preview follows the same sequence as OK.
        subject->write(shown);
        subject->preview(shown);
    }
}

bool SymbolSubjects::validate() const
{
    // Stops at the first refusal, so later subjects ask nothing.
    return std::ranges::all_of(subjects_, &SymbolSubject::validate);
}

void SymbolSubjects::apply(FolioDocument& document, TSymbole& symbol) const
{
    for (const auto& subject : subjects_) {
        subject->write(symbol);
        subject->apply(document, symbol);
    }
}

void SymbolSubjects::warn(const TSymbole& before, const TSymbole& after) const
{
    for (const auto& subject : subjects_)
        subject->warn(before, after);
}

} // namespace quimbel
