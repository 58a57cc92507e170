#pragma once

#include "core/model/object/object_list.h"
#include "core/model/terminal_strip/strip_options.h"
#include "core/model/terminal_strip/terminal.h"
#include "core/model/text/text.h"

namespace quimbel {

class Block;
class DocumentWriter;

/// Terminals keep their addresses while others come and go.
class TListBorne : public TListObjet<TBorne> {
public:
    /// Code 1 sorts by number, as texts.
    void TrierSelonOrdre(int code);
};

/// A level of a strip; false when a search found none.
struct TerminalLevel {
    int index = -1; ///< Of the terminal, from 0.
    int level = 1;

    explicit operator bool() const { return index >= 0; }
    bool operator==(const TerminalLevel&) const = default;
};

/// A row of terminals drawn on a folio, under a header that bears its name.
/// See editing/strip_editing.h for what fills it, and layout/strip_layout.h for what makes its
/// drawings.
class TBornier : public TAvecFolio {
public:
    explicit TBornier(TPaysBornier style = TPaysBornier::pbFR);

    TTexte Nom;
    TPoint Origine; ///< Where the header starts, on the strip's axis.
    TOrientationHV OrientHV = TOrientationHV::Hori;
    TOptionBornier Option;
    TDimBornier Dim;
    std::vector<TDessinDsT> LDstEnt; ///< The drawings of the header,
    std::vector<TDessinDsT> LDstBor; ///< and of the terminals.
    TListBorne LBorne;

    bool operator==(const TBornier&) const = default;

    const QString& name() const { return Nom.Text[0]; }
    /// A Swiss strip that was never converted is neither shown nor exported.
    bool isDrawn() const { return Option.Pays != TPaysBornier::OldpbSU; }

    bool IsVisVisible() const { return Option.Flag & fbVisVisible; }
    bool IsNommageEtageAuto() const { return Option.Flag & fbNommageEtageAuto; }
    void AddOptionFlag(TFlagBornier flag) { Option.Flag |= flag; }
    bool IsFractionnerAucun() const { return Dim.Fractionner.Mode == mfAucun; }
    bool IsFractionnerMaxBorne() const { return Dim.Fractionner.Mode & mfMaxBorne; }
    bool IsFractionnerMaxEtage() const { return Dim.Fractionner.Mode & mfMaxEtage; }
    bool IsFractionnerBloc() const { return Dim.Fractionner.Mode & mfBloc; }
    bool IsFractionnerFolio() const { return Dim.Fractionner.Mode & mfFolio; }
    /// How far the screws push the connection points out.
    int screwOffset() const { return IsVisVisible() ? Dim.Borne.h1 : 0; }

    /// Whether it has been generated.
    bool Valide() const { return !LDstEnt.empty() || !LDstBor.empty(); }
    bool HasQueBorneSimple() const;
    int NbTotalEtage() const { return NbTotalEtage(0, LBorne.size() - 1); }
    int NbTotalEtage(int firstIndex, int lastIndex) const;
    /// The name of a level in the schematic, such as X1:12.2.
    QString NomBorne(int index, int level, const QString& separator) const;

    /// Whether these would leave the layout as it is.
    bool MemeDim(const TDimBornier& other) const;
    bool MemeOption(const TOptionBornier& other) const;

    void SetFolio(int folio);
    void Positionner(TPoint origin) { Deplacer(origin - Origine); }

    /// The boxes of the drawings, without the texts.
    TTaille CalculerTaille() const;
    TTaille CalculerTailleEnt() const;
    TTaille CalculerTailleBor() const;

    bool PointSur(TPoint point) const;
    bool PointSurBorne0(TPoint point) const { return bool(PointSurBorne1(point)); }
    /// The first level that has a connection point there.
    TerminalLevel PointSurBorne1(TPoint point) const;
    bool PointSurLaBorneA1(int index, int level, TPoint point) const;
    bool PointSurLaBorneA2(int index, int level, TPoint point) const;
    const TBorne* BorneProche(TPoint point) const;

    QString TexteInfo() const;
    QString TexteDimEntete() const;
    QString TexteDimBorne() const;
    QString TexteAutreBorne() const;
    QString TexteAutrePosition() const;

    /// The block ends with its own "#FIN". For the blocks of older files, see old_strip.h.
    void Ecrire(DocumentWriter& out) const;
    void Lire(const Block& block);

    void Agrandir(double Coef, bool Plus, TDirHV direction) override;
    bool DansRectangle(TPoint A1, TPoint A2) const override;
    void Deplacer(TPoint Dep) override;
    void Miroir2D(TPoint Paxe, bool Hori) override;
    void Tourner(TPoint Paxe, int Angle) override;
    void remapFolios(const FolioMap& map) override { SetFolio(map(Folio)); }
    void visitFonts(const FontVisitor& visit) override;

private:
    Selection<TAvecFolio> parts();
};

} // namespace quimbel
