#include "cabinet_editor/options/options.h"

#include "cabinet_editor/options/built_in_palettes.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/render/cabinet/cabinet_inks.h"

#include <numeric>

namespace quimbel::mokran {

TOption OptionsCourantes;

namespace {

/// Where the cabinet editor's factory values differ from those that every editor shares.
void setCabinetDefaults(TOption& options)
{
    options.ConfirmerDelete = false;
    options.CopieBloc.Nom_Inc = false;
    // Pasted parts keep their masters and slaves, linked again under fresh identifiers.
    options.CopieBloc.ExclureRefC = false;
    options.Symbole.DetecterQueContours = true;
    options.Afficher.Grille.Zoom = false;
    options.Souris.ZoomSurCurseur = false;
    options.Bak.UseAutreDir = false;
    options.Demarre.ModeZoom = 1;
    options.CNom.NbChiffreFolio = 0;
    options.CNom.NbChiffreIndice = 0;
    // Entry i ranks kind i; the entry after the cabinet's kinds is unused.
    std::iota(options.Impression.Ordre.begin(), options.Impression.Ordre.end(), 0);
}

} // namespace

TOption::TOption()
{
    setCabinetDefaults(*this);
    InitialiserCouleursDefautMK(*this);
    loadPalettes(*this);
}

const TOption& OptionsDefaut()
{
    static const TOption defaults = [] {
        TOption options;
        options.Editeur = defaultTextEditor();
        options.DossierMKOPT = DossierFichiersIni();
        options.Palette1.Btn = builtInPalettes()[0];
        options.Palette2.Btn = builtInPalettes()[1];
        options.Palette3.Btn = builtInPalettes()[2];
        return options;
    }();
    return defaults;
}

void InitialiserOptionsDefautMK(TOption& options)
{
    // What the defaults do not set: the folders of the palette buttons and two naming counts.
    const TOption kept = options;
    options = OptionsDefaut();
    for (const auto palette : {&TOption::Palette1, &TOption::Palette2, &TOption::Palette3}) {
        for (std::size_t button = 0; button < (kept.*palette).Btn.size(); ++button)
            (options.*palette).Btn[button].Dossier = (kept.*palette).Btn[button].Dossier;
    }
    options.CNom.NbChiffreFolio = kept.CNom.NbChiffreFolio;
    options.CNom.NbChiffreIndice = kept.CNom.NbChiffreIndice;
}

void InitialiserCouleursDefautMK(TOption& options)
{
    options.Couleur = cabinetDefaultColors;
}

void loadPalettes(TOption& options)
{
    loadPaletteButtons(options.Palette1, builtInPalettes()[0]);
    loadPaletteButtons(options.Palette2, builtInPalettes()[1]);
    loadPaletteButtons(options.Palette3, builtInPalettes()[2]);
}

} // namespace quimbel::mokran
