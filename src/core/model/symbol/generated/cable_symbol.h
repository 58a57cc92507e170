#pragma once

#include "core/foundation/style/font.h"
#include "core/model/drawing/point_list.h"

#include <QStringList>

#include <array>

namespace quimbel {

class TCAOIniFile;
class TSymbole;

/// A regular comb, or one tooth per wire.
enum class TModeGenerationSC : std::uint8_t { mgPeigne, mgListPt };
/// How the cable's body ends: cut, round, or round with an arrow.
enum class TExtremite : std::uint8_t { exCoupe, exRond, exRondFleche };
enum class TTailleFleche : std::uint8_t { tfPetite, tfMoyenne, tfGrande, tfTresGrande };

/// From the origin to each of the eight fields.
using T8ValeurDecalage = std::array<TPoint, 8>;

/// The looks of a cable symbol: a short body, and a comb whose teeth meet the wires.
struct TOptionSymboleCable {
    struct ForcedColor {
        bool Forcer = false;
        TColor Color;
    };

    struct Stroke {
        int Width = 20;
        ForcedColor Couleur;
    };

    struct Body {
        int Longueur = 0;
        int Largeur = 0;
        int Fleche = 0; ///< The length of the arrow's line.
    };

    struct Comb {
        int A = 0; ///< From the origin to its back.
        int B = 0; ///< The length of its teeth.
        int Ecart = 0;
        int NbBrin = 0;
    };

    struct CoreLabels {
        TPolice Police;
        std::optional<QStringList> List;
    };

    struct Distances {
        int Champs = 0; ///< From the origin to the fields.
        int Texte = 0;  ///< From the comb's back to the labels.
        int Peigne = 0; ///< From the first tooth to the body.
    };

    struct FixedFields {
        bool Actif = false;
        T8ValeurDecalage Valeur;
    };

    TModeGenerationSC ModeGeneration = TModeGenerationSC::mgPeigne;
    int Folio = 0;
    TPoint Origine;
    TExtremite Extremite = TExtremite::exCoupe;
    TTailleFleche TailleFleche = TTailleFleche::tfPetite;
    TSens Sens = TSens::haut;
    bool InitChamps = true;
    Stroke Trait;
    Body Corps;
    Comb Peigne;
    CoreLabels Texte;
    Distances Decalage;
    FixedFields DecalageChamps;
    TListPoint LPoint; ///< Where the wires cross.
};

/// Adds the drawing to a new or emptied symbol. `Decalage.Peigne` is lowered to fit the comb.
void DefinirSymboleCable(TSymbole& symbol, TOptionSymboleCable& options);
/// The offsets that would put the fields of the next cable where these are.
T8ValeurDecalage LirePosChampSymboleCable(const TSymbole& symbol);

/// The offsets that a dialog remembers in a settings file.
void SauverT8VDecal(const QString& dialogName, TCAOIniFile& ini, const T8ValeurDecalage& offsets);
T8ValeurDecalage ChargerT8VDecal(const QString& dialogName, const TCAOIniFile& ini);

} // namespace quimbel
