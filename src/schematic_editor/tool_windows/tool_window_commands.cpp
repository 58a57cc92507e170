/*
 * Creates the folio, symbol, cross-reference and explorer windows, docks them together and binds a
 * command to show each. Core's windows know only an `EditorHost`, so `onSchematic` wraps the
 * schematic's own functions to fit them. The symbol and cross-reference windows share one set of
 * actions and differ in how they delete. Block files also get their preview painter here.
 */
#include "schematic_editor/tool_windows/tool_window_commands.h"

#include "core/editor/dialogs/symbol_parts/copy_attributes_dialog.h"
#include "core/editor/library/block_picture.h"
#include "core/editor/tool_windows/cross_references_window.h"
#include "core/editor/tool_windows/explorer/explorer_window.h"
#include "core/editor/tool_windows/folios_window.h"
#include "core/editor/tool_windows/symbols_window.h"
#include "core/editor/view/paint_settings_of.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/schematic/block/schematic_block.h"
#include "core/widgets/dialog/file_preview.h"
#include "schematic_editor/dialogs/symbol/linked_symbols_dialog.h"
#include "schematic_editor/dialogs/symbol/symbol_dialog.h"
#include "schematic_editor/frame/main_frame.h"
#include "schematic_editor/tools/deleting/symbol_deletion.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

namespace {

// Takes a plain function pointer, so a lambda passed here must capture nothing. The cast throws if
// the host is not a `SchematicHost`.
SymbolActions::Action onSchematic(void (*action)(SchematicHost&, const TSymbole&))
{
    return [action](EditorHost& host, const TSymbole& symbol) {
        action(dynamic_cast<SchematicHost&>(host), symbol);
    };
}

// Reads the option at the moment of deletion, so a change of setting applies to the next symbol
// deleted.
void deleteAsOptionsSay(SchematicHost& host, const TSymbole& symbol)
{
    SupprimerSymbole(host, symbol, SymbolWires(host.options().GarderConducteurRelie));
}

// `remove` is the one action that varies: the symbols window deletes as the options say, while the
// cross-reference window uses `SupprimerSymboleMaitre`. The other actions are the same for both.
SymbolActions symbolActions(void (*remove)(SchematicHost&, const TSymbole&))
{
    return {.modify = onSchematic([](SchematicHost& host, const TSymbole& symbol) {
                ModifierSymbole(host, symbol, 1);
            }),
            .remove = onSchematic(remove),
            .copyAttributes = [](EditorHost& host,
                                 const TSymbole& symbol) { TDlg159(host, symbol).run(); },
            .showLinks = onSchematic([](SchematicHost& host, const TSymbole& master) {
                TDlg133(host.widget(), host, master, true).run();
            })};
}

// Passes the address of the folder setting rather than its value, so the setting must outlive the
// window. The factory makes a new empty block on each call.
BlockFiles schematicBlocks()
{
    return {blockFileExtension.toString(), &OptionDossier.ZV_RepBlo,
            [] { return std::make_unique<TBlock>(); }};
}

void paintBlockFile(QPainter& painter, const QRect& box, const QString& path)
{
    TPrevue_ZVB(std::make_unique<TBlock>(), path)
        .DrawBloc(painter, box, {.settings = paintSettingsOf(OptionsCourantes)});
}

} // namespace

void bindToolWindowCommands(const Binder& bind, TMDI& frame)
{
    using enum Cmd;
    TOption& options = OptionsCourantes;
    // Each command stands beside the window it shows, and the loop below relies on that pairing.
    // The order here is also the order in which the windows are handed to `dockTogether`.
    const std::pair<Cmd, ToolWindow*> windows[] = {
        {ShowFolios, new TToolFol(frame, options,
                                  {RenameFolios,
                                   {NewFolio, InsertFolio, RenameFolios, SortFolios, DuplicateFolio,
                                    DeleteFolios}})},
        {ShowSymbols, new TToolSym(frame, options, symbolActions(deleteAsOptionsSay),
                                   {PlaceSymbol, SearchSymbol, RenumberSymbols, EditAllSymbols})},
        {ShowCrossReferences,
         new TToolRef(frame, options, symbolActions(SupprimerSymboleMaitre),
                      {CrossReferenceList, {CrossReferenceList, AutomaticCrossReferences}})},
        {ShowExplorer, new TToolExplo(frame, options, schematicBlocks(), ConfigureLibraries)},
    };

    std::vector<ToolWindow*> docked;
    for (const auto& [command, window] : windows) {
        docked.push_back(window);
        // `shown` copies the pointer into the callback, which is called long after this array has
        // gone.
        bind.always(command, [shown = window] { shown->present(); });
    }
    // Called after the loop because it takes the complete list of windows.
    dockTogether(frame, docked);
    registerFilePreview(blockFileExtension.toString(), paintBlockFile);
}

} // namespace quimbel::zarvel
