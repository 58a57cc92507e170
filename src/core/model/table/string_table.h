#pragma once

#include "core/model/table/table_options.h"

#include <QString>

#include <optional>
#include <vector>

namespace quimbel {

class TAvecFolio;

/// What a generator sorts a row of its report by.
struct TRecordTri {
    const TAvecFolio* ObjX = nullptr; ///< The object that the row describes.
    OneBasedArray<QString, 4> Chaine; ///< One text per sort level, looked up before sorting.
};

/// A row of a report. It always has all its texts, however few columns are in use.
struct TLigne {
    ReportColumns<QString> Cell;
    TRecordTri Tri;

    QString Texte(QStringView separator) const;
    QString TexteCSV() const { return Texte(u";"); }
    QString TexteTXT() const { return Texte(u"\t"); }
    QString TexteClipBoard() const { return TexteTXT(); }
    bool IsVide() const;
};

/// A report as a generator fills it, before it is laid on folios or exported. Columns count from 1.
class TTabString {
public:
    static constexpr int noContent = -1;

    TTabString();

    QString Titre;
    ReportColumns<int> Contenu{}; ///< What each column holds, in its generator's own codes.
    ReportColumns<int> Largeur{};
    ReportColumns<QString> TitreCol;
    int NbColonne = 0;
    std::vector<TLigne> Ligne;

    /// Keeps the title, the widths and the content codes.
    void Clear();
    void LargeurColonneDefaut(int width);
    int LargeurTotale() const;

    /// The first column in use that has no title.
    std::optional<int> HasTitreColonneVide() const;
};

} // namespace quimbel
