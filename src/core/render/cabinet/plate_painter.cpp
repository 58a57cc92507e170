/*
 * Draws a folio's mounting plate as an outline and, depending on its nature, a grid of round holes
 * or of slots. The entry point finds the top-left corner, adds the offset and packs what the
 * helpers share into one layout. Each grid works out its pitch, its counts and its first position,
 * then walks rows and columns from 1. Corner blocks can stay empty: holes and in-line slots test
 * each position, while staggered slots shorten whole rows.
 */
#include "core/render/cabinet/plate_painter.h"

#include "core/foundation/geometry/arithmetic.h"
#include "core/model/cabinet/cabinet_folio.h"
#include "core/render/canvas/nib.h"
#include "core/render/canvas/shapes.h"

#include <QPainter>
#include <QPainterPath>

namespace quimbel {
namespace {

constexpr double outlineWidth = 50;
constexpr double holeWidth = 20; ///< Unscaled: holes stay legible on a reduced folio.
constexpr double inLineSlotWidth = 20;
/// Of the corners of a slot, in pixels of the device.
constexpr double slotCornerPixels = 2.5;

/// The plate keeps its stored colour in every colour mode.
PaintContext asStored(const PaintContext& context)
{
    PaintContext stored = context;
    stored.settings.ModeCouleur = TNiveauGris::ngColor;
    return stored;
}

/// What one plate draws with, all in model units.
struct PlateLayout {
    // Held by reference, so the folio must outlive the layout.
    const TSupport& plate;
    TPoint corner;
    double scale;
    TColor color;
    double lineFactor;

    Stroke stroke(double width) const { return {color, width * lineFactor}; }

    /// Whether hole or slot (column, row), counted from 1, lies in an empty corner block.
    bool inEmptyCorner(int column, int row, int columns, int rows) const
    {
        // With 10 columns, 5 rows and an empty block of 2 by 1, holes 1, 2, 9 and 10 of rows 1 and
        // 5 are left out. Both tests must hold, so a zero in either direction keeps every corner
        // full.
        const TPoint empty = plate.DimSpecial.nbTrouAbsent;
        const bool endColumn = column <= empty.X || column > columns - empty.X;
        const bool endRow = row <= empty.Y || row > rows - empty.Y;
        return endColumn && endRow;
    }
};

void drawOutline(const PaintContext& context, const PlateLayout& layout)
{
    const TSupport::Size& size = layout.plate.Dim;
    const QRectF box(toPointF(layout.corner), QSizeF(size.X * layout.scale, size.Y * layout.scale));
    drawRectangle(context, box, layout.stroke(outlineWidth * layout.scale));
}

/// An even count puts the centre line between two holes, an odd one on the middle hole.
int halfSpan(int pitch, int count)
{
    // The result is the distance from the centre back to the first hole. At a pitch of 10, four
    // holes give 20 - 5 = 15, so they stand at -15, -5, 5 and 15; five give 20, with the third on
    // the centre.
    if (count % 2 == 0)
        return pitch * (count / 2) - pitch / 2;
    return pitch * ((count - 1) / 2);
}

/// A drawing keeps each hole as a circle; elsewhere they go in one stroke, as a plate has
/// thousands.
void drawCircles(const PaintContext& context, const std::vector<QPointF>& centres, double radius,
                 const Stroke& stroke)
{
    // The sink receives one ellipse per hole, so this branch must return before the shared path is
    // built.
    if (context.strokeSink) {
        for (const QPointF centre : centres)
            drawEllipse(context, squareAround(centre, radius), stroke);
        return;
    }
    const Nib nib(context, stroke);
    QPainterPath circles;
    for (const QPointF centre : centres) {
        const QRectF box = squareAround(centre, radius);
        // Tested circle by circle, because the path is stroked as a whole and would otherwise
        // carry every hole that the context does not show.
        if (context.shows(box, stroke.width))
            circles.addEllipse(nib.mapRound(box));
    }
    context.painter().strokePath(circles, nib.pen(stroke.color));
}

void drawHoles(const PaintContext& context, const PlateLayout& layout)
{
    const TSupport& plate = layout.plate;
    const TPoint spacing = plate.DimSpecial.EspaceTrou;
    // Guards the divisions below; a plate without a usable spacing keeps just its outline.
    if (spacing.X <= 0 || spacing.Y <= 0)
        return;
    const double scale = layout.scale;
    // Counted from unscaled sizes and rounded down, so the number of holes is the same at every
    // folio scale.
    const int columns = plate.Dim.Xu / spacing.X;
    const int rows = plate.Dim.Yu / spacing.Y;
    // Rounded once and then multiplied, which keeps the gaps between holes equal; rounding each
    // position by itself would make them uneven.
    const QPointF pitch(roundToInt(spacing.X * scale), roundToInt(spacing.Y * scale));
    // The grid is set out from the middle of the full plate, while the counts come from the usable
    // size.
    const QPointF first(
        layout.corner.X + roundToInt((plate.Dim.X / 2.0 - halfSpan(spacing.X, columns)) * scale),
        layout.corner.Y + roundToInt((plate.Dim.Y / 2.0 - halfSpan(spacing.Y, rows)) * scale));
    std::vector<QPointF> centres;
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            if (!layout.inEmptyCorner(column, row, columns, rows))
                centres.push_back(first + QPointF(pitch.x() * (column - 1), pitch.y() * (row - 1)));
        }
    }
    // Only the X size counts: it is the diameter of a round hole.
    drawCircles(context, centres, plate.DimSpecial.TailleTrou.X * scale / 2,
                layout.stroke(holeWidth));
}

/// The columns that one row of slots draws, counted from 1, and how far it is shifted.
struct SlotRow {
    int first;
    int last;
    int shift = 0;
};

// In-line plates always get the full row here, and their corners are tested slot by slot in
// `drawSlots`. With 10 columns and an empty block of 2 by 1, a staggered plate draws slots 3 to 7
// in row 1, shifted by half a pitch, 1 to 10 in row 2, and 1 to 9, shifted, in row 3.
SlotRow slotRow(const PlateLayout& layout, int row, int columns, int rows, int pitch)
{
    const TPoint empty = layout.plate.DimSpecial.nbTrouAbsent;
    if (layout.plate.SousNature == TSousNatureSupport::tsn00)
        return {1, columns};
    const bool endRow = row <= empty.Y || row >= rows + 1 - empty.Y;
    SlotRow shown = endRow ? SlotRow{empty.X + 1, columns - empty.X} : SlotRow{1, columns};
    if (row % 2 == 1) {
        shown.shift = pitch / 2;
        // The shift would push the last slot half a pitch past the end of the row.
        --shown.last;
    }
    return shown;
}

void drawSlots(const PaintContext& context, const PlateLayout& layout)
{
    const TSupport& plate = layout.plate;
    const double scale = layout.scale;
    const TPoint size = plate.DimSpecial.TailleTrou;
    const TPoint gap = plate.DimSpecial.EspaceTrou;
    // Unlike for holes, the spacing is the gap between two slots, so the pitch adds the slot's own
    // size.
    const int pitchX = roundToInt((size.X + gap.X) * scale);
    const int pitchY = roundToInt((size.Y + gap.Y) * scale);
    // A small enough scale can round a valid pitch to zero, which the counts below would divide
    // by.
    if (pitchX <= 0 || pitchY <= 0)
        return;
    // The rounded pitch is the divisor, so the count fits the grid as it is drawn and can change
    // with the scale.
    const int columns = roundToInt(plate.Dim.Xu * scale / pitchX);
    const int rows = roundToInt(plate.Dim.Yu * scale / pitchY);
    // Half the difference between the full and the usable size becomes the margin on the left and
    // at the top.
    const TPoint origin =
        layout.corner + TPoint{roundToInt((plate.Dim.X - plate.Dim.Xu) * scale / 2),
                               roundToInt((plate.Dim.Y - plate.Dim.Yu) * scale / 2)};
    const QSizeF slot(roundToInt(size.X * scale), roundToInt(size.Y * scale));
    const bool inLine = plate.SousNature == TSousNatureSupport::tsn00;
    const Stroke stroke = layout.stroke(inLine ? inLineSlotWidth * scale : outlineWidth * scale);
    // Converted from device pixels to model units, so the rounding looks the same at every zoom.
    const double corner = slotCornerPixels * context.pixel();
    for (int row = 1; row <= rows; ++row) {
        const SlotRow shown = slotRow(layout, row, columns, rows, pitchX);
        for (int column = shown.first; column <= shown.last; ++column) {
            if (inLine && layout.inEmptyCorner(column, row, columns, rows))
                continue;
            const QPointF topLeft(origin.X + pitchX * (column - 1) + shown.shift,
                                  origin.Y + pitchY * (row - 1));
            drawRoundedRectangle(context, QRectF(topLeft, slot), corner, stroke);
        }
    }
}

} // namespace

TPoint plateCorner(const TFolioMK& folio, double scale)
{
    const TSupport& plate = folio.Support;
    switch (plate.Position.Situation) {
    case TSituationSupport::ssCentre:
        return folio.Centre() -
               TPoint{roundToInt(plate.Dim.X * scale / 2), roundToInt(plate.Dim.Y * scale / 2)};
    case TSituationSupport::ssFixeXY:
        // The stored position is added as it is: the folio scale changes the plate's size but not
        // this distance from the frame.
        return folio.PosOrigineCadreHG() + TPoint{plate.Position.X, plate.Position.Y};
    case TSituationSupport::ssHautGauche:
        break;
    }
    return folio.PosOrigineCadreHG();
}

void DessinerSupportFolioMK(const PaintContext& context, const TFolioMK& folio, TPoint offset)
{
    const TSupport& plate = folio.Support;
    const bool solid = plate.Nature == TNatureSupport::tsTolePleine01;
    const bool perforated = plate.Nature == TNatureSupport::tsTolePerforee01;
    const bool slotted = plate.Nature == TNatureSupport::tsTelequick01;
    // Leaves before the outline, so that a nature without a drawing shows nothing at all.
    if (!solid && !perforated && !slotted)
        return;

    const double scale = context.folioScale;
    const PaintContext stored = asStored(context);
    const PlateLayout layout{plate, plateCorner(folio, scale) + offset, scale, plate.Color,
                             context.settings.CoefTrait};
    drawOutline(stored, layout);
    if (perforated)
        drawHoles(stored, layout);
    else if (slotted)
        drawSlots(stored, layout);
}

} // namespace quimbel
