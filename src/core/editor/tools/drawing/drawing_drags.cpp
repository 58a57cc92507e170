/*
 * Drags drawings and curves with the mouse, changing the lifted figure live. `grab` picks the drag
 * and its undo caption from the kind of figure and the part hit. `FigureDrag` then handles the
 * moves: it offers each new snapped point to `reshape` and displaces the whole figure when that
 * declines. The derived drags decide which parts reshape, and boxes are put in order at the drop.
 */
#include "core/editor/tools/drawing/drawing_drags.h"

#include "core/foundation/geometry/distance.h"
#include "core/foundation/geometry/drawing_constraint.h"
#include "core/foundation/geometry/grid.h"
#include "core/render/drawing/outline_painter.h"

namespace quimbel {

namespace {

/// Reshapes or moves a figure each time the snapped pointer has moved.
template <typename Figure>
class FigureDrag : public LiveDrag {
public:
    // The right button moves the figure whole, whichever part it was pressed on.
    FigureDrag(const Pick& pick, Hit<Figure> hit, const QString& operation)
        : LiveDrag(pick.host, operation), figure_(lift(*hit)), part_(hit.part),
          whole_(pick.event.button == Qt::RightButton), last_(pick.event.snappedForText())
    {
    }

    void move(const PointerEvent& event) override
    {
        const TPoint point = event.snappedForText();
        const TPoint previous = std::exchange(last_, point);
        // `reshape` is not called for a whole drag or while the snapped point stays the same. The
        // displacement is measured from the previous point, so the steps add up.
        if (point != previous && (whole_ || !reshape(event, point)))
            figure_.Deplacer(VecteurContraint(previous, point, event.modifiers));
    }

protected:
    /// False for a part by which the figure moves whole.
    virtual bool reshape(const PointerEvent& event, TPoint point) = 0;

    /// Where the free end of a line goes.
    TPoint endFrom(TPoint fixed, const PointerEvent& event, TPoint point)
    {
        // With Alt the line is bent to a constrained direction seen from its fixed end; otherwise
        // the end goes right under the pointer.
        return event.alt() ? constraint_.PointCoude45(fixed, point) : point;
    }

    Figure& figure_;
    // Not constant: a drag may rename the part it holds after swapping the ends of its figure.
    TPositionSD part_;

private:
    bool whole_;
    TPoint last_;
    DrawingConstraint constraint_;
};

class DrawingDrag : public FigureDrag<TDessinDsT> {
public:
    using FigureDrag::FigureDrag;

private:
    bool reshape(const PointerEvent& event, TPoint point) override
    {
        if (figure_.IsLigne() && part_ == TPositionSD::pEntre)
            return false;
        // Swaps the ends so that the grabbed one becomes `A2`, the end moved below. Renaming the
        // part keeps the next move from swapping them back.
        if (part_ == TPositionSD::pBout1) {
            figure_.Permuter();
            part_ = TPositionSD::pBout2;
        }
        // Tried on a copy, so a shape that is not valid leaves the last valid one in place. The
        // move still counts as handled; returning false would displace the figure instead.
        TDessinDsT changed = figure_;
        if (changed.IsLigne())
            changed.A2 = endFrom(changed.A1, event, point);
        else if (changed.IsCercle())
            reachWithCircle(changed, point, event.viewport.Accro());
        else
            moveHandle(changed, part_, point);
        if (changed.DessinValide())
            figure_ = changed;
        return true;
    }

    // Keeps the centre and rounds the radius to the grid step. With the centre at (100, 100), the
    // pointer at (130, 140) and a step of 10, the radius is 50 and the box runs from (50, 50) to
    // (150, 150).
    static void reachWithCircle(TDessinDsT& circle, TPoint point, double step)
    {
        const TPoint centre = circle.Centre();
        int radius = roundToInt(DistancePoints(centre, point));
        ArrondirAuPas(radius, step);
        circle.A1 = centre - TPoint{radius, radius};
        circle.A2 = centre + TPoint{radius, radius};
    }

    // Left until the drop because `part_` names a corner or side by its place in `A1` and `A2`:
    // reordering them while a side is pulled past the opposite one would make the next move act on
    // the wrong side.
    void drop() override { figure_.Ordonner(); }
};

class CaptionedDrag : public FigureDrag<TDessinDaT> {
public:
    using FigureDrag::FigureDrag;

private:
    bool reshape(const PointerEvent& event, TPoint point) override
    {
        // This kind has no part to pull, so it moves whole, as the others do when held between
        // their ends.
        if (figure_.Tipe == TDessinAvecTexte::dat_flI || part_ == TPositionSD::pEntre)
            return false;
        if (figure_.IsRectangle())
            moveHandle(figure_, part_, point);
        else if (part_ == TPositionSD::pBout1)
            figure_.A1 = endFrom(figure_.A2, event, point);
        else
            figure_.A2 = endFrom(figure_.A1, event, point);
        return true;
    }

    void drop() override { figure_.Ordonner(); }
};

class CaptionDrag : public LiveDrag {
public:
    CaptionDrag(const Pick& pick, const TDessinDaT& drawing, const QString& operation)
        : LiveDrag(pick.host, operation), drawing_(lift(drawing)), grip_(drawing.PosT, pick.event)
    {
    }

    // Changes the position of the text alone; the figure stays where it is.
    void move(const PointerEvent& event) override { drawing_.PosT = grip_.follow(event); }

private:
    TDessinDaT& drawing_;
    AnchorGrip grip_;
};

class CurveDrag : public FigureDrag<TDessinCourbe> {
public:
    using FigureDrag::FigureDrag;

    void paintOverlay(const PaintContext& context) const override
    {
        FigureDrag::paintOverlay(context);
        DessinerPoignees(context, figure_);
    }

    /// The control points cannot be found unless they show.
    Overlay afterDrop() const override
    {
        // Captures a copy of the curve, because the overlay is painted after the drop and must not
        // depend on the drag.
        return [curve = figure_](const PaintContext& context) {
            DessinerPoignees(context.withInk(Ink::Normal), curve);
        };
    }

private:
    bool reshape(const PointerEvent&, TPoint point) override
    {
        if (part_ == TPositionSD::BzCbe)
            return false;
        // The offset from `BzA1` is the index, so the enumerators must follow the order of this
        // array: 0 is `A1`, 3 is `Pc2`. For a part outside it, `at` throws instead of writing
        // elsewhere.
        const std::array points{&figure_.A1, &figure_.A2, &figure_.Pc1, &figure_.Pc2};
        *points.at(int(part_) - int(TPositionSD::BzA1)) = point;
        return true;
    }
};

} // namespace

// A side sets one coordinate and a corner the two of its adjoining sides. Moving `angle2` of the
// box (10, 10)-(50, 40) to (5, 60) sets `A1.X` and `A2.Y`, giving (5, 10)-(50, 60). Other parts
// change nothing, and the corners may end up crossed.
void moveHandle(Span& box, TPositionSD part, TPoint to)
{
    using enum TPositionSD;
    if (part == cote1 || part == angle1 || part == angle2)
        box.A1.X = to.X;
    if (part == cote2 || part == angle2 || part == angle3)
        box.A2.Y = to.Y;
    if (part == cote3 || part == angle3 || part == angle4)
        box.A2.X = to.X;
    if (part == cote4 || part == angle4 || part == angle1)
        box.A1.Y = to.Y;
}

std::unique_ptr<Drag> grab(const Pick& pick, Hit<TDessinDsT> drawing)
{
    // Indexed by `Tipe`, so the captions must keep the order of its values; a value past the end
    // gives an empty caption.
    const QStringList operations{tr("Déplacer un rectangle"), tr("Déplacer un rectangle arrondi"),
                                 tr("Déplacer une ligne"), tr("Déplacer un cercle")};
    return std::make_unique<DrawingDrag>(pick, drawing, operations.value(int(drawing->Tipe)));
}

std::unique_ptr<Drag> grab(const Pick& pick, Hit<TDessinDaT> drawing)
{
    const QStringList operations{tr("Déplacer un bloc fonctionnel"), tr("Déplacer une tension"),
                                 tr("Déplacer un courant"), tr("Déplacer une double flèche")};
    const QString operation = operations.value(int(drawing->Tipe), tr("Déplacer une cotation"));
    // The text is dragged apart from its figure; the other parts go to the drag that reshapes or
    // moves the figure.
    if (drawing.part != TPositionSD::ptext)
        return std::make_unique<CaptionedDrag>(pick, drawing, operation);
    return grabCaption(pick, *drawing, operation);
}

std::unique_ptr<Drag> grabCaption(const Pick& pick, const TDessinDaT& drawing,
                                  const QString& operation)
{
    if (pick.event.button == Qt::LeftButton)
        return std::make_unique<CaptionDrag>(pick, drawing, operation);
    // Text has no whole-figure drag, so another button gets a message and a null result, and no
    // drag is created.
    pick.host.AfficherMessageStatut(tr("Bouton non actif actuellement"));
    return nullptr;
}

std::unique_ptr<Drag> grab(const Pick& pick, Hit<TDessinCourbe> curve)
{
    return std::make_unique<CurveDrag>(pick, curve, tr("Déplacer une courbe de Bézier"));
}

} // namespace quimbel
