#include "symbol_editor/dialogs/objects/object_commands.h"

#include "symbol_editor/dialogs/objects/add_background_dialog.h"
#include "symbol_editor/dialogs/objects/mini_drawing_dialog.h"
#include "symbol_editor/dialogs/objects/shape_dialog.h"
#include "symbol_editor/dialogs/objects/size_colour_dialog.h"
#include "symbol_editor/dialogs/objects/size_position_dialog.h"

namespace quimbel::plenor {

void bindObjectDialogCommands(const Binder& bind)
{
    bind.dialog<TDlg22>(Cmd::AddBackground);
    bind.onWindow(Cmd::ConvertMiniDrawings, [](TChild& window) {
        TDlg05(window, TMiniDessin(), TDlgActionMode::aAutre).run();
    });
    bind.onWindow(Cmd::SizeAndPosition,
                  [](TChild& window) { TDlg07(window, window.referenceOrigin()).run(); });
    bind.onWindow(Cmd::SizeAndColour, [](TChild& window) {
        if (TDlg17(window).run())
            window.Btn_ZoomSchemaEntier();
    });
    bind.onWindow(Cmd::PlaceSimpleShape,
                  [](TChild& window) { TDlg26(window, window.referenceOrigin()).run(); });
}

} // namespace quimbel::plenor
