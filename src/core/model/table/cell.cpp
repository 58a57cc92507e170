/*
 * Lays out and transforms one table cell. The four borders are the only record of its rectangle:
 * Positionner writes them from two corners, and the text anchor, the height, the width and the
 * bounding box are read back from them. Scaling, moving, mirroring and turning are handed to the
 * text and the borders through parts(). A change of lines, font or alignment leaves the anchor
 * where it was, so PositionnerTexte has to run afterwards.
 */
#include "core/model/table/cell.h"

#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/geometry/transform.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"

namespace quimbel {

TCase::TCase(int folio)
{
    for (const TSens side : cellSides)
        Bordure[side].Tipe = TDessinSansTexte::dst_lign;
    SetFolio(folio);
}

// Neighbouring borders share their corners. From (0, 0) to (100, 50), H runs to (100, 0), B from
// (0, 50) to (100, 50), D from (100, 0) to (100, 50) and G to (0, 50). The borders must be laid
// before the text, which takes its place from them.
void TCase::Positionner(TPoint A1, TPoint A2)
{
    const auto lay = [](TDessinDsT& border, TPoint from, TPoint to) {
        border.A1 = from;
        border.A2 = to;
    };
    const TPoint topRight{A2.X, A1.Y};
    const TPoint bottomLeft{A1.X, A2.Y};
    lay(Bordure.H, A1, topRight);
    lay(Bordure.B, bottomLeft, A2);
    lay(Bordure.D, topRight, A2);
    lay(Bordure.G, A1, bottomLeft);
    PositionnerTexte();
}

void TCase::PositionnerTexte()
{
    // An AlignH that is none of the three leaves X unchanged. Centring ignores the margins.
    TPoint& anchor = ZText.Pos;
    if (ZText.AlignH == alignLeft)
        anchor.X = checkedAdd(Bordure.G.A1.X, Marge.G);
    else if (ZText.AlignH == alignRight)
        anchor.X = checkedSub(Bordure.D.A1.X, Marge.D);
    else if (ZText.AlignH == alignCentre)
        anchor.X = checkedAdd(Bordure.H.A1.X, Bordure.H.A2.X) / 2;

    // Sums are made in 64 bits and narrowed once at the end. With top 1000, bottom 3000, margins
    // of 200 and two lines of 500, the anchor is at 1500 when centred, 1200 at the top and 1800 at
    // the bottom.
    const std::int64_t top = Bordure.G.A1.Y;
    const std::int64_t bottom = Bordure.G.A2.Y;
    if (AlignV == TAlignV::avCentre)
        anchor.Y = checkedInt((top + bottom - HauteurTexte()) / 2);
    else if (AlignV == TAlignV::avHaut)
        anchor.Y = checkedInt(top + Marge.H);
    else
        anchor.Y = checkedInt(bottom - Marge.B - HauteurTexte());
}

int TCase::HauteurTexte() const
{
    return checkedMul(int(ZText.Line.size()), ZText.Police.Haut);
}

int TCase::Hauteur() const
{
    return TailleDeuxPoints(Bordure.G.A1, Bordure.G.A2).height();
}

int TCase::Largeur() const
{
    return TailleDeuxPoints(Bordure.H.A1, Bordure.H.A2).width();
}

TTaille TCase::CalculerTaille() const
{
    // Only the borders count: text that runs past them does not widen the box.
    TTaille box = TTaille::none();
    for (const TSens side : cellSides)
        box = UnionTailles(box, Bordure[side].CalculerTaille());
    return box;
}

void TCase::SetFolio(int folio)
{
    for (TAvecFolio* part : parts())
        part->Folio = folio;
}

void TCase::SetMarge(Sides<bool> chosen, Sides<int> margins)
{
    for (const TSens side : cellSides) {
        if (chosen[side])
            Marge[side] = margins[side];
    }
    PositionnerTexte();
}

// Unlike SetMarge, this does not place the text again.
void TCase::ModifierMargeHG(double factor)
{
    AgrandirEntier(Marge.H, true, factor);
    AgrandirEntier(Marge.G, true, factor);
}

void TCase::AssignTexte(const TCase& model, bool withAlignH, bool withAlignV)
{
    ZText.Police = model.ZText.Police;
    if (withAlignH)
        ZText.AlignH = model.ZText.AlignH;
    if (withAlignV)
        AlignV = model.AlignV;
}

QString TCase::TexteInfo() const
{
    // The first arg call fills %1 and %2 together; each later one fills the lowest marker left, so
    // the margins must follow the order of the sentence.
    return tr("Pos: %1, AlignV: %2, Marge H/B/D/G: %3/%4/%5/%6")
        .arg(TexteCoordonnees(Pos + TPoint{1, 1}), TexteAlignV(AlignV))
        .arg(Marge.H)
        .arg(Marge.B)
        .arg(Marge.D)
        .arg(Marge.G);
}

QString TCase::TexteInfoPosition(int code) const
{
    const QString letters = NumeroEnLettres(Pos.X + 1);
    if (code == 1)
        return tr("Colonne %1 ( %2 ) Ligne %3").arg(Pos.X + 1).arg(letters).arg(Pos.Y + 1);
    return code == 2 ? letters + QString::number(Pos.Y + 1) : QString();
}

void TCase::Agrandir(double Coef, bool Plus, TDirHV direction)
{
    for (TAvecFolio* part : parts())
        part->Agrandir(Coef, Plus, direction);
    // Margins are plain numbers outside parts(), so they are scaled here, on all four sides
    // whatever the direction.
    for (const TSens side : cellSides)
        AgrandirEntier(Marge[side], Plus, Coef);
}

void TCase::Deplacer(TPoint Dep)
{
    for (TAvecFolio* part : parts())
        part->Deplacer(Dep);
}

void TCase::Miroir2D(TPoint Paxe, bool Hori)
{
    for (TAvecFolio* part : parts())
        part->Miroir2D(Paxe, Hori);
}

void TCase::Tourner(TPoint Paxe, int Angle)
{
    for (TAvecFolio* part : parts())
        part->Tourner(Paxe, Angle);
}

// The pointers lead to members of this cell and are good only as long as it lives. A new drawable
// member must be added here to follow the folio and every transformation.
std::array<TAvecFolio*, 5> TCase::parts()
{
    return {&ZText, &Bordure.H, &Bordure.B, &Bordure.D, &Bordure.G};
}

} // namespace quimbel
