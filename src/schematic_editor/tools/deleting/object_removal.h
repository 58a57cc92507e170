#pragma once

#include <QSet>

namespace quimbel::zarvel {

/// Takes these objects out of their list, in one pass.
template <typename List>
void removeFrom(List& list, const auto& objects)
{
    using Object = typename List::value_type;
    const QSet<const Object*> unwanted(objects.begin(), objects.end());
    list.removeIf([&](const Object& object) { return unwanted.contains(&object); });
}

} // namespace quimbel::zarvel
