#pragma once

#include "core/model/product/product_lookup.h"

#include <vector>

namespace quimbel {

struct DataTable;

inline constexpr int productColumnCount = int(productColumnNames.size());

/// How a column of `productColumnNames` is shown.
struct TBaseColonne {
    QString Col_Lab;
    QString Description;
    int Largeur = 0; ///< In pixels.
};

const TBaseColonne& productColumn(int index);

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

    bool operator==(const TProduit&) const = default;
};

/// Throws Error when the table lacks one of the product columns.
std::vector<TProduit> readProducts(const DataTable& table);

} // namespace quimbel
