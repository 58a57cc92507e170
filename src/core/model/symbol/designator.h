#pragma once

#include "core/foundation/options/naming_options.h"

#include <QString>

namespace quimbel {

/// "KM" and 3 give "KM3", "KM03" or "3KM".
QString ComposerNumeroPrefixe(const QString& text, int number, const TOptionCNom& composition);

} // namespace quimbel
