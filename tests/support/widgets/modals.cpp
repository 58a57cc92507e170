#include "support/widgets/modals.h"

#include "core/widgets/application/application.h"
#include "core/widgets/messages/message_box.h"
#include "support/widgets/ui.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <deque>

namespace quimbel::test {
namespace {

struct Expectation {
    QString what;
    /// False when the window is not the expected one.
    std::function<bool(QWidget&)> handle;
};

/// One queue for the test, and one more for each dialog that is being driven: what a driver
/// expects comes before what was queued to follow its dialog.
std::deque<std::deque<Expectation>> queues(1);
QString lastMessageText;
std::function<void(QWidget&)> standingAnswer;

std::string describe(const QWidget& window)
{
    const auto* box = qobject_cast<const QMessageBox*>(&window);
    return (window.objectName() + " \"" + window.windowTitle() + "\" " + (box ? box->text() : ""))
        .toStdString();
}

void dismiss(QWidget& window)
{
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        dialog->QDialog::done(QDialog::Rejected);
    else
        window.close();
}

void failUnmet(std::deque<Expectation>& queue)
{
    for (const Expectation& unmet : queue)
        ADD_FAILURE() << "Expected but never shown: " << unmet.what.toStdString();
    queue.clear();
}

std::optional<Expectation> takeNextExpectation()
{
    for (auto queue = queues.rbegin(); queue != queues.rend(); ++queue) {
        if (!queue->empty()) {
            const Expectation next = queue->front();
            queue->pop_front();
            return next;
        }
    }
    return std::nullopt;
}

void handleModal(const QPointer<QWidget>& window)
{
    if (const auto* box = qobject_cast<QMessageBox*>(window))
        lastMessageText = box->text().replace('\n', '\r');
    const std::string shown = describe(*window);
    const std::optional<Expectation> expected = takeNextExpectation();

    queues.emplace_back();
    try {
        if (!expected && standingAnswer)
            standingAnswer(*window);
        else if (!expected)
            ADD_FAILURE() << "Unexpected modal window: " << shown;
        else if (!expected->handle(*window))
            ADD_FAILURE() << "Expected " << expected->what.toStdString() << " but got " << shown;
        else if (window && window->isVisible())
            ADD_FAILURE() << "Left open: " << shown;
    } catch (const std::exception& failure) {
        ADD_FAILURE() << "In " << shown << ": " << failure.what();
    }
    failUnmet(queues.back());
    queues.pop_back();
    if (window && window->isVisible())
        dismiss(*window);
}

class ModalWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || event->spontaneous())
            return false;
        const auto* dialog = qobject_cast<QDialog*>(watched);
        if (!(dialog && dialog->isModal()) && !qobject_cast<QMenu*>(watched))
            return false;

        // Only exec() blocks the test, and it shows by starting an event loop.
        const QPointer window = static_cast<QWidget*>(watched);
        QTimer::singleShot(0, window, [window, level = thread()->loopLevel()] {
            if (window->isVisible() && QThread::currentThread()->loopLevel() > level)
                handleModal(window);
        });
        return false;
    }
};

class WidgetEnvironment : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest&) override
    {
        setUpInterface();
        QApplication::setQuitOnLastWindowClosed(false);
        qApp->installEventFilter(new ModalWatcher(qApp));
        // The offscreen platform warns of each thing that a real one would do.
        static const QtMessageHandler usual = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                if (!text.startsWith("This plugin does not support"))
                    usual(type, context, text);
            });
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        failUnmet(queues.front());
        lastMessageText.clear();
        standingAnswer = {};
    }
};

template <typename Window>
void expect(const QString& what, std::function<bool(Window&)> handle)
{
    queues.back().push_back({what, [handle](QWidget& window) {
                                 auto* typed = qobject_cast<Window*>(&window);
                                 return typed && handle(*typed);
                             }});
}

QAbstractButton* buttonFor(const QMessageBox& box, Answer answer)
{
    // In the order of Answer.
    static constexpr QMessageBox::StandardButton buttons[] = {QMessageBox::Ok, QMessageBox::Cancel,
                                                              QMessageBox::Yes, QMessageBox::No,
                                                              QMessageBox::Close};
    return box.button(buttons[int(answer)]);
}

} // namespace

void expectMessage(const QString& part, Answer answer, bool tick)
{
    expect<QMessageBox>("the message \"" + part + '"', [=](QMessageBox& box) {
        if (!box.text().contains(withLineFeeds(part)))
            return false;
        QAbstractButton* button = buttonFor(box, answer);
        if (!button || (tick && !box.checkBox()))
            throw std::runtime_error("the box does not offer that answer");
        if (tick)
            box.checkBox()->click();
        button->click();
        return true;
    });
}

void expectDialog(const QString& name, std::function<void(Ui&)> drive)
{
    expect<QDialog>("the dialog " + name, [=](QDialog& dialog) {
        if (!name.isEmpty() && dialog.objectName() != name)
            return false;
        Ui ui(dialog);
        drive(ui);
        return true;
    });
}

void expectChooser(const QString& path, int filterIndex)
{
    expect<QFileDialog>("a file chooser", [=](QFileDialog& chooser) {
        if (path.isEmpty()) {
            chooser.reject();
            return true;
        }
        if (filterIndex >= 0)
            chooser.selectNameFilter(chooser.nameFilters().value(filterIndex));
        chooser.setOption(QFileDialog::DontConfirmOverwrite);
        chooser.findChild<QLineEdit*>("fileNameEdit")->setText(path);
        static_cast<QDialog&>(chooser).accept();
        return true;
    });
}

void expectColorChooser(const QString& colour)
{
    expect<QColorDialog>("the colour chooser", [=](QColorDialog& chooser) {
        if (colour.isEmpty()) {
            chooser.reject();
        } else {
            chooser.setCurrentColor(QColor(colour));
            chooser.accept();
        }
        return true;
    });
}

void expectMenu(const QString& item)
{
    expect<QMenu>("a menu with \"" + item + '"', [=](QMenu& menu) {
        if (item.isEmpty())
            return menu.close();
        for (QAction* action : menu.actions()) {
            if (action->isEnabled() && action->isVisible() &&
                (action->text() == item || action->text().remove('&') == item)) {
                menu.setActiveAction(action);
                QTest::keyClick(&menu, Qt::Key_Return);
                return true;
            }
        }
        return false;
    });
}

void answerOtherModals(std::function<void(QWidget&)> answer)
{
    standingAnswer = std::move(answer);
}

QString lastMessage()
{
    return lastMessageText;
}

bool registerWidgetEnvironment()
{
    testing::UnitTest::GetInstance()->listeners().Append(new WidgetEnvironment);
    return true;
}

} // namespace quimbel::test
