#pragma once

#include "core/formats/cad/drawing.h"

namespace quimbel::cad {

/// Text or binary, of any version. Throws an Error when the bytes are foreign or damaged.
Drawing readDxf(const QByteArray& bytes);

} // namespace quimbel::cad
