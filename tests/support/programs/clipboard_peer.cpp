// Another program on the same desktop, for the tests: it reads or fills the system clipboard.
//
//     clipboard_peer read <format>   waits for that format, writes its bytes to standard output
//     clipboard_peer write <text>    offers the text until another program takes the clipboard
//
// Both give up after a while, with exit code 2; a wrong command line gives 1.

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

namespace {

constexpr int patienceMs = 30'000;
constexpr int pollMs = 100;
constexpr int gaveUp = 2;
constexpr int misused = 1;

/// Polls, as an X clipboard held by another program announces no change to this one.
void readWhenOffered(const QString& format)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [format] {
        const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
        if (!offered || !offered->hasFormat(format))
            return;
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly))
            return QCoreApplication::exit(misused);
        out.write(offered->data(format));
        out.flush();
        QCoreApplication::exit(0);
    });
    poll->start(pollMs);
}

void offer(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    // Ready: the test may now ask the other program to paste.
    QFile out;
    if (out.open(stdout, QIODevice::WriteOnly)) {
        out.write("offered\n");
        out.flush();
    }
    QObject::connect(clipboard, &QClipboard::dataChanged, qApp, [clipboard] {
        if (!clipboard->ownsClipboard())
            QCoreApplication::exit(0);
    });
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return misused;
    if (arguments[1] == "read")
        readWhenOffered(arguments[2]);
    else if (arguments[1] == "write")
        offer(arguments[2]);
    else
        return misused;
    QTimer::singleShot(patienceMs, qApp, [] { QCoreApplication::exit(gaveUp); });
    return QGuiApplication::exec();
}
