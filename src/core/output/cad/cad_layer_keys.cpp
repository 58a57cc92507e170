/*
 * Supplies the labelled table of symbol layers and runs such tables against a set of layer names,
 * gathering the complaints in the caller's report.
 */
#include "core/output/cad/cad_layer_keys.h"

#include "core/foundation/text/translate.h"

namespace quimbel::cad_keys {

std::span<const LayerCheck> symbolLayerChecks()
{
    using S = TLayerName::TSymbole;
    // Static because the returned span only views the table; the labels keep the text they got on
    // the first call.
    static const LayerCheck checks[] = {
        {tr("Contour"), &S::Contour},
        {tr("Arc"), &S::Arc},
        {tr("Courbe"), &S::Courbe},
        {tr("Contour fermé"), &S::ZoneDessin},
        {tr("Broche"), &S::Broche},
        {tr("Mini-Dessin"), &S::MiniDessin},
        {tr("Texte"), &S::Texte},
        {tr("Champ"), &S::Champ},
        {tr("Réf. croisée"), &S::RefCroise},
    };
    return checks;
}

void checkLayers(std::span<const LayerCheck> checks, const TLayerName& names, QStringList& report)
{
    for (const LayerCheck& check : checks)
        checkKindLayerName(check.label, check.layer.of(names), report);
}

} // namespace quimbel::cad_keys
