/*
 * Draws short stretches of wire for icons, pictures and a sample strip. paintWireRun() makes a
 * temporary wire for each pair of neighbouring points and has it painted; wireIcon() does this on
 * a pixmap from samplePicture(), and WireSample does it in its own area. WireSample keeps a copy
 * of its type, which setType() replaces before asking for a repaint.
 */
#include "schematic_editor/dialogs/wiring/wire_sample.h"

#include "core/model/wiring/wire.h"
#include "core/render/wiring/wire_painter.h"
#include "core/widgets/application/theme.h"

#include <QPainter>

namespace quimbel::zarvel {

void paintWireRun(const PaintContext& context, const std::vector<TPoint>& points,
                  const TCaracFil& type)
{
    // Starting at 1 means that an empty list or a single point draws nothing; four points give
    // three segments.
    for (std::size_t end = 1; end < points.size(); ++end)
        paint(context, TFilBus(points[end - 1], points[end], 0, type));
}

QPixmap samplePicture(const QWidget& owner, QSize size, TColor background,
                      const std::function<void(const PaintContext&)>& paint)
{
    // The pixmap is sized in device pixels, 192 x 32 for a 96 x 16 icon at ratio 2. Setting the
    // ratio on it keeps the painting in logical units, which is why the origin below comes from
    // `size`.
    QPixmap picture(size * owner.devicePixelRatio());
    picture.setDevicePixelRatio(owner.devicePixelRatio());
    picture.fill(background.toQColor());
    QPainter painter(&picture);
    paint(PaintContext(painter, {.origin = QRectF({}, size).center()},
                       {.settings = {.CouleurFond = background}}));
    return picture;
}

QIcon wireIcon(const QWidget& owner, const TCaracFil& type, TColor background)
{
    constexpr int reach = 880;
    const QPixmap picture =
        samplePicture(owner, wireIconSize, background, [&](const PaintContext& context) {
            paintWireRun(context, {{-reach, 0}, {reach, 0}}, type);
        });
    QIcon sample(picture);
    sample.addPixmap(picture, QIcon::Selected); // A tint would falsify its colour.
    return sample;
}

namespace {

/// Three columns of samples fit the options page on a small screen.
constexpr int narrowestSample = 190;
constexpr int sampleHeight = 40;

} // namespace

WireSample::WireSample(TColor background, const TCaracFil& type)
    : TScrollBoxPaint([this](QPainter& painter) { paintSample(painter); }), background_(background),
      type_(type)
{
    Effacer(background);
    setMinimumWidth(narrowestSample);
    setFixedHeight(sampleHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

void WireSample::setType(const TCaracFil& type, const QString& prefix)
{
    type_ = type;
    prefix_ = prefix;
    update();
}

void WireSample::paintSample(QPainter& painter) const
{
    constexpr int inset = 200;
    const ViewTransform view;
    // Pixels divided by the scale give drawing units, so the right end can be inset by the same
    // amount as the left.
    const int width = int(area().width() / view.scale);
    paintWireRun(PaintContext(painter, view), {{inset, inset}, {width - inset, inset}}, type_);

    QFont slanted = font();
    slanted.setItalic(true);
    painter.setFont(slanted);
    const bool onDark = background_.toQColor().lightnessF() < 0.5F;
    painter.setPen(QColor(onDark ? theme::surface : theme::text));
    painter.drawText(area().adjusted(0, 0, -theme::padding, -2), Qt::AlignRight | Qt::AlignBottom,
                     prefix_ + type_.Designation);
}

} // namespace quimbel::zarvel
