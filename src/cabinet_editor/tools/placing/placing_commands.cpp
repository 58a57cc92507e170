/*
 * Binds the two ways of picking a library symbol. The search is a dialog built for each use, which
 * places its result after it closes; the chooser is built once and calls back with a window, a
 * symbol and a size. Both end in `placeFromLibrary`, but with different origins, so only the
 * chooser's symbols get a composed name.
 */
#include "cabinet_editor/tools/placing/placing_commands.h"

#include "cabinet_editor/frame/main_frame.h"
#include "cabinet_editor/tools/placing/cabinet_placing.h"
#include "cabinet_editor/window/cabinet_window.h"
#include "core/editor/library/dialogs/placing_chooser.h"
#include "core/editor/library/dialogs/symbol_chooser_dialog.h"
#include "core/editor/library/dialogs/symbol_search_dialog.h"

namespace quimbel::mokran {

namespace {

TZoneUnite ZoneUnite(const CabinetHost& host)
{
    return host.viewport().inInches() ? TZoneUnite::zuAngloSax : TZoneUnite::zuMetrique;
}

void Btn_NewSymbole148(CabinetHost& host)
{
    // Done before the dialog opens, so this mode also remains after a cancel.
    host.selectTool(TMode::mNul);
    if (TDlg148 dialog(host.widget(), host.options(), ZoneUnite(host)); dialog.run())
        placeFromLibrary(host, dialog.symbol(), dialog.TailleSymbole(), DragOrigin::other);
}

} // namespace

void bindPlacingCommands(const Binder& bind, TMDI& frame)
{
    bind.onDocument(Cmd::SearchSymbol, Btn_NewSymbole148);
    const auto place = [](EditorWindow& window, const TSymbole& symbol, int size) {
        // The cast is unchecked and relies on the chooser passing only cabinet windows.
        placeFromLibrary(static_cast<TChild&>(window), symbol, size, DragOrigin::symbolChooser);
    };
    // The handler owns the chooser, so each command uses the same one, and copies of the handler
    // share it.
    bind.onDocument(Cmd::PlaceSymbol,
                    [chooser = std::make_shared<PlacingChooser>(frame, OptionsCourantes, place)](
                        CabinetHost&) { chooser->Btn_NewSymbole100(); });
}

} // namespace quimbel::mokran
