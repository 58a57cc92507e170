#pragma once

#include "core/output/print/print_job.h"

namespace quimbel {

/// Prints on the program's printer, which keeps its settings. A failure is an Error.
void sendToPrinter(const std::vector<PrintJob>& jobs, const PrintStyle& style);

/// The same, each sheet in its own style.
void sendToPrinterInStyles(const std::vector<PrintJob>& jobs, const SheetStyles& styles);

/// What the built-in printer does: the pages of all the jobs, on its paper, in one PDF file.
void printToFile(const std::vector<PrintJob>& jobs, const PrintStyle& style, const QString& path);

} // namespace quimbel
