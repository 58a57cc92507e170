#include "cabinet_editor/tools/placing/placing_commands.h"

#include "cabinet_editor/frame/main_frame.h"
#include "cabinet_editor/tools/placing/cabinet_placing.h"
#include "cabinet_editor/window/cabinet_window.h"
#include "core/editor/library/dialogs/placing_chooser.h"
#include "core/editor/library/dialogs/symbol_chooser_dialog.h"
#include "core/editor/library/dialogs/symbol_search_dialog.h"
#include "core/editor/palettes/palette_bars.h"
#include "core/foundation/files/file_checks.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/cabinet/cabinet_operations.h"
#include "core/model/symbol/symbol_file.h"

namespace quimbel::mokran {

namespace {

TZoneUnite ZoneUnite(const CabinetHost& host)
{
    return host.viewport().inInches() ? TZoneUnite::zuAngloSax : TZoneUnite::zuMetrique;
}

/// A symbol of the library, at the scale of the folio on which it goes.
void placeFromLibrary(CabinetHost& host, TSymbole symbol, int size, DragOrigin origin)
{
    MettreSymboleAEchelleDuFolio(host.document(), symbol);
    PlacerNewSymbole(host, cabinetPlacing(host, origin), std::move(symbol), size);
}

/// A palette's symbol, if its file is there.
void Btn_TailleS(EditorWindow& window, const QString& path, int size)
{
    if (!VerifierFichierExiste(path))
        return;
    auto& host = static_cast<TChild&>(window);
    host.selectTool(TMode::mNul);
    placeFromLibrary(host, readSymbolFile(path), size, DragOrigin::symbolChooser);
}

void addPalettes(TMDI& frame)
{
    addSymbolPalettes(frame, {.bars = frame.toolBars(),
                              .options = OptionsCourantes,
                              .reload = [] { loadPalettes(); },
                              .place = Btn_TailleS,
                              .fileTitle = tr("Ouvrir ( Palette Mokran )"),
                              .fileFilter = tr("Palette Mokran KVP|*.kvp"),
                              .folder = &OptionDossier.ZV_RepExt});
}

void Btn_NewSymbole148(CabinetHost& host)
{
    host.selectTool(TMode::mNul);
    if (TDlg148 dialog(host.widget(), host.options(), ZoneUnite(host)); dialog.run())
        placeFromLibrary(host, dialog.symbol(), dialog.TailleSymbole(), DragOrigin::other);
}

} // namespace

void bindPlacingCommands(const Binder& bind, TMDI& frame)
{
    addPalettes(frame);
    bind.onDocument(Cmd::SearchSymbol, Btn_NewSymbole148);
    const auto place = [](EditorWindow& window, const TSymbole& symbol, int size) {
        placeFromLibrary(static_cast<TChild&>(window), symbol, size, DragOrigin::symbolChooser);
    };
    bind.onDocument(Cmd::PlaceSymbol,
                    [chooser = std::make_shared<PlacingChooser>(frame, OptionsCourantes, place)](
                        CabinetHost&) { chooser->Btn_NewSymbole100(); });
}

} // namespace quimbel::mokran
