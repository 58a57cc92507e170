#pragma once

#include "core/model/terminal_strip/strip_options.h"

namespace quimbel {

QString TextePaysBornier(TPaysBornier style);
/// Of a set of TModeFractionner: "Max borne, Par bloc".
QString TexteSetModeFractionner(int modes);
/// The numbers of the terminal separators whose bits are set: "1, 3".
QString TexteSetSeparateur(int separators);

} // namespace quimbel
