/*
 * Holds the tools that place, copy, move and delete blocks. Copying, moving and deleting start as
 * a selection and continue in selected(): copying hands the block to a PlaceBlockTool, moving
 * keeps it in carried_ until it is dropped, and deleting may ask first. The tools reach the
 * document through a BlockSite, so each has a constructor for a given site and one that makes a
 * FolioBlockSite. deleteOriginals() at the end does the deletion for folios as one edit with a
 * journal report.
 */
#include "core/editor/tools/block/block_tools.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/options/editor_options.h"
#include "core/model/symbol/operations/descriptions.h"

namespace quimbel {

namespace {

MouseHelp carryingHelp(const QString& left, const QString& escape)
{
    return {left, tr("Tourner de 90°"), escape, tr("   CTRL=Dép. H   ALT=Dép. V")};
}

// Lets a constructor adjust the block within its initializer list, before the block is handed to
// carried_.
std::unique_ptr<EditorBlock> prepared(std::unique_ptr<EditorBlock> block, const BlockSite& site)
{
    site.prepareForPlacing(*block);
    return block;
}

} // namespace

// site_ must be initialized before carried_, which uses it both to prepare the block and to carry
// it.
PlaceBlockTool::PlaceBlockTool(CanvasHost& host, std::shared_ptr<BlockSite> site, TMode mode,
                               QString operation, std::unique_ptr<EditorBlock> block,
                               std::optional<TPoint> grabbedAt)
    : HostedTool(host, mode), site_(std::move(site)), operation_(std::move(operation)),
      carried_(*site_, prepared(std::move(block), *site_), grabbedAt)
{
}

PlaceBlockTool::PlaceBlockTool(EditorHost& host, TMode mode, QString operation,
                               const BlockRules& rules, std::unique_ptr<FolioBlock> block,
                               std::optional<TPoint> grabbedAt)
    : PlaceBlockTool(host, std::make_shared<FolioBlockSite>(host, rules), mode,
                     std::move(operation), std::move(block), grabbedAt)
{
}

MouseHelp PlaceBlockTool::help() const
{
    MouseHelp line =
        carryingHelp(mode() == TMode::mMenuCollerBloc ? tr("Placer") : tr("Copier"), tr("Fin"));
    // follow() ignores Ctrl and Alt in this case, so the help must not offer them.
    if (!isConstrained())
        line.extra.clear();
    return line;
}

void PlaceBlockTool::follow(const PointerEvent& event)
{
    if (isConstrained()) {
        carried_.follow(event);
        return;
    }
    // Works on a copy, since the event belongs to the caller. Only Ctrl and Alt are removed; Shift
    // and the other modifiers still get through.
    PointerEvent free = event;
    free.modifiers &= ~(Qt::ControlModifier | Qt::AltModifier);
    carried_.follow(free);
}

void PlaceBlockTool::press(const PointerEvent& event)
{
    // Brings the block to the point of the press first, so that it is placed or turned there and
    // not where the last move left it. The block is kept after a left press, so another press can
    // place a further copy.
    follow(event);
    if (event.button == Qt::LeftButton)
        carried_.PoserBloc(operation_);
    else if (event.button == Qt::RightButton)
        carried_.turn();
}

CopyBlockTool::CopyBlockTool(CanvasHost& host, std::shared_ptr<BlockSite> site)
    : SelectionTool(host, std::move(site), TMode::mBlockCopier, {TFutureActionBlock::fabCopier})
{
}

CopyBlockTool::CopyBlockTool(EditorHost& host, BlockRules rules)
    : CopyBlockTool(host, std::make_shared<FolioBlockSite>(host, std::move(rules)))
{
}

void CopyBlockTool::selected(std::unique_ptr<EditorBlock> block, const PointerEvent& event)
{
    // The new tool takes this one's place, so nothing may follow this call. It inherits the mode,
    // which makes its help say "Copier", and holds the block by the point where the selection
    // ended.
    host().setTool(std::make_unique<PlaceBlockTool>(
        host(), sharedSite(), mode(), blockCopyOperation(), std::move(block), event.snapped));
}

MoveBlockTool::MoveBlockTool(CanvasHost& host, std::shared_ptr<BlockSite> site)
    : SelectionTool(host, std::move(site), TMode::mBlockDeplacer,
                    {.action = TFutureActionBlock::fabDeplacer, .GarderExt = true})
{
}

MoveBlockTool::MoveBlockTool(EditorHost& host)
    : MoveBlockTool(host, std::make_shared<FolioBlockSite>(host))
{
}

MouseHelp MoveBlockTool::help() const
{
    MouseHelp line = SelectionTool::help();
    line.right = tr("Tourner de 90°");
    return line;
}

void MoveBlockTool::selected(std::unique_ptr<EditorBlock> block, const PointerEvent& event)
{
    // From here on a filled carried_ is what switches press(), move(), cancel() and paintOverlay()
    // from selecting to carrying. The originals stay in the document until the drop.
    carried_.emplace(site(), std::move(block), event.snapped);
    host().setCursor(Cursor::Arrow);
    host().AfficherAideSouris(carryingHelp(tr("Déposer"), {}));
    host().Rafraichir();
}

void MoveBlockTool::press(const PointerEvent& event)
{
    if (!carried_) {
        SelectionTool::press(event);
        return;
    }
    // The objects being moved are passed as ignored, since the drop replaces them; otherwise a
    // short move could be refused for landing on its own originals. When landing is refused, the
    // block stays on the pointer.
    carried_->follow(event);
    if (event.button == Qt::RightButton)
        carried_->turn();
    else if (event.button == Qt::LeftButton && carried_->mayLand(lifted()))
        drop();
}

void MoveBlockTool::drop()
{
    // The tool lets go of the block first, since the change tells it to drop whatever it holds.
    const std::optional<CarriedBlock> dropped(std::move(carried_));
    // Moving from an optional leaves it engaged, so without this reset the tool would still
    // believe that it carries a block.
    carried_.reset();
    showSelecting();
    // The local optional keeps the block alive through this call, although the tool itself no
    // longer holds it.
    site().replaceOriginals(dropped->block(), tr("Déplacer un bloc"));
}

void MoveBlockTool::move(const PointerEvent& event)
{
    if (carried_)
        carried_->follow(event);
    else
        SelectionTool::move(event);
}

void MoveBlockTool::cancel()
{
    // The selection is cancelled in either state. Discarding a carried block is enough to undo the
    // lift, because the document changes only in drop().
    SelectionTool::cancel();
    if (!carried_)
        return;
    carried_.reset();
    showSelecting();
}

void MoveBlockTool::showSelecting()
{
    host().setCursor(cursor());
    host().AfficherAideSouris(help());
    host().Rafraichir();
}

QSet<const TVisible*> MoveBlockTool::lifted() const
{
    // Empty while nothing is carried, so callers need no test of their own.
    return carried_ ? carried_->block().originals() : QSet<const TVisible*>();
}

void MoveBlockTool::paintOverlay(const PaintContext& context) const
{
    // The carried block is painted after the selection and so lies on top of it.
    SelectionTool::paintOverlay(context);
    if (carried_)
        carried_->paint(context);
}

DeleteBlockTool::DeleteBlockTool(CanvasHost& host, std::shared_ptr<BlockSite> site)
    : SelectionTool(host, std::move(site), TMode::mBlockSupprimer,
                    {.action = TFutureActionBlock::fabSupprimer, .GarderExt = true})
{
}

DeleteBlockTool::DeleteBlockTool(EditorHost& host, BlockRules rules)
    : DeleteBlockTool(host, std::make_shared<FolioBlockSite>(host, std::move(rules)))
{
}

void DeleteBlockTool::selected(std::unique_ptr<EditorBlock> block, const PointerEvent&)
{
    // Starts out true when the option asks for no confirmation, which skips the question.
    // Otherwise only the user's answer can set it, and the block stays highlighted while the
    // question is open.
    bool confirmed = !host().options().ConfirmerDelete;
    if (!confirmed) {
        const QString question = tr("Supprimer: \r\r") + site().inventory(*block) + " ?";
        highlightDuring(*block, [&] { confirmed = confirm(question); });
    }
    const QString operation = tr("Supprimer un bloc");
    if (confirmed)
        site().deleteOriginals(*block, operation, operation);
}

QString blockCopyOperation()
{
    return tr("Copier un bloc");
}

// Returns whether the block was deleted. The symbols are written to the journal before the
// deletion, and the report is ended whatever the outcome.
bool deleteOriginals(EditorHost& host, const FolioBlock& block, const QString& operation,
                     const QString& journalTitle, bool listSymbols)
{
    constexpr int withFolio = 1;
    Edit edit(host, operation);
    beginJournalReport(host.document().FileName, journalTitle);
    if (listSymbols) {
        journal().Texte(tr("Liste des symboles supprimés: "), clBlack, fsBold);
        for (const TSymbole& symbol : block.contents().ListS)
            journal().Texte(TexteInfo_sansGNF(symbol, withFolio));
    }
    const bool deleted = block.Supprimer(edit.document());
    journal().Terminer();
    // Committed only after a deletion, so a cancelled one does not count as a completed edit.
    if (deleted)
        edit.commit();
    return deleted;
}

} // namespace quimbel
