#pragma once

#include "core/model/product/product_lookup.h"

#include <QVariantList>

#include <vector>

namespace quimbel {

struct DataTable;

inline constexpr int productColumnCount = int(productColumnNames.size());

/// How a column of `productColumnNames` is shown.
struct TBaseColonne {
    QString Col_Lab;
    QString Description;
    QString TypeSQL; ///< As a new table declares it.
    int Largeur = 0; ///< In pixels.
    int LMax = 0;    ///< The longest text; 0 for a number.
};

const TBaseColonne& productColumn(int index);

/// A place of the product grid: the column that it shows, and how wide.
struct TGridProduit {
    int Width = 0; ///< In pixels, at the nominal font.
    QString FieldName;

    bool operator==(const TGridProduit&) const = default;
};

/// Place by place: the product columns in their order, at their nominal widths.
std::vector<TGridProduit> defaultProductGrid();

class TCAOIniFile;

/// The forms of a product's short description.
enum class ProductSummary {
    codeProductMaker,     ///< "Code / Produit / Fabricant".
    codeDescriptionMaker, ///< "Code / Description / Fabricant".
    detailed,             ///< Code, description, maker, series and product, a line each.
    descriptionMaker,     ///< "Description/Fabricant", or the description alone.
};

/// A row of a product class. Its members are in the order of the columns.
struct TProduit {
    QString Code;
    QString Description;
    QString Fabricant;
    QString Serie;
    QString Produit;
    QString Fournisseur;
    QString Mnemonique;
    QString Taille;
    QString Caracteristique;
    double PrixHT = 1;
    double UnitFact = 1;
    double Colisage = 1;
    QString Date;
    QString Web;
    QString Remarque;
    QString VueArmoire;

    /// A number has at most two decimals when `rounded`, else six. Empty outside the columns.
    QString Champ(int index, bool rounded = true) const;
    /// Nothing for a column of texts.
    std::optional<double> number(int index) const;
    /// The first column that holds the text.
    std::optional<int> Occurence(const QString& text, bool ignoreCase) const;
    /// Empty texts, numbers at 1, and the entry date now, in that format.
    void Init(const QString& dateFormat);
    void InitDate(const QString& dateFormat);
    void InitDateSiVide(const QString& dateFormat);

    /// Nothing changes when the file has no such section.
    void LireINI(const TCAOIniFile& file, const QString& section);
    void SauverINI(TCAOIniFile& file, const QString& section) const;

    /// Cuts each text to the longest that its column holds.
    void Tronquer();
    /// Letter case is ignored in the texts.
    bool IdentiqueA(const TProduit& other) const;
    /// False when either date is not a "day/month/year".
    bool PlusRecentQue(const TProduit& other) const;

    QString InfoBref(ProductSummary form = ProductSummary::codeDescriptionMaker) const;
    /// A line for each column, with its label when asked.
    QString ExportTexte(bool withLabels) const;
    /// The values of a new row, in the order of the columns, to be bound to its statement.
    /// Numbers keep all their decimals.
    QVariantList SQL_valeur() const;

    bool operator==(const TProduit&) const = default;

private:
    QString detailedSummary() const;
};

/// Throws Error when the table lacks one of the product columns.
std::vector<TProduit> readProducts(const DataTable& table);

} // namespace quimbel
