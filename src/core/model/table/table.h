#pragma once

#include "core/model/object/folio_list.h"
#include "core/model/object/integer_list.h"
#include "core/model/table/cell.h"
#include "core/model/text/text.h"

namespace quimbel {

class Block;
class DocumentWriter;

/// The order of the cells means nothing, and a position may have none.
using TListCase = std::vector<TCase>;

/// A grid of cells on a folio. See table_grid.h and table_style.h for what edits it.
class TTableau : public TAvecFolio {
public:
    struct Title {
        bool Visible = true;
        TTexte Text;
        TAlignV AlignV = TAlignV::avHaut; ///< Above or below the grid.

        bool operator==(const Title&) const = default;
    };

    /// The columns, or the rows.
    struct Axis {
        int Nombre = 1;
        TListInteger LDim;

        bool operator==(const Axis&) const = default;
    };

    /// It has no cell until `DefinirTableau`.
    explicit TTableau(int folio = 0, TNatureObjet nature = TNatureObjet::noNone);

    TPoint Origine; ///< Top left corner of the grid.
    Title Titre;
    TNatureObjet NatureObjet;
    TListCase ListCase;
    Axis Colonne;
    Axis Ligne;
    TTraitStyle StyleExt;
    TTraitStyle StyleInt;

    bool operator==(const TTableau&) const = default;

    /// These make a grid of new, empty cells.
    void DefinirTableau(int columns, int rows, int width, int height);
    void DefinirTableau(int width, int height);
    /// Without `createCells`, the cells stay as and where they are.
    void DefinirTableau(TListInteger widths, TListInteger heights, bool createCells);

    /// These change the sizes only: `Positionner` then moves the cells.
    void DefinirDim(int width, int height);
    void DefinirDim(TListInteger widths, TListInteger heights);
    void SynchroniserNombres();

    void Positionner();
    void PositionnerCase(TCase& cell) const;
    void PositionnerTitre();
    void SetFolio(int folio);

    TCase* CaseALaPos(int column, int row);
    const TCase* CaseALaPos(int column, int row) const;
    TCase* CaseHG() { return CaseALaPos(0, 0); }
    TCase* CaseBD() { return CaseALaPos(Colonne.Nombre - 1, Ligne.Nombre - 1); }
    /// A point before the origin falls into the first column or row.
    TCase* PointDansCase(TPoint point);

    int DimX() const { return Colonne.LDim.Somme(); }
    int DimY() const { return Ligne.LDim.Somme(); }
    TPoint OrigineHG() const { return Origine; }
    TPoint OrigineBD() const { return Origine + TPoint{DimX(), DimY()}; }
    TTaille CalculerTaille() const;
    bool IsListeFolio() const { return NatureObjet == TNatureObjet::noZV_ListeFolio; }

    /// Code 1 gives the title and the size, code 2 the nature, code 3 the size that is passed.
    QString TexteInfo(int code, int columns = 0, int rows = 0) const;

    /// The block has no closing head: the next table, or the document's next section, ends it.
    void Ecrire(DocumentWriter& out,
                FormatLigneZoneTexte format = FormatLigneZoneTexte::WithAttribute) const;
    void Lire(const Block& block);

    void Agrandir(double Coef, bool Plus, TDirHV direction) override;
    bool DansRectangle(TPoint A1, TPoint A2) const override;
    void Deplacer(TPoint Dep) override;
    void Miroir2D(TPoint Paxe, bool Hori) override;
    void Tourner(TPoint Paxe, int Angle) override;
    void remapFolios(const FolioMap& map) override { SetFolio(map(Folio)); }
    void visitFonts(const FontVisitor& visit) override;

private:
    void CreerCases();
};

/// The tables of a document.
class TListTab : public TListObjetAF<TTableau> {
public:
    /// Code 1 sorts by folio, then from top to bottom.
    void TrierSelonOrdre(int code);
    int Nombre(TNatureObjet nature) const;
    bool MemeNbColonne() const;
    void InitTitreText1();
};

} // namespace quimbel
