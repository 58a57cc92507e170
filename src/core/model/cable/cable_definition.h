#pragma once

#include "core/foundation/style/font.h"
#include "core/foundation/style/line_style.h"
#include "core/model/object/one_based_array.h"
#include "core/model/symbol/parts/product_reference.h"
#include "core/model/wiring/two_point_object.h"

#include <vector>

namespace quimbel {

class Block;
class DocumentWriter;

/// How a cable is drawn. The `futur` values are reserved, and draw no mark.
enum class TTypeDefCable : std::uint8_t {
    tdc_simple,
    tdc_simple_futur1,
    tdc_simple_futur2,
    tdc_simple_futur3,
    tdc_simple_futur4,
    tdc_simple_rectangle,
    tdc_simple_rectangle_futur1,
    tdc_simple_rectangle_futur2,
    tdc_simple_rectangle_futur3,
    tdc_simple_rectangle_futur4,
    tdc_blinde_Ellipse,
    tdc_blinde_Ellipse_Trait,
    tdc_blinde_Ellipse_futur2,
    tdc_blinde_Ellipse_futur3,
    tdc_blinde_Ellipse_futur4,
    tdc_blinde_Rectangle,
    tdc_blinde_Rectangle_Trait,
    tdc_blinde_Rectangle_futur2,
    tdc_blinde_Rectangle_futur3,
    tdc_blinde_Rectangle_futur4,
    tdc_AvecES, ///< A tube that fans out into its cores.
    tdc_AvecES_futur1,
    tdc_AvecES_futur2,
    tdc_AvecES_futur3,
    tdc_AvecES_futur4,
};

/// The end of the cable that a definition marks: where it comes from, or where it goes.
enum class TExtremiteDefCable : std::uint8_t { ta_Tenant, ta_Aboutissant };

constexpr TTypeDefCable lastOf(TTypeDefCable)
{
    return TTypeDefCable::tdc_AvecES_futur4;
}

constexpr TExtremiteDefCable lastOf(TExtremiteDefCable)
{
    return TExtremiteDefCable::ta_Aboutissant;
}

/// The fan of the `tdc_AvecES` kind.
struct TCableDimension {
    int NbBrin = 4;
    int A = 400; ///< Length of the lead from the tube to the fan.
    int B = 800; ///< Length of each core.
    int C = 400; ///< Pitch of the cores.
    int D = 400; ///< Diameter of the tube.
    TSens PosCable = TSens::centre;

    bool operator==(const TCableDimension&) const = default;
};

/// The oblong that holds the designator.
struct TCadreDefCable {
    TPoint Taille{1000, 400};          ///< Along the segment, then across it.
    TSens Orientation = TSens::gauche; ///< The side of `A1` on which it stands.
    bool Visible = true;
    bool TailleAuto = false;

    bool operator==(const TCadreDefCable&) const = default;
};

/// A core of a cable, where the definition crosses its wire.
struct TBrinCable {
    TPoint Pos;
    QString Texte;

    bool operator==(const TBrinCable&) const = default;

    static void fields(auto& line, auto& self)
    {
        line(self.Pos, self.Texte);
        line.reserved();
    }
};

/// In the order of the notation.
using TListBrinCable = std::vector<TBrinCable>;

/// A mark across the wires that run in one cable. All the definitions that have the same
/// designator are one cable. See cable_cores.h, cable_placement.h and cable_products.h.
class TDefCable : public TAvecFolioA1A2 {
public:
    static constexpr int fieldCount = 6;
    /// Between `A1` and the designator's frame.
    static constexpr int frameGap = 400;

    struct Cores {
        QString Notation; ///< Their names, joined by "-".
        TPolice Police;
        bool Visible = true;
        bool Option_TexteSurEllipse = true; ///< The names stand clear of an elliptic shield.

        bool operator==(const Cores&) const = default;
    };

    explicit TDefCable(int folio = 0);

    TPoint A3;
    TPoint A4;
    TCableDimension Dimension;
    TCadreDefCable Cadre;
    TTypeDefCable TypeDefCable = TTypeDefCable::tdc_simple;
    TExtremiteDefCable Extremite = TExtremiteDefCable::ta_Tenant;
    Cores Brin;
    TChamp Repere; ///< The designator.
    OneBasedArray<TChamp, fieldCount> Champ;
    TTraitStyle Trait;
    TListBrinCable LBrinC;
    TListNewProduitData LPd; ///< The first is the cable itself.

    bool operator==(const TDefCable&) const = default;

    /// Horizontal or vertical, and not a point.
    bool IsValide() const;
    bool IsTypeAvecES() const { return TypeDefCable >= TTypeDefCable::tdc_AvecES; }
    bool IsTypeNonAvecES() const { return !IsTypeAvecES(); }
    bool hasEllipticShield() const;
    bool isShielded() const;
    /// The plain and the shielded kinds: those that have a frame to show or hide.
    bool CadreChoixVisible() const;
    /// The box and the fan, whose designator stands in the middle of the segment.
    bool holdsDesignator() const;
    TColor Couleur() const { return Trait.ColorT; }

    /// Where the designator is drawn.
    TPoint PositionRepere() const;
    TTaille CalculerTaille() const;

    /// These bring the middle of the segment, or the box, there and return the move.
    TPoint Positionner(TPoint middle);
    TPoint Centrer(const TTaille& frame);
    void PositionnerEnA1(TPoint position) { Deplacer(position - A1); }
    void ModifierLongueur(int length);

    void MasquerChampVide();
    /// All but the positions.
    void RecopierChamps(TDefCable& target) const;
    /// Takes the fonts and the line.
    void AssignCarac(const TDefCable& source);

    /// Codes: 1 position, 2 notation, 3 sizes of the fan, 4 end, 5 folio and notation.
    QString TexteInfo(const QString& folioText, int code) const;
    static QString TexteInfo_MEF();
    static QString TexteChamp(const TChamp& field);
    QString TexteChamp(int field) const { return TexteChamp(Champ[field]); }

    /// The block ends with its own "#FIN".
    void Ecrire(DocumentWriter& out) const;
    void Lire(const Block& block);

    void Agrandir(double Coef, bool Plus, TDirHV direction) override;
    void Deplacer(TPoint Dep) override;
    /// The frame always takes a quarter turn. Cores and texts stay: the caller places them again.
    void Tourner(TPoint Paxe, int Angle) override;
    void visitFonts(const FontVisitor& visit) override;
};

QString TexteTypeDefCable(TTypeDefCable type);
QString TexteExtremiteDefCable(TExtremiteDefCable end);

} // namespace quimbel
