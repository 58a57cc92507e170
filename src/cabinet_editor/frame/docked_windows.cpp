/*
 * Makes the four tool windows for the frame, ties each to the command that presents it and docks
 * them together. The explorer learns the cabinet's own kind of block through a small description,
 * and a painter for the same file extension is registered for previews.
 */
#include "cabinet_editor/frame/docked_windows.h"

#include "cabinet_editor/equipment_list/equipment_list_window.h"
#include "cabinet_editor/files/block_picture.h"
#include "cabinet_editor/frame/main_frame.h"
#include "cabinet_editor/options/options.h"
#include "core/editor/dialogs/symbol_parts/copy_attributes_dialog.h"
#include "core/editor/library/block_picture.h"
#include "core/editor/tool_windows/explorer/explorer_window.h"
#include "core/editor/tool_windows/folios_window.h"
#include "core/editor/tool_windows/symbols_window.h"
#include "core/editor/view/paint_settings_of.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/cabinet/block/cabinet_block.h"
#include "core/widgets/dialog/file_preview.h"

namespace quimbel::mokran {

namespace {

/// What the symbol window does of itself; modifying and deleting come with their tools.
SymbolActions symbolActions()
{
    return {.copyAttributes = [](EditorHost& host, const TSymbole& symbol) {
        TDlg159(host, symbol).run();
    }};
}

BlockFiles cabinetBlocks()
{
    // The folder goes in as an address, so a later change of the option can be seen through it;
    // the factory makes a new block at each call.
    return {cabinetBlockExtension.toString(), &OptionDossier.MK_RepBlo,
            [] { return std::make_unique<TBlockMK>(); }};
}

void paintBlockFile(QPainter& painter, const QRect& box, const QString& path)
{
    // The file is loaded and the options are read at each call, so nothing is kept between two
    // paintings.
    TPrevue_MKB picture;
    picture.LoadFromFile(path);
    picture.Draw(painter, box, {.settings = paintSettingsOf(OptionsCourantes)});
}

} // namespace

void bindToolWindowCommands(const Binder& bind, TMDI& frame)
{
    using enum Cmd;
    TOption& options = OptionsCourantes;
    const std::pair<Cmd, ToolWindow*> windows[] = {
        {ShowSymbols, new TToolSym(frame, options, symbolActions(),
                                   {PlaceSymbol, SearchSymbol, EditAllSymbols})},
        {ShowFolios, new TToolFol(frame, options,
                                  {RenameFolios,
                                   {NewFolio, InsertFolio, RenameFolios, SortFolios, DuplicateFolio,
                                    DeleteFolios}})},
        {ShowExplorer, new TToolExplo(frame, options, cabinetBlocks(), ConfigureLibraries)},
        {ShowEquipmentList, new TToolListe(frame, options)},
    };

    std::vector<ToolWindow*> docked;
    for (const auto& [command, window] : windows) {
        docked.push_back(window);
        // The command runs after this table is gone, so the lambda keeps its own copy of the
        // pointer.
        bind.always(command, [shown = window] { shown->present(); });
    }
    dockTogether(frame, docked);
    // The unchecked cast relies on the table's order: the equipment list must stay its last entry,
    // or the frame would hold another window under the wrong type.
    frame.setEquipmentList(static_cast<TToolListe&>(*docked.back()));
    registerFilePreview(cabinetBlockExtension.toString(), paintBlockFile);
}

} // namespace quimbel::mokran
