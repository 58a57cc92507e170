#pragma once

#include "core/formats/database/database.h"

namespace quimbel {

/// An Access file, which can only be read.
std::unique_ptr<Database> openAccessDatabase(const QString& path);

} // namespace quimbel
