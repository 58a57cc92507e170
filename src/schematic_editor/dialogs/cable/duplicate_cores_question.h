#pragma once

#include <QString>

namespace quimbel::zarvel {

/// Whether to go on although the cable names a core twice; true for Yes.
bool confirmDuplicateCores(const QString& designator, const QString& core);

} // namespace quimbel::zarvel
