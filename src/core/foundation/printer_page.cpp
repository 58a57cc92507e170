/*
 * Keeps the function that describes the default printer's page and calls it at each request, so no
 * result is cached.
 */
#include "core/foundation/printer_page.h"

namespace quimbel {

namespace {

std::function<TPage()> printerPageSource;

} // namespace

TPage defaultPrinterPage()
{
    return printerPageSource ? printerPageSource() : TPage{};
}

void installDefaultPrinterPage(std::function<TPage()> source)
{
    printerPageSource = std::move(source);
}

} // namespace quimbel
