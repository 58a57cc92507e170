/*
 * Fills a footprint with ready-made contents: a wire bridge, a lone pad or via, or the texts of a
 * mounting hole. The bridge and the lone pad first empty the footprint, then add pads, outlines
 * and texts, and finally set its origin. The lone pad is built around (0, 0), and its outline
 * comes from one of two helpers, for fixed outlines or for those that follow the pad. The via and
 * mounting hole functions write only descriptive fields, and leave pads and outlines to others.
 */
#include "core/model/footprint/special_footprints.h"

#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/footprint/footprint.h"

#include <cmath>

namespace quimbel {

namespace {

constexpr int fixedHalfSide = 96;

// The pads must go as well, since DefinirCommeStrap numbers its own by the length of the list.
void emptyFootprint(TComposant& footprint)
{
    footprint.SupprimerContour();
    footprint.LPa.clear();
    footprint.InitChamp();
}

void stackFieldsAt(TComposant& footprint, TPoint position)
{
    footprint.Champ[1].Pos = position;
    footprint.PlacerChampSousChamp1();
}

void addClosedOutline(TListContour& outline, const std::array<TPoint, 4>& corners)
{
    // The remainder brings the last segment, from corner 3, back to corner 0.
    for (std::size_t corner = 0; corner < corners.size(); ++corner)
        outline.emplace_back(corners[corner], corners[(corner + 1) % corners.size()]);
}

// Ignores the outlines that follow the pad, just as AjouterDesContours ignores the fixed ones, so
// a caller can run both and get at most one outline.
void addFixedOutline(TComposant& footprint, TFormeContour outline)
{
    constexpr int a = fixedHalfSide;
    if (outline == TFormeContour::fcCarreFixe) {
        addClosedOutline(footprint.LCo, {{{-a, -a}, {-a, a}, {a, a}, {a, -a}}});
    } else if (outline == TFormeContour::fcCroixFixe) {
        footprint.LCo.push_back({{-a, -a}, {a, a}});
        footprint.LCo.push_back({{-a, a}, {a, -a}});
    } else if (outline == TFormeContour::fcCercleFixe) {
        footprint.LAr.emplace_back(TPoint(), a, 0, 360);
    }
}

TContour viaCornerMark(const TPastille& pad)
{
    const TDimPastille& size = pad.DimCu;
    const TPoint corner = pad.Pos - TPoint{size.L / 2, size.H / 2};
    // For a round via of 100 at (0, 0), the corner is (-50, -50) and the mark runs from (-50, -30)
    // to (-30, -50), just clear of the circle.
    if (size.Forme != TForme::fRect && size.Forme != TForme::fRectA)
        return {corner + TPoint{0, size.L / 5}, corner + TPoint{size.L / 5, 0}};
    // A rectangle fills its corner, so the mark crosses it instead: 100 by 60 gives a half of 6,
    // from (-56, -24) to (-44, -36).
    const int half = std::min(size.L, size.H) / 10;
    return {corner + TPoint{-half, half}, corner + TPoint{half, -half}};
}

} // namespace

void DefinirCommeStrap(TComposant& footprint, TPoint from, TPoint to, int diameter, int hole)
{
    emptyFootprint(footprint);
    for (const TPoint end : {from, to}) {
        TPastille& pad = footprint.LPa.emplace_back();
        // Comes before the number, because it resets the pad and would put the number back to 1.
        pad.DefinirCommeStrap(diameter, hole);
        pad.Pos = end;
        pad.Numero = int(footprint.LPa.size());
    }
    footprint.LCo.emplace_back(from, to);
    footprint.Divers.Designator = "strap";
    for (const int number : {1, 2, 3})
        footprint.Champ[number].Text = footprint.Divers.Designator;
    footprint.Champ[2].Visible = false;
    stackFieldsAt(footprint, from + TPoint{10, 10});
    footprint.Divers.Special = TSpecialHP::sStrap;
    footprint.Origine = from;
}

void DefinirCommePastille(TComposant& footprint, TPastille pad, const LonePad& looks)
{
    emptyFootprint(footprint);
    if (looks.isVia) {
        DefinirCommeTraversee(footprint);
    } else {
        // Works on the by-value copy, so the caller's pad is unchanged; the outline below reads
        // the H that this fills in.
        pad.SynchroniserDimension();
        footprint.Champ[1].Text = footprint.Divers.Designator = "JP";
        footprint.Divers.NomFichier = "Pastille_HP";
    }
    TPastille& own = footprint.LPa.emplace_back();
    // Only sizes and plating are taken over. The new pad keeps its default number, net and
    // position, and the old position becomes the footprint's origin.
    own.FaceIdem = looks.isVia || pad.FaceIdem;
    std::tie(own.DimCu, own.DimCo, own.DimTP) = std::tie(pad.DimCu, pad.DimCo, pad.DimTP);
    own.AssignMetal(pad);

    addFixedOutline(footprint, looks.outline);
    AjouterDesContours(footprint, pad, looks.outline, false);
    if (looks.isVia && looks.cornerMark)
        footprint.LCo.push_back(viaCornerMark(pad));

    footprint.Divers.NomType = tr("Pastille");
    footprint.Champ[2].Visible = false;
    stackFieldsAt(footprint, {50, 0});
    footprint.Origine = pad.Pos;
    footprint.SetDiversFace();
}

void AjouterDesContours(TComposant& footprint, const TPastille& pad, TFormeContour outline,
                        bool atPad)
{
    // Halves go to the even integer: 101 gives 50 and 103 gives 52. The copper side is `DimCu`
    // even if the other side differs, and the circle follows its width alone.
    const int a = int(std::lrint(pad.DimCu.L / 2.0));
    const int b = int(std::lrint(pad.DimCu.H / 2.0));
    if (outline == TFormeContour::fcCarre) {
        addClosedOutline(footprint.LCo, {{{a, b}, {-a, b}, {-a, -b}, {a, -b}}});
    } else if (outline == TFormeContour::fcCroix) {
        footprint.LCo.push_back({{a, b}, {-a, -b}});
        footprint.LCo.push_back({{-a, b}, {a, -b}});
    } else if (outline == TFormeContour::fcCercle) {
        footprint.LAr.emplace_back(TPoint(), a, 0, 360);
    }
    if (!atPad)
        return;
    // Moves the whole list, so segments that were there before the call shift too, while arcs stay
    // where they are.
    for (TContour& segment : footprint.LCo)
        segment.Deplacer(pad.Pos);
}

void DefinirCommeTraversee(TComposant& footprint)
{
    footprint.Champ[1].Text = tr("Traversée");
    footprint.Champ[1].Visible = false;
    footprint.Divers.Designator = "Tra";
    footprint.Divers.Special = TSpecialHP::sTraversee;
    footprint.Divers.NomFichier = "Traversée_HP";
    footprint.Divers.Face = TFace::fCuCo;
}

void DefinirCommeTrouPos(TComposant& footprint, TPoint position, int hole)
{
    constexpr int textGap = 200;
    footprint.Champ[1].Text = tr("Trou Pos.");
    footprint.Champ[1].Visible = true;
    // `hole` is in hundredths of a millimetre: 320 reads as 3.2 mm, and the first text then starts
    // 160 + 200 = 360 from the centre.
    footprint.Champ[2].Text = ReelEnTexte(2, hole / 100.0) + tr(" mm");
    stackFieldsAt(footprint, position + TPoint{hole / 2 + textGap, 0});
    footprint.Divers.NomType = tr("Trou Pos");
    footprint.Divers.NomFichier = "Trou_Pos_HP";
    footprint.Divers.Designator = "Tp";
}

} // namespace quimbel
