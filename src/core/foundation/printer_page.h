#pragma once

#include "core/foundation/page.h"

#include <functional>

namespace quimbel {

/// The paper and the margins of the default printer; all zero until a program says how to ask.
TPage defaultPrinterPage();

/// Printers belong to Qt Widgets, which the model does not link.
void installDefaultPrinterPage(std::function<TPage()> source);

} // namespace quimbel
