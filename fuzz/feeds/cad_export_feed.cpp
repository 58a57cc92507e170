#include "feeds/cad_export_feed.h"

#include "core/formats/cad/cad_file.h"
#include "core/foundation/error.h"
#include "core/model/document/folio_document.h"
#include "core/output/cad/cad_drawing.h"

#include <QTemporaryDir>

namespace quimbel::fuzz {

namespace {

/// DWG is left out: its converter is another program.
constexpr cad::Format writtenFormats[] = {cad::Format::Dxf, cad::Format::Plt, cad::Format::Pdf,
                                          cad::Format::Cgm, cad::Format::Svg, cad::Format::Wmf,
                                          cad::Format::Emf};

void writeEveryFormat(const cad::Drawing& drawing)
{
    for (const cad::Format format : writtenFormats)
        cad::encodeDrawing(drawing, format);
    cad::encodeDrawing(drawing, cad::Format::Dxf, {.binary = true});
}

/// An export may refuse, as it would tell the user.
void exportFolio(CadExportJob& job, int folio)
{
    job.option.FolioActif = folio;
    try {
        writeEveryFormat(cadDrawingOfFolio(job, folio));
    } catch (const Error&) {
    }
}

} // namespace

void exportEveryFolio(const FolioDocument& document)
{
    // Pictures and backgrounds are copied beside the export.
    const QTemporaryDir target;
    CadExportJob job{.document = &document};
    job.option.DossierCible = target.path();
    job.option.FormatDXF.Inclure = true;
    for (const TQualite quality : {TQualite::qFilaire, TQualite::qAmeliore}) {
        job.option.Qualite = quality;
        for (int folio = 0; folio < document.folioCount(); ++folio)
            exportFolio(job, folio);
    }
}

} // namespace quimbel::fuzz
