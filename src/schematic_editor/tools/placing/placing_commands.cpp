#include "schematic_editor/tools/placing/placing_commands.h"

#include "core/editor/library/dialogs/symbol_chooser_dialog.h"
#include "core/editor/library/dialogs/symbol_search_dialog.h"
#include "core/editor/library/item_drag.h"
#include "core/editor/tools/block/block_files.h"
#include "core/editor/tools/image/image_tool.h"
#include "schematic_editor/dialogs/symbol/definition/define_symbol_dialog.h"
#include "schematic_editor/frame/main_frame.h"
#include "schematic_editor/tools/block/block_commands.h"
#include "schematic_editor/tools/placing/palette_bars.h"
#include "schematic_editor/tools/placing/symbol_placing.h"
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

void Btn_NewSymbole148(SchematicHost& host)
{
    host.selectTool(TMode::mNul);
    if (TDlg148 dialog(host.widget(), host.options(), ZoneUnite(host)); dialog.run())
        PlacerNewSymbole(host, dialog.symbol(), dialog.TailleSymbole());
}

void startDropTool(SchematicHost& host, const DraggedItem& item)
{
    if (item.Objet == TObjetZV::zvSymbole) {
        host.setTool(std::make_unique<SymbolTool>(host, schematicPlacing(host), item.Symbole,
                                                  SymbolTool::Start::Dragged));
    } else if (item.Objet == TObjetZV::zvBloc) {
        placeBlockFile(host, schematicBlockRules(), item.Fichier, tr("Ajouter le bloc"));
    } else if (item.Objet == TObjetZV::zvImage) {
        Picture::load(item.Fichier); // Refuses an unreadable one, of which the object says nothing.
        TLogoQH image(0, 0, item.Fichier, host.activeFolio());
        image.InitTaille();
        host.setTool(std::make_unique<ImageTool>(host, image));
    }
}

} // namespace

void bindPlacingCommands(const Binder& bind, TMDI& frame)
{
    addSymbolPalettes(bind, frame);
    bind.onDocument(Cmd::SearchSymbol, Btn_NewSymbole148);
    bind.onDocument(Cmd::DefineSymbol, [](SchematicHost& host) { defineSymbol(host); });
    bind.onDocument(Cmd::PlaceSymbol, [&frame, dialog = std::make_shared<TDlg100*>()](
                                          SchematicHost&) { Btn_NewSymbole100(frame, *dialog); });
}

void acceptLibraryDrops(TChild& window)
{
    acceptDrops(window, [&window](const DraggedItem& item) { startDropTool(window, item); });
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
