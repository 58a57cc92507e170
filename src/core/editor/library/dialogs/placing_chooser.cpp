/*
 * Shows the library's symbol dialog beside the document windows: built at the first call and then
 * kept, it is prepared again with the current window's units at each call, and its OK hands the
 * symbol and its size to `place_`.
 */
#include "core/editor/library/dialogs/placing_chooser.h"

#include "core/editor/frame/editor_frame.h"
#include "core/editor/library/dialogs/symbol_chooser_dialog.h"
#include "core/editor/window/editor_window.h"
#include "core/widgets/application/failure.h"

namespace quimbel {

void PlacingChooser::Btn_NewSymbole100()
{
    EditorWindow* window = frame_.activeWindow();
    if (!window)
        return;
    window->selectTool(TMode::mNul);
    if (!dialog_) {
        dialog_ = new TDlg100(&frame_, options_);
        // Asks for the active window at OK, since the user may have changed windows while the
        // dialog stood open.
        const auto place = [this] {
            if (EditorWindow* active = frame_.activeWindow())
                place_(*active, dialog_->symbol(), dialog_->TailleSymbole());
        };
        QObject::connect(dialog_, &QDialog::accepted, &frame_, guarded(place));
    }
    const TZoneUnite units =
        window->viewport().inInches() ? TZoneUnite::zuAngloSax : TZoneUnite::zuMetrique;
    dialog_->prepare({.Mode = TModeDlg100::mPlacerSymbole, .ZoneUnite = units});
    dialog_->show();
    dialog_->activateWindow();
}

} // namespace quimbel
