/*
 * Puts a folio's DXF or DWG background into the CAD export as a block and an insert that places
 * it. DxfDwgAP loads the file, then asks externalFile for a DWG beside the export that the block
 * can refer to; if that fails, the block takes the drawing's entities instead. placedInsert works
 * out position and scale, and the builder receives both. Errors end up in the journal, so a bad
 * background does not stop the export.
 */
#include "core/formats/cad/cad_file.h"
#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/model/folio/cad_background.h"
#include "core/model/folio/folio_reports.h"
#include "core/output/cad/cad_builder.h"
#include "core/output/cad/cad_drawing.h"
#include "core/output/cad/cad_kinds.h"
#include "core/output/cad/cad_picture_export.h"

#include <QDir>

namespace quimbel {
namespace {

QString targetFolderOf(const TCADOption& option)
{
    // Ends in a slash so that file names can be joined straight on.
    return QDir(option.DossierCible).absolutePath() + '/';
}

/// The DWG file beside the export that the external reference names. A DXF background is
/// converted, since an external reference can only be a DWG file.
QString externalFile(const TFolio& folio, const cad::Drawing& drawing, const TCADOption& option)
{
    const TDxfDwgArrierePlan& record = folio.DxfDwgAP;
    const QString source = record.localPath();
    // Every type but DXF takes this path: the file keeps its name and format.
    if (record.TypeFichier != TTypeFichierDxfDwg::tfDxf) {
        CopierFichierDxfDwgAP(folio, targetFolderOf(option));
        return targetFolderOf(option) + fileNameOf(source);
    }
    // A source "plan.dxf" becomes "plan.dwg" in the target folder. The conversion is written
    // before it is journalled, so an Error from the writing leaves no report of a success.
    const QString target = targetFolderOf(option) + NomFichierSansExtension(source) + ".dwg";
    cad::writeDrawing(drawing, target, cad::Format::Dwg);
    JournalAvertissement(true, {folio.TextePublic_sansGNF(),
                                tr("Conversion du fichier DXF d'arrière-plan au format DWG"),
                                source, "=>" + target});
    journal().LigneVide();
    journal().Texte(QStringList{source, tr("Ce fichier DXF/DWG d'arrière-plan est au format DXF."),
                                tr("Or l'exportation utilise une référence externe ( Xref ),"),
                                tr("qui ne supporte que le format DWG."),
                                tr("Ce fichier est donc converti au format DWG: "), target});
    journal().LigneVide();
    return target;
}

/// Where the background's own top left corner goes, and at what scale.
cad::Insert placedInsert(const TFolio& folio, const CadBackground& background)
{
    const QRectF place = background.placeOn(folio);
    const QRectF& extents = background.flat.extents;
    // One scale serves both axes and comes from the widths alone. The width of the extents must
    // not be zero, which DxfDwgAP makes sure of before the call.
    const double scale = place.width() / extents.width() / modelUnitsPerCadUnit;
    // Folio Y grows downwards and CAD Y upwards, hence the minus sign.
    const QPointF corner = QPointF(place.left(), -place.top()) / modelUnitsPerCadUnit;
    cad::Insert insert;
    // With Y upwards, bottom(), the largest Y, is the drawing's upper edge. For extents from (5,
    // 0) to (105, 50), scale 2 and corner (0, 0), the position is (-10, -100), and the drawing's
    // point (5, 50) lands on (0, 0).
    insert.position = corner - QPointF(extents.left(), extents.bottom()) * scale;
    insert.xScale = insert.yScale = scale;
    return insert;
}

} // namespace

void DxfDwgAP(CadBuilder& builder)
{
    const TFolio& folio = builder.document().folio(builder.folio());
    const TDxfDwgArrierePlan& record = folio.DxfDwgAP;
    // A missing file is worth a warning only if the background is meant to show.
    if (record.Visible && !record.fileExists()) {
        JournalAvertissement(true,
                             {folio.TextePublic_sansGNF(), tr("Fichier Dxf/Dwg d'arrière-plan: "),
                              record.Fichier, tr("Fichier non trouvé")});
        return;
    }
    if (!folio.HasFichierDxfDwgAp())
        return;
    try {
        const auto background = loadCadBackground(record.localPath());
        if (background->flat.extents.isEmpty())
            return;
        cad::Block block{NomFichierSansExtension(record.localPath())};
        // This pointer aims at the drawing but shares ownership of the whole background, which
        // therefore lives as long as the block refers to it.
        block.external = std::shared_ptr<const cad::Drawing>(background, &background->drawing);
        try {
            block.externalPath = externalFile(folio, background->drawing, builder.option());
        } catch (const Error& error) {
            // Without a DWG file beside the export, the drawing goes in whole.
            JournalAvertissement(true, QStringList{folio.TextePublic_sansGNF()} +
                                           error.message().split('\n'));
            // The block now holds its own entities, so the reference is dropped.
            block.entities = background->drawing.model();
            block.external.reset();
        }
        // The builder may rename the block to keep names unique: a second "plan" becomes "plan_1",
        // and the insert follows.
        builder.addBlock(std::move(block), placedInsert(folio, *background));
    } catch (const Error& error) {
        JournalAvertissement(true, QStringList{folio.TextePublic_sansGNF()} +
                                       error.message().split('\n'));
    }
}

} // namespace quimbel
