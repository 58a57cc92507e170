#include "schematic_editor/tools/placing/placing_commands.h"

#include "core/editor/library/dialogs/symbol_chooser_dialog.h"
#include "core/editor/library/item_drag.h"
#include "schematic_editor/frame/main_frame.h"
#include "schematic_editor/tools/placing/palette_bars.h"
#include "schematic_editor/tools/placing/symbol_tool.h"
#include "schematic_editor/window/schematic_window.h"

namespace quimbel::zarvel {

namespace {

TZoneUnite ZoneUnite(const EditorHost& host)
{
    return host.viewport().inInches() ? TZoneUnite::zuAngloSax : TZoneUnite::zuMetrique;
}

/// The dialog stays beside the schematic, so that symbols can be dragged from it.
void Btn_NewSymbole100(TMDI& frame, TDlg100*& dialog)
{
    frame.activeChild()->selectTool(TMode::mNul);
    if (!dialog) {
        dialog = new TDlg100(&frame, OptionsCourantes);
        const auto place = [&frame, &chooser = *dialog] {
            if (TChild* window = frame.activeChild())
                PlacerNewSymbole(*window, chooser.symbol(), chooser.TailleSymbole());
        };
        QObject::connect(dialog, &QDialog::accepted, &frame, guarded(place));
    }
    dialog->prepare(
        {.Mode = TModeDlg100::mPlacerSymbole, .ZoneUnite = ZoneUnite(*frame.activeChild())});
    dialog->show();
    dialog->activateWindow();
}

} // namespace

void bindPlacingCommands(const Binder& bind, TMDI& frame)
{
    addSymbolPalettes(bind, frame);
    bind.onDocument(Cmd::PlaceSymbol, [&frame, dialog = std::make_shared<TDlg100*>()](
                                          SchematicHost&) { Btn_NewSymbole100(frame, *dialog); });
}

void acceptLibraryDrops(TChild& window)
{
    acceptDrops(window, [&window](const DraggedItem& item) -> std::unique_ptr<Tool> {
        if (item.Objet == TObjetZV::zvSymbole)
            return std::make_unique<SymbolTool>(window, item.Symbole, SymbolTool::Start::Dragged);
        return nullptr;
    });
}

void RemplacerSymbole(SchematicHost& host, const TSymbole& symbol)
{
    TDlg100 dialog(host.widget(), host.options(),
                   {.Mode = TModeDlg100::mRemplacerSymbole, .ZoneUnite = ZoneUnite(host)});
    if (!dialog.run())
        return;

    TSymbole replacement = dialog.symbol();
    replacement.Positionner(symbol.Origine);
    replacement.AssignAutre(symbol);
    replacement.Divers.Fichier = dialog.symbol().Divers.Fichier;
    if (symbol.IsMaitre())
        replacement.LRe = symbol.LRe; // Else its slaves would name a master that ignores them.

    Edit edit(host, tr("Remplacer le symbole..."));
    edit.change(symbol) = std::move(replacement);
    host.ActualiserTextesEtPositions();
    edit.commit();
}

} // namespace quimbel::zarvel
