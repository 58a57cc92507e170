/*
 * Counts texts by upper-case key; indexes_ holds each key's position in entries_, which keeps the
 * first spelling.
 */
#include "core/foundation/text/counted_strings.h"

namespace quimbel {

void TCtrString::AddNewString(const QString& text)
{
    const QString key = text.toUpper();
    if (!indexes_.contains(key)) {
        indexes_.insert(key, NbDeString());
        entries_.push_back({text});
    }
    ++entries_[indexes_.value(key)].Nombre;
}

} // namespace quimbel
