#pragma once

#include "core/foundation/style/font.h"
#include "core/model/object/folio_list.h"

namespace quimbel {

/// Only the first is printed.
enum class TAttributTexte : std::uint8_t {
    atVisible,
    atInvisible_E, ///< Framed on screen.
    atInvisible_G, ///< Greyed on screen.
    atInvisible_C, ///< Hidden on screen too.
};

constexpr TAttributTexte lastOf(TAttributTexte)
{
    return TAttributTexte::atInvisible_C;
}

QString TexteVisibilite(TAttributTexte visibility);
/// The captions in the order of the enumeration, for a combo box.
QStringList visibilityTexts();
/// `atVisible` for an unknown text.
TAttributTexte VisibiliteDepuisTexte(const QString& text);

struct TRecordAttributTexte {
    TAttributTexte Valeur = TAttributTexte::atVisible;
    QString ID; ///< A free tag by which texts are selected.

    bool operator==(const TRecordAttributTexte&) const = default;

    static void fields(auto& line, auto& self) { line(self.Valeur, self.ID); }
};

QString TexteAttribut(const TRecordAttributTexte& attribute);

/// What texts and text zones share. `Pos` is on the top of the text.
class TCustomTexte : public TCustomPF {
public:
    TPolice Police{QStringLiteral("Arial"), 400, 0, clBlack, 0};
    int AlignH = alignLeft;
    TRecordAttributTexte Attribut;

    void Agrandir(double Coef, bool Plus, TDirHV direction) override;

    bool IsAttributVisible() const { return Attribut.Valeur == TAttributTexte::atVisible; }
    bool IsAttributInvisible_E() const { return Attribut.Valeur == TAttributTexte::atInvisible_E; }
    bool IsAttributInvisible_G() const { return Attribut.Valeur == TAttributTexte::atInvisible_G; }
    bool IsAttributInvisible_C() const { return Attribut.Valeur == TAttributTexte::atInvisible_C; }
    bool IsVisibleEcran() const { return !IsAttributInvisible_C(); }
    bool HasID(const QString& id) const { return Attribut.ID == id; }
    bool IDValide() const { return !Attribut.ID.isEmpty(); }
    bool IsHorizontal() const { return Police.Angle == 0; }
    bool IsVertical() const { return Police.Angle == 90; }

    void ModifierPolice(const TPolice& font, int alignment);
    void ModifierPolice_Nom_Align(const TPolice& font, int alignment);
    /// Everything but the name.
    void ModifierPolice_Autre(const TPolice& font);

    bool operator==(const TCustomTexte&) const = default;

protected:
    /// How much of a text of that width lies before the anchor.
    int widthBeforeAnchor(int width) const;
};

/// The sort keys of texts and text zones.
enum class TextOrder {
    Top = 1,
    Text,
    Label,
    NaturalText,
    Folio,
    FontName,
    Visibility,
    Id,
    X,
    Y,
};

/// For the keys that do not depend on the wording; 0 for the others.
int compareTextLooks(const TCustomTexte& a, const TCustomTexte& b, TextOrder order);

/// What the lists of texts and of text zones share.
template <typename Text>
class TextList : public TListObjetAF<Text> {
public:
    void TrierSelonOrdre(TextOrder order)
    {
        this->sort([order](const Text& a, const Text& b) { return compareTexts(a, b, order) < 0; });
    }

    Selection<Text> SelectionnerAttribut(TAttributTexte visibility)
    {
        return this->select([&](const Text& text) { return text.Attribut.Valeur == visibility; });
    }

    Selection<Text> SelectionnerAttribut(const QString& id)
    {
        return this->select([&](const Text& text) { return text.HasID(id); });
    }

    int NbID(const TSetFolio& folios, const QString& id) const
    {
        return int(std::count_if(this->begin(), this->end(), [&](const Text& text) {
            return folios.contains(text.Folio) && text.HasID(id);
        }));
    }
};

} // namespace quimbel
