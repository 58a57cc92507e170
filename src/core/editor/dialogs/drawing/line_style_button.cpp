/*
 * Draws a line style as a button icon and lets a click edit it through the modal line-style
 * dialog. The style is held by reference, so it must outlive the button, and it is written only
 * after OK, followed by a redraw and then the changed() signal.
 */
#include "core/editor/dialogs/drawing/line_style_button.h"

#include "core/editor/dialogs/drawing/line_style_dialog.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/number_text.h"
#include "core/render/canvas/shapes.h"

#include <QPainter>

namespace quimbel {

LineStyleButton::LineStyleButton(EditorHost& host, TTraitStyle& style, const QString& caption,
                                 LineStyleOffer offer)
    : host_(host), style_(style), caption_(caption), offer_(offer)
{
    // Qt makes push buttons in a dialog auto-default; without this, Enter could open the style
    // dialog.
    setAutoDefault(false);
    setIconSize({64, 16});
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    connect(this, &QPushButton::clicked, this, guarded([this] {
                if (chooseLineStyle(host_, style_, offer_)) {
                    refresh();
                    emit changed();
                }
            }));
    refresh();
}

void LineStyleButton::refresh()
{
    constexpr double pixelsPerUnit = 0.05;
    // Sized in device pixels to stay sharp: at a ratio of 2, 64 x 16 becomes 128 x 32.
    QPixmap sample(iconSize() * devicePixelRatio());
    sample.setDevicePixelRatio(devicePixelRatio());
    sample.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is used as an icon.
        QPainter painter(&sample);
        const PaintContext context(painter, {pixelsPerUnit, QPointF(0, iconSize().height() / 2)});
        drawLine(context, {}, {iconSize().width() / pixelsPerUnit, 0}, strokeOf(context, style_));
    }
    setIcon(sample);
    setText(caption_.isEmpty() ? millimetreText(style_.Width) + " mm" : caption_);
    setPlainToolTip(this, TexteTraitStyleLigne(style_));
}

bool chooseLineStyle(EditorHost& host, TTraitStyle& style, LineStyleOffer offer)
{
    TDlg108ZV dialog(host, style, offer);
    if (!dialog.run())
        return false;
    style = dialog.Style();
    return true;
}

} // namespace quimbel
