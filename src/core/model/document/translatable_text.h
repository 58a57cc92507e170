#pragma once

#include <QString>

namespace quimbel {

/// Whether a text is worth sending for translation: not empty, no number, no designation such as
/// KM12, no web address and, where `codesCount` is false, no code of a field or a link.
bool EstTraduisible(const QString& text, bool codesCount = false);

} // namespace quimbel
