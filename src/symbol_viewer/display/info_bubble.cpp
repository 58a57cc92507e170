/*
 * Shows a symbol's texts in a small yellow frame and opens the links among them. The constructor
 * makes a fixed set of labels, which each fill reuses by changing text, colour and visibility. A
 * label's text is also the only record of its link: the event filter reads it back on a click and
 * passes it on to be classified and opened.
 */
#include "symbol_viewer/display/info_bubble.h"

#include "core/foundation/desktop/launch.h"
#include "core/foundation/interaction/messages.h"
#include "core/model/symbol/symbol.h"
#include "symbol_viewer/display/bubble_lines.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace quimbel::ombrix {

namespace {

// Must not be less than the most lines `bubbleLines` returns, or the last ones would never be
// shown.
constexpr int lineCount = 8;
constexpr int firstLineNumber = 3;
const QSize bubbleSize(224, 110);
const QColor paleYellow(255, 255, 225);

} // namespace

InfoBubble::InfoBubble(QWidget* parent)
    : QFrame(parent), name_(new QLabel(tr("Nom du symbole"))), fields_(new QLabel)
{
    setObjectName("PanHint8Info");
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, paleYellow);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setMinimumSize(bubbleSize);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(4, 2, 4, 2);
    stack->setSpacing(0);
    QFont bold = font();
    bold.setBold(true);
    name_->setObjectName("LabIF1");
    name_->setFont(bold);
    fields_->setObjectName("LabIF2");
    stack->addWidget(name_);
    stack->addWidget(fields_);
    for (int number = 0; number < lineCount; ++number) {
        auto* line = new QLabel;
        line->setObjectName(QString("LabIF%1").arg(number + firstLineNumber));
        // The text comes from the symbol file; as plain text, any markup in it is shown literally
        // instead of being rendered.
        line->setTextFormat(Qt::PlainText);
        // Clicks on these labels come to `eventFilter`; the name and the line of fields 1 and 2
        // get no filter and so open nothing.
        line->installEventFilter(this);
        stack->addWidget(line);
        lines_.push_back(line);
    }
    stack->addStretch();
    hide();
}

void InfoBubble::fill(const QString& name, const TSymbole& symbol)
{
    name_->setText(name + ":");
    fields_->setText(symbol.Champ[1].Text + "," + symbol.Champ[2].Text);
    const QStringList values = bubbleLines(symbol);
    for (int number = 0; number < lineCount; ++number) {
        QLabel* line = lines_[number];
        // With five values, labels 0 to 4 show them and 5 to 7 are hidden and emptied. `filled`
        // also guards each `values[number]` below, which would otherwise run past the end of the
        // list.
        const bool filled = number < values.size();
        line->setVisible(filled);
        line->setText(filled ? values[number] : QString());
        const bool link = filled && lineTarget(values[number]).kind != LineTarget::nothing;
        line->setStyleSheet(link ? "color: blue" : "color: black");
        line->setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    adjustSize();
}

bool InfoBubble::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        if (auto* line = qobject_cast<QLabel*>(watched))
            follow(line->text());
    // The event is passed on rather than consumed, so the label still handles it as usual.
    return QFrame::eventFilter(watched, event);
}

void InfoBubble::follow(const QString& line)
{
    // The kind is worked out again from the text, since a file may have gone or appeared after the
    // bubble was filled.
    const LineTarget target = lineTarget(line);
    if (target.kind == LineTarget::webPage) {
        OuvrirFichier(target.target);
    } else if (target.kind == LineTarget::document) {
        // A document named in someone else's symbol is opened only once the user has seen where.
        if (confirm(tr("Ouvrir ce document ?") + "\r\r" + target.target))
            OuvrirFichier(target.target);
    }
}

} // namespace quimbel::ombrix
