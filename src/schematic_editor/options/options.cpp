/*
 * Holds the options in force and the defaults they can be reset to, a reset being a copy of the
 * whole object.
 */
#include "schematic_editor/options/options.h"

#include "core/foundation/desktop/launch.h"
#include "core/foundation/settings/settings_paths.h"
#include "schematic_editor/options/built_in_palettes.h"

namespace quimbel::zarvel {

TOption OptionsCourantes;

TOption::TOption()
{
    loadPalettes(*this);
}

const TOption& OptionsDefaut()
{
    // Built on the first call and then kept, so the editor and the folder are looked up once, not
    // while globals are being constructed.
    static const TOption defaults = [] {
        TOption options;
        options.Editeur = defaultTextEditor();
        options.DossierZVOPT = DossierFichiersIni();
        return options;
    }();
    return defaults;
}

void InitialiserOptionsDefaut(TOption& options)
{
    options = OptionsDefaut();
}

void loadPalettes(TOption& options)
{
    loadPaletteButtons(options.Palette1, builtInPalettes()[0]);
    loadPaletteButtons(options.Palette2, builtInPalettes()[1]);
    loadPaletteButtons(options.Palette3, builtInPalettes()[2]);
}

} // namespace quimbel::zarvel
