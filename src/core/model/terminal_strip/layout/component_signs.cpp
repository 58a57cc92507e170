/*
 * Turns the component drawing of a level into a list of strokes, without touching the strip.
 * `componentSign` derives a cell size from the pitch and depth, then one of two switch functions
 * draws the sign in cell coordinates through `SignPen`, which scales them to points and collects
 * the strokes. Each orientation has its own coordinates because the sign lies along X on both:
 * along a horizontal strip, but across a vertical one. A drawing that neither switch knows leaves
 * the list empty.
 */
#include "core/model/terminal_strip/layout/component_signs.h"

namespace quimbel {

namespace {

constexpr int componentWidth = 15;
constexpr int ledArrowWidth = 10;

/// Draws on a grid of cells `unit` wide and high.
class SignPen {
public:
    explicit SignPen(TPoint unit) : unit_(unit) {}

    void line(TPointReal from, TPointReal to) { add(TDessinSansTexte::dst_lign, from, to); }
    void rectangle(TPointReal from, TPointReal to) { add(TDessinSansTexte::dst_rect, from, to); }

    /// A ray of light, up and to the right, whose size is that fraction of a cell's width.
    void arrow(TPointReal start, int divisor)
    {
        // Integer division: a cell 25 wide with a divisor of 4 gives 6, so the tip lies 48 to the
        // right and 48 up. A cell narrower than the divisor gives 0 and the arrow shrinks to a
        // point.
        const int size = unit_.X / divisor;
        const TPoint tip = at(start) + TPoint{8 * size, -8 * size};
        strokes.push_back({TDessinSansTexte::dst_lign, at(start), tip, ledArrowWidth});
        for (const TPoint barb : {TPoint{-5 * size, 0}, TPoint{0, 5 * size}})
            strokes.push_back({TDessinSansTexte::dst_lign, tip, tip + barb, ledArrowWidth});
    }

    std::vector<SignStroke> strokes;

private:
    TPoint at(TPointReal cell) const
    {
        // Rounded after scaling, so that fractions of a cell keep their place: 1.5 cells of 30
        // give 45.
        return {roundToInt(cell.X * unit_.X), roundToInt(cell.Y * unit_.Y)};
    }

    void add(TDessinSansTexte kind, TPointReal from, TPointReal to)
    {
        strokes.push_back({kind, at(from), at(to), componentWidth});
    }

    TPoint unit_;
};

void drawOnHorizontalStrip(SignPen& pen, TDessinBorne drawing)
{
    using enum TDessinBorne;
    // The wire on both sides of a body that reaches `body` cells from the middle. It stops at 7
    // cells of the 10 that make half a pitch.
    const auto leads = [&pen](double body) {
        pen.line({-7, 3}, {-body, 3});
        pen.line({body, 3}, {7, 3});
    };
    switch (drawing) {
    case dbFusible:
        // The wire runs through the box of a fuse, whereas the leads of a resistor stop at it.
        pen.line({-7, 3}, {7, 3});
        pen.rectangle({-4, 2}, {4, 4});
        break;
    case dbResistance:
        leads(4);
        pen.rectangle({-4, 2}, {4, 4});
        break;
    case dbVaristance:
        drawOnHorizontalStrip(pen, dbResistance);
        pen.line({-3, 4.5}, {3, 1.5});
        pen.line({4, 1.5}, {3, 1.5});
        pen.line({-3, 4.5}, {-4, 4.5});
        break;
    case dbDiode:
        leads(3);
        pen.line({-3, 5}, {-3, 1});
        pen.line({3, 5}, {3, 1});
        pen.line({-3, 1}, {3, 3});
        pen.line({-3, 5}, {3, 3});
        break;
    case dbLed:
        drawOnHorizontalStrip(pen, dbDiode);
        pen.arrow({-1, 1.3}, 4);
        pen.arrow({1.5, 1.3}, 4);
        break;
    case dbSectionnable0:
        leads(3);
        pen.line({-3, 3}, {3, 2});
        break;
    case dbSectionnable1:
        drawOnHorizontalStrip(pen, dbSectionnable2);
        pen.line({-2.5, 3}, {2.5, 3});
        break;
    case dbSectionnable2:
        leads(4);
        pen.line({-4, 2}, {-4, 4});
        pen.line({4, 2}, {4, 4});
        break;
    default:
        break;
    }
}

// X runs from 0 at the right edge into the level, so the strokes lie between -8 and -1.
void drawOnVerticalStrip(SignPen& pen, TDessinBorne drawing)
{
    using enum TDessinBorne;
    switch (drawing) {
    case dbFusible:
        pen.line({-8, 0}, {-1, 0});
        pen.rectangle({-7, -2}, {-2, 2});
        break;
    case dbResistance:
        pen.line({-8, 0}, {-7, 0});
        pen.line({-1, 0}, {-2, 0});
        pen.rectangle({-7, -2}, {-2, 2});
        break;
    case dbVaristance:
        drawOnVerticalStrip(pen, dbResistance);
        pen.line({-6, 3}, {-3, -3});
        pen.line({-6, 3}, {-7, 3});
        pen.line({-3, -3}, {-2, -3});
        break;
    case dbDiode:
        pen.line({-8, 0}, {-5, 0});
        pen.line({-3, 0}, {-1, 0});
        pen.line({-5, 3}, {-5, -3});
        pen.line({-3, 3}, {-3, -3});
        pen.line({-5, -3}, {-3, 0});
        pen.line({-3, 0}, {-5, 3});
        break;
    case dbLed:
        drawOnVerticalStrip(pen, dbDiode);
        // A ray spans 8 / divisor cells, so one here against two on a horizontal strip, because a
        // cell is wider when it comes from the depth.
        pen.arrow({-3.5, -4}, 8);
        pen.arrow({-4.5, -4}, 8);
        break;
    case dbSectionnable0:
        pen.line({-8, 0}, {-6, 0});
        pen.line({-3, 0}, {-1, 0});
        pen.line({-6, 0}, {-3, -3});
        break;
    case dbSectionnable1:
        drawOnVerticalStrip(pen, dbSectionnable2);
        pen.line({-6.5, 0}, {-2.5, 0});
        break;
    case dbSectionnable2:
        pen.line({-8, 0}, {-7, 0});
        pen.line({-1, 0}, {-2, 0});
        pen.line({-2, -2}, {-2, 2});
        pen.line({-7, -2}, {-7, 2});
        break;
    default:
        break;
    }
}

} // namespace

std::vector<SignStroke> componentSign(TDessinBorne drawing, bool horizontal, int pitch, int depth)
{
    // On a horizontal strip, a pitch of 600 and a depth of 4000 give cells of 30 by 100: the wire
    // is 14 cells or 420 long, 300 below the top edge.
    SignPen pen(horizontal ? TPoint{pitch / 20, depth / 40} : TPoint{depth / 20, pitch / 15});
    if (horizontal)
        drawOnHorizontalStrip(pen, drawing);
    else
        drawOnVerticalStrip(pen, drawing);
    // The member of a local object is not moved implicitly; without the move the vector would be
    // copied.
    return std::move(pen.strokes);
}

} // namespace quimbel
