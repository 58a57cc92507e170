/*
 * Shows a Message as a modal QMessageBox and turns the button pressed into an Answer. MessageBoxes
 * does this for the message handler that installMessageBoxes() registers, with the small functions
 * above it mapping kinds, buttons and results. The line-ending and front-window helpers it relies
 * on are also open to other widgets.
 */
#include "core/widgets/messages/message_box.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/messages/wait_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>

namespace quimbel {
namespace {

QMessageBox::Icon boxIcon(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    case MessageKind::Custom:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(Buttons buttons)
{
    switch (buttons) {
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::Close:
        return QMessageBox::Close;
    case Buttons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

Answer boxAnswer(int button)
{
    switch (button) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Close:
        return Answer::Close;
    // Takes in the Cancel button and any unlisted result. Escape triggers the box's escape button
    // if it has one, so a Yes/No box closed that way answers No.
    default:
        return Answer::Cancel;
    }
}

class MessageBoxes : public MessageHandler {
public:
    Reply show(const Message& message) override
    {
        QMessageBox box(frontWindow());
        box.setObjectName("Message");
        box.setWindowTitle(message.caption);
        box.setIcon(boxIcon(message.kind));
        // Otherwise Qt would guess the format, and a text containing "<b>" could lose it as
        // markup.
        box.setTextFormat(Qt::PlainText);
        box.setText(withLineFeeds(message.text));
        box.setTextInteractionFlags(Qt::TextSelectableByMouse);
        box.setStandardButtons(boxButtons(message.buttons));
        if (message.buttons == Buttons::YesNo || message.buttons == Buttons::YesNoCancel)
            box.setDefaultButton(QMessageBox::Yes);
        // button() returns null unless the box has a Close button, so other boxes skip the
        // relabelling.
        if (QAbstractButton* close = box.button(QMessageBox::Close))
            close->setText(tr("Fer&mer"));
        if (!message.checkBox.isEmpty())
            box.setCheckBox(new QCheckBox(message.checkBox));

        // A busy cursor over a question would say that there is nothing to do but wait.
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        const Answer answer = boxAnswer(box.exec());
        // Overrides form a stack: this removes the arrow alone, and a busy cursor set earlier
        // comes back. Each push needs its pop.
        QGuiApplication::restoreOverrideCursor();
        // The box owns the check box and is still alive here; without one, the second value is
        // false.
        return {answer, box.checkBox() && box.checkBox()->isChecked()};
    }
};

} // namespace

void installMessageBoxes()
{
    static MessageBoxes boxes;
    installMessageHandler(&boxes);
}

QString withLineFeeds(QString text)
{
    // The pair goes first: "a\r\nb\rc" becomes "a\nb\nc", whereas replacing "\r" first would turn
    // the pair into two line feeds.
    return text.replace("\r\n", "\n").replace('\r', '\n');
}

QWidget* frontWindow()
{
    // An open modal dialog comes before the active window, because it blocks the others.
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* front = modal ? modal : QApplication::activeWindow();
    // The wait window can go while its child is still needed.
    return dynamic_cast<TWait*>(front) ? nullptr : front;
}

} // namespace quimbel
