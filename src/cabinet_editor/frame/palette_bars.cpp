/*
 * Gives the shared symbol palettes what is particular to cabinets: their options, their file type
 * and folder, and Btn_TailleS, which starts the placing of a palette's symbol. The commands for
 * the second and third bars then show bars that must already exist when this runs.
 */
#include "cabinet_editor/frame/palette_bars.h"

#include "cabinet_editor/frame/main_frame.h"
#include "cabinet_editor/options/options.h"
#include "cabinet_editor/tools/placing/cabinet_placing.h"
#include "cabinet_editor/window/cabinet_window.h"
#include "core/editor/palettes/palette_bars.h"
#include "core/foundation/files/file_checks.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/symbol/symbol_file.h"

#include <QToolBar>

namespace quimbel::mokran {

namespace {

/// A palette's symbol, if its file is there, named as the library's are.
void Btn_TailleS(EditorWindow& window, const QString& path, int size)
{
    // A palette can name a file that is no longer there; nothing is placed then, and the current
    // tool stays.
    if (!VerifierFichierExiste(path))
        return;
    // The cast holds because TMDI makes its cabinet windows as TChild.
    auto& host = static_cast<TChild&>(window);
    host.selectTool(TMode::mNul);
    placeFromLibrary(host, readSymbolFile(path), size, DragOrigin::symbolChooser);
}

} // namespace

void addSymbolPalettes(const Binder& bind, TMDI& frame)
{
    quimbel::addSymbolPalettes(frame, {.bars = frame.toolBars(),
                                       .options = OptionsCourantes,
                                       .reload = [] { loadPalettes(); },
                                       .place = Btn_TailleS,
                                       .fileTitle = tr("Ouvrir ( Palette Mokran )"),
                                       .fileFilter = tr("Palette Mokran KVP|*.kvp"),
                                       .folder = &OptionDossier.ZV_RepExt});
    QToolBar& second = frame.toolBars().bar("2-Symbole 2");
    QToolBar& third = frame.toolBars().bar("3-Symbole 3");
    // The lambdas hold references, so the bars must last as long as the commands do.
    bind.always(Cmd::ShowPalette2, [&second] { second.show(); });
    bind.always(Cmd::ShowPalette3, [&third] { third.show(); });
}

} // namespace quimbel::mokran
