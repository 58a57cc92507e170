/*
 * Adapts the preview's painting options for metafiles: three settings come from the editing
 * options and Numero_Texte is forced on. It works on a copy.
 */
#include "core/editor/dialogs/output/exports/metafile_painting.h"

#include "core/editor/host/editor_host.h"
#include "core/foundation/options/editor_options.h"

namespace quimbel {

PaintOptions metafilePainting(const EditorHost& host)
{
    const TOptionEdition& options = host.options().Edition;
    PaintOptions painting = host.previewOptions();
    painting.settings.ModeCouleur = options.NiveauGris;
    painting.settings.CoefTrait = options.CoefMulTrait;
    painting.settings.CarreBroche = options.CarreBr;
    painting.settings.Numero_Texte = true;
    // removeAll() drops every entry of a kind, so neither is left in the painting order.
    painting.order.removeAll(PaintKind::ImageAP);
    painting.order.removeAll(PaintKind::DxfDwgAP);
    return painting;
}

} // namespace quimbel
