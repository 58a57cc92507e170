#pragma once

#include <QStringList>

#include <optional>

namespace quimbel {

struct DataTable;

/// The columns of the cable table that hold each value; the base decides them, not the program.
struct CableColumnNames {
    QString Produit = "PRODUIT";
    QString Description = "LIBELLE";
    QString Fabricant = "FABRICANT";
    QString Notation = "NOTATION";
    QString LienWeb = "WEB";

    bool operator==(const CableColumnNames&) const = default;
};

/// The two forms of a cable's short description.
enum class CableSummary { codeDescriptionMaker, descriptionMaker };

/// One row of the cable table.
struct TProduitDefCable {
    QString Code;
    QString Produit;
    QString Description;
    QString Fabricant;
    QString Notation;
    QString LienWeb;
    struct Search {
        QString Colonne;
        QString Valeur;
        bool operator==(const Search&) const = default;
    } Recherche; ///< What the cable selection was last asked for.

    /// `baseColumns` are those of the permanent cable base, if one is open; without it a column
    /// is usable when the table has it. A value whose column is not usable reads as
    /// `columnError()`.
    void LireDataSet(const DataTable& table, std::size_t row, const CableColumnNames& names,
                     const QStringList* baseColumns);
    /// One value, which without a permanent cable base is always the error.
    static QString LireDataSet(const DataTable& table, std::size_t row, const QString& column,
                               const QStringList* baseColumns);
    /// Every value of the row, in the order of the columns.
    static QStringList LireDataSet(const DataTable& table, std::size_t row);

    QString InfoBref(CableSummary form) const;
    /// The first of those values that holds the text.
    static std::optional<int> Occurence(const QString& text, bool ignoreCase,
                                        const QStringList& values);

    static QString columnError();

    bool operator==(const TProduitDefCable&) const = default;
};

} // namespace quimbel
