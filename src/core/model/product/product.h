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
    /// "Code / Description / Fabricant".
    QString InfoBref() const;
    /// The values of a new row, in the order of the columns, to be bound to its statement.
    /// Numbers keep all their decimals.
    QVariantList SQL_valeur() const;

    bool operator==(const TProduit&) const = default;
};

/// Throws Error when the table lacks one of the product columns.
std::vector<TProduit> readProducts(const DataTable& table);

} // namespace quimbel
