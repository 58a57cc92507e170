/*
 * Converts visibilities to translated captions and back, changes fonts, and compares texts by keys
 * that ignore the wording. Captions and enumeration values are matched by position alone, so their
 * orders must change together.
 */
#include "core/model/text/text_base.h"

#include "core/foundation/geometry/transform.h"
#include "core/foundation/text/compare.h"

namespace quimbel {

QStringList visibilityTexts()
{
    return {tr("Visible"), tr("Invisible [Encadré]"), tr("Invisible [Grisé]"),
            tr("Invisible [Caché]")};
}

QString TexteVisibilite(TAttributTexte visibility)
{
    // A value outside the list gives an empty string.
    return visibilityTexts().value(int(visibility));
}

TAttributTexte VisibiliteDepuisTexte(const QString& text)
{
    const QStringList texts = visibilityTexts();
    for (int index = 0; index < texts.size(); ++index) {
        if (TextesEgaux(texts[index], text))
            return TAttributTexte(index);
    }
    return TAttributTexte::atVisible;
}

QString TexteAttribut(const TRecordAttributTexte& attribute)
{
    return tr("Attribut: %1, ID: %2").arg(TexteVisibilite(attribute.Valeur), attribute.ID);
}

void TCustomTexte::Agrandir(double Coef, bool Plus, TDirHV direction)
{
    TCustomPF::Agrandir(Coef, Plus, direction);
    AgrandirEntier(Police.Haut, Plus, Coef);
}

void TCustomTexte::ModifierPolice(const TPolice& font, int alignment)
{
    Police = font;
    AlignH = alignment;
}

void TCustomTexte::ModifierPolice_Nom_Align(const TPolice& font, int alignment)
{
    Police.Nom = font.Nom;
    AlignH = alignment;
}

void TCustomTexte::ModifierPolice_Autre(const TPolice& font)
{
    // The fields are filled by position, so this order must follow that of TPolice. The present
    // name is read before the assignment replaces it.
    Police = {Police.Nom, font.Haut, font.Angle, font.Color, font.Style};
}

int TCustomTexte::widthBeforeAnchor(int width) const
{
    // The half rounds down, so a width of 5 gives 2. An alignment other than centre or right
    // counts as left.
    if (AlignH == alignCentre)
        return width / 2;
    return AlignH == alignRight ? width : 0;
}

int compareTextLooks(const TCustomTexte& a, const TCustomTexte& b, TextOrder order)
{
    switch (order) {
    // Both keys read the same coordinate because Pos is on the top of the text.
    case TextOrder::Top:
    case TextOrder::Y:
        return compareValues(a.Pos.Y, b.Pos.Y);
    case TextOrder::X:
        return compareValues(a.Pos.X, b.Pos.X);
    case TextOrder::Folio:
        return compareValues(a.Folio, b.Folio);
    case TextOrder::FontName:
        return ComparerTexte(a.Police.Nom, b.Police.Nom);
    case TextOrder::Visibility:
        return compareValues(a.Attribut.Valeur, b.Attribut.Valeur);
    case TextOrder::Id:
        return ComparerTexte(a.Attribut.ID, b.Attribut.ID);
    // The wording keys end here as equal, so compareTexts must settle them before calling.
    default:
        return 0;
    }
}

} // namespace quimbel
