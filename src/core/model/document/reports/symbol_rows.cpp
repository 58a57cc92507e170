/*
 * Fills a symbol report with rows, from listing and counting to sorting. The symbols first become
 * items, one for each symbol or for each product reference, which rowSources groups by key of
 * quantity when there is a quantity column. makeRow then writes the cells and the sort texts of
 * each row, and the report sorts itself on those texts before an optional reversal. Choices and
 * empty keys are written to the journal along the way.
 */
#include "core/model/document/reports/symbol_rows.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/object_text.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/reports/report_sort.h"
#include "core/model/symbol/symbol.h"

namespace quimbel {
namespace {

constexpr int emptyKeyPositionFormat = 2;

/// A symbol, or one of its product references where each counts apart.
struct CountedItem {
    // Borrowed from the caller's list, so the symbols must outlive the items.
    const TSymbole* symbol;
    int product = 0;
};

// What one row, or one row per product, is made from. An absent count means that the report has no
// quantity column, which makeRow relies on to place its cells.
struct RowSource {
    CountedItem item;
    std::optional<int> count;
};

// A symbol without products still counts as one, otherwise it would vanish from the report.
int productRows(const TSymbole& symbol)
{
    return std::max(1, int(symbol.LPd.size()));
}

std::vector<CountedItem> countedItems(const ConstSymbols& symbols, bool perProduct)
{
    std::vector<CountedItem> items;
    items.reserve(symbols.size());
    for (const TSymbole* symbol : symbols) {
        // Counted per product, a symbol with three references gives items 0, 1 and 2; otherwise it
        // gives item 0 alone.
        const int count = perProduct ? productRows(*symbol) : 1;
        for (int product = 0; product < count; ++product)
            items.push_back({symbol, product});
    }
    return items;
}

void journalEmptyKeys(const std::vector<CountedItem>& items, const SymbolRowsRequest& request,
                      int key, const QString& label)
{
    journal().SousTitre(tr("Quantité") + ", " + tr("Compter par") + ": " + label,
                        tr("Vérification & Validité du champ utilisé"));
    QStringList empty;
    // The check runs on items, not symbols, so a symbol whose key is empty for two references is
    // listed twice.
    for (const CountedItem& item : items) {
        if (!quantityKey(*item.symbol, item.product, key, request.grouping).isEmpty())
            continue;
        const FolioDocument& document = request.cells.document;
        empty << TexteInfo_Symbole(document, *item.symbol, 0) + " " +
                     PositionSymbole(document, *item.symbol, emptyKeyPositionFormat,
                                     request.cells.position);
    }
    if (empty.isEmpty()) {
        journal().Texte(tr("Tous les champs utilisés sont valides ( non vides )"), clGreen, fsBold);
    } else {
        JournalAvertissement(
            true, {tr("Onglet ") + tr("Contenu") + " / " + tr("Quantité") + " / " +
                       tr("Compter par") + ": " + label + ": ",
                   tr("Ce champ, utilisé pour la quantité, est vide sur certains symboles."),
                   tr("( Ce qui est illogique et peut donc fausser la nomenclature )")});
        journal().LigneVide();
        journal().Texte(tr("Liste des symboles concernés: "), clBlack, fsBold);
        journal().Texte(empty);
    }
    journal().LigneVide();
}

std::vector<RowSource> rowSources(const ConstSymbols& symbols, const SymbolRowsRequest& request)
{
    const std::vector<CountedItem> items = countedItems(symbols, request.countPerProduct);
    std::vector<RowSource> sources;
    // Without a quantity column nothing is grouped: items with equal texts stay separate rows and
    // carry no count.
    if (!request.columns.quantity) {
        for (const CountedItem& item : items)
            sources.push_back({item, std::nullopt});
        return sources;
    }
    const int key = request.columns.quantity->content;
    if (request.reportEmptyKeys)
        journalEmptyKeys(items, request, key, request.quantityLabels.value(key));
    const auto keyOf = [&](const CountedItem& item) {
        return quantityKey(*item.symbol, item.product, key, request.grouping);
    };
    // The first item stands for its whole group and supplies the texts of the row. Three items
    // with the same key give one source with a count of 3.
    for (const std::vector<CountedItem>& group : groupByKey(items, keyOf))
        sources.push_back({group.front(), int(group.size())});
    return sources;
}

void journalSorts(const SymbolRowsRequest& request)
{
    static const char* const levels[] = {
        "Tri des symboles par (Critère 1): ", "Puis par (Critère 2): ", "Et par (Critère 3): ",
        "Et par (Critère 4): "};
    const ReportSort& sort = request.columns.sort;
    journal().SousTitre(request.sortTitle);
    // One heading exists per level, so the sort may hold four criteria at most.
    for (int level = 0; level < sort.count; ++level) {
        journal().Texte(tr(levels[level]) + request.sortLabels.value(sort.criteria[level]), clBlack,
                        fsBold);
    }
    journal().LigneVide();
    if (request.columns.quantity) {
        journal().SousTitre(tr("Gestion des quantités"));
        journal().Texte(tr("Critère de calcul: Compter par: ") +
                            request.quantityLabels.value(request.columns.quantity->content),
                        clBlack, fsBold);
        journal().LigneVide();
    }
    if (request.truncation > 0) {
        journal().Texte(tr("Longueur des champs") + ": ", clBlack, fsBold);
        journal().Texte(tr("Tronquer les champs à ") + ": " + QString::number(request.truncation) +
                        " " + tr("caractères"));
    }
}

TLigne makeRow(const TTabString& report, const RowSource& source, int product,
               const SymbolRowsRequest& request, const SymbolCells& sortCells)
{
    TLigne row;
    const TSymbole& symbol = *source.item.symbol;
    // The quantity takes the last column whatever its content code: with five columns, 1 to 4 show
    // contents and 5 the count.
    const int contentColumns = report.NbColonne - (source.count ? 1 : 0);
    for (int column = 1; column <= contentColumns; ++column)
        row.Cell[column] = request.cells.text(symbol, product, report.Contenu[column]);
    if (source.count)
        row.Cell[report.NbColonne] = QString::number(*source.count);
    // The row keeps the symbol's address, so the symbol must stay alive as long as the row uses
    // it.
    row.Tri.ObjX = &symbol;
    const ReportSort& sort = request.columns.sort;
    // Sort texts are numbered from 1 and criteria from 0: the first criterion goes to Chaine[1].
    for (int level = 0; level < sort.count; ++level)
        row.Tri.Chaine[level + 1] =
            sortCells.text(symbol, product, request.sortCode(sort.criteria[level]));
    return row;
}

} // namespace

void fillSymbolRows(const ConstSymbols& symbols, const SymbolRowsRequest& request,
                    TTabStringZV& report)
{
    // Must come before the rows are made, since makeRow reads the number of columns and their
    // contents from the report.
    setReportColumns(report, request.columns);
    const std::vector<RowSource> sources = rowSources(symbols, request);
    journalSorts(request);

    // Sort by what the cells show, whatever the report keeps of its links.
    SymbolCells sortCells = request.cells;
    // This works on a copy, so the visible cells still follow the caller's keepLinks while the
    // sort texts show what a link points to.
    sortCells.keepLinks = false;
    // A row is large: growing the list by doubling moved thousands of them.
    report.Ligne.reserve(report.Ligne.size() + sources.size());
    for (const RowSource& source : sources) {
        const TSymbole& symbol = *source.item.symbol;
        // The rows of one symbol share its source, so its count is repeated on each of them.
        if (request.rowPerProduct) {
            for (int product = 0; product < productRows(symbol); ++product)
                report.Ligne.push_back(makeRow(report, source, product, request, sortCells));
        } else {
            report.Ligne.push_back(
                makeRow(report, source, source.item.product, request, sortCells));
        }
    }

    const ReportSort& sort = request.columns.sort;
    report.TrierSelonOrdre_Symbole(sort.criteria, sort.count);
    // Turning the finished list round also swaps rows whose sort texts are equal, and covers rows
    // that the report held before this call.
    if (sort.reversed) {
        std::ranges::reverse(report.Ligne);
        journal().SousTitre(tr("Inverser l'ordre de tri"));
        journal().Texte(tr("Nombre de lignes: %1").arg(report.Ligne.size()), clBlack, fsBold);
        journal().LigneVide();
    }
}

} // namespace quimbel
