#pragma once

#include <QStringList>

namespace quimbel {

/// The choices of the suite's `IndexCharSet` setting, in order.
QStringList characterSetLabels();

} // namespace quimbel
