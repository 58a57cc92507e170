/*
 * Takes whole terminals or a single level out of a strip, with their symbols, wires and texts when
 * the request asks for them. runRemoval picks the path from the request's kind. Both paths find
 * their records in context.initial, which is not reduced and still tells what to delete after the
 * strip has changed. Once the strip is regenerated, links are restored from a copy of those
 * records without the removed entries.
 */
#include "core/foundation/journal/journal.h"
#include "core/model/document/folio_text.h"
#include "core/model/schematic/schematic.h"
#include "core/model/terminal_strip/editing/strip_editing.h"
#include "core/model/terminal_strip/editor/strip_operations.h"
#include "core/model/wiring/wires/symbol_wires.h"

namespace quimbel {

namespace {

template <typename T>
void removeObject(auto& list, const T* object)
{
    if (object)
        list.remove(object);
}

/// What a removed level recorded. Its links, texts and numbers go only when asked: a wire that
/// leads on to a device is worth keeping.
void SupprimerNiveauxEnr(OperationContext& context, const OperationRequest& request,
                         const LevelRecord& slot)
{
    TSchema& schematic = context.schematic;
    if (request.removeSymbols && slot.symbol) {
        journal().Texte(TexteFolio(schematic, slot.symbol->Folio, TCodeFormatFolio::f_space) +
                        tr(": Symbole: ") + slot.symbol->Nom() + " -->  " +
                        tr("Symbole borne supprimé"));
        // Works from the symbol, so it must come before the symbol leaves the list on the next
        // line.
        RetablirFilSousSymbole(schematic.ListF, *slot.symbol);
        removeObject(schematic.ListS, slot.symbol);
    }
    if (!request.removeLinks)
        return;
    for (const LevelSide* side : {&slot.A1, &slot.A2}) {
        removeObject(schematic.ListT, side->text);
        removeObject(schematic.ListF, side->wire);
        removeObject(schematic.ListN, side->number);
    }
}

void SupprimerBorneEnr(OperationContext& context, const OperationRequest& request,
                       const TEnrBorne& record)
{
    journal().Texte(tr("Borne ") + record.Borne->Numero.Text + ": " + tr("Borne supprimée"),
                    clBlack, fsBold);
    // The journal line above needs the terminal's number, so it precedes the removal; from here on
    // only the record's own level slots are read, not record.Borne.
    SupprimerUneBorne(*context.strip, *record.Borne);
    for (int level = 1; level <= record.NbEtage; ++level) {
        journal().Texte(tr("Etage: ") + QString::number(level));
        SupprimerNiveauxEnr(context, request, record.Etage[level]);
    }
}

void deleteTerminals(OperationContext& context, const OperationRequest& request)
{
    const TEnrBorne* first = context.initial.EnrBorneDeRang(request.first).record;
    const TEnrBorne* last = first;
    if (request.kind == StripOperation::deleteTerminals) {
        // The two ranks may come in either order: 7 and 3 give the records of ranks 3 and 7. A
        // rank leads to a terminal's record, so the whole terminal goes, whichever level the rank
        // fell on.
        first = context.initial.EnrBorneDeRang(std::min(request.first, request.second)).record;
        last = context.initial.EnrBorneDeRang(std::max(request.first, request.second)).record;
    }
    const int from = context.initial.IndexOfEnrBorne(first->Borne);
    const int to = context.initial.IndexOfEnrBorne(last->Borne);
    for (int index = from; index <= to; ++index)
        SupprimerBorneEnr(context, request, context.initial[index]);
    context.regenerate();
    TListEnrBorne future = context.initial;
    // Runs backwards so that the indices still to come stay valid: for 2 to 4 it removes 4, 3,
    // then 2.
    for (int index = to; index >= from; --index)
        future.removeAt(index);
    context.restoreLinks(future);
}

void deleteLevel(OperationContext& context, const OperationRequest& request)
{
    const auto [record, level] = context.initial.EnrBorneDeRang(request.first);
    TBorne& terminal = const_cast<TBorne&>(*record->Borne); // The strip is under an edit.
    journal().Texte(tr("Borne ") + terminal.Etage[level].NumBorne.Text + ": " +
                    tr("Borne supprimée"));
    // The index is taken while record->Borne is still untouched; the copy made below has the same
    // order, so it serves there too.
    const int position = context.initial.IndexOfEnrBorne(record->Borne);
    SupprimerUneBorne(*context.strip, terminal, level);
    context.regenerate();
    SupprimerNiveauxEnr(context, request, record->Etage[level]);
    TListEnrBorne future = context.initial;
    future.SupprimerUnEnrBorne(future[position], level);
    context.restoreLinks(future);
}

} // namespace

void runRemoval(OperationContext& context, const OperationRequest& request)
{
    if (request.kind == StripOperation::deleteLevel)
        deleteLevel(context, request);
    else
        deleteTerminals(context, request);
    if (context.strip->LBorne.empty())
        SupprimerBornier(context);
}

} // namespace quimbel
