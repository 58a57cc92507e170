#include "schematic_editor/tool_windows/tool_window_commands.h"

#include "core/editor/library/block_picture.h"
#include "core/editor/tool_windows/cross_references_window.h"
#include "core/editor/tool_windows/explorer/explorer_window.h"
#include "core/editor/tool_windows/folios_window.h"
#include "core/editor/tool_windows/symbols_window.h"
#include "core/editor/view/paint_settings_of.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/schematic/block/schematic_block.h"
#include "core/widgets/dialog/file_preview.h"
#include "schematic_editor/frame/main_frame.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

namespace {

SymbolActions symbolActions()
{
    return {};
}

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
    const std::pair<Cmd, ToolWindow*> windows[] = {
        {ShowFolios, new TToolFol(frame, options,
                                  {RenameFolios,
                                   {NewFolio, InsertFolio, RenameFolios, SortFolios, DuplicateFolio,
                                    DeleteFolios}})},
        {ShowSymbols, new TToolSym(frame, options, symbolActions(),
                                   {PlaceSymbol, SearchSymbol, RenumberSymbols, EditAllSymbols})},
        {ShowCrossReferences,
         new TToolRef(frame, options, symbolActions(),
                      {CrossReferenceList, {CrossReferenceList, AutomaticCrossReferences}})},
        {ShowExplorer, new TToolExplo(frame, options, schematicBlocks(), ConfigureLibraries)},
    };

    std::vector<ToolWindow*> docked;
    for (const auto& [command, window] : windows) {
        docked.push_back(window);
        bind.always(command, [shown = window] { shown->present(); });
    }
    dockTogether(frame, docked);
    registerFilePreview(blockFileExtension.toString(), paintBlockFile);
}

} // namespace quimbel::zarvel
