#pragma once

#include "core/model/cabinet/mounting_plate.h"
#include "core/model/folio/folios.h"

namespace quimbel {

/// The grey of a new folio's plate.
inline constexpr TColor defaultPlateColor = TColor::rgb(128, 128, 128);

/// The sheet of a cabinet: a schematic's, with a mounting plate and the scale at which its rails
/// and ducts are drawn.
class TFolioMK : public TFolio {
public:
    TSupport Support;
    TEchelle Echelle;

    /// A4 portrait, without margins or frame; no plate, with the Telequick dimensions ready.
    TFolioMK();
    TFolioMK(const QString& name, const QString& number, int order, int model,
             TColor plateColor = defaultPlateColor);

    bool operator==(const TFolioMK&) const = default;

    /// The sheet's settings, and the scale of a cabinet folio.
    void Assign(const TFolio& source) override;
    void copyOwnParts(const TFolio& source, const TOptionNouveauFolio::Copied& copied) override;

    void InitSupport(TNatureSupport nature) { Support.InitSupport(nature); }
    void CopierSupport(const TFolioMK& source) { Support = source.Support; }
    void InitEchelle() { Echelle = {}; }
    void CopierEchelle(const TFolioMK& source) { Echelle = source.Echelle; }

private:
    void initialisePlate(TColor color);
};

using TListFolioMK = FolioListOf<TFolioMK>;

} // namespace quimbel
