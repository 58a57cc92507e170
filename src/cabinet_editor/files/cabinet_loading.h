#pragma once

#include "core/model/cabinet/cabinet.h"

namespace quimbel::mokran {

struct TOption;

/// Reads a cabinet, a template or a schematic model and checks what it refers to, in a report of
/// the journal that is left open. Throws an Error when the file cannot be read.
TArmoire ChargerArmoire(const QString& path, const TOption& options);

} // namespace quimbel::mokran
