#pragma once

#include "core/foundation/style/color_mode.h"
#include "core/foundation/style/wire_type.h"

#include <QHash>
#include <QString>

#include <optional>

namespace quimbel {

/// How pictures reach a device, for each kind, counted from 1 as the options store them. The
/// screen always takes the first; paper takes the printing options.
struct PictureMethods {
    int MethodeBMP = 1;            ///< 1 handed whole to the device, 2 resampled to its dots first.
    int MethodeJPG = 1;            ///< The same.
    int MethodePNG = 1;            ///< The same, for pictures without transparency.
    int MethodePNGTransparent = 1; ///< 1 and 2 as above, 3 laid on white first.
    int MethodeSVG = 1; ///< 1 as a drawing, 2 as a bitmap, 3 a bitmap whose white is clear.

    bool operator==(const PictureMethods&) const = default;
};

/// The program's options that painters obey, with their factory values.
struct PaintSettings {
    TNiveauGris ModeCouleur = TNiveauGris::ngColor;

    TColor CouleurFond = clWhite; ///< Hides the wires under a T-shaped junction.
    TColor CouleurBroche = clRed;
    TColor CouleurMiniDessin = clOlive;
    TColor CouleurJonction = clBlue;
    TColor CouleurCable = clMaroon; ///< Of the cable entries that follow the options.
    TColor CouleurTexteEntree = clYellow;
    TColor CouleurOrigine = clBlack;
    TColor CouleurSurbrillance = clLime;
    /// Replaces the colours of outlines, arcs, curves and default-coloured zones.
    std::optional<TColor> CouleurImposee;

    double CoefTrait = 1; ///< Multiplies line widths.
    /// Multiplies the widths that `CoefTrait` leaves alone, those of cable definitions and of
    /// cross-reference tables: only CAD files scale them.
    double CoefTraitFixe = 1;
    /// Of the lines of pins and mini drawings, before `CoefTrait`.
    double LargeurTraitFin = 25;
    double CoefTexte = 1;    ///< Multiplies text heights.
    double JonctionCoef = 1; ///< Leave it at 1 when the options' multiplier is off.

    bool CarreBroche = true;
    bool NePasEpaissirBrochePrioritaire = false;
    bool Numero_Texte = true;

    /// These only count with screen items.
    bool Numero_Ancrage = false;
    bool Symbole_Produits = false;
    bool CableDef_Produits = false;
    bool Bornier_Liaison = false;
    bool Rail_Axe = false; ///< A rail's centre line, which only cabinets have.

    /// The looks that replace a conductor's own on paper, by designation: see `printedTypes`.
    QHash<QString, TCaracFil> printedWires;
    QHash<QString, TCaracFil> printedCables;

    PictureMethods pictures;
};

} // namespace quimbel
