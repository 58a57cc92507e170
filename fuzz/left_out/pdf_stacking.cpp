// The fuzz build leaves out the PDF finishing, whose library does not compile with clang in
// C++20. No feed writes a PDF file in parts, but the CAD file writers that can are linked in.
#include "core/formats/pdf/pdf_finishing.h"
#include "core/foundation/error.h"

namespace quimbel {

bool stackPdfPages(const QString&, QIODevice&)
{
    throw Error("The fuzz build cannot stack PDF pages");
}

} // namespace quimbel
