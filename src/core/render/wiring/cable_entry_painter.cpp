/*
 * Draws a cable entry either as a bent three-point bus mark or as a line with an arrow, then its
 * text unless the ink is Ghost. Arrow shapes are described in a unit frame whose origin is the
 * free end A2, and one matrix turns and scales them to the entry's side and size. Text placement
 * for screen and file comes from placedText, which paint uses too.
 */
#include "core/render/wiring/cable_entry_painter.h"

#include "core/model/wiring/cable_entry.h"
#include "core/render/canvas/shapes.h"

#include <QTransform>

namespace quimbel {
namespace {

/// The arrow of an entry, measured in its size: X runs from the free end back toward the wire.
struct EntryArrow {
    enum Body { Open, Outlined, Filled };

    QPolygonF points;
    Body body = Open;
    // X at which the line from A1 stops; 0 carries it right up to A2.
    double stemEnd = 0;
};

constexpr double dartNotch = 0.25;

QPolygonF entryHead(double tip, double wings)
{
    return {{{wings, 0.5}, {tip, 0}, {wings, -0.5}}};
}

QPolygonF entryDart(double tip, double wings, double notch)
{
    // The fourth point pulls the base in, so that the closed polygon becomes a dart.
    return entryHead(tip, wings) << QPointF(notch, 0);
}

EntryArrow arrowOf(TFormeEntreCable form, TSens side)
{
    using enum TFormeEntreCable;
    const bool up = side == TSens::haut;
    // The side shifts the darts by a quarter of the size. On side haut the notch of inDart lies at
    // 1 and its wings at 1.25; on side droite they lie at 0.75 and 1.
    const double inNotch = up || side == TSens::gauche ? 1 : 1 - dartNotch;
    const QPolygonF inDart = entryDart(0, inNotch + dartNotch, inNotch);
    const double outTip = up || (side == TSens::droite && form == fecFlecheS3) ? 1 + dartNotch : 1;
    const QPolygonF outDart = entryDart(outTip, 0, dartNotch);

    switch (form) {
    case fecFlecheE1:
        // An outlined body is left unfilled, so its stem stops at the edge nearest the wire, here
        // the base at 1; carried on to 0 it would show inside the head.
        return {entryHead(0, 1), EntryArrow::Outlined, 1};
    case fecFlecheS1:
        return {entryHead(1, 0), EntryArrow::Outlined, 1};
    case fecFlecheE2:
        return {entryHead(0, 1), EntryArrow::Open, 0};
    case fecFlecheS2:
        return {entryHead(1, 0), EntryArrow::Open, 1};
    case fecFlecheE3:
        return {inDart, EntryArrow::Outlined, inNotch};
    case fecFlecheS3:
        return {outDart, EntryArrow::Outlined, outTip};
    case fecFlecheE4:
        return {inDart, EntryArrow::Filled, 0};
    case fecFlecheS4:
        return {outDart, EntryArrow::Filled, dartNotch};
    case fecFlecheE5:
        return {entryHead(0, 1), EntryArrow::Filled, 0};
    case fecFlecheS5:
        return {entryHead(1, 0), EntryArrow::Filled, 0};
    // These get no arrow: the empty result has no points and a stem that ends at A2.
    case fecBus:
    case fecBidi:
        break;
    }
    return {};
}

void paintEntryArrow(const PaintContext& context, const TEntreCable& entry, const Stroke& stroke)
{
    const QPointF back = -unitToward(entry.Sens) * entry.Taille;
    // Maps (x, y) to A2 plus x times back plus y times back turned by a quarter. With a unit
    // vector of (1, 0) and Taille 100, back is (-100, 0), so the wing (1, 0.5) lands 100 left of
    // A2 and 50 above it.
    const QTransform toModel(back.x(), back.y(), -back.y(), back.x(), entry.A2.X, entry.A2.Y);
    const EntryArrow arrow = arrowOf(entry.Forme, entry.Sens);
    const QPolygonF points = toModel.map(arrow.points);

    drawLine(context, toPointF(entry.A1), toModel.map(QPointF(arrow.stemEnd, 0)), stroke);
    if (arrow.body == EntryArrow::Open)
        drawPolyline(context, points, stroke);
    else
        drawPolygon(context, points, stroke,
                    arrow.body == EntryArrow::Filled ? Fill::solid(stroke.color) : Fill{});
}

QPointF busTapTextAnchor(const TEntreCable& entry)
{
    const QPointF start = toPointF(entry.A1);
    const QPointF end = toPointF(entry.A2);
    // Clearance along the mark. With Taille 50, side droite puts the text 25 right of A1 and 50
    // above it, a full text height, as the text is as high as Taille.
    const double gap = entry.Taille / 2.0;
    switch (entry.Sens) {
    case TSens::haut:
        return {start.x(), end.y() + gap};
    case TSens::bas:
        return {start.x(), start.y() + gap};
    case TSens::droite:
        return {start.x() + gap, start.y() - entry.Taille};
    default:
        return {end.x() + gap, start.y() - entry.Taille};
    }
}

/// Files hang the text of an upright bus mark from its top left, one text offset right of the
/// screen's point, and stand that of a level one on its foot, one offset over the wire.
FileAnchor busTapFileAnchor(const TEntreCable& entry)
{
    const QPointF anchor = busTapTextAnchor(entry);
    if (entry.Sens == TSens::haut || entry.Sens == TSens::bas)
        return {anchor, {1, 0}, attachmentOf(AttachmentRow::Top, alignLeft)};
    return {
        {anchor.x(), double(entry.A1.Y)}, {0, -1}, attachmentOf(AttachmentRow::Bottom, alignLeft)};
}

/// The text of an arrow reads up the sheet beside an upright entry, along a level one.
std::optional<FileAnchor> arrowFileAnchor(const TEntreCable& entry)
{
    constexpr int upright = 90;
    const bool vertical = entry.Sens == TSens::haut || entry.Sens == TSens::bas;
    if (!vertical && entry.Sens != TSens::droite && entry.Sens != TSens::gauche)
        return std::nullopt;
    return FileAnchor{toPointF(entry.PosTexte), freeTextOffsets(entry.Police.Angle),
                      attachmentOf(AttachmentRow::Top, alignLeft), vertical ? upright : 0};
}

} // namespace

PlacedText placedText(const PaintOptions& options, const TEntreCable& entry)
{
    // Bus text ignores the stored position and font: its place follows from the two ends and its
    // height from Taille.
    if (entry.IsBus()) {
        PlacedText placed{entry.Text,
                          busTapTextAnchor(entry),
                          {.Haut = entry.Taille, .Color = options.settings.CouleurTexteEntree}};
        placed.fileAnchor = busTapFileAnchor(entry);
        return placed;
    }
    PlacedText placed{entry.Text, toPointF(entry.PosTexte), entry.Police, alignLeft,
                      options.settings.CoefTexte};
    placed.fileAnchor = arrowFileAnchor(entry);
    return placed;
}

void paint(const PaintContext& context, const TEntreCable& entry)
{
    const bool followsOptions = entry.ECC == TEntreCableColor::eccOption;
    const Stroke stroke{followsOptions ? context.settings.CouleurCable : entry.Color,
                        double(entry.Width)};
    if (entry.IsBus())
        drawPolyline(context,
                     {{toPointF(entry.A1), toPointF(entry.PointCoude()), toPointF(entry.A2)}},
                     stroke);
    else
        paintEntryArrow(context, entry, stroke);

    if (entry.TextVisible && context.ink != Ink::Ghost)
        drawText(context, placedText(context, entry));
}

} // namespace quimbel
