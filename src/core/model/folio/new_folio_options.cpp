#include "core/model/folio/new_folio_options.h"

#include "core/foundation/line_format/line_reader.h"
#include "core/foundation/line_format/line_writer.h"

namespace quimbel {

QString TexteOptionNouveauFolio(const TOptionNouveauFolio& options)
{
    // Unlike a line of a document, it has no mark after its last field.
    return toLine(options).chopped(1);
}

TOptionNouveauFolio LireTexteOptionNouveauFolio(const QString& text,
                                                const TOptionNouveauFolio& defaults)
{
    try {
        TOptionNouveauFolio options = defaults;
        LineReader{text}(options);
        return options;
    } catch (const FormatError&) {
        return defaults;
    }
}

} // namespace quimbel
