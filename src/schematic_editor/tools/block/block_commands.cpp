/*
 * Supplies what the general block tools need to know about schematic blocks, and binds the block
 * commands. `schematicBlockRules` bundles the file type, the folder and three functions that read,
 * adapt and count a block. The tools see only a `FolioBlock`, so these functions cast it back to
 * `TBlock`. Copy, cut and paste of parts work through one shared clipboard.
 */
#include "schematic_editor/tools/block/block_commands.h"

#include "core/editor/tools/block/block_clipboard.h"
#include "core/editor/tools/block/block_files.h"
#include "core/editor/tools/block/block_tools.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/schematic/block/schematic_block.h"
#include "schematic_editor/frame/main_frame.h"
#include "schematic_editor/options/color_roles.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

namespace {

// Values of `GestionNumero` that `applyCopyOptions` acts on; with any other value the numbers stay
// as they are.
constexpr int numbersLeftOut = 2;
constexpr int numbersInParentheses = 3;

std::unique_ptr<FolioBlock> readBlock(const QString& path)
{
    const TOption& options = OptionsCourantes;
    auto block = std::make_unique<TBlock>();
    // Reading takes the current wire and cable types and the cable colour from the options, so
    // these must be loaded before a block is read.
    block->LireFichier(path, {options.Fil.CaracEcran, options.Cable.CaracEcran,
                              options.Couleur[ColorRole::cable]});
    return block;
}

// Changes the block in place. With `GestionNumero` at 2 its numbers are removed, at 3
// `AjouterParenthese` is called, and at 1 neither happens. Folio references are handled apart from
// this, so both options can take effect on the same block.
void applyCopyOptions(FolioBlock& anyBlock)
{
    auto& block = dynamic_cast<TBlock&>(anyBlock);
    const TOptionCopieBloc& options = OptionsCourantes.CopieBloc;
    if (options.GestionNumero == numbersLeftOut)
        block.objects().ListN.clear();
    else if (options.GestionNumero == numbersInParentheses)
        block.AjouterParenthese();
    if (options.ExclurerRenvoiF)
        block.objects().ListR.clear();
}

QString inventoryOf(const FolioBlock& block)
{
    const TSchema& objects = dynamic_cast<const TBlock&>(block).objects();
    // Empty lists are listed too, so a block without junctions still shows a line starting with 0.
    const auto line = [](const auto& list, const QString& word) {
        return QString::number(list.size()) + ' ' + word;
    };
    return QStringList{line(objects.ListS, tr("symbole(s),")),
                       line(objects.ListF, tr("conducteur(s) et câble,")),
                       line(objects.ListJ, tr("jonction(s),")),
                       line(objects.ListN, tr("label(s),")),
                       line(objects.ListE, tr("entrée(s) de câble")),
                       line(objects.ListT, tr("texte(s)")),
                       line(objects.ListZt, tr("zone(s) de texte")),
                       line(objects.ListDst, tr("dessin Dst")),
                       line(objects.ListDat, tr("dessin Dat"))}
        .join('\r');
}

} // namespace

BlockRules schematicBlockRules()
{
    // `folder` is a function, not a stored path, so a folder changed in the options is used the
    // next time it is called.
    return {.fileFilter = tr("Bloc de schéma Zarvel KVB|*.kvb"),
            .fileSuffix = "kvb",
            .folder = [] { return OptionDossier.ZV_RepBlo; },
            .read = readBlock,
            .prepareForPlacing = applyCopyOptions,
            .inventory = inventoryOf};
}

void bindBlockCommands(const Binder& bind, TMDI& frame)
{
    const BlockRules rules = schematicBlockRules();
    bind.tool<CopyBlockTool>(Cmd::CopyBlock, rules);
    bind.tool<MoveBlockTool>(Cmd::MoveBlock);
    bind.tool<DeleteBlockTool>(Cmd::DeleteBlock, rules);
    bind.tool<SaveBlockTool>(Cmd::SaveBlock, rules);
    bind.onDocument(Cmd::OpenBlock, [=](SchematicHost& host) { Btn_BlockOuvrir(host, rules); });

    // The commands below hold copies of this shared pointer, so they see the same content and keep
    // the clipboard alive after this function returns. The callback refreshes the commands, which
    // lets paste follow whether there is something to paste.
    const auto clipboard =
        std::make_shared<BlockClipboard>([&frame] { frame.commands().refresh(); });
    bind.tool<CopyPartTool>(Cmd::CopyPart, clipboard);
    bind.tool<CutPartTool>(Cmd::CutPart, clipboard);
    bind.onDocument(Cmd::CopySchematic,
                    [=](SchematicHost& host) { clipboard->MenuCopierSchemaEntier(host); });
    // The second function decides whether the command is available: paste is off while the
    // clipboard is empty.
    bind.onDocument(
        Cmd::PastePart, [=](SchematicHost& host) { clipboard->MenuCollerBlock(host, rules); },
        [=] { return !clipboard->isEmpty(); });
}

} // namespace quimbel::zarvel
