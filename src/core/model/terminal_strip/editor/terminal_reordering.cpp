/*
 * Moves a strip's terminals into the requested order, then regenerates the strip and restores
 * links from the full initial records.
 */
#include "core/foundation/journal/journal.h"
#include "core/model/terminal_strip/editor/strip_operations.h"

namespace quimbel {

void runReordering(OperationContext& context, const OperationRequest& request)
{
    TBornier& strip = *context.strip;
    journal().Texte(tr("Nb de bornes: ") + QString::number(request.futureOrder.size()) + ", " +
                        tr("Ordre futur"),
                    clBlack, fsBold);
    for (const QString& line : request.futureLines)
        journal().Texte(line);

    // futureOrder holds indices from before any move, so they become pointers first: each move can
    // shift the positions of other terminals.
    std::vector<const TBorne*> wanted;
    for (const int index : request.futureOrder)
        wanted.push_back(&strip.LBorne[index]);
    for (int target = 0; target < int(wanted.size()); ++target)
        strip.LBorne.move(strip.LBorne.indexOf(wanted[target]), target);

    context.regenerate();
    context.restoreLinks(context.initial);
}

} // namespace quimbel
