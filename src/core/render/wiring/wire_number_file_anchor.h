#pragma once

#include "core/render/canvas/file_anchor.h"

namespace quimbel {

class TNumero;

/// A number stands on its foot above a level wire and beside it, hangs below it, and is moved
/// one text offset away from its point in the way that it reads.
FileAnchor fileAnchorOf(const TNumero& number);

} // namespace quimbel
