/*
 * Sets up a cabinet folio's plate and copies plate and scale between folios. Both constructors end
 * in initialisePlate, and the two copying methods accept any folio but use the cabinet parts only
 * of one that has them.
 */
#include "core/model/cabinet/cabinet_folio.h"

namespace quimbel {

TFolioMK::TFolioMK()
{
    initialisePlate(defaultPlateColor);
}

TFolioMK::TFolioMK(const QString& name, const QString& number, int order, int model,
                   TColor plateColor)
    : TFolio(name, number, order, model)
{
    initialisePlate(plateColor);
}

void TFolioMK::initialisePlate(TColor color)
{
    Support.Color = color;
    // The dimensions are those of a grid, ready for when the user chooses one.
    Support.InitSupport(TNatureSupport::tsTelequick01);
    Support.InitSupport(TNatureSupport::tsAucun);
}

void TFolioMK::Assign(const TFolio& source)
{
    TFolio::Assign(source);
    // The plate is not copied here, and a source that is no cabinet folio leaves the scale alone
    // too.
    if (const auto* cabinet = dynamic_cast<const TFolioMK*>(&source))
        Echelle = cabinet->Echelle;
}

void TFolioMK::copyOwnParts(const TFolio& source, const TOptionNouveauFolio::Copied& copied)
{
    const auto* cabinet = dynamic_cast<const TFolioMK*>(&source);
    if (!cabinet)
        return;
    // Scale and plate are separate choices: either can be copied without the other.
    if (copied.MK_Echelle)
        CopierEchelle(*cabinet);
    if (copied.MK_Support)
        CopierSupport(*cabinet);
}

} // namespace quimbel
