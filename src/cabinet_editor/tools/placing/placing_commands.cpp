#include "cabinet_editor/tools/placing/placing_commands.h"

#include "cabinet_editor/frame/main_frame.h"
#include "cabinet_editor/tools/placing/cabinet_placing.h"
#include "cabinet_editor/window/cabinet_window.h"
#include "core/editor/library/dialogs/symbol_chooser_dialog.h"
#include "core/editor/library/dialogs/symbol_search_dialog.h"
#include "core/editor/palettes/palette_bars.h"
#include "core/foundation/files/file_checks.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/cabinet/cabinet_operations.h"
#include "core/model/symbol/symbol_file.h"
#include "core/widgets/application/failure.h"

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

/// The dialog stays beside the cabinet, so that symbols can be dragged from it.
void Btn_NewSymbole100(TMDI& frame, TDlg100*& dialog)
{
    frame.activeChild()->selectTool(TMode::mNul);
    if (!dialog) {
        dialog = new TDlg100(&frame, OptionsCourantes);
        const auto place = [&frame, &chooser = *dialog] {
            if (TChild* window = frame.activeChild())
                placeFromLibrary(*window, chooser.symbol(), chooser.TailleSymbole(),
                                 DragOrigin::symbolChooser);
        };
        QObject::connect(dialog, &QDialog::accepted, &frame, guarded(place));
    }
    dialog->prepare(
        {.Mode = TModeDlg100::mPlacerSymbole, .ZoneUnite = ZoneUnite(*frame.activeChild())});
    dialog->show();
    dialog->activateWindow();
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
    bind.onDocument(Cmd::PlaceSymbol, [&frame, dialog = std::make_shared<TDlg100*>()](
                                          CabinetHost&) { Btn_NewSymbole100(frame, *dialog); });
}

} // namespace quimbel::mokran
