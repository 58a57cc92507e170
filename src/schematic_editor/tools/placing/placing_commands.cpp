/*
 * Connects the library dialogs, the palettes and drag and drop to the tools that place things on a
 * folio. Commands are bound once for the frame and receive the host they act on, whereas drops are
 * bound window by window. Both routes end in a tool or a block or image placing on that host.
 * Replacing a symbol is the exception: it edits the document directly, in one undo step.
 */
#include "schematic_editor/tools/placing/placing_commands.h"

#include "core/editor/library/dialogs/placing_chooser.h"
#include "core/editor/library/dialogs/symbol_chooser_dialog.h"
#include "core/editor/library/dialogs/symbol_search_dialog.h"
#include "core/editor/library/item_drag.h"
#include "core/editor/tools/block/block_files.h"
#include "core/editor/tools/image/image_tool.h"
#include "core/model/symbol/operations/replacement.h"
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

void Btn_NewSymbole148(SchematicHost& host)
{
    // The current tool is put away before the dialog opens, so cancelling leaves the host in mNul
    // and not in the earlier tool.
    host.selectTool(TMode::mNul);
    if (TDlg148 dialog(host.widget(), host.options(), ZoneUnite(host)); dialog.run())
        PlacerNewSymbole(host, dialog.symbol(), dialog.TailleSymbole());
}

void startDropTool(SchematicHost& host, const DraggedItem& item)
{
    // The kind of item decides the route. Kinds other than symbol, block and image fall through
    // and leave the current tool alone.
    if (item.Objet == TObjetZV::zvSymbole) {
        host.setTool(std::make_unique<SymbolTool>(host, schematicPlacing(host), item.Symbole,
                                                  SymbolTool::Start::Dragged));
    } else if (item.Objet == TObjetZV::zvBloc) {
        placeBlockFile(host, schematicBlockRules(), item.Fichier, tr("Ajouter le bloc"));
    } else if (item.Objet == TObjetZV::zvImage) {
        placeDroppedImage(host, item.Fichier);
    }
}

} // namespace

void bindPlacingCommands(const Binder& bind, TMDI& frame)
{
    addSymbolPalettes(bind, frame);
    bind.onDocument(Cmd::SearchSymbol, Btn_NewSymbole148);
    bind.onDocument(Cmd::DefineSymbol, [](SchematicHost& host) { defineSymbol(host); });
    // The cast is unchecked, so the chooser must be used only with windows that are TChild.
    const auto place = [](EditorWindow& window, const TSymbole& symbol, int size) {
        PlacerNewSymbole(static_cast<TChild&>(window), symbol, size);
    };
    // One chooser is built at binding time and lives as long as the command. The shared pointer
    // keeps the lambda copyable, and its copies use the same chooser.
    bind.onDocument(Cmd::PlaceSymbol,
                    [chooser = std::make_shared<PlacingChooser>(frame, OptionsCourantes, place)](
                        SchematicHost&) { chooser->Btn_NewSymbole100(); });
}

void acceptLibraryDrops(TChild& window)
{
    // The handler keeps a reference to the window, so it must not outlive it.
    acceptDrops(window, [&window](const DraggedItem& item) { startDropTool(window, item); });
}

void RemplacerSymbole(SchematicHost& host, const TSymbole& symbol)
{
    TDlg100 dialog(host.widget(), host.options(),
                   {.Mode = TModeDlg100::mRemplacerSymbole, .ZoneUnite = ZoneUnite(host)});
    if (!dialog.run())
        return;

    // Built from the old symbol before the edit opens, since the next lines overwrite that symbol.
    // Cancelling has already returned, so no undo step is begun for it.
    TSymbole replacement = replacementOf(symbol, dialog.symbol());
    Edit edit(host, tr("Remplacer le symbole..."));
    edit.change(symbol) = std::move(replacement);
    host.ActualiserTextesEtPositions();
    edit.commit();
}

} // namespace quimbel::zarvel
