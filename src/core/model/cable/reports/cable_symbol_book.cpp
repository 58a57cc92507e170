/*
 * Builds the cable book whose rows come from cable symbols placed in a document. The symbols are
 * filtered once, and that one list feeds the product checks, the search for duplicate names and
 * the rows. The checks write to the journal before any row exists, and duplicates can end the run
 * early if the settings ask for it. Cell texts, sorting and counting are left to the shared symbol
 * row code, which receives everything through one request.
 */
#include "core/model/cable/reports/cable_symbol_book.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/reports/bill_of_materials.h"
#include "core/model/document/reports/duplicate_names.h"
#include "core/model/document/reports/symbol_rows.h"
#include "core/model/schematic/reports/report_sort.h"
#include "core/model/symbol/symbol.h"

namespace quimbel {
namespace {

// The conditions add up: a symbol must pass every one that is set. With `cables` off nothing is
// listed, as this book has no other kind of symbol.
bool isListedCable(const TSymbole& symbol, const CableSymbolBookFilter& filter)
{
    if (!filter.folios.contains(symbol.Folio) || !filter.cables || !symbol.IsCable())
        return false;
    // Both `sans` flags exclude when set: this one drops symbols with an empty manufacturer
    // reference, the next one those without a product.
    if (filter.sansRefConstructeur && symbol.RefConstr.Nom.isEmpty())
        return false;
    if (filter.sansProduit && !symbol.HasProduit())
        return false;
    // An unset start accepts any name; otherwise the comparison is case-sensitive.
    return !filter.nameStart || symbol.Nom().startsWith(*filter.nameStart);
}

// Looks for absent classes only if a column, a sort or the quantity shows product data; otherwise
// the journal says why the check was skipped.
void journalSymbolProductChecks(const FolioDocument& document,
                                const CableSymbolBookSettings& settings, const ConstSymbols& listed,
                                const ProductLookup* products)
{
    if (ChoixProduitUtilise(settings)) {
        // Sorting a copy keeps the report's rows in document order. The stable sort also keeps
        // that order among the symbols of one folio.
        ConstSymbols byFolio = listed;
        std::ranges::stable_sort(byFolio, {}, [](const TSymbole* symbol) { return symbol->Folio; });
        journalAbsentClasses(document, byFolio, products);
        return;
    }
    journal().SousTitre(
        tr("Vérification de la présence des classes des symboles ( avec produit(s) )"));
    journal().Texte(tr("Vérification non réalisée car inutile: "));
    journal().Texte(tr("Aucun produit sélectionné dans le contenu des colonnes"));
}

// Either option starts the search. With both off, the count stays 0 because nothing was looked
// for, not because the names are known to be unique.
CableBookResult checkDuplicateNames(const FolioDocument& document,
                                    const CableSymbolBookSettings& settings,
                                    const ConstSymbols& listed)
{
    CableBookResult result;
    if (!settings.duplicates.warn && !settings.duplicates.stop)
        return result;
    journal().LigneVide();
    journal().Titre(tr("Gestion des doublons"), tr("( Symboles câbles de même nom )"));
    result.duplicates = ChercherDoublons(document, listed, tr("Symboles câbles de même nom"));
    if (result.duplicates == 0) {
        journal().Texte(tr("Aucun doublon trouvé"));
        return result;
    }
    const QStringList lines{tr("Présence de doublons"),
                            tr("Nombre de doublons: %1").arg(result.duplicates)};
    // Stopping takes precedence over warning: with both set, only the fatal error is written.
    if (settings.duplicates.stop) {
        JournalErreurFatale(true, lines);
        result.stopped = true;
    } else {
        JournalAvertissement(true, lines);
    }
    return result;
}

} // namespace

// The result points into `document.ListS` and owns nothing, so the document must outlive the list
// and its symbols must not be moved or removed meanwhile.
ConstSymbols FiltrerSymbolesCables(const FolioDocument& document,
                                   const CableSymbolBookFilter& filter)
{
    ConstSymbols listed;
    for (const TSymbole& symbol : document.ListS) {
        if (isListedCable(symbol, filter))
            listed.push_back(&symbol);
    }
    return listed;
}

// One use among the columns, the quantity and the sorts is enough. Without the product base the
// answer is false, whatever codes the settings still hold.
bool ChoixProduitUtilise(const CableSymbolBookSettings& settings)
{
    if (!settings.productBase)
        return false;
    const ReportColumnsSettings& columns = settings.columns;
    const bool inColumns = std::ranges::any_of(columns.columns, [](const ReportColumn& column) {
        return column.content > symbol_content::withoutBase;
    });
    const bool inQuantity =
        columns.quantity && columns.quantity->content == quimbel::productQuantityKey;
    // Only the first `count` criteria are active; the entries after them may hold leftover
    // positions and must not influence the result. `count` must not exceed the size of the array.
    const bool inSorts = std::any_of(
        columns.sort.criteria.begin(), columns.sort.criteria.begin() + columns.sort.count,
        [](int position) { return position > sort_position::lastWithoutBase; });
    return inColumns || inQuantity || inSorts;
}

CableBookResult CarnetCablesSymboles(const FolioDocument& document,
                                     const CableSymbolBookSettings& settings,
                                     const GeneratorContext& context, TTabStringZV& report)
{
    const ConstSymbols listed = FiltrerSymbolesCables(document, settings.filter);
    if (settings.productBase)
        journalSymbolProductChecks(document, settings, listed, context.products);
    // Columns are set before the duplicate check, so a stopped report still has its columns but no
    // rows.
    setReportColumns(report, settings.columns);
    const CableBookResult result = checkDuplicateNames(document, settings, listed);
    if (result.stopped)
        return result;

    const SymbolCells cells{.document = document,
                            .context = context,
                            .position = settings.position,
                            .provisional = settings.provisional,
                            .keepLinks = false,
                            .truncation = settings.truncation};
    // The sort and quantity labels are built with the same `productBase` flag, as the settings
    // store positions in these lists and a different list would shift their meaning.
    const SymbolRowsRequest request{.cells = cells,
                                    .columns = settings.columns,
                                    .grouping = TModeGroupement::mgSymbole,
                                    .sortCode = TypeTri,
                                    .sortLabels = sortLabels(settings.productBase),
                                    .quantityLabels = quantityLabels(settings.productBase),
                                    .sortTitle = tr("Gestion du tri du carnet de câbles"),
                                    .rowPerProduct = true,
                                    .truncation = settings.truncation};
    fillSymbolRows(listed, request, report);
    // Duplicates that were only warned about do not prevent the rows; their number is still
    // returned to the caller.
    return result;
}

} // namespace quimbel
