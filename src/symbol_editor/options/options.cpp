/*
 * Holds the options in force and builds the defaults they can be reset to. The constructor sets
 * the fixed values, and OptionSymboleDefaut adds the text editor on its first call. Resetting
 * copies those defaults over everything but the editor.
 */
#include "symbol_editor/options/options.h"

#include "core/foundation/desktop/launch.h"

namespace quimbel::plenor {

namespace {

constexpr int undoLevels = 10;

// In the order of ColorRole, from the background (silver) to the highlight (lime); a new role
// needs its colour at the same position.
constexpr std::array<TColor, ColorRole::count> plenorColors = {clSilver, clNavy,  clRed, clMaroon,
                                                               clBlack,  clBlack, clLime};

} // namespace

TOption OptionSymbole;

TOption::TOption()
{
    InitialiserCouleursDefautPN(*this);
    // The symbol editor keeps ten undo levels and writes no backup copies.
    Bak = {.NbAnnul = undoLevels, .Auto = false, .Creer = false, .UnParJour = false};
    ConfirmerDelete = false;
    Souris.ZoomSurCurseur = false;
    Souris.Relacher = true;
    Souris.ClicSourisDeplacer = false;
    Souris.DCModifier = false;
    Souris.ActionWheel = 1;
    Souris.KZoom = 1.1;
    Demarre.Zoom = 4;
    Demarre.Accro = 2;
    Demarre.VerifierEXT = false;
    Edition.Confirmer = true;
    Edition.CarreBr = true;
    Edition.NiveauGris = TNiveauGris::ngColor;
    Edition.CoefMulTrait = 1;
    Afficher.Grille = {.Point = false, .Ligne = false, .Zoom = false};
    Afficher.IconeLang_FR = false;
}

void InitialiserCouleursDefautPN(TOption& options)
{
    // Only the first seven entries are written; any further ones keep their colours.
    std::copy(plenorColors.begin(), plenorColors.end(), options.Couleur.begin());
}

const TOption& OptionSymboleDefaut()
{
    // Built once, on first use, so the constructor of the global OptionSymbole does not have to
    // look up an editor.
    static const TOption defaults = [] {
        TOption options;
        options.Editeur = defaultTextEditor();
        return options;
    }();
    return defaults;
}

void InitialiserOptionsDefautPN(TOption& options)
{
    // Saved first because the assignment replaces every option, the editor included.
    const QString editor = options.Editeur;
    options = OptionSymboleDefaut();
    options.Editeur = editor;
}

} // namespace quimbel::plenor
