/*
 * Implements a button that shows the current colour as its icon and lets the user replace it
 * through the colour dialog. Both a choice and a call from the program go through setColor, which
 * stores the colour, redraws the button and then signals the change.
 */
#include "core/widgets/color/color_panel.h"

#include "core/foundation/style/style_text.h"
#include "core/widgets/application/flat_shapes.h"
#include "core/widgets/color/color_dialog.h"
#include "core/widgets/form/form.h"

#include <QHBoxLayout>
#include <QPainter>

namespace quimbel {
namespace {

constexpr QSize panelSwatch(64, 16);

} // namespace

TColorPanel::TColorPanel(QWidget* parent) : Field(parent)
{
    button_ = makeButton({}, [this] {
        if (const std::optional<TColor> chosen = chooseColor(this, color_))
            setColor(*chosen);
    });
    button_->setIconSize(panelSwatch);
    button_->setCursor(Qt::PointingHandCursor);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(button_);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusProxy(button_);
    // Needed for the first icon, since setColor returns early for the colour already held.
    refresh();
}

void TColorPanel::setColor(TColor color)
{
    // Setting the same colour again emits nothing, so listeners hear of real changes only.
    if (color == color_)
        return;
    color_ = color;
    refresh();
    emit changed();
}

void TColorPanel::refresh()
{
    button_->setIcon(colorSwatch(color_, panelSwatch));
    button_->setToolTip(TexteCouleur(color_));
    // The button has no caption, so screen readers need the colour's name.
    button_->setAccessibleName(TexteCouleur(color_));
}

QIcon colorSwatch(TColor color, QSize size)
{
    // Twice the pixels keep the patch sharp on dense screens: a 64 by 16 swatch has 128 by 32
    // pixels, but is still painted in 64 by 16 coordinates.
    constexpr int density = 2;
    QPixmap patch(size * density);
    patch.setDevicePixelRatio(density);
    patch.fill(Qt::transparent);
    QPainter painter(&patch);
    flat::drawPanel(&painter, QRect({}, size), color.toQColor(), QColor(0, 0, 0, 90));
    painter.end();

    QIcon swatch(patch);
    swatch.addPixmap(patch, QIcon::Selected); // A highlight would falsify the colour.
    return swatch;
}

} // namespace quimbel
