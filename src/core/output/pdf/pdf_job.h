#pragma once

#include "core/formats/pdf/pdf_settings.h"
#include "core/output/pdf/active_links.h"

#include <QStringList>

#include <map>

namespace quimbel {

struct PdfJob {
    Sheets sheets;
    PrintStyle style;
    /// Where documents are printed each in its own way; the others take `style`.
    std::map<const FolioDocument*, PrintStyle> documentStyles;
    PdfSettings settings;
    LinkChoices links;
    /// Each file is then named for the chosen one and for its folio.
    bool filePerFolio = false;

    const PrintStyle& styleOf(const FolioDocument& document) const;
};

struct PdfOutcome {
    QStringList files;
    bool columnMissing = false; ///< A folio list got no links.
};

/// A page has the size of its folio, or of the paper that it is fitted to. A file is written whole
/// or not at all; a failure is an Error.
PdfOutcome writePdf(const PdfJob& job, const QString& path);

} // namespace quimbel
