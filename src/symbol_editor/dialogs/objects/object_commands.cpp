/*
 * Connects the frame's object commands to the dialogs that carry them out.
 * bindObjectDialogCommands registers a handler for each command, and the handler receives the
 * window to act on when it is called. Several handlers just build a dialog on that window and run
 * it. The text and detection handlers edit a copy instead, and store it in the window after OK.
 */
#include "symbol_editor/dialogs/objects/object_commands.h"

#include "core/editor/dialogs/symbol_parts/symbol_texts_dialog.h"
#include "symbol_editor/dialogs/objects/add_background_dialog.h"
#include "symbol_editor/dialogs/objects/detection_dialog.h"
#include "symbol_editor/dialogs/objects/mini_drawing_dialog.h"
#include "symbol_editor/dialogs/objects/object_list_dialog.h"
#include "symbol_editor/dialogs/objects/shape_dialog.h"
#include "symbol_editor/dialogs/objects/size_colour_dialog.h"
#include "symbol_editor/dialogs/objects/size_position_dialog.h"
#include "symbol_editor/dialogs/objects/svg_image_dialog.h"
#include "symbol_editor/frame/detection_panel.h"
#include "symbol_editor/frame/main_frame.h"

namespace quimbel::plenor {

namespace {

/// The texts are edited on a copy, which OK makes one step.
void MenuEditerTexte(TChild& window)
{
    TSymbole edited = window.symbol();
    // The path is left empty for a new file, whatever FileName holds.
    const SymbolTextsOptions options{
        .caption = tr("Editer les textes"),
        .helpTopic = "Dlg20_EditerTexte",
        .documentPath = window.isNewFile() ? QString() : window.document().FileName};
    // Cancelling drops the copy; no edit has been opened yet, so the window's symbol is untouched.
    if (!editSymbolTexts(window.widget(), edited, options))
        return;
    SymbolEdit edit(window, tr("Editer les textes"));
    edit.document().symbol() = std::move(edited);
    edit.commitIfChanged();
}

void MenuListeObjet(TChild& window)
{
    TDlg12 dialog(window.widget(), window.symbol(), window.document().FileName,
                  window.backgroundPicture());
    // The constructor leaves the tree empty, so it has to be filled before the dialog is shown.
    dialog.AfficherListe();
    dialog.exec();
}

void Btn_Detection(TMDI& frame, TChild& window)
{
    TDetection detection = window.detection();
    if (!TDlg25(window.widget(), detection).run())
        return;
    window.setDetection(detection);
    // The panel is looked up by name and type, and the refresh is skipped when there is none. It
    // gets the address of the window's own detection, because the local copy ends with this
    // function.
    if (auto* panel = frame.findChild<DetectionPanel*>("PanD"))
        panel->SetInfoDetection(&window.detection());
}

} // namespace

void bindObjectDialogCommands(const Binder& bind, TMDI& frame)
{
    bind.onWindow(Cmd::ObjectList, MenuListeObjet);
    // The frame is captured by reference, so it must outlive the binding.
    bind.onWindow(Cmd::DetectedObjects, [&frame](TChild& window) { Btn_Detection(frame, window); });
    bind.onWindow(Cmd::EditTexts, MenuEditerTexte);
    bind.dialog<TDlg22>(Cmd::AddBackground);
    // Conversion has no drawing to start from, hence the default one and no index.
    bind.onWindow(Cmd::ConvertMiniDrawings, [](TChild& window) {
        TDlg05(window, TMiniDessin(), TDlgActionMode::aAutre).run();
    });
    bind.onWindow(Cmd::SizeAndPosition,
                  [](TChild& window) { TDlg07(window, window.referenceOrigin()).run(); });
    bind.onWindow(Cmd::SizeAndColour, [](TChild& window) {
        if (TDlg17(window).run())
            window.Btn_ZoomSchemaEntier();
    });
    bind.onWindow(Cmd::SvgImage, [](TChild& window) {
        TDlg27(window, TDlgActionMode::aPlacer, window.referenceOrigin()).run();
    });
    bind.onWindow(Cmd::PlaceSimpleShape,
                  [](TChild& window) { TDlg26(window, window.referenceOrigin()).run(); });
}

} // namespace quimbel::plenor
