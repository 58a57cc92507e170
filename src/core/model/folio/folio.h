#pragma once

#include "core/model/drawing/drawing.h"
#include "core/model/folio/folio_records.h"
#include "core/model/folio/frame_ruler.h"
#include "core/model/folio/new_folio_options.h"
#include "core/model/folio/paper.h"
#include "core/model/picture/logo.h"
#include "core/model/symbol/symbol.h"
#include "core/model/text/text.h"

namespace quimbel {

/// A symbol drawn behind the contents of a folio. The slot is free while the symbol is empty.
struct TSymboleSupport {
    TSymbole Symbole;
    bool Visible = false;
    QString Commentaire;
    TSituationSupport Situation = TSituationSupport::ssHautGauche;
    int X = 0;
    int Y = 0;

    TSymboleSupport();

    bool operator==(const TSymboleSupport&) const = default;

    static void fields(auto& line, auto& self)
    {
        line(self.Situation, self.Visible, self.Commentaire, self.X, self.Y);
        line.reserved();
    }
};

using T3SymboleSupport = std::array<TSymboleSupport, 3>;

/// The frames that a folio can have without settings of its own.
enum FrameModel {
    noFrame,
    outlineOnly,
    fourBands,
    twoBands,
    twoBandsAndFooter, ///< Leaves 40 mm free under the frame.
};

/// A sheet seen as a page: its paper, frame, title block and backgrounds. What is drawn on it
/// belongs to the lists of the document.
///
/// After a change of the page or of the frame's settings, call `CalculerDimTravail` and
/// `CalculerCadreRepere`.
class TFolio {
public:
    /// The top and the bottom of the title block's drawings.
    struct TitleBlockSpan {
        int top;
        int bottom;

        int height() const { return bottom - top; }
    };

    int Ordre = 0; ///< Its index in the document; change it with `SetOrdre`.
    QString Nom;
    QString Numero;

    TDimFormat DimFormat = TDimFormat::ftA4;
    TPrinterOrientation Orientation = {};
    TPoint DimPage;    ///< As oriented.
    TPoint DimTravail; ///< Less the margins.
    int MargeH = 0;
    int MargeB = 0;
    int MargeD = 0;
    int MargeG = 0;

    int Modele = noFrame;
    bool ModelePerso = false; ///< The frame's settings are the user's, not the model's.
    bool Encadre = true;      ///< Sides without a band still have their outer line.
    /// From each edge of the page to the frame.
    int AutourHaut = 0;
    int AutourBas = 0;
    int AutourDroit = 0;
    int AutourGauche = 0;
    TCadreRepere CH{TTipeRepereCadre::tLettre};  ///< Names the columns.
    TCadreRepere CG{TTipeRepereCadre::tChiffre}; ///< Names the rows.

    TListDst LCartoucheDst;
    TListTexte LCartoucheTex;
    TListLogoQH LCartoucheLog;
    TVerrouFolio Verrou;

    T3SymboleSupport SymboleSupport; ///< Slots 1 to 3 of the user are 0 to 2 here.
    TDxfDwgArrierePlan DxfDwgAP;
    TInfoRevision InfoRevision;
    ViewHistory Vue;

    /// A4 portrait, without margins or frame.
    TFolio();
    /// A4 portrait, with the margins of the default printer.
    TFolio(const QString& name, const QString& number, int order, int model);
    TFolio(const TFolio&);
    TFolio(TFolio&&) noexcept;
    TFolio& operator=(const TFolio&);
    TFolio& operator=(TFolio&&) noexcept;
    virtual ~TFolio();

    bool operator==(const TFolio&) const;

    /// Takes along the title block and the background symbols.
    void SetOrdre(int order);
    /// Takes the name, number, page, frame and locks of another folio, and keeps its own order,
    /// title block, backgrounds, revision names and views. A kind of folio adds its own settings.
    virtual void Assign(const TFolio& source);
    /// What a new folio takes of the one on screen beyond the sheet's own parts.
    virtual void copyOwnParts(const TFolio&, const TOptionNouveauFolio::Copied&) {}

    // Page and frame

    TPage Page() const;
    void AffecterDimPage(const TPage& page);
    /// From the format and the orientation.
    void AffecterDimPage();
    void CalculerDimTravail();
    /// All of the page and of the frame but the two rulers.
    void CopierMiseEnPage(const TFolio& source);
    void SetModele(int model);
    void CalculerCadreRepere();
    void CopierCadreRepere(const TFolio& source);

    // Geometry, in model coordinates

    TTaille pageBox() const;
    /// The outer edge of the frame.
    TTaille frameBox() const;
    TPoint PosMargeHG() const;
    TPoint PosMargeBD() const;
    /// The corners of the drawing area, inside the bands.
    TPoint PosOrigineCadreHG() const;
    TPoint PosOrigineCadreBD() const;
    /// Of the drawing area, less the title block.
    int LargeurUtile() const;
    int HauteurUtile() const;
    /// From a point to the end of that area, less a clearance of 4 mm.
    int LargeurDisponible(TPoint origin) const;
    int HauteurDisponible(TPoint origin) const;
    TPoint Centre() const;
    /// Where a background placed that way is anchored.
    TPoint anchorOf(TSituationSupport situation, TPoint offset) const;
    double RapportDimXY() const;
    /// The size of a preview with that longer side.
    TPoint SetDimCanvasApercu(int longerSide) const;

    /// The column and the row that hold a point.
    QString PositionH(TPoint point) const { return CH.labelAt(point.X); }
    QString PositionV(TPoint point) const { return CG.labelAt(point.Y); }

    // Title block

    /// Nothing when it has no drawing, or runs off the page.
    std::optional<TitleBlockSpan> MesurerCartouche() const;
    /// Adds copies to what is there.
    void CopierCartouche_Un(const TFolio& source);
    void EffacerCartouche();
    int NbObjetDuCartouche() const;
    bool CartoucheVide() const { return NbObjetDuCartouche() == 0; }
    bool HasImage() const { return !LCartoucheLog.empty(); }
    /// What the text with exactly that label shows.
    QString TexteCartouche(const QString& label) const;
    int NbChampDateDeCreation() const { return LCartoucheTex.NbChampDateDeCreation(); }
    /// Draws the margins in red in the title block: for the copy that a preview shows.
    void VisualiserMarge();
    /// Actions 1 to 4: move, modify, delete, copy.
    void Changer1Verrou(int action, bool texts, bool drawings);
    void ChangerVerrouRapide(bool locked);

    // Backgrounds

    /// The first free slot, from 0; -1 when there is none.
    int SymboleSupportLibre() const;
    void PositionnerSymboleSupport(int slot);
    void PositionnerSymboleSupport();
    void CopierSymboleSupport(const TFolio& source);
    bool IsDxfDwgAPDefini() const { return !DxfDwgAP.Fichier.isEmpty(); }
    bool HasFichierDxfDwgAp() const { return DxfDwgAP.Visible && DxfDwgAP.fileExists(); }
    void CopierDxfDwgAP(const TFolio& source) { DxfDwgAP = source.DxfDwgAP; }

    /// Signs it three times with the user's name.
    void InitIndiceRevision_User();

    /// Those of the frame, then of the title block, then of the background symbols.
    void visitFonts(const FontVisitor& visit);
    void visitFrameFonts(const FontVisitor& visit);
    void visitSupportFonts(const FontVisitor& visit);

    // Texts

    /// By its rank, whatever the document's numbering.
    QString TextePublic_sansGNF() const;
    QString TextePublic_QH() const;
    /// Field 38 is the format, field 39 the size in millimetres.
    QString TexteDimension(int fieldCode) const;
    /// Field 42 is the name of the background drawing, 43 its folder, 44 its path.
    QString TexteChampDynDxfDwgAP(int fieldCode) const;
    /// Code 0 describes the page, code 1 the frame.
    QString TexteInfo(int code) const;
    QString TexteInfo(const TCompositionNomFolio& parts) const;

private:
    void fitRulers();
};

/// The sheet of a schematic. That of a cabinet adds a mounting plate and a scale.
class TFolioZV : public TFolio {
public:
    using TFolio::TFolio;

    bool operator==(const TFolioZV&) const = default;
};

} // namespace quimbel
