/*
 * Describes cabinet blocks to core's block tools: which files hold them, how one is read and how
 * its contents are summed up. readBlock creates the TBlockMK that inventoryOf later expects behind
 * the general FolioBlock.
 */
#include "cabinet_editor/tools/block/cabinet_block_rules.h"

#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/translate.h"
#include "core/model/cabinet/block/cabinet_block.h"

namespace quimbel::mokran {

namespace {

std::unique_ptr<FolioBlock> readBlock(const QString& path)
{
    auto block = std::make_unique<TBlockMK>();
    block->LireFichier(path);
    return block;
}

// Gives one line per list, even for an empty one: three symbols and no texts begin "3
// symbole(s),", then "0 texte(s)".
QString inventoryOf(const FolioBlock& block)
{
    // The cast to a reference throws std::bad_cast for a block of another type.
    const TArmoire& objects = dynamic_cast<const TBlockMK&>(block).objects();
    const auto line = [](const auto& list, const QString& word) {
        return QString::number(list.size()) + ' ' + word;
    };
    return QStringList{line(objects.ListS, tr("symbole(s),")), line(objects.ListT, tr("texte(s)")),
                       line(objects.ListZt, tr("zone(s) de texte")),
                       line(objects.ListDst, tr("dessin Dst")),
                       line(objects.ListDat, tr("dessin Dat"))}
        .join('\r');
}

} // namespace

BlockRules cabinetBlockRules()
{
    // The folder is a function, so each call gives the folder set at that moment.
    return {.fileFilter = tr("Bloc Liste du matériel MKBL|*.mkbl"),
            .fileSuffix = "mkbl",
            .folder = [] { return OptionDossier.MK_RepBlo; },
            .read = readBlock,
            .prepareForPlacing = {},
            .inventory = inventoryOf,
            .journalDeletedSymbols = true};
}

} // namespace quimbel::mokran
