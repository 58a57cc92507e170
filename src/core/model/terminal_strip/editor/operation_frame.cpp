/*
 * Frames one operation of the editor between two journal entries that show the strip before and
 * after. Changes of dimensions and options are applied first, so that the operation's context is
 * built on a strip already laid out with them. A null `context.strip` at the end means that there
 * is no strip left to journal, and the caller learns this from the result `false`.
 */
#include "core/foundation/journal/journal.h"
#include "core/model/terminal_strip/editor/strip_journal.h"
#include "core/model/terminal_strip/editor/strip_operations.h"
#include "core/model/terminal_strip/report/level_attachments.h"

namespace quimbel {

namespace {

void applyOtherTabs(TSchema& schematic, TBornier& strip, const StripParameters& wanted)
{
    if (strip.MemeDim(wanted.dim) && strip.MemeOption(wanted.option))
        return;
    journal().Texte(tr("Changement Dimension et/ou Aspect"), clBlack, fsBold);
    journal().LigneVide();
    // Attachments and wire ends must be read before the strip is laid out again, while they still
    // meet its connection points.
    const TListEnrBorne records = levelAttachments(schematic, strip);
    const LinkEnds ends = linkEndsOf(schematic, records);
    strip.Option = wanted.option;
    strip.Dim = wanted.dim;
    RegenererBornier(schematic, strip, wanted.looks, wanted.recomputePositions);
    RetablirLiaisons(schematic, strip, records, ends);
}

} // namespace

bool runEditorOperation(TSchema& schematic, TBornier& strip, const StripParameters& wanted,
                        const OperationRequest& request)
{
    JournalBornier(schematic, strip, tr("Avant modification"));
    journal().LigneVide();
    applyOtherTabs(schematic, strip, wanted);
    OperationContext context(schematic, strip, wanted.looks, wanted.recomputePositions);
    runOperation(context, request);
    if (context.strip)
        JournalBornier(schematic, *context.strip, tr("Après modification"));
    return context.strip != nullptr;
}

} // namespace quimbel
