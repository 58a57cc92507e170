#pragma once

#include "core/model/schematic/schematic.h"

namespace quimbel::zarvel {

struct TOption;

/// Reads a schematic and checks what it refers to, in a report of the journal that is left open.
/// Throws an Error when the file cannot be read.
TSchema ChargerSchema(const QString& path, const TOption& options);

} // namespace quimbel::zarvel
