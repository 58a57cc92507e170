/*
 * Writes a selected part to a file and hangs a block read from a file on the pointer. Both dialogs
 * are set up from the same BlockRules, so they agree on folder, filter and suffix. Code that
 * already has a path can call placeBlockFile() directly and skip the dialog.
 */
#include "core/editor/tools/block/block_files.h"

#include "core/editor/tools/block/block_tools.h"
#include "core/widgets/dialog/file_chooser.h"

namespace quimbel {

namespace {

FileRequest blockFileRequest(const BlockRules& rules, const QString& title)
{
    return {.title = title,
            .filter = rules.fileFilter,
            .folder = rules.folder(),
            .defaultSuffix = rules.fileSuffix};
}

} // namespace

SaveBlockTool::SaveBlockTool(EditorHost& host, BlockRules rules)
    : SelectionTool(host, std::make_shared<FolioBlockSite>(host), TMode::mBlockEcrire,
                    {.GarderExt = true}),
      rules_(std::move(rules))
{
}

void SaveBlockTool::selected(std::unique_ptr<EditorBlock> block, const PointerEvent&)
{
    const FileRequest request = blockFileRequest(rules_, tr("Sauver un bloc"));
    // The part stays highlighted while the dialog is open. Cancelling gives no path, and then
    // nothing is written.
    highlightDuring(*block, [&] {
        if (const auto path = chooseFileToSave(host().widget(), request))
            block->EcrireFichier(*path);
    });
}

void placeBlockFile(EditorHost& host, const BlockRules& rules, const QString& path,
                    const QString& operation)
{
    // The file is read before setTool() is entered, so a read that throws leaves the current tool
    // in place.
    host.setTool(std::make_unique<PlaceBlockTool>(host, TMode::mBlockOuvrir, operation, rules,
                                                  rules.read(path)));
}

void Btn_BlockOuvrir(EditorHost& host, const BlockRules& rules)
{
    // The current tool is let go before the dialog opens, so it does not come back when the user
    // cancels.
    host.selectTool(TMode::mNul);
    const FileRequest request = blockFileRequest(rules, tr("Ouvrir un bloc"));
    if (const auto path = chooseFileToOpen(host.widget(), request))
        placeBlockFile(host, rules, *path);
}

} // namespace quimbel
