#pragma once

#include "core/model/drawing/drawing.h"

#include <QString>

namespace quimbel {

struct Workbook;
class TListTexte;

/// A frame laid over a table drawn with lines and texts, with the grid of its rows and columns,
/// whose cells' texts go to a spreadsheet.
class TTableauExtrait {
public:
    static constexpr int defaultRows = 5;
    static constexpr int defaultColumns = 3;
    static constexpr int frameWidth = 100;
    static constexpr int gridWidth = 20;

    bool Defini = false;
    TDessinDsT Cadre;
    TListDst LigneH; ///< Sorted by Y once snapped; a drag may leave them in any order.
    TListDst LigneV;
    int NbLigne = defaultRows;
    int NbColonne = defaultColumns;

    /// Takes the frame, and counts its rows and columns from the lines that span it.
    void definir(const TDessinDsT& frame, const TListDst& drawings, int detection);

    void PlacerLigne();
    void PlacerLigneH();
    void PlacerLigneV();
    /// Stretches the lines to the frame after it moved.
    void ReplacerLigne();
    /// The lines of the drawing that run from side to side of the frame, within `detection`.
    std::vector<const TDessinDsT*> ExtraireLigneH(const TListDst& drawings, int detection) const;
    std::vector<const TDessinDsT*> ExtraireLigneV(const TListDst& drawings, int detection) const;
    void SynchroniserLigneH(const std::vector<const TDessinDsT*>& spanning);
    void SynchroniserLigneV(const std::vector<const TDessinDsT*>& spanning);
    /// Every inner line lies inside the frame.
    bool Valide() const;
    int GetLigne(TPoint point) const;
    int GetColonne(TPoint point) const;
    void ModifierCouleur(TColor color);

    /// A sheet of `NbLigne` rows and `NbColonne` columns holding the texts of each cell.
    Workbook Extraire(const TListTexte& texts, const QString& sheetName) const;

    TColor couleur() const { return Cadre.Style.ColorT; }

private:
    TDessinDsT gridLine(TPoint from, TPoint to) const;
};

/// A sheet's name from a file's: 31 characters at most, none of []:*?/\.
QString sheetNameFrom(const QString& text);

} // namespace quimbel
