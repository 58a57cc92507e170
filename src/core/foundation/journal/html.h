#pragma once

#include "core/foundation/style/color.h"

#include <QString>

namespace quimbel {

QString EchapperHTML(QStringView text);
/// "#RRGGBB".
QString CouleurHTML(TColor color);

} // namespace quimbel
