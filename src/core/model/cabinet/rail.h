#pragma once

#include "core/model/cabinet/rail_duct_base.h"
#include "core/model/object/folio_list.h"

namespace quimbel {

class TSymbole;

/// A plain rail in its own colours, or a metal one in fixed colours.
enum class TTypeRail : quint8 { trSimple, trInoxBlanc, trInoxJaune };
enum class TTypeRailFutur : quint8 { trf0, trf1 };
enum class TTypeDessinRail : quint8 { tdr1, tdsr2 };

constexpr TTypeRail lastOf(TTypeRail)
{
    return TTypeRail::trInoxJaune;
}

constexpr TTypeRailFutur lastOf(TTypeRailFutur)
{
    return TTypeRailFutur::trf1;
}

constexpr TTypeDessinRail lastOf(TTypeDessinRail)
{
    return TTypeDessinRail::tdsr2;
}

/// A DIN rail on which equipment clips. Mounted symbols know it by its identifier.
class TRail : public TCustomRG {
public:
    static constexpr TColor defaultOutline = clBlack;
    static constexpr TColor defaultFill{11711154};

    int ID = -1; ///< None.
    TTypeRail TypeRail = TTypeRail::trSimple;
    TTypeRailFutur TypeRailFutur = TTypeRailFutur::trf0; ///< Kept for later versions.
    TTypeDessinRail TypeDessin = TTypeDessinRail::tdr1;  ///< Kept for later versions.

    TRail();
    explicit TRail(int folio) : TRail() { Folio = folio; }

    bool operator==(const TRail&) const = default;

    /// The look alone, as the format painter copies it.
    void AssignCarac(const TRail& source);

    /// Whether the symbol, pins left out, touches the rail as drawn at that scale.
    bool SymboleSurRail(const TSymbole& symbol, double scale) const;
    /// What is left of the rail to the right of the equipment: 0 on a vertical rail.
    int EspaceDisponible(const TTaille& equipment) const;

    QString TexteType() const;
    QString TexteInfo(const QString& folioText, double scale) const;
    /// Code 1: "label: kind ( length )".
    QString TexteInfo(int code) const;
    QString TexteInfo_MEF() const;
    QString TexteLongueur(int code, bool round = false) const override;

    void visitFonts(const FontVisitor& visit) override;

    static void fields(auto& line, auto& self, auto& scale)
    {
        line(self.Origine, self.Folio, self.ID, self.Orientation, self.TypeRail, self.TypeRailFutur,
             self.TypeDessin, scale);
        sizeAndLook(line, self);
    }
};

QString TexteTypeRail(TTypeRail kind);

class TListRail : public TListObjetAF<TRail> {
public:
    /// The smallest identifier above `above` that no rail carries.
    int NewID(int above = 0) const;
    TRail* RailID(int id);
    const TRail* RailID(int id) const;
    int NbRailVerticaux(int folio) const;
    /// Code 1: horizontal rails first, each kind in the order of reading. Stable.
    void TrierSelonOrdre(int code);
};

} // namespace quimbel
