#pragma once

#include "core/foundation/options/editor_options.h"

namespace quimbel::plenor {

/// What each of the first seven entries of the colour table is for in a symbol window.
struct ColorRole {
    enum : int { background, outline, pin, miniDrawing, grid, origin, highlight, count };
};

/// The background picture of the last symbol window closed, and the file it belongs to.
struct TImageAPMemo {
    QString FileName;
    QString Parametre;

    bool operator==(const TImageAPMemo&) const = default;
};

/// The two snap steps that the user sets, in model units.
struct TAccroPerso {
    double Accro1 = 500;
    double Accro2 = 100;

    bool operator==(const TAccroPerso&) const = default;
};

/// The design rules checked before a save, by the program each rule serves.
struct TVerification {
    bool QH = false;
    bool ZV = true;

    bool operator==(const TVerification&) const = default;
};

/// All of Plenor's options. The grid's look lies in `Afficher.Grille`: `Point` is "in front",
/// `Ligne` lines, `Zoom` marks that grow with the zoom.
struct TOption : EditorOptions {
    TOption();

    bool OrigineHG = true; ///< The reference origin starts at the symbol's top left corner.
    bool ToolInfoVisible = true;
    bool Afficher_CadreAbr = false;
    bool Afficher_CentreArc = false;
    bool Afficher_CroixContour = false;
    bool Imposer_PoliceBroche = true;
    bool ImageSVGPoRouge = true;
    bool GrillePapierMM = false; ///< Millimetre paper, with grid lines only.
    bool FormatVectoriel = true; ///< The part clipboard also carries a vector picture.
    TImageAPMemo ImageAP;
    TAccroPerso AGPerso;
    TVerification Verif;
    TPolice Police_Broche;
    QString DernierDossierImport;

    bool operator==(const TOption&) const = default;
};

/// The options in force, and the defaults from which every missing key is taken.
extern TOption OptionSymbole;
const TOption& OptionSymboleDefaut();
void InitialiserCouleursDefautPN(TOption& options);
void InitialiserOptionsDefautPN(TOption& options);

} // namespace quimbel::plenor
