/*
 * Handles the title block of a folio, held as three lists of texts, drawings and logos, along with
 * the folio's locks. Copying appends to these lists and erasing clears them, so a replacement is
 * an erase followed by a copy.
 */
#include "core/model/folio/folio.h"

#include "core/foundation/geometry/rectangle.h"

namespace quimbel {

// Only the drawings are measured; texts and logos do not count. There is no span when there is no
// drawing, or when the box passes the top or bottom of the page.
std::optional<TFolio::TitleBlockSpan> TFolio::MesurerCartouche() const
{
    TTaille box = TTaille::none();
    for (const TDessinDsT& drawing : LCartoucheDst)
        box = UnionTailles(box, drawing.CalculerTaille());
    const TTaille page = pageBox();
    if (box.isNone() || box.Ymin < page.Ymin || box.Ymax > page.Ymax)
        return std::nullopt;
    return TitleBlockSpan{box.Ymin, box.Ymax};
}

void TFolio::CopierCartouche_Un(const TFolio& source)
{
    LCartoucheTex.Ajouter(source.LCartoucheTex);
    LCartoucheDst.Ajouter(source.LCartoucheDst);
    LCartoucheLog.Ajouter(source.LCartoucheLog);
    // Items carry the order of their folio, and the copies arrive with that of the source. Setting
    // this folio's order again, once they are in, makes them its own.
    SetOrdre(Ordre);
}

void TFolio::EffacerCartouche()
{
    LCartoucheTex.clear();
    LCartoucheDst.clear();
    LCartoucheLog.clear();
}

int TFolio::NbObjetDuCartouche() const
{
    return LCartoucheTex.size() + LCartoucheDst.size() + LCartoucheLog.size();
}

// `Text[1]` holds the label and `Text[0]` the content. The first exact match wins, and an unknown
// label gives the same empty string as an empty text.
QString TFolio::TexteCartouche(const QString& label) const
{
    for (const TTexte& text : LCartoucheTex) {
        if (text.Text[1] == label)
            return text.Text[0];
    }
    return {};
}

// The four margin lines become ordinary drawings of the title block: they are counted, copied and
// erased with it, and a second call adds four more.
void TFolio::VisualiserMarge()
{
    const TTraitStyle style{.ColorT = clRed, .Width = 40};
    const TTaille page = pageBox();
    const auto addLine = [&](TPoint from, TPoint to) {
        LCartoucheDst.push_back({Ordre, TDessinSansTexte::dst_lign, from, to, style});
    };
    for (int x : {PosMargeHG().X, PosMargeBD().X})
        addLine({x, page.Ymin}, {x, page.Ymax});
    for (int y : {PosMargeHG().Y, PosMargeBD().Y})
        addLine({page.Xmin, y}, {page.Xmax, y});
}

// Actions run from 1 to 4 in the order of the array, so 3 sets both flags of `Supprimer`. Other
// numbers change nothing.
void TFolio::Changer1Verrou(int action, bool texts, bool drawings)
{
    const std::array locks{&Verrou.Deplacer, &Verrou.Modifier, &Verrou.Supprimer, &Verrou.Copier};
    if (action >= 1 && action <= std::ssize(locks))
        *locks[action - 1] = {texts, drawings};
}

void TFolio::ChangerVerrouRapide(bool locked)
{
    const T1VerrouFolio lock{locked, locked};
    Verrou = {lock, lock, lock, lock};
}

} // namespace quimbel
