/*
 * Lets the user frame the table to extract and then adjust its frame and lines on the preview.
 * TableFrameTool collects two corners and hands the finished frame to its callback.
 * TableModifyTool finds the object under the pointer with hitTable, then edits the preview's own
 * table in place during the drag. Its press keeps a copy of the table and lifts it out of the
 * picture; release drops the copy, while cancel puts it back. The hit codes tie hit testing,
 * cursors and resizing together, so they must change together.
 */
#include "macro_importer/import/table_tools.h"

#include "core/foundation/geometry/distance.h"
#include "core/foundation/geometry/hit_test.h"
#include "core/render/drawing/drawing_painter.h"
#include "core/render/paint_context.h"
#include "macro_importer/import/schematic_preview.h"

#include <array>

namespace quimbel::bravik {
namespace {

// In hundredths of a millimetre: the pointer may be 1 mm away.
constexpr double tolerance = 100;
constexpr int frameCorner = 11;
constexpr int frameSide = 7;
constexpr int lineEnd = 1;
constexpr int onLine = 3;
// Finding an object uses a coarser step, 0.5 mm, than dragging it, 0.1 mm.
constexpr double hoverStep = 50;
constexpr double dragStep = 10;

// The order fixes the hit codes. Corners 0 to 3 become 11 to 14, and side n runs from corner n to
// the next: side 0 is the one at A1.X, code 7, which resizeFrame moves through A1.X.
std::array<TPoint, 4> cornersOf(const TDessinDsT& frame)
{
    return {frame.A1, TPoint{frame.A1.X, frame.A2.Y}, frame.A2, TPoint{frame.A2.X, frame.A1.Y}};
}

std::optional<int> hitFrame(const TDessinDsT& frame, TPoint point)
{
    const auto corners = cornersOf(frame);
    // Corners go first, because each also lies on two sides and would otherwise be taken for one.
    for (int corner = 0; corner < 4; ++corner) {
        if (DistancePoints(point, corners[corner]) <= tolerance)
            return frameCorner + corner;
    }
    for (int side = 0; side < 4; ++side) {
        double reach = tolerance;
        if (DistanceSegmentMin(corners[side], corners[(side + 1) % 4], point, reach))
            return frameSide + side;
    }
    return std::nullopt;
}

std::optional<int> hitLine(const TDessinDsT& line, TPoint point)
{
    double reach = tolerance;
    const auto part = DistanceSegmentMin(line.A1, line.A2, point, reach);
    if (!part)
        return std::nullopt;
    if (*part == TPositionSD::pBout1)
        return lineEnd;
    if (*part == TPositionSD::pBout2)
        return lineEnd + 1;
    return onLine;
}

Cursor hoverCursor(const TableHit& hit, const TDessinDsT& object)
{
    // The cursor shows the direction of the resize: sides 7 and 9 move along X, 8 and 10 along Y.
    // Corners 11 and 13 are A1 and A2, on one diagonal; 12 and 14 are on the other.
    if (hit.part == TableHit::Part::Frame) {
        if (hit.code == 7 || hit.code == 9)
            return Cursor::SizeHor;
        if (hit.code == 8 || hit.code == 10)
            return Cursor::SizeVer;
        return hit.code == 11 || hit.code == 13 ? Cursor::SizeFDiag : Cursor::SizeBDiag;
    }
    if (object.IsLigneHori())
        return Cursor::SizeVer;
    return object.IsLigneVerti() ? Cursor::SizeHor : Cursor::DST_LI;
}

} // namespace

TableFrameTool::TableFrameTool(SchematicPreview& preview, Completed completed)
    : Tool(TMode::mNewDst_rect), preview_(preview), completed_(std::move(completed))
{
}

void TableFrameTool::press(const PointerEvent& event)
{
    if (!event.isLeft())
        return;
    const TPoint point = event.snappedTo(dragStep);
    if (!drawing_) {
        drawing_ = true;
        frame_ = TDessinDsT(0, TDessinSansTexte::dst_rect, point, point);
        return;
    }
    // The second corner is the one the last move set. Two presses without a move between them give
    // a frame with no size, which is dropped.
    drawing_ = false;
    preview_.refreshOverlay();
    frame_.Ordonner();
    // The callback runs last, when the tool is already idle and can start another frame.
    if (frame_.DessinValide() && frame_.TailleH() > 0 && frame_.TailleV() > 0)
        completed_(frame_);
}

// No button is needed: the frame follows the pointer between the two presses.
void TableFrameTool::move(const PointerEvent& event)
{
    if (!drawing_)
        return;
    const TPoint point = event.snappedTo(dragStep);
    if (point == frame_.A2)
        return;
    frame_.A2 = point;
    preview_.refreshOverlay();
}

bool TableFrameTool::escape()
{
    const bool was = drawing_;
    drawing_ = false;
    preview_.refreshOverlay();
    return was;
}

void TableFrameTool::paintOverlay(const PaintContext& context) const
{
    if (drawing_)
        paint(context, frame_);
}

// The first match wins: the frame, then rows, then columns. A row's end lying on the frame
// therefore grabs the frame, and a point where a row crosses a column grabs the row.
std::optional<TableHit> hitTable(const TTableauExtrait& table, TPoint point)
{
    if (!table.Defini)
        return std::nullopt;
    if (const auto code = hitFrame(table.Cadre, point))
        return TableHit{TableHit::Part::Frame, 0, *code};
    for (int index = 0; index < table.LigneH.size(); ++index) {
        if (const auto code = hitLine(table.LigneH[index], point))
            return TableHit{TableHit::Part::Row, index, *code};
    }
    for (int index = 0; index < table.LigneV.size(); ++index) {
        if (const auto code = hitLine(table.LigneV[index], point))
            return TableHit{TableHit::Part::Column, index, *code};
    }
    return std::nullopt;
}

// Needs hit_ to be set. The reference points into the preview's table, so changes through it are
// immediate.
TDessinDsT& TableModifyTool::grabbed()
{
    TTableauExtrait& table = preview_.table();
    switch (hit_->part) {
    case TableHit::Part::Row:
        return table.LigneH[hit_->index];
    case TableHit::Part::Column:
        return table.LigneV[hit_->index];
    case TableHit::Part::Frame:
        break;
    }
    return table.Cadre;
}

void TableModifyTool::hover(const PointerEvent& event)
{
    const auto hit = hitTable(preview_.table(), event.snappedTo(hoverStep));
    if (!hit) {
        preview_.setCursorOf(Cursor::Arrow);
        return;
    }
    const bool nearEnd = hit->part != TableHit::Part::Frame && hit->code != onLine;
    // Near a line's end the cursor stays as it was.
    if (nearEnd)
        return;
    // grabbed() reads hit_, so it is set just for this call. Left set, it would make the tool look
    // busy and the next move would drag.
    hit_ = hit;
    const Cursor cursor = hoverCursor(*hit, grabbed());
    hit_.reset();
    preview_.setCursorOf(cursor);
}

void TableModifyTool::press(const PointerEvent& event)
{
    hit_ = hitTable(preview_.table(), event.snappedTo(hoverStep));
    if (!hit_)
        return;
    // Taken before any change, so that cancel can restore the whole table.
    before_ = preview_.table();
    last_ = event.snappedTo(dragStep);
    preview_.liftTable(true);
}

void TableModifyTool::move(const PointerEvent& event)
{
    if (!hit_) {
        hover(event);
        return;
    }
    const TPoint point = event.snappedTo(dragStep);
    if (point == last_)
        return;
    const TPoint by = point - last_;
    // The left button resizes the frame or adjusts a line; the right one shifts the grabbed object
    // as a whole, a line in both directions.
    if (event.buttons & Qt::LeftButton) {
        if (hit_->part == TableHit::Part::Frame)
            resizeFrame(point);
        else
            moveLine(point, by);
    } else if (event.buttons & Qt::RightButton) {
        grabbed().Deplacer(by);
    }
    last_ = point;
    preview_.refreshOverlay();
}

// Moves just the coordinates that the code names. With A1 (1000, 1000) and A2 (5000, 3000),
// dragging corner 12 to (1500, 3500) gives A1 (1500, 1000) and A2 (5000, 3500). The default case
// is corner 14.
void TableModifyTool::resizeFrame(TPoint to)
{
    TDessinDsT& frame = preview_.table().Cadre;
    const TDessinDsT kept = frame;
    switch (hit_->code) {
    case 7:
        frame.A1.X = to.X;
        break;
    case 8:
        frame.A2.Y = to.Y;
        break;
    case 9:
        frame.A2.X = to.X;
        break;
    case 10:
        frame.A1.Y = to.Y;
        break;
    case 11:
        frame.A1 = to;
        break;
    case 12:
        frame.A1.X = to.X;
        frame.A2.Y = to.Y;
        break;
    case 13:
        frame.A2 = to;
        break;
    default:
        frame.A2.X = to.X;
        frame.A1.Y = to.Y;
        break;
    }
    // A frame without width or height is refused and the previous one kept. Crossing the opposite
    // side is let through, and Ordonner waits for the release: swapping the corners during the
    // drag would make the code name another side.
    if (frame.A1.X == frame.A2.X || frame.A1.Y == frame.A2.Y)
        frame = kept;
}

void TableModifyTool::moveLine(TPoint to, TPoint by)
{
    TDessinDsT& line = grabbed();
    if (hit_->code != onLine) {
        TPoint& end = hit_->code == lineEnd ? line.A1 : line.A2;
        const TPoint kept = end;
        end = to;
        // An end may not land on the other one, which would shrink the line to a point.
        if (line.A1 == line.A2)
            end = kept;
        return;
    }
    // A horizontal line moves only up and down, so a step of (30, 20) becomes (0, 20); a vertical
    // one only sideways. A slanting line takes both.
    if (line.IsLigneHori())
        by.X = 0;
    else if (line.IsLigneVerti())
        by.Y = 0;
    line.Deplacer(by);
}

void TableModifyTool::release(const PointerEvent&)
{
    if (!hit_)
        return;
    TTableauExtrait& table = preview_.table();
    // Must come before hit_ is reset, since grabbed() depends on it.
    grabbed().Ordonner();
    if (hit_->part == TableHit::Part::Frame)
        table.ReplacerLigne();
    hit_.reset();
    before_.reset();
    preview_.liftTable(false);
}

// Also called by SchematicPreview::setTool, perhaps with no drag under way; the table is then left
// alone and no repaint is asked for. hit_ is cleared before the lift ends, so the overlay stops
// drawing the table when the picture takes it back.
void TableModifyTool::cancel()
{
    if (before_)
        preview_.table() = *before_;
    const bool was = hit_.has_value();
    hit_.reset();
    before_.reset();
    if (was)
        preview_.liftTable(false);
}

bool TableModifyTool::escape()
{
    // Read first, because cancel clears it.
    const bool was = hit_.has_value();
    cancel();
    return was;
}

void TableModifyTool::paintOverlay(const PaintContext& context) const
{
    if (hit_)
        paintTableToExtract(context, preview_.table());
}

} // namespace quimbel::bravik
