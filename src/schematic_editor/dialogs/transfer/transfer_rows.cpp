/*
 * Carries cabinet data between the schematic's symbols, the grid's rows and the entries of the
 * list file, journalling on the way. listedSymbols picks the symbols, symbolRows or productRows
 * copies their values into rows, applyRows writes edited rows back, and listedEntries builds the
 * entries. Rows name their symbol by its position in ListS, which is not checked, so the list must
 * keep its order between building the rows and using them. listedEntries takes names, location and
 * margin from the schema rather than the rows, so an edited location reaches the entries through
 * applyRows first.
 */
#include "schematic_editor/dialogs/transfer/transfer_rows.h"

#include "core/editor/products/product_base.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/object_text.h"
#include "core/model/document/position_text.h"
#include "core/model/product/product_lookup.h"
#include "core/model/schematic/schematic.h"
#include "core/model/symbol/operations/descriptions.h"

#include <algorithm>

namespace quimbel::zarvel {

namespace {

constexpr int positionFormat = 2;
constexpr int descriptionCode = 5;
constexpr int sizeColumn = 7;  ///< "TAILLE" of the products' columns.
constexpr int viewColumn = 15; ///< "VUE_ARMOIRE".

QString headOf(const TSchema& schema, const TSymbole& symbol)
{
    return PositionSymbole(schema, symbol, positionFormat) + ": " + " " +
           TexteInfo_sansGNF(symbol, descriptionCode);
}

// A symbol whose Special is not sNone is left out, unless it is a terminal.
bool isListed(const TSymbole& symbol)
{
    return symbol.Divers.Special == TSpecialQH::sNone || symbol.IsBorne();
}

/// What the base says of one product: its size and its view, or where the look-up failed.
void lookUp(TransferRow& row, const ProductBase* base, const QString& head)
{
    // Without a base the row keeps its empty size and view, with no warning.
    if (!base)
        return;
    // The class is tested before the code, so the cells and the warning name the part that failed.
    if (!base->hasClass(row.productClass)) {
        JournalAvertissement(true, {head, row.productClass + ": " +
                                              tr("Classe non présente dans la base de données")});
        row.size = row.viewFile = tr("Erreur(Classe)");
        return;
    }
    const TProduit* product = base->find(row.productClass, row.productCode);
    if (!product) {
        JournalAvertissement(true, {head, row.productCode + ": " + tr("Code non valide")});
        row.size = row.viewFile = tr("Erreur(Code)");
        return;
    }
    row.size = product->Champ(sizeColumn);
    row.viewFile = product->Champ(viewColumn);
}

// writtenName may carry a product suffix that entry.Champ.T1 lacks. symbolFile and fileNote are
// appended as they come, so the caller supplies their leading space or slash, and passes an empty
// text when there is nothing to add.
void journalEntry(const TMkli& entry, const QString& writtenName, const QString& symbolFile,
                  const QString& fileNote)
{
    Journal& out = journal();
    const TDossierFichier& view = entry.SymboleArmoire;
    out.Texte("   " + writtenName + " / " + entry.Champ.T2 + symbolFile);
    out.Texte("   " + tr("Localisation: ") + entry.Localisation);
    out.Texte("   " + tr("Symbole Armoire: ") +
              (view.Dossier.isEmpty() ? view.Fichier : view.Dossier + "\\" + view.Fichier) +
              fileNote);
    out.Texte("   " + tr("Taille: ") + entry.Taille);
    out.Texte("   " + tr("Marge: ") + TexteMarge(entry.Marge));
    out.LigneVide();
}

// Starts an entry from the symbol's own view, with Produit.Index at -1. In product mode
// listedEntries then replaces the view file, the size and the whole of Produit, but keeps the
// location and margin set here.
TMkli entryOf(const TSchema& schema, const TSymbole& symbol)
{
    TMkli entry(TexteFolio(schema, symbol.Folio, TCodeFormatFolio::f_), symbol.Champ[1].Text,
                symbol.VueArmoire.Localisation.Text, symbol.VueArmoire.SymboleArmoire.Fichier);
    entry.Champ.T2 = symbol.Champ[2].Text;
    entry.Champ.Visible1 = symbol.Champ[1].Visible;
    entry.Champ.Visible2 = symbol.Champ[2].Visible;
    entry.SymboleArmoire.Dossier = symbol.VueArmoire.SymboleArmoire.Dossier;
    entry.Taille = symbol.VueArmoire.Dimension.Taille;
    entry.Marge = symbol.VueArmoire.Dimension.Marge;
    entry.Produit.Index = -1;
    return entry;
}

} // namespace

std::vector<int> listedSymbols(const TSchema& schema, const TransferChoice& choice)
{
    std::vector<int> listed;
    for (int index = 0; index < schema.ListS.size(); ++index) {
        const TSymbole& symbol = schema.ListS[index];
        if (!isListed(symbol) || !symbol.VueArmoire.APlacer)
            continue;
        if (choice.onlyLocation &&
            !TextesEgaux(symbol.VueArmoire.Localisation.Text, choice.location))
            continue;
        listed.push_back(index);
    }
    return listed;
}

std::vector<TransferRow> symbolRows(const TSchema& schema, const std::vector<int>& symbols)
{
    std::vector<TransferRow> rows;
    for (const int index : symbols) {
        const TSymbole& symbol = schema.ListS[index];
        const TVueArmoire& view = symbol.VueArmoire;
        rows.push_back({.symbol = index,
                        .toPlace = view.APlacer,
                        .location = view.Localisation.Text,
                        .viewFile = view.SymboleArmoire.Fichier,
                        .viewFolder = view.SymboleArmoire.Dossier,
                        .size = view.Dimension.Taille});
        const QString head = headOf(schema, symbol);
        // The view file comes first: a symbol with both a file and a size is journalled by its
        // view. With neither, the warning is given but the row stays.
        if (!view.SymboleArmoire.Fichier.isEmpty())
            journal().Texte(head + ": " + TexteVueArmoire(symbol));
        else if (!view.Dimension.Taille.isEmpty())
            journal().Texte(head + ": " + view.Dimension.Taille);
        else
            JournalAvertissement(
                true, {head + " " + ": ", tr("Vue armoire non définie ( ni symbole, ni taille )")});
    }
    return rows;
}

// A symbol with three products gives three rows that share its index, with product 1, 2 and 3. One
// without products gives a warning and no row, so it has no entry either. toPlace keeps its
// default of true and viewFolder stays empty.
std::vector<TransferRow> productRows(const TSchema& schema, const std::vector<int>& symbols,
                                     const ProductBase* base)
{
    std::vector<TransferRow> rows;
    for (const int index : symbols) {
        const TSymbole& symbol = schema.ListS[index];
        const QString head = headOf(schema, symbol);
        if (!symbol.HasProduit()) {
            const QString text = tr("Symbole sans produit, et donc sans vue armoire");
            journal().Texte(head + ": " + text);
            JournalAvertissement(true, {head, text});
            continue;
        }
        for (std::size_t product = 0; product < symbol.LPd.size(); ++product) {
            const TNewProduitData& reference = symbol.LPd[product];
            TransferRow row{.symbol = index,
                            .product = int(product) + 1,
                            .location = symbol.VueArmoire.Localisation.Text,
                            .productClass = reference.Classe,
                            .productCode = reference.Code};
            journal().Texte(head + ": " + tr("Produit") + " " + QString::number(row.product) +
                            ": " + reference.Classe + "/" + reference.Code);
            lookUp(row, base, head);
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

// The location is written in both modes. In product mode the rows of one symbol write the same
// field in turn, so the last one decides. Size and view are not written back there, because they
// were looked up for the product and are not the symbol's own.
void applyRows(TSchema& schema, const std::vector<TransferRow>& rows, bool fromProducts)
{
    for (const TransferRow& row : rows) {
        TSymbole& symbol = schema.ListS[row.symbol];
        symbol.VueArmoire.Localisation.Text = row.location;
        if (!fromProducts) {
            symbol.VueArmoire.APlacer = row.toPlace;
            symbol.VueArmoire.SymboleArmoire = {row.viewFolder, row.viewFile};
            symbol.VueArmoire.Dimension.Taille = row.size;
        } else if (row.product >= 1 && row.product <= int(symbol.LPd.size())) {
            // Products count from 1 in the rows and from 0 in LPd: product 2 writes LPd[1]. The
            // test above also passes over a row whose product is 0.
            symbol.LPd[row.product - 1].Classe = row.productClass;
            symbol.LPd[row.product - 1].Code = row.productCode;
        }
    }
}

// The number of products is read from the symbol, not counted from the rows: KM1 with one product
// stays KM1, with two it becomes KM1-1 and KM1-2.
bool isIndexed(const TSchema& schema, const TransferRow& row, const TransferChoice& choice)
{
    return choice.fromProducts && choice.indexed && schema.ListS[row.symbol].LPd.size() > 1;
}

std::vector<ListedEntry> listedEntries(const TSchema& schema, const std::vector<TransferRow>& rows,
                                       const TransferChoice& choice)
{
    // Sorting pointers leaves the caller's rows in their order; they stay valid because rows does
    // not change during the call.
    std::vector<const TransferRow*> ordered;
    for (const TransferRow& row : rows)
        ordered.push_back(&row);
    // Product rows keep the order received, so the products of a symbol stay together. Otherwise
    // KM10 on folio 1, KM1 on folio 2 and KM2 on folio 1 come out as KM2, KM10, KM1. The sort is
    // stable, so equal names on a folio keep their row order.
    if (!choice.fromProducts) {
        // By folio, then by name in natural order.
        std::ranges::stable_sort(ordered, [&](const TransferRow* a, const TransferRow* b) {
            const TSymbole& first = schema.ListS[a->symbol];
            const TSymbole& second = schema.ListS[b->symbol];
            if (first.Folio != second.Folio)
                return first.Folio < second.Folio;
            return ComparerRepere(first.Champ[1].Text, second.Champ[1].Text) < 0;
        });
    }
    Journal& out = journal();
    out.SousTitre(tr("Liste des symboles"),
                  tr("Liste des symboles transférés ( Liste du matériel )"));
    std::vector<ListedEntry> entries;
    for (const TransferRow* row : ordered) {
        const TSymbole& symbol = schema.ListS[row->symbol];
        // listedSymbols took in symbols to place, but a row's toPlace may have been cleared since;
        // such a row gives neither an entry nor journal lines.
        if (!choice.fromProducts && !row->toPlace)
            continue;
        TMkli entry = entryOf(schema, symbol);
        const bool indexed = isIndexed(schema, *row, choice);
        QString heading = tr("Folio: ") + entry.TexteFolio + " - " + entry.Champ.T1;
        QString fileNote;
        if (choice.fromProducts) {
            // The folder is emptied with the change of file, so that the symbol's own folder is
            // not joined to the product's view.
            entry.SymboleArmoire = {{}, row->viewFile};
            entry.Taille = row->size;
            entry.Produit = {int(symbol.LPd.size()), row->product, row->productClass,
                             row->productCode};
            if (indexed)
                heading += ": " + tr("Produit") + " " + QString::number(row->product) + " " + "=>" +
                           " " + entry.Champ.T1 + "-" + QString::number(row->product);
            fileNote = " " + tr("( Extraction de la base de donnée: Produit ") +
                       QString::number(row->product) + ": " + row->productClass + "/" +
                       row->productCode + " )";
        }
        out.Texte(heading, clBlack, fsBold);
        // The suffix is added for the journal alone: Champ.T1 keeps the bare name, and the indexed
        // flag travels beside the entry.
        const QString written =
            indexed ? entry.Champ.T1 + "-" + QString::number(row->product) : entry.Champ.T1;
        journalEntry(entry, written,
                     choice.fromProducts ? QString() : " / " + symbol.Divers.Fichier.Fichier,
                     fileNote);
        // The entry is moved away last, once the heading and the journal have read it.
        entries.push_back({std::move(entry), indexed});
    }
    return entries;
}

} // namespace quimbel::zarvel
