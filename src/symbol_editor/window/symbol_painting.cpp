/*
 * Paints a symbol window from a SymbolScene, which only refers to the symbol, the view and the
 * options, so these must outlive the call. paintSymbolWindow lays down the layers in order, while
 * the designator panel, the extent and the background highlight are separate calls that go over a
 * finished picture. Model points are turned into pixels with ModeleVersEcran, and sizes with the
 * view's scale. Several helpers change the pen, brush or font without putting them back, so their
 * callers save and restore the painter around them.
 */
#include "symbol_editor/window/symbol_painting.h"

#include "core/editor/view/grid_painter.h"
#include "core/editor/view/viewport.h"
#include "core/model/picture/background_image.h"
#include "core/model/symbol/symbol.h"
#include "core/render/drawing/image_painter.h"
#include "core/render/drawing/outline_painter.h"
#include "core/render/paint_context.h"
#include "core/render/symbol/symbol_painter.h"
#include "symbol_editor/options/options.h"
#include "symbol_editor/window/symbol_grid.h"

#include <QPainter>

#include <cmath>

namespace quimbel::plenor {

namespace {

constexpr double originPenWidth = 2;
constexpr double labelHeight = 150;    ///< Model units.
constexpr int largestLabelPixels = 14; ///< So that a close zoom keeps the label small.
constexpr double extentPenWidth = 10;

enum class OriginMark { Reference, Symbol, Table };

void paintGridOf(const PaintContext& context, const SymbolScene& scene)
{
    // In window pixels, as the millimetre paper wants it; paintGrid gets the same area turned back
    // into model units.
    const QRectF area(0, 0, scene.view.size.width(), scene.view.size.height());
    // Millimetre paper needs both options: the line grid shown and the paper style chosen. Any
    // other combination goes to the shared grid painter.
    if (scene.options.Afficher.Grille.Ligne && scene.options.GrillePapierMM)
        paintMillimetrePaper(context.painter(), scene.view, area);
    else
        paintGrid(context, scene.view, context.view().unmap(area), scene.options);
}

void paintGuides(QPainter& painter, const SymbolScene& scene)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The lines are one pixel wide at any zoom and cross the whole window, since they run from 0
    // to its full width and height. Without antialiasing they stay sharp.
    painter.setPen(QPen(scene.options.Couleur[ColorRole::highlight].toQColor(), 1));
    const QSize size = scene.view.size;
    for (const TPoint point : scene.guides) {
        const QPointF at = scene.view.ModeleVersEcran(point);
        painter.drawLine(QPointF(0, at.y()), QPointF(size.width(), at.y()));
        painter.drawLine(QPointF(at.x(), 0), QPointF(at.x(), size.height()));
    }
    painter.restore();
}

/// A diagonal cross at each end of the outlines, of twice their width.
void paintOutlineEnds(QPainter& painter, const SymbolScene& scene)
{
    const double scale = scene.view.scale();
    for (const TContour& outline : scene.symbol.LCo) {
        const double half = 2 * outline.Width * scale;
        // A quarter of the outline's drawn width, but at least one pixel: an outline 20 units wide
        // at scale 0.1 would give 0.5, so 1 is used.
        painter.setPen(QPen(outline.Color.toQColor(), std::max(1.0, outline.Width * scale / 4)));
        for (const TPoint end : {outline.A1, outline.A2}) {
            const QPointF at = scene.view.ModeleVersEcran(end);
            painter.drawLine(at + QPointF(-half, -half), at + QPointF(half, half));
            painter.drawLine(at + QPointF(-half, half), at + QPointF(half, -half));
        }
    }
}

/// A small circle and cross on the centre of the arcs that are not filled.
void paintArcCentres(QPainter& painter, const SymbolScene& scene)
{
    constexpr double circleRadius = 25;
    constexpr double crossHalf = 50;
    const double scale = scene.view.scale();
    // The outline is drawn with no brush, since one left by earlier painting would fill the
    // circles.
    painter.setBrush(Qt::NoBrush);
    for (const TArc& arc : scene.symbol.LAr) {
        if (arc.Interieur.Style == TArcStyle::asPlein)
            continue;
        painter.setPen(QPen(arc.Trait.Color.toQColor(), 1));
        const QPointF at = scene.view.ModeleVersEcran(arc.Pos);
        // Radius and arms are in model units and grow with the zoom, while the pen stays one pixel
        // wide. At scale 0.2 the circle has a radius of 5 pixels and the arms reach 10.
        painter.drawEllipse(at, circleRadius * scale, circleRadius * scale);
        painter.drawLine(at - QPointF(crossHalf * scale, 0), at + QPointF(crossHalf * scale, 0));
        painter.drawLine(at - QPointF(0, crossHalf * scale), at + QPointF(0, crossHalf * scale));
    }
}

/// A red dotted frame shows where the SVG image lies, even where it is transparent.
void paintImageFrame(QPainter& painter, const SymbolScene& scene)
{
    const TImageSVG& image = scene.symbol.ImageSVG;
    if (!image.Present || !image.Visible)
        return;
    painter.setPen(QPen(Qt::red, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // Both corners are mapped from the model, so the frame follows zoom and scrolling. L and H are
    // the image's width and height in model units.
    painter.drawRect(QRectF(scene.view.ModeleVersEcran(image.Pos),
                            scene.view.ModeleVersEcran(image.Pos + TPoint{image.L, image.H})));
}

// Draws one origin mark and its label. The reference gets a diagonal cross with a circle, the two
// others an upright cross with a square, so they can be told apart even where they coincide. Pen,
// brush and font are left changed; paintOriginMarks restores them.
void paintMark(QPainter& painter, const SymbolScene& scene, TPoint point, OriginMark which)
{
    const Viewport& view = scene.view;
    const QPointF centre = view.ModeleVersEcran(point);
    const double pixelsPerMillimetre = std::trunc(view.PasReal());
    // Sizes follow whole pixels per millimetre: a value of 10.7 is cut to 10, and the arms reach
    // round(14.14) = 14 pixels from the centre.
    const double half = std::round(std::sqrt(2.0) * pixelsPerMillimetre);
    const QColor ink = scene.options.Couleur[ColorRole::origin].toQColor();
    painter.setPen(QPen(ink, originPenWidth, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);

    QString label;
    // Height of the label's baseline above the centre. At 10 pixels per millimetre "Rep." stands 5
    // pixels up and the other labels 20, so the reference's label keeps clear of the symbol's when
    // both origins coincide.
    double labelRise = pixelsPerMillimetre / 2;
    if (which == OriginMark::Reference) {
        painter.drawLine(centre + QPointF(-half, -half), centre + QPointF(half, half));
        painter.drawLine(centre + QPointF(-half, half), centre + QPointF(half, -half));
        painter.drawEllipse(centre, half / 2, half / 2);
        label = QObject::tr("Rep.");
    } else {
        painter.drawLine(centre + QPointF(-half, 0), centre + QPointF(half, 0));
        painter.drawLine(centre + QPointF(0, -half), centre + QPointF(0, half));
        painter.drawRect(QRectF(centre - QPointF(half / 4, half / 4), QSizeF(half / 2, half / 2)));
        label = which == OriginMark::Symbol ? QObject::tr("Sym.") : QObject::tr("Tab.");
        labelRise = 2 * pixelsPerMillimetre;
    }

    QFont font = painter.font();
    font.setItalic(true);
    // At scale 0.05 the label is round(7.5) = 8 pixels high; at 0.2 it would be 30 and is held at
    // 14. The lower bound matters too, as Qt accepts only pixel sizes above zero.
    font.setPixelSize(
        std::clamp(int(std::round(labelHeight * view.scale())), 1, largestLabelPixels));
    painter.setFont(font);
    painter.setPen(scene.options.Couleur[ColorRole::grid].toQColor());
    painter.drawText(centre + QPointF(pixelsPerMillimetre, -labelRise), label);
    // Drawn with the label's pen, one pixel wide, so the exact point shows on top of the thicker
    // cross.
    painter.drawPoint(centre);
}

} // namespace

void paintOriginMarks(QPainter& painter, const SymbolScene& scene)
{
    painter.save();
    paintMark(painter, scene, scene.referenceOrigin, OriginMark::Reference);
    paintMark(painter, scene, scene.symbol.Origine, OriginMark::Symbol);
    paintMark(painter, scene, scene.symbol.RefCroise.Tableau.Pos, OriginMark::Table);
    painter.restore();
}

void paintSymbolWindow(QPainter& painter, const SymbolScene& scene)
{
    const TOption& options = scene.options;
    // Covers the whole window, so nothing of an earlier picture shows through where the symbol
    // leaves room.
    painter.fillRect(QRectF(QPointF(), scene.view.size),
                     options.Couleur[ColorRole::background].toQColor());
    // Stays on for the drawing that follows. The guides and the millimetre paper turn it off for
    // themselves and restore it.
    painter.setRenderHint(QPainter::Antialiasing);
    const PaintContext context(painter, scene.view.transform(), scene.painting);
    // The scene may come without a picture, hence the null test first. Painted here, the picture
    // lies under grid and symbol alike.
    if (scene.backgroundPicture && scene.backgroundPicture->FichierExiste())
        paint(context, *scene.backgroundPicture);
    // The point grid is the one that goes in front; otherwise the grid goes behind the symbol. The
    // guides move with the grid, so exactly one of the two blocks runs.
    const bool gridInFront = options.Afficher.Grille.Point;
    if (!gridInFront) {
        paintGridOf(context, scene);
        paintGuides(painter, scene);
    }
    paint(context, scene.symbol);
    // The three helpers below set pens and brushes without restoring them; this pair keeps that
    // from reaching the guides and marks.
    painter.save();
    if (options.Afficher_CroixContour)
        paintOutlineEnds(painter, scene);
    if (options.Afficher_CentreArc)
        paintArcCentres(painter, scene);
    if (options.ImageSVGPoRouge)
        paintImageFrame(painter, scene);
    painter.restore();
    if (gridInFront) {
        paintGridOf(context, scene);
        paintGuides(painter, scene);
    }
    // Last, so that neither the symbol nor a grid in front can hide the origins.
    paintOriginMarks(painter, scene);
}

void paintDesignatorPanel(QPainter& painter, const TSymbole& symbol)
{
    constexpr int margin = 5;
    constexpr int padding = 4;
    const QString text = QObject::tr("Abréviation: ") + symbol.Divers.Designator;
    painter.save();
    const QFontMetrics metrics = painter.fontMetrics();
    // Measured with the painter's current font, the one that draws the text below, so the box
    // fits. A text 120 pixels wide and 15 high gives a box of 128 by 23.
    const QRect box(margin, margin, metrics.horizontalAdvance(text) + 2 * padding,
                    metrics.height() + 2 * padding);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(255, 255, 225));
    painter.drawRect(box);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

void paintSymbolExtent(QPainter& painter, const Viewport& view, const TSymbole& symbol)
{
    const TTaille extent = symbol.CalculerTaille(false);
    // An extent of nothing has no corners worth mapping, so an empty symbol gets no frame.
    if (extent.isNone())
        return;
    painter.save();
    // Ten model units wide, but never under a pixel, so the frame remains visible when zoomed far
    // out: at scale 0.05 the width would be 0.5.
    painter.setPen(QPen(Qt::red, std::max(1.0, extentPenWidth * view.scale())));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(
        QRectF(view.ModeleVersEcran(extent.Min()), view.ModeleVersEcran(extent.Max())));
    painter.restore();
}

void paintBackgroundHighlight(QPainter& painter, const SymbolScene& scene)
{
    const TColor ink = scene.options.Couleur[ColorRole::highlight];
    const PaintContext context(painter, scene.view.transform(), scene.painting);
    // By value on purpose: the colours and styles below are changed on a copy, and the symbol
    // itself must stay as it is.
    for (TZoneDessin background : scene.symbol.LFs) {
        background.Trait.Color = ink;
        background.Trait.ColorDef = false;
        background.Trait.Style = TStyloStyle::pSolid;
        background.Interieur.Style = TBrushStyle::bsDiagCross;
        background.Interieur.Color = ink;
        paint(context, background);
    }
}

} // namespace quimbel::plenor
