/*
 * Takes parts of a folio into a clipboard that holds one block, and hands copies of it back for
 * pasting. The copy and cut tools receive the selected block in selected(), while
 * MenuCopierSchemaEntier() builds one from the extent of the drawing. Each path calls
 * takePicture() before store(), because store() takes over the block. Pasting only starts a
 * placing tool, which does the rest.
 */
#include "core/editor/tools/block/block_clipboard.h"

#include "core/editor/marks/highlights.h"
#include "core/editor/tools/block/block_tools.h"
#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/options/editor_options.h"
#include "core/model/document/folios/folio_geometry.h"

namespace quimbel {

void BlockClipboard::store(std::unique_ptr<FolioBlock> block)
{
    // The previous block is freed here. changed_ comes afterwards, so that whoever it informs
    // already finds the new contents through isEmpty().
    BlocPressePapier = std::move(block);
    changed_();
}

void BlockClipboard::takePicture(EditorHost& host, const FolioBlock& block) const
{
    // The picture taker is optional, and calling an empty std::function would throw.
    if (picture_)
        picture_(host, block);
}

void BlockClipboard::MenuCopierSchemaEntier(EditorHost& host)
{
    constexpr int margin = 800;
    // Without a valid extent there is no rectangle to take, so the clipboard keeps what it held.
    std::optional<TTaille> extent = CalculerTaille(host.document());
    if (!extent) {
        host.AfficherMessageStatut(tr("Taille non valide"));
        return;
    }
    AgrandirTaille(*extent, margin);
    std::unique_ptr<FolioBlock> block = host.document().createBlock();
    // A false result also leaves the earlier contents in place: only a block that was filled
    // reaches store().
    if (block->Creer(host.document(), extent->Min(), extent->Max(),
                     {TFutureActionBlock::fabCopier})) {
        takePicture(host, *block);
        store(std::move(block));
    } else {
        host.AfficherMessageStatut(tr("Ce bloc est vide"));
    }
}

// The tool gets a clone, so the same contents can be pasted again and turning the carried block
// does not alter them. The clipboard must not be empty, as the pointer is used without a test.
void BlockClipboard::MenuCollerBlock(EditorHost& host, const BlockRules& rules) const
{
    host.setTool(std::make_unique<PlaceBlockTool>(
        host, TMode::mMenuCollerBloc, tr("Coller la partie"), rules, BlocPressePapier->clone()));
}

CopyPartTool::CopyPartTool(EditorHost& host, std::shared_ptr<BlockClipboard> clipboard)
    : SelectionTool(host, std::make_shared<FolioBlockSite>(host), TMode::mMenuCopierBloc,
                    {.action = TFutureActionBlock::fabCopier,
                     .GarderCadre = host.options().Edition.ExportCadre}),
      host_(host), clipboard_(std::move(clipboard))
{
}

void CopyPartTool::selected(std::unique_ptr<EditorBlock> block, const PointerEvent&)
{
    clipboard_->takePicture(host_, folioBlock(*block));
    TOptionEdition& options = host().options().Edition;
    if (options.Surbrillance) {
        // The cast relies on the FolioBlockSite given in the constructor, whose blocks are taken
        // from folios.
        for (const TVisible* object : block->originals())
            host_.extension<Highlights>().add(static_cast<const TAvecFolio&>(*object));
    }
    if (options.Confirmer) {
        highlightDuring(*block, [&] {
            // A ticked box means not to be told again, hence the negation. options is a reference,
            // so the choice holds for later copies too.
            options.Confirmer = !AfficherMessageNePlusPrevenir(tr("Cette partie est copiée."),
                                                               MessageKind::Information)
                                     .ticked;
        });
    }
    // This comes last because it gives the block away, and the highlights and the message above
    // still need it.
    clipboard_->store(folioBlock(std::move(block)));
}

CutPartTool::CutPartTool(EditorHost& host, std::shared_ptr<BlockClipboard> clipboard,
                         BlockRules rules)
    : SelectionTool(host, std::make_shared<FolioBlockSite>(host, std::move(rules)),
                    TMode::mMenuCouperBloc,
                    {.action = TFutureActionBlock::fabSupprimer,
                     .GarderExt = true,
                     .GarderCadre = host.options().Edition.ExportCadre}),
      host_(host), clipboard_(std::move(clipboard))
{
}

void CutPartTool::selected(std::unique_ptr<EditorBlock> block, const PointerEvent&)
{
    clipboard_->takePicture(host_, folioBlock(*block));
    // The block is stored only once its originals are deleted. If the user cancels, it is dropped
    // and the clipboard keeps its earlier contents.
    if (site().deleteOriginals(*block, tr("Couper une partie"), tr("Edition / Couper une partie")))
        clipboard_->store(folioBlock(std::move(block)));
}

} // namespace quimbel
