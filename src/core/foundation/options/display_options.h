#pragma once

#include "core/foundation/style/color.h"

#include <array>

namespace quimbel {

/// The options' colour table. Each program gives its entries meanings of its own.
inline constexpr std::size_t colorCount = 15;
using ColorTable = std::array<TColor, colorCount>;

/// The entries of the table that shared code paints with. Each program says which of its entries
/// plays each role: see `ProgramProfile::colorRoles`.
enum class SharedColor {
    background,
    pin,
    miniDrawing,
    symbolName, ///< Also the origin cross.
    grid,
    highlight,
    toolPalette,
    exportBackground,
    count
};

/// The index in the table of each shared colour.
using ColorRoles = std::array<int, std::size_t(SharedColor::count)>;

/// The factory colours of the schematic's table, which the first program of the suite
/// set; a program with other meanings sets its own.
inline constexpr ColorTable defaultColors = {clWhite,  clBlack, clRed,     clOlive, clBlack,
                                             clRed,    clBlue,  clBlack,   clNavy,  clMaroon,
                                             clYellow, clLime,  clSkyBlue, clWhite, clBlue};

struct TOptionGrille {
    bool Point = false; ///< The grid is drawn over the folio, not under it.
    bool Ligne = false; ///< Lines in place of points.
    bool Zoom = true;   ///< Points grow with the zoom, by `Coef`.
    double Coef = 0.3;
    int Forme = 0; ///< Of a point: 0 round, 1 x, 2 plus.

    bool operator==(const TOptionGrille&) const = default;

    static void keys(auto& ini, auto& self)
    {
        ini("grilleAP", self.Point);
        ini("grilleLI", self.Ligne);
        ini("grilleZo", self.Zoom);
        ini("grilleCo", self.Coef, {0.001, 100});
        ini("grilleFo", self.Forme, {0, 2});
    }
};

/// What an editor shows besides the drawing itself.
struct TOptionAffichage {
    bool Symbole_CarreBroche = true; ///< The square at the end of each pin.
    bool Symbole_Hint = true;        ///< A palette button's tooltip shows its symbol.
    bool Symbole_Produits = false;
    bool Numero_Texte = true;
    bool Numero_Ancrage = false;
    bool Bornier_Liaison = false;
    bool Page_Marge = true;
    bool CableDef_Produits = false;
    bool IconeLang_FR = false; ///< The user's own icons, from the lang_FR folder.
    // Only the cabinet editor has these.
    bool Rail_Axe = true;           ///< A rail's centre line.
    bool ListeMateriel_Hint = true; ///< The equipment list's tooltips show the equipment.
    TOptionGrille Grille;

    bool operator==(const TOptionAffichage&) const = default;

    static void keys(auto& ini, auto& self)
    {
        ini("AfficherNum", self.Numero_Texte);
        ini("AfficherAncrage", self.Numero_Ancrage);
        ini("AfficherLBornier", self.Bornier_Liaison);
        ini("carre_broche", self.Symbole_CarreBroche);
        ini("marge", self.Page_Marge);
        TOptionGrille::keys(ini, self.Grille);
        ini("hintsy", self.Symbole_Hint);
        ini("textePr", self.Symbole_Produits);
        ini("texteCa", self.CableDef_Produits);
        ini("iconeFR", self.IconeLang_FR);
    }
};

/// The preview that pops up over an item of a tool window.
struct TOptionApercuHint {
    bool Visible = true;
    int Taille = 150; ///< Pixels.

    bool operator==(const TOptionApercuHint&) const = default;
};

struct TOptionApercus {
    TOptionApercuHint ToolFol = {true, 300};
    TOptionApercuHint ToolSym;
    TOptionApercuHint ToolRef;

    bool operator==(const TOptionApercus&) const = default;

    static void keys(auto& ini, auto& self)
    {
        ini("ahtf1", self.ToolFol.Visible);
        ini("ahtf2", self.ToolFol.Taille, {10, 4000});
        ini("ahtf3", self.ToolSym.Visible);
        ini("ahtf4", self.ToolSym.Taille, {10, 4000});
        ini("ahtf5", self.ToolRef.Visible);
        ini("ahtf6", self.ToolRef.Taille, {10, 4000});
    }
};

/// How a document is first shown.
struct TOptionDemarre {
    int ModeZoom = 3;           ///< 1 `Zoom`, 2 the zoom at which it was closed, 3 the whole folio.
    int Zoom = 3;               ///< Into `zoomSteps`.
    int Accro = 1;              ///< Into the editor's snap table.
    bool VerifierEXT = false;   ///< Check the file association at start-up.
    bool AccroDuFichier = true; ///< A document's own snap wins over `Accro`.

    bool operator==(const TOptionDemarre&) const = default;
};

} // namespace quimbel
