/*
 * Lists what a new folio may copy, each part as a pointer to its flag in Copied, a control key and
 * a caption. The list is built on each call, so the captions are translated at that moment.
 */
#include "cabinet_editor/dialogs/folio/copied_parts.h"

#include "core/foundation/text/translate.h"

namespace quimbel::mokran {

std::vector<DocumentKind::CopiedPart> cabinetCopiedParts()
{
    using Copied = TOptionNouveauFolio::Copied;
    return {{&Copied::Cartouche, "CB1", tr("Le cartouche")},
            {&Copied::CadreRepere, "CB2", tr("Le cadre repère")},
            {&Copied::MiseEnPage, "CB3", tr("La mise en page")},
            {&Copied::MK_Echelle, "CB4", tr("L'échelle")},
            {&Copied::MK_Support, "CB5", tr("Le support")},
            {&Copied::MK_SymboleSupport, "CB6", tr("Les symboles supports")},
            {&Copied::MK_DxfDwgAP, "CB7", tr("Le fichier Dxf/Dwg d'arrière-plan")}};
}

} // namespace quimbel::mokran
