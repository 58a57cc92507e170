/*
 * Draws a note's text in a slip whose corner follows the note's box through the view, while its
 * padding and size limits stay unscaled. A note without text draws nothing.
 */
#include "core/editor/tools/text/note_bubble.h"

#include "core/model/text/note.h"
#include "core/render/drawing/text_painter.h"

#include <QGuiApplication>
#include <QPainter>

namespace quimbel {

void paintNoteBubble(const PaintContext& context, const TZoneNote& note)
{
    constexpr QSizeF largest(360, 420);
    constexpr QMarginsF padding(8, 6, 8, 6);
    constexpr double cornerRadius = 4;
    const QString text = note.Line.join('\n');
    if (text.isEmpty())
        return;

    QPainter& painter = context.painter();
    painter.save();
    painter.setFont(QGuiApplication::font());
    const QPointF corner = context.view().map(noteBox(note)).bottomLeft();
    const QRectF room(corner + QPointF(padding.left(), padding.top()), largest);
    // The text's own bounds shrink the slip to fit; cutting them to the room keeps a long note
    // within 360 by 420, and the rest is not drawn.
    const QRectF box = painter.boundingRect(room, Qt::TextWordWrap, text) & room;
    painter.setPen(QColor(176, 134, 16));
    painter.setBrush(QColor(255, 248, 208));
    painter.drawRoundedRect(box + padding, cornerRadius, cornerRadius);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::TextWordWrap, text);
    painter.restore();
}

} // namespace quimbel
