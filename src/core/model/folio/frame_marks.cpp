/*
 * Turns the settings of a folio's two rulers into the lines and labels that draw its frame.
 * `RulerDrawer` works in coordinates along (X) and across (Y) the ruler, and swaps them back when
 * it emits a mark for the vertical one. Each ruler has two facing sides, drawn by the same routine
 * from the frame's edge inwards. The folio must already have its `Debut` and `Fin`, as the
 * divisions are laid out from them.
 */
#include "core/model/folio/frame_marks.h"

#include "core/model/folio/folio.h"

namespace quimbel {

namespace {

/// Draws the two bands of one ruler. It thinks along and across them, so that the same code
/// serves the horizontal ruler and the vertical one.
class RulerDrawer {
public:
    RulerDrawer(const TFolio& folio, bool horizontal, FrameMarks& marks)
        : folio_(folio), ruler_(horizontal ? folio.CH : folio.CG),
          crossing_(horizontal ? folio.CG : folio.CH), horizontal_(horizontal), marks_(marks)
    {
        const TTaille frame = folio.frameBox();
        // From here on both corners are in ruler coordinates, so for the vertical ruler `low_.Y`
        // is really the frame's left edge.
        low_ = swapIfVertical(frame.Min());
        high_ = swapIfVertical(frame.Max());
    }

    void draw()
    {
        // The bands grow into the frame: with edges at 900 and 20000 and a `Largeur` of 500, the
        // inner lines lie at 1400 and 19500.
        drawSide(ruler_.V1, low_.Y, checkedAdd(low_.Y, ruler_.Largeur));
        drawSide(ruler_.V2, high_.Y, checkedSub(high_.Y, ruler_.Largeur));
    }

private:
    TPoint swapIfVertical(TPoint p) const { return horizontal_ ? p : TPoint{p.Y, p.X}; }

    void drawSide(bool withBand, int outer, int inner)
    {
        // The outer edge is still drawn for a hidden band when the folio is framed.
        if (withBand || folio_.Encadre)
            addLine({low_.X, outer}, {high_.X, outer});
        if (!withBand)
            return;

        addLine({ruler_.Debut, inner}, {ruler_.Fin, inner});
        // With `Debut` 1000 and a step of 1300, division 0 ends at 2300 and its label is centred
        // on 1650. Counting down from 9000, it ends at 7700 and the label falls on 8350, as
        // subtracting half a negative step moves it back up.
        for (int division = 0; division < ruler_.divisionCount(); ++division) {
            const int end = checkedAdd(ruler_.Debut, checkedMul(division + 1, ruler_.step()));
            addLine({end, outer}, {end, inner});
            addLabel(division, end - ruler_.step() / 2, std::min(outer, inner));
        }
        // Closes the end of the band. When the crossing band shows, its own outer line already
        // runs along this edge.
        if (!crossing_.V1)
            addLine({low_.X, outer}, {low_.X, inner});
        if (!crossing_.V2)
            addLine({high_.X, outer}, {high_.X, inner});
    }

    void addLine(TPoint from, TPoint to)
    {
        marks_.LDst.emplace_back(folio_.Ordre, TDessinSansTexte::dst_lign, swapIfVertical(from),
                                 swapIfVertical(to), ruler_.Style);
    }

    void addLabel(int division, int middle, int bandStart)
    {
        const TPolice& font = ruler_.Police;
        const int half = font.Haut / 2;
        TPoint anchor = swapIfVertical({middle, bandStart});
        // Centres the text across the band: with `Largeur` 500 and a height of 300, a horizontal
        // label starts 100 into it.
        anchor += horizontal_ ? TPoint{0, checkedSub(ruler_.Largeur, font.Haut) / 2}
                              : TPoint{ruler_.Largeur / 2, -half};
        // A turned text has its anchor on another side of its middle, so the anchor moves by half
        // a height each way to keep the label centred. Other angles get no shift.
        if (font.Angle == 90)
            anchor += {-half, half};
        else if (font.Angle == 270)
            anchor += {half, half};
        marks_.LTex.emplace_back(folio_.Ordre, anchor, ruler_.label(division), QString(),
                                 alignCentre, font);
    }

    const TFolio& folio_;
    const TCadreRepere& ruler_;
    const TCadreRepere& crossing_;
    bool horizontal_;
    FrameMarks& marks_;
    TPoint low_;
    TPoint high_;
};

} // namespace

FrameMarks frameMarks(const TFolio& folio)
{
    FrameMarks marks;
    RulerDrawer(folio, true, marks).draw();
    RulerDrawer(folio, false, marks).draw();
    return marks;
}

FrameMarks horizontalRulerMarks(const TFolio& folio)
{
    FrameMarks marks;
    RulerDrawer(folio, true, marks).draw();
    return marks;
}

FrameMarks verticalRulerMarks(const TFolio& folio)
{
    FrameMarks marks;
    RulerDrawer(folio, false, marks).draw();
    return marks;
}

} // namespace quimbel
