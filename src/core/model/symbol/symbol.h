#pragma once

#include "core/model/drawing/arc.h"
#include "core/model/drawing/contour.h"
#include "core/model/drawing/curve.h"
#include "core/model/drawing/zone.h"
#include "core/model/object/visible.h"
#include "core/model/symbol/parts/cross_reference.h"
#include "core/model/symbol/parts/embedded_image.h"
#include "core/model/symbol/parts/gate.h"
#include "core/model/symbol/parts/mini_drawing.h"
#include "core/model/symbol/parts/pin.h"
#include "core/model/symbol/parts/product_reference.h"
#include "core/model/symbol/parts/records.h"
#include "core/model/symbol/terminal_name.h"
#include "core/model/text/text.h"

namespace quimbel {

/// The graphic symbol of one device: a coil, a contact, a terminal, a cable. The same class is a
/// file of the libraries, an object of a folio and the symbol editor's document.
///
/// It keeps its data, its geometry and the everyday questions. Its file is in symbol_file.h, and
/// the larger jobs are in operations/.
class TSymbole : public TAvecFolio {
public:
    TPoint Origine{800, 400}; ///< The point by which it is placed.
    std::vector<TContour> LCo;
    std::vector<TArc> LAr;
    std::vector<TCourbe> LCb;
    std::vector<TZoneDessin> LZo;
    std::vector<TZoneDessin> LFs; ///< Plain backgrounds, drawn under the rest.
    TListBro LBr;
    std::vector<TMiniDessin> LMd;
    std::vector<TTexte> LTe;
    std::vector<TPorte> LPo;
    std::vector<TSorvig> LWi;
    TListRefCroise LRe; ///< Of a master: one entry per slave.
    TListContact LCt;   ///< Of a slave: what it brings to its master's table.
    TListNewProduitData LPd;
    SymbolFields Champ; ///< `Champ[1]` to `Champ[8]`.
    TDivers Divers;
    QString ChaineSorvig; ///< The template of its line in a simulation netlist.
    TParamRefCroise RefCroise;
    TParamRefConstr RefConstr;
    TVersionSymbole Version = runningVersion();
    TAuteurSymbole AuteurS = currentAuthor();
    TLienExterne LienExterne;
    TVueArmoire VueArmoire;
    TImageSVG ImageSVG;

    // Out of line: inlined, they would be compiled anew, with all the lists, in every file.
    TSymbole();
    TSymbole(const TSymbole&);
    TSymbole(TSymbole&&) noexcept;
    TSymbole& operator=(const TSymbole&);
    TSymbole& operator=(TSymbole&&) noexcept;
    ~TSymbole() override;

    bool operator==(const TSymbole&) const;

    /// Puts the fields, the records and the links back as in a new symbol. The drawing stays.
    void InitChamps();
    /// Copies all that is in no list, but for the image.
    void AssignAutre(const TSymbole& source);
    /// Empties the lists and drops the image.
    void ClearFreeObjet(bool resetFields);

    /// Unlike a write to `Folio`, takes the symbol's texts along.
    void setFolio(int folio);
    /// The folios recorded for its master or its slaves follow.
    void remapFolios(const FolioMap& map) override;
    void visitFonts(const FontVisitor& visit) override;

    // Geometry

    void Agrandir(double Coef, bool Plus, TDirHV direction) override;
    bool DansRectangle(TPoint A1, TPoint A2) const override;
    void Deplacer(TPoint Dep) override;
    void Miroir2D(TPoint Paxe, bool Hori) override;
    void Tourner(TPoint Paxe, int Angle) override;
    /// Moves it so that its origin lands there.
    void Positionner(TPoint origin) { Deplacer(origin - Origine); }
    void DeplacerSelonTaille();
    void Centrer(const TTaille& frame);
    void Centrer_AvecTabRefC(const TTaille& frame);

    /// Without the fields, the mini-drawings and the cross-reference table.
    TTaille CalculerTaille(bool withPins = true) const;
    TTaille CalculerTaille_AvecTabRefC() const;
    /// The line work and the image alone; nothing when there is neither.
    std::optional<TTaille> CalculerTaille_Contour() const;
    /// The pins and the anchors of their texts; `TTaille::none()` without pins.
    TTaille TailleBroche() const;
    TTaille TailleArmoire() const { return CalculerTaille(false); }
    bool IsVide_Taille(bool withPins) const;
    int Largeur(bool withPins) const { return CalculerTaille(withPins).width(); }
    TPoint DecalageOrigine(bool withPins) const { return Origine - CalculerTaille(withPins).Min(); }
    TPoint Centre() const;
    /// The origin for a symbol without pins.
    TPoint CentreBroche() const;

    // Identity and kind

    const QString& Nom() const { return Champ[1].Text; }
    QString PathName() const { return Divers.Fichier.PathName(); }

    bool IsSpecial() const { return Divers.Special != TSpecialQH::sNone; }
    bool IsBorne() const { return Divers.Special == TSpecialQH::sBorne; }
    bool IsCable() const { return Divers.Special == TSpecialQH::sCable; }
    bool IsVueArmoire() const { return Divers.Special == TSpecialQH::sVueArmoire; }
    bool IsEntreeSortie() const { return Divers.Special == TSpecialQH::sEntreeSortie; }
    bool IsAlimCMOS() const { return Divers.Special == TSpecialQH::sAlimCMOS; }
    bool IsAlimTTL() const { return Divers.Special == TSpecialQH::sAlimTTL; }
    bool IsCI() const;
    /// A logic supply, or a symbol whose only pin is a power pin.
    bool IsAlim() const;
    bool IsAlimGND() const;
    bool IsAlimContinue() const;

    // Contents

    bool IsVide() const;
    bool HasBroche() const { return !LBr.empty(); }
    bool HasPorte() const { return !LPo.empty(); }
    bool HasFond() const { return !LFs.empty(); }
    bool HasProduit() const { return !LPd.empty(); }
    bool HasContour() const { return NbContour() > 0; }
    bool HasImageSVGVisible() const;
    int NbContour() const { return int(LCo.size() + LAr.size() + LCb.size() + LZo.size()); }
    bool IsDessinComplexe() const;
    int NbPorte() const { return HasPorte() ? int(LPo.size()) : 1; }
    int NbMiniDessinTexte() const;

    // Pins

    bool BrocheVisible(const TBroche& pin) const
    {
        return Divers.AfficherBrocheAlim || pin.Genre != TGenreBroche::alim;
    }
    /// The first pin of that number, or null.
    const TBroche* BrocheExiste(const QString& number) const;
    bool BrocheExiste(const TBroche* pin) const;
    /// The first pin that connects there, or null.
    const TBroche* PointSurBroche(TPoint point) const;
    bool PointSur(TPoint point) const { return PointSurBroche(point) != nullptr; }
    /// The first priority pin, or null.
    const TBroche* HasBrochePrioritaire() const;
    int NbBrochePrioritaire() const;
    /// The numbers of the first two pins: "13-14".
    QString TexteNumBroche() const;

    // Terminals

    /// A terminal whose two pins are side by side, or one above the other.
    bool IsBorneH() const;
    bool IsBorneV() const;
    /// Reads the name with that separator, whatever the kind of symbol.
    ParsedTerminalName IsBorneFR(QChar separator) const;
    /// Reads a terminal's name with the separator that it holds.
    ParsedTerminalName IsBorneFR() const;

    // Cross references

    bool IsMaitre() const { return RefCroise.Nature == TNatRefCroise::nMaitre; }
    bool IsEsclave() const { return RefCroise.Nature == TNatRefCroise::nEsclave; }
    bool IsMaitreOrEsclave() const { return RefCroise.Nature != TNatRefCroise::nNone; }
    bool IsNiMaitreNiEsclave() const { return !IsMaitreOrEsclave(); }
    /// The entries that a slave has taken.
    int NbRefCroisePlace() const;
    int NbRefCroiseLibre() const { return int(LRe.size()) - NbRefCroisePlace(); }
    bool HasRefCroisePlace() const { return NbRefCroisePlace() > 0; }
    /// The contacts of all the entries, of those taken and of the free ones.
    int NbContact() const;
    int NbContactPlace() const;
    int NbContactLibre() const { return NbContact() - NbContactPlace(); }
    bool HasContactPlace() const { return NbContactPlace() > 0; }

    /// Makes it neither master nor slave.
    void InitRefC_Partiel();
    /// The same, and drops its entries.
    void InitRefC_SupLien();
    /// The same, and resets the looks of its table and its kind of contact.
    void InitRefC_Complet();

private:
    static TVersionSymbole runningVersion();
    static TAuteurSymbole currentAuthor();
};

} // namespace quimbel
