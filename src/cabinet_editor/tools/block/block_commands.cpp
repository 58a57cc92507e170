/*
 * Binds the block tools and the part clipboard to their commands. One set of cabinet rules goes to
 * the tools and actions that take rules, and one clipboard serves copying, cutting and pasting,
 * which is how a part gets from one window to another.
 */
#include "cabinet_editor/tools/block/block_commands.h"

#include "cabinet_editor/frame/main_frame.h"
#include "cabinet_editor/tools/block/cabinet_block_rules.h"
#include "cabinet_editor/tools/block/part_picture.h"
#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/tools/block/block_clipboard.h"
#include "core/editor/tools/block/block_files.h"
#include "core/editor/tools/block/block_tools.h"

namespace quimbel::mokran {

void bindBlockCommands(const Binder& bind, TMDI& frame)
{
    const BlockRules rules = cabinetBlockRules();
    bind.tool<CopyBlockTool>(Cmd::CopyBlock, rules);
    bind.tool<MoveBlockTool>(Cmd::MoveBlock);
    bind.tool<DeleteBlockTool>(Cmd::DeleteBlock, rules);
    bind.tool<SaveBlockTool>(Cmd::SaveBlock, rules);
    // The rules are captured by copy, since the binding outlives this function.
    bind.onDocument(Cmd::OpenBlock, [=](CabinetHost& host) { Btn_BlockOuvrir(host, rules); });

    // The bound commands share ownership of the clipboard, which keeps it alive after this
    // function returns. Its callback refreshes the frame's commands, so that the paste condition
    // below can be evaluated again.
    const auto clipboard = std::make_shared<BlockClipboard>(
        [&frame] { frame.commands().refresh(); }, ExporterBlocMetafichier);
    bind.tool<CopyPartTool>(Cmd::CopyPart, clipboard);
    bind.tool<CutPartTool>(Cmd::CutPart, clipboard, rules);
    bind.onDocument(Cmd::CopyCabinet,
                    [=](CabinetHost& host) { clipboard->MenuCopierSchemaEntier(host); });
    bind.onDocument(
        Cmd::PastePart, [=](CabinetHost& host) { clipboard->MenuCollerBlock(host, rules); },
        [=] { return !clipboard->isEmpty(); });
}

} // namespace quimbel::mokran
