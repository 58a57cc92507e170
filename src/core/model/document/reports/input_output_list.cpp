/*
 * Selects a document's input and output symbols and has `fillSymbolRows` turn them into report
 * rows. `ListeEntreeSortie` drives it: it filters the symbols, sets up their cell texts, then
 * passes both on with the chosen columns and the label lists. A sort travels as a position in
 * `sortLabelsES`, which `TypeTriES` turns into a content code, so those two must stay in step.
 */
#include "core/model/document/reports/input_output_list.h"

#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/reports/symbol_rows.h"
#include "core/model/schematic/reports/report_sort.h"
#include "core/model/symbol/symbol.h"

namespace quimbel {
namespace {

using namespace symbol_content;

// Codes 25 to 41 exist only with the product base; `NbTypeColonneES` returns one of these two
// limits.
constexpr int lastCodeWithoutBase = 24;
constexpr int lastCodeWithBase = 41;

} // namespace

ConstSymbols FiltrerEntreeSortie(const FolioDocument& document, const InputOutputFilter& filter)
{
    // Holds pointers to the document's own symbols, in list order, so the result must not outlive
    // them.
    ConstSymbols symbols;
    if (!filter.entreeSortie)
        return symbols;
    for (const TSymbole& symbol : document.ListS) {
        if (!filter.folios.contains(symbol.Folio) || !symbol.IsEntreeSortie())
            continue;
        // When set, this flag drops the symbols whose maker name is empty; the next one drops
        // those that have no product.
        if (filter.sansRefConstructeur && symbol.RefConstr.Nom.isEmpty())
            continue;
        if (filter.sansProduit && !symbol.HasProduit())
            continue;
        symbols.push_back(&symbol);
    }
    return symbols;
}

int NbTypeColonneES(bool productBase)
{
    return productBase ? lastCodeWithBase : lastCodeWithoutBase;
}

QStringList sortLabelsES(bool productBase)
{
    QStringList labels = symbolContentLabels(comment);
    labels << NomColonne(folioNumber) << NomColonne(folioName);
    if (productBase) {
        // The product fields come last, so the positions of the labels before them are the same
        // with or without the base.
        for (int code = productClass; code <= lastProductField; ++code)
            labels << NomColonne(code);
    }
    return labels;
}

int TypeTriES(int position)
{
    return sortContentCode(position, folioName);
}

QStringList quantityLabelsES(bool productBase)
{
    return quantityLabels(productBase);
}

SymbolCells inputOutputCells(const FolioDocument& document, const GeneratorContext& context,
                             TSetAffPosition position, const QString& provisional)
{
    return {.document = document,
            .context = context,
            .position = position,
            .provisional = provisional,
            .keepLinks = true};
}

void ListeEntreeSortie(const FolioDocument& document, const InputOutputSettings& settings,
                       const GeneratorContext& context, TTabStringZV& report)
{
    const ConstSymbols symbols = FiltrerEntreeSortie(document, settings.filter);
    SymbolCells cells =
        inputOutputCells(document, context, settings.position, settings.provisional);
    // `inputOutputCells` takes no truncation, so it is set here, before the cells go into the
    // request, which carries the same value itself.
    cells.truncation = settings.truncation;
    const SymbolRowsRequest request{.cells = cells,
                                    .columns = settings.columns,
                                    .grouping = TModeGroupement::mgSymbole,
                                    .sortCode = TypeTriES,
                                    .sortLabels = sortLabelsES(settings.productBase),
                                    .quantityLabels = quantityLabelsES(settings.productBase),
                                    .sortTitle = tr("Gestion du tri de la liste des symboles E/S"),
                                    .rowPerProduct = true,
                                    .truncation = settings.truncation};
    // An empty selection is passed on too, with its columns and labels, rather than ending the
    // report early.
    fillSymbolRows(symbols, request, report);
}

} // namespace quimbel
