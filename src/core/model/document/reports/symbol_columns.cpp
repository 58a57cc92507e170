/*
 * Translates the content codes of symbol reports into column labels and cell texts. NomColonne is
 * the single source of labels, from which the lists for contents and quantity keys are built, so a
 * position in those lists leads back to a code. SymbolCells::text reads the symbol itself for the
 * lower codes and hands the product codes to productText, which looks the reference up in the
 * product base. sortContentCode and quantityKey do the matching work for sorts and for counting.
 */
#include "core/model/document/reports/symbol_columns.h"

#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/position_text.h"
#include "core/model/product/product_lookup.h"
#include "core/model/product/text_code.h"
#include "core/model/symbol/symbol.h"

#include <QFileInfo>

namespace quimbel {
namespace {

using namespace symbol_content;

// Stored prices are in hundredths: 1250 is shown as 12.5 with two decimals. The divisor is a
// double so that the fraction is kept.
constexpr double priceUnit = 100.0;
constexpr int priceDecimals = 2;
constexpr int cellPositionFormat = 2;

// The order is part of the code: the label of code n is entry n - 1, so code 9 is "Prix".
// Inserting an entry would shift the labels of the codes after it.
const char* const contentLabels[] = {
    "Nom",
    "Valeur",
    "Champ 3",
    "Champ 4",
    "Champ 5",
    "Champ 6",
    "Champ 7",
    "Champ 8",
    "Prix",
    "Réf. Constructeur: Nom",
    "Réf. Constructeur: Réf 1",
    "Réf. Constructeur: Réf 2",
    "Nom du fichier",
    "Commentaire",
    "Lien Internet 1",
    "Lien Internet 2",
    "Lien Fichier 1 (Complet)",
    "Lien Fichier 1 (Nom du fichier)",
    "Lien Fichier 2 (Complet)",
    "Lien Fichier 2 (Nom du fichier)",
    "Folio ( Numéro )",
    "Folio ( Nom )",
    "Position",
    "[ Vide ]",
    "[ Texte provisoire ]",
    "BdD Produit: [Classe]",
    "BdD Produit: [Code]",
};

// Entry 0 belongs to code 28, so code 30 is "Série". The same order numbers the product columns
// from 1.
const char* const productFieldLabels[] = {
    "Description", "Fabricant", "Série",           "Produit",  "Revendeur",
    "Mnémonique",  "Taille",    "Caractéristique", "Prix HT",  "Unité de facturation",
    "Colisage",    "Date",      "Lien web",        "Remarque", "Vue armoire",
};

QString fileNameOf(const QString& path)
{
    // Stored paths may hold either separator.
    return QFileInfo(QString(path).replace(u'\\', u'/')).fileName();
}

/// A web link may name a product's column instead.
QString webLink(const TSymbole& symbol, const QString& text, const ProductLookup* products)
{
    if (CodeTexteDe(text) == TCodeTexte::tcChampBDD)
        return TexteBDD(symbol, text, products);
    return text;
}

// Gives null when the symbol has no reference at that index, as with index 0 on a symbol without
// products. The pointer leads into the symbol's own list.
const TNewProduitData* productOf(const TSymbole& symbol, int product)
{
    if (product < 0 || product >= int(symbol.LPd.size()))
        return nullptr;
    return &symbol.LPd[product];
}

} // namespace

QString NomColonne(int code)
{
    if (code >= name && code <= productCode)
        return tr(contentLabels[code - 1]);
    if (code >= firstProductField && code <= lastProductField)
        return tr("BdD Produit: ") + tr(productFieldLabels[code - firstProductField]);
    if (code == productKey)
        return tr("BdD Produit: [Classe / Code]");
    return {};
}

QStringList symbolContentLabels(int last)
{
    QStringList labels;
    for (int code = name; code <= last; ++code)
        labels << NomColonne(code);
    return labels;
}

QStringList quantityLabels(bool withProducts)
{
    QStringList labels;
    for (int code = name; code <= lastField; ++code)
        labels << NomColonne(code);
    // Positions 0 to 7 are the fields, so these three take 8 to 10 and the product key lands on
    // 11, which is productQuantityKey. The order must not change.
    labels << NomColonne(makerName) << NomColonne(makerReference1) << NomColonne(makerReference2);
    if (withProducts)
        labels << NomColonne(productKey);
    return labels;
}

QString SymbolCells::text(const TSymbole& symbol, int product, int code) const
{
    // Only the fields and the maker's texts go through this choice; the comment and file paths
    // below are returned as they are.
    const auto stored = [&](const QString& text) { return keepLinks ? text : context.shown(text); };
    if (code >= name && code <= lastField)
        return stored(symbol.Champ[code].Text);
    switch (code) {
    case price:
        return ReelEnTexte(priceDecimals, symbol.Divers.Prix / priceUnit);
    case makerName:
        return stored(symbol.RefConstr.Nom);
    case makerReference1:
        return stored(symbol.RefConstr.Ref1);
    case makerReference2:
        return stored(symbol.RefConstr.Ref2);
    case fileName:
        return symbol.Divers.Fichier.Fichier;
    case comment:
        return symbol.Divers.Commentaire;
    case internet1:
        return webLink(symbol, symbol.LienExterne.Internet1, context.products);
    case internet2:
        return webLink(symbol, symbol.LienExterne.Internet2, context.products);
    case file1Path:
        return symbol.LienExterne.Fichier1;
    case file1Name:
        return fileNameOf(symbol.LienExterne.Fichier1);
    case file2Path:
        return symbol.LienExterne.Fichier2;
    case file2Name:
        return fileNameOf(symbol.LienExterne.Fichier2);
    case folioNumber:
        return TexteFolio(document, symbol.Folio, TCodeFormatFolio::f_);
    case folioName:
        return TexteNomFolio(document, symbol.Folio);
    case symbol_content::position:
        return PositionSymbole(document, symbol, cellPositionFormat, position);
    case symbol_content::provisional:
        return provisional;
    default:
        break;
    }
    // The range starts at 26 and ends at 42. What is left, such as the empty column (24) or the
    // key of quantity (43), gives an empty cell.
    if (code >= productClass && code <= lastProductField)
        return productText(symbol, product, code);
    return {};
}

QString SymbolCells::productText(const TSymbole& symbol, int product, int code) const
{
    const TNewProduitData* reference = productOf(symbol, product);
    if (code == productClass)
        return reference ? reference->Classe : QString();
    if (code == productCode)
        return reference ? reference->Code : QString();
    // A missing reference leaves the class and code cells blank, but a product column shows an
    // error text. The reference is tested first because the class check reads through it.
    if (!reference || !context.products || !context.products->hasClass(reference->Classe))
        return tr("Erreur(Classe)");
    // Product columns count from 1: code 28 asks for column 1 and code 42 for column 15.
    const int column = code - firstProductField + 1;
    const std::optional<QString> value =
        context.products->value(reference->Classe, reference->Code, column);
    if (!value)
        return tr("Erreur(Code)");
    return truncation > 0 ? value->left(truncation) : *value;
}

// Position 5 gives code 6, 14 gives 21, 16 gives 26 and 18 gives 28. Positions are not checked: -1
// becomes 0 and 33 becomes 43, codes for which SymbolCells::text returns an empty text.
int sortContentCode(int position, int fifteenthCode)
{
    if (position <= sort_position::lastPlain)
        return position + 1;
    switch (position) {
    case sort_position::folioNumber:
        return folioNumber;
    case sort_position::fifteenth:
        return fifteenthCode;
    case sort_position::productClass:
        return productClass;
    case sort_position::productCode:
        return productCode;
    default:
        return position + sort_position::productFieldOffset;
    }
}

QString quantityKey(const TSymbole& symbol, int product, int index, TModeGroupement grouping)
{
    // The reference's own class and code are used only when both the index and the grouping ask
    // for products; other cases are left to Quantite. A symbol without that reference gets an
    // empty key.
    if (index != productQuantityKey || grouping != TModeGroupement::mgProduit)
        return Quantite(symbol, index, grouping);
    const TNewProduitData* reference = productOf(symbol, product);
    return reference ? reference->Classe + reference->Code : QString();
}

} // namespace quimbel
