/*
 * Creates the folio, symbol and explorer windows, docks them together and binds each to the
 * command that shows it. Each window gets what is particular to cabinets at construction: the
 * commands it offers and, for symbols and blocks, callbacks that delete a symbol, copy its
 * attributes or make a block.
 */
#include "cabinet_editor/tool_windows/tool_window_commands.h"

#include "cabinet_editor/frame/main_frame.h"
#include "cabinet_editor/options/options.h"
#include "cabinet_editor/tool_windows/block_preview.h"
#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/dialogs/symbol_parts/copy_attributes_dialog.h"
#include "core/editor/tool_windows/explorer/explorer_window.h"
#include "core/editor/tool_windows/folios_window.h"
#include "core/editor/tool_windows/symbols_window.h"
#include "core/editor/tools/editing/deletion.h"
#include "core/editor/tools/editing/symbol_deletion.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/cabinet/block/cabinet_block.h"

namespace quimbel::mokran {

namespace {

// The edit is opened only after the user agrees, so a refusal leaves the document alone. The same
// text words the question and names the edit. When removeSymbolWithJournal returns false, the edit
// ends without a commit.
void SupprimerSymbole(EditorHost& host, const TSymbole& symbol)
{
    const QString operation = deletionOf(symbol);
    if (!ConfirmerSuppression(host, operation))
        return;
    Edit edit(host, operation);
    if (removeSymbolWithJournal(edit, edit.document(), symbol))
        edit.commit();
}

SymbolActions symbolActions()
{
    return {.remove = SupprimerSymbole,
            .copyAttributes = [](EditorHost& host, const TSymbole& symbol) {
                TDlg159(host, symbol).run();
            }};
}

BlockFiles cabinetBlocks()
{
    // The folder goes in by address, so the explorer can read its present value after the options
    // change; the lambda makes a new block at each call.
    return {cabinetBlockExtension.toString(), &OptionDossier.MK_RepBlo,
            [] { return TArmoire().createBlock(); }};
}

} // namespace

void bindToolWindowCommands(const Binder& bind, TMDI& frame)
{
    using enum Cmd;
    TOption& options = OptionsCourantes;
    // The order of this table is also the order in which the windows are passed to dockTogether.
    const std::pair<Cmd, ToolWindow*> windows[] = {
        {ShowFolios, new TToolFol(frame, options,
                                  {RenameFolios,
                                   {NewFolio, InsertFolio, RenameFolios, SortFolios, DuplicateFolio,
                                    DeleteFolios}})},
        {ShowSymbols, new TToolSym(frame, options, symbolActions(),
                                   {PlaceSymbol, SearchSymbol, EditAllSymbols})},
        {ShowExplorer, new TToolExplo(frame, options, cabinetBlocks(), ConfigureLibraries)},
    };

    std::vector<ToolWindow*> docked;
    for (const auto& [command, window] : windows) {
        docked.push_back(window);
        // The lambda copies the pointer because the windows array is local and gone by the time
        // the command runs.
        bind.always(command, [shown = window] { shown->present(); });
    }
    dockTogether(frame, docked);
    registerCabinetBlockPreview();
}

} // namespace quimbel::mokran
