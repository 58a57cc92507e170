/*
 * Draws the mark, colour or component of each level onto a strip whose levels already have their
 * `A1` and `A2`. `run` takes the levels one by one, derives the edges and centre of the body in
 * hand, and lets `draw` choose the shape. Lines go straight to the end of `LDstBor`, while colour
 * fills wait in `fills_` until the end of the run, when they are put in front of everything else.
 */
#include "core/model/terminal_strip/layout/level_signs.h"

#include "core/foundation/geometry/transform.h"
#include "core/model/terminal_strip/layout/component_signs.h"
#include "core/model/terminal_strip/layout/strip_axes.h"

namespace quimbel {

namespace {

constexpr int markWidth = 30;
constexpr int fillOutlineWidth = 10;

class LevelSigns {
public:
    explicit LevelSigns(TBornier& strip)
        : strip_(strip), at_(strip), pitch_(strip.Dim.Borne.h1), depth_(strip.Dim.Borne.v1)
    {
    }

    void run()
    {
        for (const TBorne& terminal : strip_.LBorne) {
            for (const TEtageBorne& level : terminal.levels()) {
                // `A1` and `A2` stand outside the body by the screw offset, so taking it off at
                // both ends gives the body's edges. The centre needs no such correction, both ends
                // being offset equally.
                nearEdge_ = level.A1 + at_(0, strip_.screwOffset());
                farEdge_ = level.A2 - at_(0, strip_.screwOffset());
                centre_ = MilieuDeuxPoints(level.A1, level.A2);
                draw(level.Dessin);
            }
        }
        // Reversed so that the last fill made comes first in the list, and is thus the lowest.
        strip_.LDstBor.insert(strip_.LDstBor.begin(), fills_.rbegin(), fills_.rend());
    }

private:
    void draw(TDessinBorne drawing)
    {
        using enum TDessinBorne;
        const TPoint large = at_(pitch_ / 2, depth_ / 2);
        // Widened before the multiplication, since three times an `int` could overflow.
        const TPoint small = at_(std::int64_t{3} * pitch_ / 8, std::int64_t{3} * depth_ / 8);
        switch (drawing) {
        case dbTerre0:
            return drawEarthBars();
        case dbTerre1:
            return drawEarthWithStem();
        case dbTerre2:
            return fillGreenAndYellow(8);
        case dbTerre3:
            return fillGreenAndYellow(4);
        case dbCroixX1:
            return drawDiagonals(large);
        case dbCroixX2:
            return drawDiagonals(small);
        case dbCroixP1:
            return drawPlus(large);
        case dbCroixP2:
            return drawPlus(small);
        default:
            // A drawing that has a colour fills the whole body. The rest go to `componentSign`,
            // whose list is empty when there is nothing to draw.
            if (const auto color = markColor(drawing))
                return fill(nearEdge_, farEdge_, *color);
            return drawComponent(drawing);
        }
    }

    void drawEarthBars()
    {
        // A pitch of 600 and a depth of 4000 give a spacing of 150 and a step capped at 240: three
        // bars across the strip, reaching 720, 480 and 240 on each side of their middles.
        const int spacing = std::min(pitch_ / 4, 200);
        const int step = std::min(depth_ / 10, 240);
        bar(at_(-spacing, 0), at_(0, 3 * step));
        bar({}, at_(0, 2 * step));
        bar(at_(spacing, 0), at_(0, step));
    }

    void drawEarthWithStem()
    {
        constexpr int maxStep = 200;
        // On a horizontal strip the longest bar reaches three sixths of the pitch on each side, so
        // it just fills the level; the cap keeps the sign from growing with large terminals.
        const int step = std::min(pitch_ / (at_.horizontal ? 6 : 10), maxStep);
        const int spacing = std::min(depth_ / (at_.horizontal ? 10 : 6), maxStep);
        // The stem comes from the side of `A1` and ends at the centre, where the first and longest
        // bar crosses it.
        add({TDessinSansTexte::dst_lign, at_(0, -3 * spacing), {}, markWidth}, centre_);
        for (int rank = 0; rank < 3; ++rank)
            bar(at_(0, rank * spacing), at_((3 - rank) * step, 0));
    }

    void drawDiagonals(TPoint reach)
    {
        bar({}, reach);
        bar({}, {reach.X, -reach.Y});
    }

    void drawPlus(TPoint reach)
    {
        bar({}, {reach.X, 0});
        bar({}, {0, reach.Y});
    }

    void drawComponent(TDessinBorne drawing)
    {
        // Component points run from the top edge on a horizontal strip and from the right edge on
        // a vertical one, which are the near and far edges here.
        for (const SignStroke& stroke : componentSign(drawing, at_.horizontal, pitch_, depth_))
            add(stroke, at_.horizontal ? nearEdge_ : farEdge_);
    }

    void fillGreenAndYellow(int bands)
    {
        // With 8 bands and a depth of 4010 each is 501 thick, and bands 0, 2, 4 and 6 are green.
        // The yellow fill made last lies beneath and shows between them, also over the 2 left by
        // the division.
        const int thickness = depth_ / bands;
        for (int band = 0; band < bands; band += 2)
            fill(nearEdge_ + at_(0, band * thickness), nearEdge_ + at_(0, (band + 1) * thickness),
                 clGreen);
        fill(nearEdge_, farEdge_, clYellow);
    }

    /// The whole width of the level, between two points of its centre line.
    void fill(TPoint from, TPoint to, TColor color)
    {
        const TPoint half = at_(pitch_ / 2, 0);
        TDessinDsT block =
            drawingOf({TDessinSansTexte::dst_rect, from - half, to + half, fillOutlineWidth});
        block.Style.ColorT = block.Style.ColorInt = color;
        block.Style.StyleR = TPenStyle::psSolid;
        block.Style.BrushInt = TBrushStyle::bsSolid;
        fills_.push_back(block);
    }

    /// A line that reaches as far on both sides of its middle, which runs from the level's centre.
    void bar(TPoint middle, TPoint reach)
    {
        add({TDessinSansTexte::dst_lign, middle - reach, middle + reach, markWidth}, centre_);
    }

    void add(const SignStroke& stroke, TPoint origin)
    {
        // The stroke is stored relative to its origin, then moved there in place.
        strip_.LDstBor.push_back(drawingOf(stroke));
        strip_.LDstBor.back().Deplacer(origin);
    }

    TDessinDsT drawingOf(const SignStroke& stroke) const
    {
        TDessinDsT drawing(strip_.Folio, stroke.kind, stroke.from, stroke.to,
                           strip_.Dim.Borne.Trait);
        // Replaces the width taken from the terminal's own line style.
        drawing.Style.Width = stroke.width;
        drawing.NatureObjet = TNatureObjet::noZV_DessinBorne;
        return drawing;
    }

    TBornier& strip_;
    StripAxes at_;
    int pitch_;
    int depth_;
    std::vector<TDessinDsT> fills_; ///< Each lies under those made before it.

    /// Where the centre line of the level in hand meets the edges of its body, and its middle.
    TPoint nearEdge_;
    TPoint farEdge_;
    TPoint centre_;
};

} // namespace

// The levels must have been placed first. Marks are appended, so a second call without clearing
// `LDstBor` would double them.
void addLevelSigns(TBornier& strip)
{
    LevelSigns(strip).run();
}

} // namespace quimbel
