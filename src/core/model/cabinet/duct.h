#pragma once

#include "core/foundation/text/number_text.h"
#include "core/model/cabinet/rail_duct_base.h"
#include "core/model/object/folio_list.h"

namespace quimbel {

class TTexte;

enum class TTypeGoulotte : quint8 { tgSimple, tgLina25BB, tgLina25GB };
enum class TTypeDessinGoulotte : quint8 { tdg1, tdsg2 };

constexpr TTypeGoulotte lastOf(TTypeGoulotte)
{
    return TTypeGoulotte::tgLina25GB;
}

constexpr TTypeDessinGoulotte lastOf(TTypeDessinGoulotte)
{
    return TTypeDessinGoulotte::tdsg2;
}

/// A wiring duct.
class TGoulotte : public TCustomRG {
public:
    static constexpr TColor defaultOutline{8421504};
    static constexpr TColor defaultFill{16777215};

    TTypeGoulotte TypeGoulotte = TTypeGoulotte::tgSimple;
    TTypeDessinGoulotte TypeDessin = TTypeDessinGoulotte::tdg1; ///< Kept for later versions.

    TGoulotte();
    explicit TGoulotte(int folio) : TGoulotte() { Folio = folio; }

    bool operator==(const TGoulotte&) const = default;

    void AssignCarac(const TGoulotte& source);

    QString TexteType() const;
    QString TexteInfo(const QString& folioText, double scale) const;
    QString TexteInfo_MEF() const;
    QString TexteLongueur(int code, bool round = false) const override;
    /// The text of its size, centred on it as drawn at that scale, for the caller to add.
    /// Millimetres, centimetres or metres; any other unit gives an empty text.
    TTexte AjouterTexteLongueur(const TPolice& font, bool thickness, bool round, TUnite unit,
                                double scale) const;

    void visitFonts(const FontVisitor& visit) override;

    static void fields(auto& line, auto& self, auto& scale)
    {
        line(self.Origine, self.Folio, self.Orientation, self.TypeGoulotte, self.TypeDessin, scale);
        sizeAndLook(line, self);
    }
};

QString TexteTypeGoulotte(TTypeGoulotte kind);

class TListGoulotte : public TListObjetAF<TGoulotte> {};

} // namespace quimbel
