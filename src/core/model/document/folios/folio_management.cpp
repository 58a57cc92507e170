/*
 * Adds, erases, deletes and reorders the folios of a document and keeps the rest of it in step.
 * Moving, swapping and sorting each build an order of folio indexes and hand it to reorderFolios;
 * deletion builds its own table of new indexes. Both end in followFolios, which renumbers the
 * objects' folios, the active folio and the derived texts. Insertion appends first and then moves
 * the new folio into place.
 */
#include "core/model/document/folios/folio_management.h"

#include "core/foundation/containers/merge_sort.h"
#include "core/foundation/interaction/messages.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folios/folio_maker.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/symbols/symbol_removal.h"

#include <numeric>

namespace quimbel {

namespace {

std::vector<int> presentFolioOrder(const FolioDocument& document)
{
    std::vector<int> order(document.folioCount());
    std::iota(order.begin(), order.end(), 0);
    return order;
}

/// Once the list of folios has changed: `newIndex` tells what each former index has become.
void followFolios(FolioDocument& document, const std::vector<int>& newIndex)
{
    // An index outside the table, such as a negative one, is passed through unchanged.
    const FolioMap map = [&](int folio) {
        return folio >= 0 && folio < int(newIndex.size()) ? newIndex[folio] : folio;
    };
    for (AnyFolioList* list : document.folioLists())
        list->remapFolios(map);
    document.folios().InitOrdreFolio();
    // Deleting the end of the list can map the active folio to one past the last. The outer max
    // matters when no folio is left: the count less 1 is then -1, and the active index becomes 0.
    document.settings().FActif =
        std::max(0, std::min(map(document.settings().FActif), document.folioCount() - 1));
    ActualiserNumeroFolio(document);
    ActualiserPositionObjet(document);
}

} // namespace

QString folioLimitText()
{
    return tr("Le nombre de folio est limité: Maximum: %1.").arg(maxFolioCount);
}

bool AjouterFolioValide(const FolioDocument& document, int count)
{
    // The count is compared with the room left, so a very large count cannot overflow a sum.
    if (count <= maxFolioCount - document.folioCount())
        return true;
    AfficherMessage(folioLimitText());
    return false;
}

TFolio& AjouterUnFolio(FolioDocument& document, const TOptionNouveauFolio& options)
{
    return InsererUnFolioAvant(document, document.folioCount(), options);
}

TFolio& appendFolioUnrefreshed(FolioDocument& document, const TOptionNouveauFolio& options)
{
    TFolio& folio = FolioMaker(document, options).append();
    // The folios before keep their places and so their orders: only the new one, and what its
    // title block copied from another folio, takes its own. Walking every folio's title block
    // for each appended folio made appending many folios quadratic.
    folio.SetOrdre(document.folioCount() - 1);
    if (document.settings().GestionNumeroFolio == TGestionNumeroFolio::gnfOrdre)
        document.folios().numberByOrder();
    return folio;
}

TFolio& InsererUnFolioAvant(FolioDocument& document, int index, const TOptionNouveauFolio& options)
{
    const int last = document.folioCount();
    if (index < 0 || index > last)
        throwBadIndex(index);
    TFolio& folio = FolioMaker(document, options).append();
    // The former count is the index of the appended folio. When it is to stay last the order does
    // not change, but the call is still needed for the refresh that follows a reordering.
    moveFolio(document, last, index);
    return folio;
}

TFolio& InsererUnFolioApres(FolioDocument& document, int index, const TOptionNouveauFolio& options)
{
    return InsererUnFolioAvant(document, index + 1, options);
}

std::optional<int> EffacerFolios(FolioDocument& document, const TSetFolio& folios,
                                 TActionDlg134 action)
{
    // Testing the last index alone covers the upper bound, as long as the set is in rising order.
    if (!folios.empty() && !document.FolioValide(folios.last()))
        throwBadIndex(folios.last());
    // A refusal here ends the call before the lists are emptied, and the caller gets no value,
    // which differs from a count of 0 references.
    if (!EffacerFolio(document, folios, action))
        return {};

    int references = 0;
    for (AnyFolioList* list : document.folioLists()) {
        const int removed = list->EffacerFolio(folios);
        // Every list is emptied, but only what goes from lists that hold folio references is
        // counted.
        references += document.holdsFolioReferences(*list) ? removed : 0;
    }
    for (const int folio : folios)
        document.folio(folio).DxfDwgAP = {};
    return references;
}

std::optional<int> EffacerUnFolio(FolioDocument& document, int folio, TActionDlg134 action)
{
    return EffacerFolios(document, {folio}, action);
}

std::optional<int> SupprimerFolios(FolioDocument& document, const TSetFolio& folios,
                                   TActionDlg134 action)
{
    const std::optional<int> references = EffacerFolios(document, folios, action);
    if (!references)
        return {};

    // A deleted folio stands for the next one that stays.
    std::vector<int> newIndex(document.folioCount());
    // The folios before this one that were deleted are already gone, so it now stands at kept.
    // Deleting 1 and 3 out of 5 gives the table 0, 1, 1, 2, 2. A deleted folio with none staying
    // after it gets the new count, which is one past the end.
    for (int folio = 0, kept = 0; folio < int(newIndex.size()); ++folio) {
        newIndex[folio] = kept;
        if (folios.contains(folio))
            document.folios().removeAt(kept);
        else
            ++kept;
    }
    followFolios(document, newIndex);
    return references;
}

std::optional<int> SupprimerUnFolio(FolioDocument& document, int folio)
{
    return SupprimerFolios(document, {folio});
}

void reorderFolios(FolioDocument& document, const std::vector<int>& order)
{
    std::vector<int> sorted = order;
    std::ranges::sort(sorted);
    // The order must name every present folio exactly once. A duplicate, a gap or a wrong length
    // is refused before any folio moves.
    if (sorted != presentFolioOrder(document))
        throw Error(tr("L'ordre des folios n'est pas valide."));

    std::vector<int> newIndex(order.size());
    std::vector<int> waiting = std::move(sorted); // The folios not yet placed, as they stand.
    // The order gives, for each new place, the former index. The first places are already filled,
    // so the folio sought stands at index plus its rank among those waiting. For 2, 0, 1 the moves
    // are 2 to 0, 1 to 1 and 2 to 2, and newIndex ends as 1, 2, 0.
    for (int index = 0; index < int(order.size()); ++index) {
        newIndex[order[index]] = index;
        const auto place = std::ranges::find(waiting, order[index]);
        document.folios().move(index + int(place - waiting.begin()), index);
        waiting.erase(place);
    }
    followFolios(document, newIndex);
}

void moveFolio(FolioDocument& document, int from, int to)
{
    if (!document.FolioValide(from) || !document.FolioValide(to))
        throwBadIndex(document.FolioValide(from) ? to : from);
    std::vector<int> order = presentFolioOrder(document);
    order.erase(order.begin() + from);
    // The target is the place the folio has at the end, counted after its removal: with 4 folios,
    // moving 0 to 2 gives 1, 2, 0, 3.
    order.insert(order.begin() + to, from);
    reorderFolios(document, order);
}

void swapFolios(FolioDocument& document, int first, int second)
{
    std::vector<int> order = presentFolioOrder(document);
    // An index out of range throws from at() before anything changes.
    std::swap(order.at(first), order.at(second));
    reorderFolios(document, order);
}

void sortFolios(FolioDocument& document,
                const std::function<bool(const TFolio&, const TFolio&)>& less)
{
    std::vector<int> order = presentFolioOrder(document);
    // Only indexes are sorted, so the comparison sees the folios in their former places
    // throughout.
    mergeSort(order, [&](int a, int b) { return less(document.folio(a), document.folio(b)); });
    reorderFolios(document, order);
}

void ChangerDeFolio(FolioDocument& document, int oldFolio, int newFolio)
{
    // The objects change folio; the folios themselves keep their places.
    for (AnyFolioList* list : document.folioLists())
        list->ChangerDeFolio(oldFolio, newFolio);
    ActualiserPositionObjet(document);
}

int VerifierSiFolioValide(FolioDocument& document)
{
    int removed = 0;
    for (AnyFolioList* list : document.folioLists())
        removed += list->VerifierSiFolioValide(document.folioCount() - 1);
    return removed;
}

void ActualiserNumeroFolio(FolioDocument& document)
{
    // Under the other settings the folios' own numbers are left as they are.
    if (document.settings().GestionNumeroFolio == TGestionNumeroFolio::gnfOrdre)
        document.folios().InitNumeroFolio();
}

bool FolioVide(const FolioDocument& document, int folio)
{
    return std::ranges::none_of(document.folioLists(), [&](const AnyFolioList* list) {
        return list->NombreObjet(folio) > 0;
    });
}

bool FolioMemeMiseEnPage(const FolioDocument& document, const TSetFolio& folios)
{
    // An empty set gives true, and its first folio is then not asked for, since the test runs once
    // per folio.
    return std::ranges::all_of(folios, [&](int index) {
        const TFolio& first = document.folio(folios.first());
        const TFolio& folio = document.folio(index);
        return folio.DimFormat == first.DimFormat && folio.Orientation == first.Orientation;
    });
}

void refitFolio(TFolio& folio)
{
    folio.CalculerDimTravail();
    folio.CalculerCadreRepere();
    // The page is measured again before the background symbols are placed on it, and empty slots
    // are passed over.
    for (int slot = 0; slot < std::ssize(folio.SymboleSupport); ++slot) {
        if (!folio.SymboleSupport[slot].Symbole.IsVide())
            folio.PositionnerSymboleSupport(slot);
    }
}

void CalculerDimFolio(FolioDocument& document)
{
    for (TFolio* folio : document.folios().all())
        folio->CalculerDimTravail();
}

void CalculerCadreRepere(FolioDocument& document)
{
    for (TFolio* folio : document.folios().all())
        folio->CalculerCadreRepere();
}

} // namespace quimbel
