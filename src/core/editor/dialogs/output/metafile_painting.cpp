#include "core/editor/dialogs/output/metafile_painting.h"

#include "core/editor/host/editor_host.h"
#include "core/foundation/error.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/program/program_profile.h"
#include "core/model/document/field_text.h"
#include "core/output/pictures/folio_clipboard.h"
#include "core/render/document_painters.h"

namespace quimbel {

PaintOptions metafilePainting(const EditorHost& host)
{
    const TOptionEdition& options = host.options().Edition;
    PaintOptions painting = host.previewOptions();
    // Exports have a background colour of their own, apart from the screen's.
    painting.settings.CouleurFond = colorOf(host.options().Couleur, SharedColor::exportBackground);
    painting.settings.ModeCouleur = options.NiveauGris;
    painting.settings.CoefTrait = options.CoefMulTrait;
    painting.settings.CarreBroche = options.CarreBr;
    painting.settings.Numero_Texte = true;
    PaintOrder order = painting.order.value_or(screenOrder(host.document()));
    order.removeAll(PaintKind::ImageAP);
    order.removeAll(PaintKind::DxfDwgAP);
    order.removeAll(PaintKind::Note);
    painting.order = order;
    return painting;
}

void MenuCopierToutFolio(EditorHost& host)
{
    if (!host.document().FolioValide(host.activeFolio()))
        return;
    // Fields show the date and the pages as they are now: the change takes no undo step.
    ActualiserTexteChamp(host.documentWithoutUndo());
    const TOptionEdition& options = host.options().Edition;
    // A document never saved has no folder for the files.
    const bool files = !host.isNewFile();
    try {
        PlacerFolioDansPressePapier({&host.document(), host.activeFolio()},
                                    host.document().FileName,
                                    {.clipboard = true,
                                     .wmf = files && options.ExportWMF,
                                     .emf = files && options.ExportEMF,
                                     .filledBackground = options.ExportForcerCAP},
                                    metafilePainting(host));
    } catch (const Error& error) {
        AfficherMessage(error.message(), MessageKind::Error);
    }
}

} // namespace quimbel
