#include "symbol_editor/dialogs/objects/object_commands.h"

#include "core/editor/dialogs/symbol_parts/symbol_texts_dialog.h"
#include "symbol_editor/dialogs/objects/add_background_dialog.h"
#include "symbol_editor/dialogs/objects/mini_drawing_dialog.h"
#include "symbol_editor/dialogs/objects/shape_dialog.h"
#include "symbol_editor/dialogs/objects/size_colour_dialog.h"
#include "symbol_editor/dialogs/objects/size_position_dialog.h"
#include "symbol_editor/dialogs/objects/svg_image_dialog.h"

namespace quimbel::plenor {

namespace {

/// The texts are edited on a copy, which OK makes one step.
void MenuEditerTexte(TChild& window)
{
    TSymbole edited = window.symbol();
    const SymbolTextsOptions options{
        .caption = tr("Editer les textes"),
        .helpTopic = "Dlg20_EditerTexte",
        .documentPath = window.isNewFile() ? QString() : window.document().FileName};
    if (!editSymbolTexts(window.widget(), edited, options))
        return;
    SymbolEdit edit(window, tr("Editer les textes"));
    edit.document().symbol() = std::move(edited);
    edit.commitIfChanged();
}

} // namespace

void bindObjectDialogCommands(const Binder& bind)
{
    bind.onWindow(Cmd::EditTexts, MenuEditerTexte);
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
    bind.onWindow(Cmd::SvgImage, [](TChild& window) {
        TDlg27(window, TDlgActionMode::aPlacer, window.referenceOrigin()).run();
    });
    bind.onWindow(Cmd::PlaceSimpleShape,
                  [](TChild& window) { TDlg26(window, window.referenceOrigin()).run(); });
}

} // namespace quimbel::plenor
