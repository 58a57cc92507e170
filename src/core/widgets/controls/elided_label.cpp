/*
 * Paints a label's text shortened to the width at hand and shows the whole text as a tooltip when
 * it does not fit. Painting and the test for a cut both measure against the contents rectangle, so
 * they agree.
 */
#include "core/widgets/controls/elided_label.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace quimbel {

namespace {

constexpr int narrowestWidth = 120;
constexpr int preferredWidth = 200;

} // namespace

ElidedLabel::ElidedLabel(const QString& text, Qt::TextElideMode mode) : QLabel(text), mode_(mode)
{
    // The text is measured and painted literally, so it must not be taken for rich text.
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QSize ElidedLabel::minimumSizeHint() const
{
    // QLabel would ask for the full width of the text here, and the layout could then never shrink
    // it.
    return {narrowestWidth, QLabel::minimumSizeHint().height()};
}

QSize ElidedLabel::sizeHint() const
{
    return {preferredWidth, QLabel::sizeHint().height()};
}

bool ElidedLabel::event(QEvent* event)
{
    // A tooltip set by the program takes precedence over the automatic one.
    if (event->type() != QEvent::ToolTip || !toolTip().isEmpty())
        return QLabel::event(event);
    if (isCut())
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
    else
        QToolTip::hideText();
    return true;
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawText(contentsRect(), Qt::AlignVCenter | Qt::AlignLeft,
                     fontMetrics().elidedText(text(), mode_, contentsRect().width()));
}

bool ElidedLabel::isCut() const
{
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

} // namespace quimbel
