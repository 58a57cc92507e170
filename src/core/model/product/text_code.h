#pragma once

#include <QFlags>
#include <QString>

#include <optional>

namespace quimbel {

/// What a text stands for. All but the first start with "#".
enum class TCodeTexte : std::uint8_t {
    tcNone,
    tcChampBDD,      ///< #1#DESCRIPTION: a column of a product.
    tcLienXLSNom,    ///< #Sheet@Name: a named cell.
    tcLienXLSAbs,    ///< #Sheet#B12
    tcLienXLS_Autre, ///< #File.xls#Sheet#B12
    tcExposant,      ///< Holds "<E>".
    tcIndice,        ///< Holds "<I>".
    tcErreur,
};

enum TLienXLSData {
    data_Fichier = 0x01,
    data_Feuille = 0x02,
    data_Colonne = 0x04,
    data_Ligne = 0x08,
    data_Nom = 0x10,
};

using TSetLienXLSData = QFlags<TLienXLSData>;

struct TLienXLSValeur {
    QString Fichier;
    QString Feuille;
    QString NomCase;
    int Colonne = -1; ///< From 0 for A.
    int Ligne = -1;   ///< From 1, as written.

    bool operator==(const TLienXLSValeur&) const = default;
};

/// A link to a cell of a workbook, any part of which may be left out.
struct TLienXLS {
    TLienXLSValeur Valeur;
    TSetLienXLSData SetData; ///< The parts that are present.

    bool operator==(const TLienXLS&) const = default;

    bool has(TLienXLSData part) const { return SetData.testFlag(part); }
};

/// `link` receives the parts of a spreadsheet link, and is emptied for any other text.
TCodeTexte AnalyserCodeTexte(const QString& text, TLienXLS& link);
TCodeTexte CodeTexteDe(const QString& text);
bool isSpreadsheetLink(TCodeTexte code);

/// "#", "#1" to "#3", or a text that starts "#1#" to "#3#": the start of a product column's code.
bool IsCodeReserve(QStringView text);

/// "#3" gives 2.
std::optional<int> IndexDepuisTexteDiese(QStringView text);

} // namespace quimbel
