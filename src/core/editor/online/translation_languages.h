#pragma once

#include <QStringList>

namespace quimbel {

/// The languages that the translation offers, in the order that users know; not quite
/// alphabetical.
const QStringList& translationLanguages();

} // namespace quimbel
