/*
 * Draws a subject, given as two callbacks for its box and its painting, over a grid in a zoomable
 * paint box. The wheel and both buttons go through zoomBy, which changes the factor and calls
 * refresh; the repaint then reaches paintSubject, which asks for the box again and works out the
 * scale afresh.
 */
#include "core/editor/dialogs/drawing/object_preview.h"

#include "core/editor/host/canvas_host.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/program/program_profile.h"
#include "core/render/folio/view_marks.h"
#include "core/widgets/controls/paint_box.h"
#include "core/widgets/form/form.h"

namespace quimbel {
namespace {

/// Narrow enough for the form beside it on a small screen; it is wider wherever there is room.
constexpr QSize narrowestBox(200, 130);

} // namespace

ObjectPreview::ObjectPreview(const CanvasHost& host, Subject subject, Zoom zoom)
    : host_(host), subject_(std::move(subject)), zoom_(zoom)
{
    const Form form(this);
    box_ = form.add(new TScrollBoxPaint([this](QPainter& p) { paintSubject(p); }), "SBP");
    box_->setMinimumSize(narrowestBox);
    refresh();
    connect(box_, &TScrollBoxPaint::wheelTurned, this, &ObjectPreview::zoomBy);

    const Form bar = form.row();
    bar.label(tr("Grille : 4 mm"), Tone::muted).named("LabG");
    bar.stretch();
    bar.iconButton("BtnZm", "zoom-out", tr("Zoom -"), [this] { zoomBy(-1); });
    bar.iconButton("BtnZp", "zoom-in", tr("Zoom +"), [this] { zoomBy(1); });
}

void ObjectPreview::giveWay()
{
    box_->setPreferredSize({narrowestBox.width(), box_->sizeHint().height()});
}

void ObjectPreview::refresh()
{
    box_->Effacer(colorOf(host_.options().Couleur, SharedColor::background));
    box_->update();
}

void ObjectPreview::zoomBy(int steps)
{
    constexpr double largest = 5;
    // Held between min and 5, so min must not exceed 5. With min and step at 0.2, one step down
    // from 0.3 gives 0.2, not 0.1.
    zoom_.value = std::clamp(zoom_.value + steps * zoom_.step, zoom_.min, largest);
    refresh();
}

void ObjectPreview::paintSubject(QPainter& painter) const
{
    constexpr double fixedScale = 0.15;
    constexpr double border = 100;
    constexpr int gridStep = 400;

    PaintOptions options = host_.paintOptions();
    // Done on a copy, so drawing what the host leaves out does not change the host's own options.
    options.leftOut.clear();
    options.screenItems = true;
    const QRectF subject = subject_.box(options) + (QMarginsF() + border);
    const QRectF area = box_->area();
    const double scale =
        zoom_.value * (zoom_.fits ? ViewTransform::fitting(subject, area).scale : fixedScale);
    // The offset brings the subject's centre onto the area's: at scale 0.1, with centres at 1000
    // and 150, it is 50, and 1000 * 0.1 + 50 = 150.
    const PaintContext context(painter, {scale, area.center() - subject.center() * scale}, options);
    DessinerGrille(context, colorOf(host_.options().Couleur, SharedColor::grid), subject_.grid,
                   gridStep);
    subject_.paint(context);
}

} // namespace quimbel
