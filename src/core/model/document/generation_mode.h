#pragma once

namespace quimbel {

/// Where a generator or a batch change puts its result: into the document, into a copy for a
/// preview, onto the clipboard or into a grid.
enum class TModeGeneration { mgSurSchema, mgSurApercu, mgPressePapier, mgCAOGrid };

} // namespace quimbel
