/*
 * Turns the document's symbols into a bill of materials. Nomenclature first has FiltrerSymboles
 * split the accepted symbols into those to list and those set aside for lack of a product. When
 * the product base is in use, the choice then passes through the journal checks, which report on
 * classes without changing the selection. Last, the listed symbols go to fillSymbolRows with a
 * request that fixes columns, grouping, sorts and counting. Sort choices are positions among the
 * labels of sortLabels, and TypeTri turns such a position back into a content code, so the two
 * must stay in step.
 */
#include "core/model/document/reports/bill_of_materials.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/object_text.h"
#include "core/model/document/position_text.h"
#include "core/model/document/reports/symbol_rows.h"
#include "core/model/product/product_lookup.h"
#include "core/model/schematic/reports/report_sort.h"
#include "core/model/symbol/symbol.h"

namespace quimbel {
namespace {

using namespace symbol_content;

// Quantity contents with a code above this one need the product base: 10 does not, 11 does.
constexpr int lastQuantityWithoutBase = 10;

// One matching criterion is enough, and criteria without a value are skipped. With all four unset
// the result is false, so an advanced filter that is present but blank lists nothing.
bool matchesAdvanced(const TSymbole& symbol, const std::array<std::optional<QString>, 4>& wanted)
{
    // Same order as the filter's array: location, maker, reference 1, reference 2. The index is
    // all that ties a criterion to its text.
    const QString* texts[] = {&symbol.VueArmoire.Localisation.Text, &symbol.RefConstr.Nom,
                              &symbol.RefConstr.Ref1, &symbol.RefConstr.Ref2};
    for (int criterion = 0; criterion < 4; ++criterion) {
        if (wanted[criterion] && TextesEgaux(*texts[criterion], *wanted[criterion]))
            return true;
    }
    return false;
}

// The flags of the filter exclude: a symbol with one pin is dropped when `uneBroche` is true and
// passes this test when it is false. Symbols for which IsAlim holds are dropped whatever the
// settings.
bool isListed(const TSymbole& symbol, const BillOfMaterialsFilter& filter, TModeGroupement grouping)
{
    if (!filter.folios.contains(symbol.Folio) || symbol.IsAlim())
        return false;
    const int pins = int(symbol.LBr.size());
    if ((filter.sansBroche && pins == 0) || (filter.uneBroche && pins == 1) ||
        (filter.bornes && symbol.IsBorne()) || (filter.cables && symbol.IsCable()) ||
        (filter.entreeSortie && symbol.IsEntreeSortie()) ||
        (filter.sansRefConstructeur && symbol.RefConstr.Nom.isEmpty()))
        return false;
    // When masters and slaves are regrouped, a slave gets no row of its own in a list by symbol.
    // In the other groupings it stays if it carries a product, since that product has to be
    // counted.
    if (filter.regrouperMaitresEsclaves && symbol.IsEsclave()) {
        if (grouping == TModeGroupement::mgSymbole || !symbol.HasProduit())
            return false;
    }
    // Without an advanced filter the symbol has passed; with one it must also meet a criterion.
    return !filter.advanced || matchesAdvanced(symbol, *filter.advanced);
}

QString folioAndDescription(const FolioDocument& document, const TSymbole& symbol)
{
    return TexteFolio(document, symbol.Folio, TCodeFormatFolio::f_space) + ": " +
           TexteInfo_Symbole(document, symbol, 6);
}

// Purely informative: the user asked for these symbols to be ignored, so no call to
// JournalAvertissement follows, unlike in journalWithoutProduct.
void journalSetAside(const FolioDocument& document, const ConstSymbols& setAside)
{
    journal().SousTitre(tr("Les symboles sans produit ( Dusquel) sont ignorés"),
                        tr("( Choix Utilisateur )"));
    journal().Texte(tr("Nombre de symboles concernés: %1").arg(setAside.size()), clBlack, fsBold);
    journal().Texte(tr("Liste des symboles sans produit: "), clBlack, fsBold);
    for (const TSymbole* symbol : setAside)
        journal().Texte(folioAndDescription(document, *symbol));
}

// Used when symbols without a product stay in the list. It gathers them before writing, because
// the count comes ahead of the list in the journal.
void journalWithoutProduct(const FolioDocument& document, const ConstSymbols& listed)
{
    journal().SousTitre(
        tr("Vérification de la définition des classes et des codes des symboles ( produits )"));
    ConstSymbols without;
    std::ranges::copy_if(listed, std::back_inserter(without),
                         [](const TSymbole* symbol) { return !symbol->HasProduit(); });
    if (without.empty()) {
        journal().Texte(tr("Tous les symboles ( produits ) ont une classe et un code définis"),
                        clGreen, fsBold);
        return;
    }
    const QString fault =
        tr("Certains symboles ( produits ) ont une classe ou un code non définis");
    const QString count = tr("Nombre de symboles concernés: %1").arg(without.size());
    journal().Texte(fault, clRed, fsBold);
    journal().Texte(count, clRed);
    journal().Texte(tr("Liste des symbole ( produits ) avec une classe ou un code non définis: "),
                    clBlack, fsBold);
    for (const TSymbole* symbol : without)
        journal().Texte(folioAndDescription(document, *symbol));
    // The same two texts as in the journal are passed on, so the warning and the journal agree.
    JournalAvertissement(true, {fault, count});
}

// Expects the result of FiltrerSymboles for the same settings, since `sansProduit` decides which
// of its two lists holds the symbols without a product.
void journalProductChecks(const FolioDocument& document, const BillOfMaterialsSettings& settings,
                          const SelectedSymbols& selected, const GeneratorContext& context)
{
    // Without a column, quantity or sort that draws on products, a missing class cannot affect the
    // report, so the journal only says that the check was not needed.
    if (!ChoixProduitUtilise(settings)) {
        journal().SousTitre(
            tr("Vérification de la présence des classes des symboles ( avec produit(s) )"));
        journal().Texte(tr("Vérification non réalisée car inutile: "));
        journal().Texte(tr("Aucun produit sélectionné dans le contenu des colonnes"));
        return;
    }
    if (settings.filter.sansProduit)
        journalSetAside(document, selected.withoutProduct);
    else
        journalWithoutProduct(document, selected.listed);
    journalAbsentClasses(document, selected.listed, context.products);
}

} // namespace

// Counts symbols but lists products. A symbol with three products whose first and third classes
// are absent gives two lines, ending in "[Produit 1]" and "[Produit 3]", yet adds one to the
// count. A symbol without a product gives one line and also counts once.
void journalAbsentClasses(const FolioDocument& document, const ConstSymbols& listed,
                          const ProductLookup* products)
{
    journal().SousTitre(
        tr("Vérification de la présence des classes des symboles ( avec produit(s) )"));
    // Held back until the loop ends, because the fault and the count are written above them.
    QStringList lines;
    int concerned = 0;
    for (const TSymbole* symbol : listed) {
        const QString where = folioAndDescription(document, *symbol);
        if (!symbol->HasProduit()) {
            lines << tr("Classe absente ( Aucun produit défini ): ") + where;
            ++concerned;
            continue;
        }
        bool absent = false;
        for (int product = 0; product < int(symbol->LPd.size()); ++product) {
            const QString& productClass = symbol->LPd[product].Classe;
            // With no lookup at hand, each class counts as absent, so every product of the symbol
            // gets a line.
            if (products && products->hasClass(productClass))
                continue;
            absent = true;
            // The product number shown starts at 1, while the index in LPd starts at 0.
            lines << productClass + ": " + where + " [" + tr("Produit") + " " +
                         QString::number(product + 1) + "]";
        }
        concerned += absent ? 1 : 0;
    }
    if (concerned == 0) {
        journal().Texte(tr("Tous les symboles ( avec produit(s) ) ont une classe présente dans la "
                           "base de données"),
                        clGreen, fsBold);
        return;
    }
    const QString fault = tr("Certaines classes sont absentes de la base de données des produits");
    const QString count = tr("Nombre de symboles concernés: %1").arg(concerned);
    journal().Texte(fault, clRed, fsBold);
    journal().Texte(count, clRed);
    journal().Texte(tr("Liste des classes absentes & des symboles correspondants: "), clBlack,
                    fsBold);
    journal().Texte(lines);
    JournalAvertissement(true, {fault, count});
}

// The result holds pointers into the document's ListS, so it must be used before that list changes
// or goes away.
SelectedSymbols FiltrerSymboles(const FolioDocument& document, const BillOfMaterialsFilter& filter,
                                TModeGroupement grouping)
{
    SelectedSymbols selected;
    for (const TSymbole& symbol : document.ListS) {
        if (!isListed(symbol, filter, grouping))
            continue;
        // `withoutProduct` stays empty unless `sansProduit` is set; otherwise symbols without a
        // product are listed like the others.
        if (filter.sansProduit && !symbol.HasProduit())
            selected.withoutProduct.push_back(&symbol);
        else
            selected.listed.push_back(&symbol);
    }
    return selected;
}

// The place of a label in this list is the value stored as a sort criterion, so inserting or
// reordering labels changes the meaning of stored sorts and must be matched in TypeTri.
QStringList sortLabels(bool withProducts)
{
    QStringList labels = symbolContentLabels(comment);
    labels << NomColonne(folioNumber) << NomColonne(symbol_content::position);
    // The product fields come last, so the positions before them are the same with and without the
    // base.
    if (withProducts) {
        for (int code = productClass; code <= lastProductField; ++code)
            labels << NomColonne(code);
    }
    return labels;
}

int TypeTri(int position)
{
    // The parameter hides the content code of the same name, hence the qualified
    // `symbol_content::position`.
    return sortContentCode(position, symbol_content::position);
}

// Gives false at once when the base is not in use, even if a column still holds a product content.
bool ChoixProduitUtilise(const BillOfMaterialsSettings& settings)
{
    if (!settings.productBase)
        return false;
    const ReportColumnsSettings& columns = settings.columns;
    const bool inColumns = std::ranges::any_of(
        columns.columns, [](const ReportColumn& column) { return column.content > withoutBase; });
    const bool inQuantity = columns.quantity && columns.quantity->content > lastQuantityWithoutBase;
    // Only the first `count` criteria are in use; what lies after them is not looked at. They are
    // compared with a sort position and not with a content code, as the columns are.
    const bool inSorts = std::any_of(
        columns.sort.criteria.begin(), columns.sort.criteria.begin() + columns.sort.count,
        [](int position) { return position > sort_position::lastWithoutBase; });
    return inColumns || inQuantity || inSorts;
}

void Nomenclature(const FolioDocument& document, const BillOfMaterialsSettings& settings,
                  const GeneratorContext& context, TTabStringZV& report)
{
    // Filtered once, so that the checks and the rows work on the same symbols.
    const SelectedSymbols selected = FiltrerSymboles(document, settings.filter, settings.grouping);
    // The checks only write to the journal; the report is filled whatever they find.
    if (settings.productBase)
        journalProductChecks(document, settings, selected, context);

    const SymbolCells cells{.document = document,
                            .context = context,
                            .position = settings.position,
                            .provisional = settings.provisional,
                            .keepLinks = settings.keepLinks,
                            .truncation = settings.truncation};
    // Decides between the two ways to treat several references on one symbol: rows of their own in
    // a list by symbol, separate counts in any other grouping.
    const bool bySymbol = settings.grouping == TModeGroupement::mgSymbole;
    const SymbolRowsRequest request{
        .cells = cells,
        .columns = settings.columns,
        .grouping = settings.grouping,
        .sortCode = TypeTri,
        .sortLabels = sortLabels(settings.productBase),
        .quantityLabels = quantityLabels(settings.productBase),
        .sortTitle = tr("Gestion du tri de la nomenclature"),
        // With the base, each product reference of a symbol is a row of its own.
        .rowPerProduct = settings.productBase && bySymbol,
        // A list of products counts each reference under its own class and code.
        .countPerProduct = !bySymbol && settings.columns.quantity.has_value(),
        .reportEmptyKeys = true,
        .truncation = settings.truncation};
    // Symbols set aside get no row; the journal names them when the product checks run.
    fillSymbolRows(selected.listed, request, report);
}

} // namespace quimbel
