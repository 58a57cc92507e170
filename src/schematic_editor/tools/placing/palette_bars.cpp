/*
 * Connects the shared symbol palettes to the schematic editor: it hands over this editor's
 * options, file type and way of placing a symbol, then binds two commands that show the second and
 * third bars.
 */
#include "schematic_editor/tools/placing/palette_bars.h"

#include "core/editor/palettes/palette_bars.h"
#include "core/foundation/settings/folder_options.h"
#include "schematic_editor/frame/main_frame.h"
#include "schematic_editor/tools/placing/symbol_placing.h"
#include "schematic_editor/window/schematic_window.h"

#include <QToolBar>

namespace quimbel::zarvel {

void addSymbolPalettes(const Binder& bind, TMDI& frame)
{
    // The qualifier is needed, since this function hides the outer one of the same name. The cast
    // in place requires each window passed in to be a TChild.
    quimbel::addSymbolPalettes(
        frame,
        {.bars = frame.toolBars(),
         .options = OptionsCourantes,
         .reload = [] { loadPalettes(); },
         .place = [](EditorWindow& window, const QString& path,
                     int size) { PlacerNewSymbole(static_cast<TChild&>(window), path, size); },
         .fileTitle = tr("Ouvrir ( Palette Zarvel )"),
         .fileFilter = tr("Palette Zarvel KVP|*.kvp"),
         .folder = &OptionDossier.ZV_RepExt});
    // The commands keep references to these bars, so the bars must live as long as the bindings.
    QToolBar& second = frame.toolBars().bar("2-Symbole 2");
    QToolBar& third = frame.toolBars().bar("3-Symbole 3");
    bind.always(Cmd::ShowPalette2, [&second] { second.show(); });
    bind.always(Cmd::ShowPalette3, [&third] { third.show(); });
}

} // namespace quimbel::zarvel
