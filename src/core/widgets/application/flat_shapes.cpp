/*
 * Paints single controls from their style options: the state flags choose the colours, and fixed
 * shapes are then fitted to the option's rectangle. Panels, buttons, entries, scroll bar sliders
 * and progress bars end in `drawPanel`, which keeps their corners and outlines alike. Drawings
 * that change the pen, brush or transform do so under a `Smooth`, so the caller gets its painter
 * back as it was. Nothing is remembered between calls.
 */
#include "core/widgets/application/flat_shapes.h"

#include "core/widgets/application/theme.h"

#include <QPainter>
#include <QStyleOption>

namespace quimbel::flat {
namespace {

constexpr QRgb indicatorBorder = 0xff8d95a1;
// Matches the 15 that `FlatStyle::pixelMetric` reports for indicators; change both together, or
// the layout reserves the wrong room.
constexpr int indicatorSide = 15;

// Antialiasing for one scope. The destructor undoes pen, brush and translation too, and a copy
// would restore the painter twice, hence the deleted copy operations.
class Smooth {
public:
    explicit Smooth(QPainter* painter) : painter_(painter)
    {
        painter_->save();
        painter_->setRenderHint(QPainter::Antialiasing);
    }
    Smooth(const Smooth&) = delete;
    Smooth& operator=(const Smooth&) = delete;
    ~Smooth() { painter_->restore(); }

private:
    QPainter* painter_;
};

// True when at least one of the flags is set, not only when all are: callers pass pairs such as
// `State_Sunken | State_On`.
bool has(const QStyleOption& option, QStyle::State flags)
{
    return option.state & flags;
}

bool isEnabled(const QStyleOption& option)
{
    return has(option, QStyle::State_Enabled);
}

bool isHovered(const QStyleOption& option)
{
    return isEnabled(option) && has(option, QStyle::State_MouseOver);
}

// The order of the tests is the priority: disabled beats focus, and focus beats hover.
QColor outlineOf(const QStyleOption& option)
{
    if (!isEnabled(option))
        return theme::faintBorder;
    if (has(option, QStyle::State_HasFocus))
        return theme::accent;
    return isHovered(option) ? indicatorBorder : theme::border;
}

QRectF indicatorBox(const QStyleOption& option)
{
    QRect box(0, 0, indicatorSide, indicatorSide);
    box.moveCenter(option.rect.center());
    // A rectangle smaller than the indicator cuts the box down instead of letting it spill over
    // its neighbours.
    return box & option.rect;
}

/// Fill and outline of a check box or radio button.
std::pair<QColor, QColor> indicatorColours(const QStyleOption& option)
{
    if (has(option, QStyle::State_On | QStyle::State_NoChange)) {
        const QColor fill = isEnabled(option) ? theme::accent : theme::border;
        // On a selected row the outline takes the surface colour, which sets the filled box off
        // from the highlight behind it.
        return {fill, has(option, QStyle::State_Selected) ? QColor(theme::surface) : fill};
    }
    if (!isEnabled(option))
        return {theme::window, theme::border};
    return {theme::surface, isHovered(option) ? theme::accent : indicatorBorder};
}

QPen strokeOf(const QColor& ink, double width)
{
    return {ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

} // namespace

void drawPanel(QPainter* painter, const QRectF& rect, const QColor& fill, const QColor& outline)
{
    const Smooth smooth(painter);
    painter->setPen(outline);
    painter->setBrush(fill);
    // A one-pixel pen is centred on its path, so the path runs half a pixel inside. For a width of
    // 20 it goes from 0.5 to 19.5 and the stroke covers exactly 0 to 20, without blurring or
    // leaving the rectangle.
    painter->drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), theme::radius, theme::radius);
}

void drawChevron(QPainter* painter, QPointF centre, const QColor& ink)
{
    const Smooth smooth(painter);
    painter->setPen(strokeOf(ink, 1.4));
    painter->drawPolyline(QPolygonF({{-4, -2}, {0, 2}, {4, -2}}).translated(centre));
}

// The cast gives null for other kinds of option, so a tool button that reaches `drawButton` is
// never taken for a default one.
bool isDefaultButton(const QStyleOption& option)
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    return button && button->features & QStyleOptionButton::DefaultButton && isEnabled(option);
}

void drawButton(QPainter* painter, const QStyleOption& option)
{
    const bool down = has(option, QStyle::State_Sunken | QStyle::State_On);
    if (isDefaultButton(option)) {
        // Pressed is tested before hovered, as a pressed button is usually under the mouse as
        // well; a factor of 100 leaves the colour unchanged.
        const QColor fill = QColor(theme::accent)
                                .darker(down                ? 125
                                        : isHovered(option) ? 110
                                                            : 100);
        // The usual accent outline would vanish against the accent fill, so focus shows as a
        // darker shade of the fill.
        drawPanel(painter, option.rect, fill,
                  has(option, QStyle::State_HasFocus) ? fill.darker(150) : fill);
        return;
    }
    const QColor rest = option.palette.button().color();
    const QColor fill =
        down ? QColor(theme::accentTint) : rest.darker(isHovered(option) ? 103 : 100);
    drawPanel(painter, option.rect, fill, outlineOf(option));
}

// An auto-raise button at rest paints nothing, so the tool bar shows through. One that is down but
// disabled gets the faint panel rather than the accent.
void drawToolButton(QPainter* painter, const QStyleOption& option)
{
    const bool down = has(option, QStyle::State_Sunken | QStyle::State_On);
    if (down && isEnabled(option))
        drawPanel(painter, option.rect, theme::accentTint, QColor(theme::accent).lighter(150));
    else if (!has(option, QStyle::State_AutoRaise))
        drawButton(painter, option);
    else if (down || isHovered(option))
        drawPanel(painter, option.rect, theme::faintBorder, theme::faintBorder);
}

void drawEntry(QPainter* painter, const QStyleOption& option, const QColor& fill)
{
    drawPanel(painter, option.rect, fill, outlineOf(option));
}

void drawCheckBox(QPainter* painter, const QStyleOption& option)
{
    const QRectF box = indicatorBox(option);
    const auto [fill, outline] = indicatorColours(option);
    const Smooth smooth(painter);
    painter->setPen(outline);
    painter->setBrush(fill);
    painter->drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);

    painter->setPen(strokeOf(theme::surface, 1.8));
    // The marks below are given relative to the centre of the box. The partial state is tested
    // first, so it wins if both flags are set.
    painter->translate(box.center());
    if (has(option, QStyle::State_NoChange))
        painter->drawLine(QLineF(-3.5, 0, 3.5, 0));
    else if (has(option, QStyle::State_On))
        painter->drawPolyline(QPolygonF({{-3.6, 0.3}, {-1.2, 2.8}, {3.6, -2.6}}));
}

void drawRadioButton(QPainter* painter, const QStyleOption& option)
{
    const QRectF box = indicatorBox(option);
    const auto [fill, outline] = indicatorColours(option);
    const Smooth smooth(painter);
    painter->setPen(outline);
    painter->setBrush(fill);
    painter->drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
    if (has(option, QStyle::State_On)) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(theme::surface));
        painter->drawEllipse(box.center(), 3.0, 3.0);
    }
}

void drawTab(QPainter* painter, const QStyleOption& option)
{
    // The cast is unchecked: the caller must have made sure that the option is a tab, as
    // `FlatStyle` does with `isFlatTab`.
    const auto& tab = static_cast<const QStyleOptionTab&>(option);
    const bool below = tab.shape == QTabBar::RoundedSouth;
    // The strip on the side that touches the page. `bottom()` is the last row inside the
    // rectangle, hence the + 1: a tab over rows 0 to 29 with thickness 2 gets rows 28 and 29.
    const auto edge = [&](int thickness) {
        const int top = below ? tab.rect.top() : tab.rect.bottom() + 1 - thickness;
        return QRect(tab.rect.left(), top, tab.rect.width(), thickness);
    };
    const bool selected = has(tab, QStyle::State_Selected);
    if (selected || isHovered(tab))
        painter->fillRect(tab.rect, QColor(selected ? theme::surface : theme::accentTint));
    painter->fillRect(edge(selected ? 2 : 1), QColor(selected ? theme::accent : theme::border));
}

void drawHeaderSection(QPainter* painter, const QStyleOption& option)
{
    const QRect& rect = option.rect;
    painter->fillRect(rect, QColor(theme::window));
    painter->fillRect(rect.right(), rect.top(), 1, rect.height(), QColor(theme::faintBorder));
    painter->fillRect(rect.left(), rect.bottom(), rect.width(), 1, QColor(theme::faintBorder));
}

void drawScrollBar(QPainter* painter, const QStyleOption& option, const QRect& slider)
{
    painter->fillRect(option.rect, QColor(theme::window));
    const bool active = isHovered(option) || has(option, QStyle::State_Sunken);
    const QColor ink = !isEnabled(option) ? theme::faintBorder
                       : active           ? indicatorBorder
                                          : theme::border;
    // With the bar 13 pixels thick, the inset of 3 on each side leaves a slider 7 pixels thick.
    drawPanel(painter, slider.adjusted(3, 3, -3, -3), ink, ink);
}

void drawProgress(QPainter* painter, const QStyleOptionProgressBar& bar)
{
    QRectF done = bar.rect;
    // The caller must ensure that maximum exceeds minimum, or this divides by zero. Doubles keep
    // wide ranges from overflowing: 25 in 0 to 100 over 200 pixels fills 50. Progress below the
    // minimum gives a negative width, which the test below drops.
    done.setWidth(done.width() * (double(bar.progress) - bar.minimum) /
                  (double(bar.maximum) - bar.minimum));
    if (done.width() >= 1)
        drawPanel(painter, done, theme::accent, theme::accent);
}

} // namespace quimbel::flat
