#include "core/editor/tools/block/block_tools.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/options/editor_options.h"

namespace quimbel {

namespace {

MouseHelp carryingHelp(const QString& left, const QString& escape)
{
    return {left, tr("Tourner de 90°"), escape, tr("   CTRL=Dép. H   ALT=Dép. V")};
}

std::unique_ptr<FolioBlock> prepared(std::unique_ptr<FolioBlock> block, const BlockRules& rules)
{
    rules.prepareForPlacing(*block);
    return block;
}

} // namespace

PlaceBlockTool::PlaceBlockTool(EditorHost& host, TMode mode, QString operation,
                               const BlockRules& rules, std::unique_ptr<FolioBlock> block,
                               std::optional<TPoint> grabbedAt)
    : HostedTool(host, mode), operation_(std::move(operation)),
      carried_(host, prepared(std::move(block), rules), grabbedAt)
{
}

MouseHelp PlaceBlockTool::help() const
{
    MouseHelp line =
        carryingHelp(mode() == TMode::mMenuCollerBloc ? tr("Placer") : tr("Copier"), tr("Fin"));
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
    PointerEvent free = event;
    free.modifiers &= ~(Qt::ControlModifier | Qt::AltModifier);
    carried_.follow(free);
}

void PlaceBlockTool::press(const PointerEvent& event)
{
    follow(event);
    if (event.button == Qt::LeftButton)
        carried_.PoserBloc(operation_);
    else if (event.button == Qt::RightButton)
        carried_.turn();
}

CopyBlockTool::CopyBlockTool(EditorHost& host, BlockRules rules)
    : SelectionTool(host, TMode::mBlockCopier, {TFutureActionBlock::fabCopier}),
      rules_(std::move(rules))
{
}

void CopyBlockTool::selected(std::unique_ptr<FolioBlock> block, const PointerEvent& event)
{
    host().setTool(std::make_unique<PlaceBlockTool>(host(), mode(), tr("Copier un bloc"), rules_,
                                                    std::move(block), event.snapped));
}

MoveBlockTool::MoveBlockTool(EditorHost& host)
    : SelectionTool(host, TMode::mBlockDeplacer,
                    {.action = TFutureActionBlock::fabDeplacer, .GarderExt = true})
{
}

MouseHelp MoveBlockTool::help() const
{
    MouseHelp line = SelectionTool::help();
    line.right = tr("Tourner de 90°");
    return line;
}

void MoveBlockTool::selected(std::unique_ptr<FolioBlock> block, const PointerEvent& event)
{
    carried_.emplace(host(), std::move(block), event.snapped);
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
    carried_->follow(event);
    if (event.button == Qt::RightButton)
        carried_->turn();
    else if (event.button == Qt::LeftButton && carried_->mayLand(lifted()))
        drop();
}

void MoveBlockTool::drop()
{
    Edit edit(host(), tr("Déplacer un bloc"));
    carried_->block().replaceOriginals(edit.document());
    cancel();
    host().ActualiserTextesEtPositions();
    edit.commitIfChanged();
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
    SelectionTool::cancel();
    if (!carried_)
        return;
    carried_.reset();
    host().setCursor(cursor());
    host().AfficherAideSouris(help());
    host().Rafraichir();
}

QSet<const TVisible*> MoveBlockTool::lifted() const
{
    return carried_ ? carried_->block().originals() : QSet<const TVisible*>();
}

void MoveBlockTool::paintOverlay(const PaintContext& context) const
{
    SelectionTool::paintOverlay(context);
    if (carried_)
        carried_->paint(context);
}

DeleteBlockTool::DeleteBlockTool(EditorHost& host, BlockRules rules)
    : SelectionTool(host, TMode::mBlockSupprimer,
                    {.action = TFutureActionBlock::fabSupprimer, .GarderExt = true}),
      rules_(std::move(rules))
{
}

void DeleteBlockTool::selected(std::unique_ptr<FolioBlock> block, const PointerEvent&)
{
    bool confirmed = !host().options().ConfirmerDelete;
    if (!confirmed) {
        const QString question = tr("Supprimer: \r\r") + rules_.inventory(*block) + " ?";
        highlightDuring(*block, [&] { confirmed = confirm(question); });
    }
    const QString operation = tr("Supprimer un bloc");
    if (confirmed)
        deleteOriginals(host(), *block, operation, operation);
}

bool deleteOriginals(EditorHost& host, const FolioBlock& block, const QString& operation,
                     const QString& journalTitle)
{
    Edit edit(host, operation);
    beginJournalReport(host.document().FileName, journalTitle);
    const bool deleted = block.Supprimer(edit.document());
    journal().Terminer();
    if (deleted)
        edit.commit();
    return deleted;
}

} // namespace quimbel
