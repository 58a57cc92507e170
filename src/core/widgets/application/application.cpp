#include "core/widgets/application/application.h"

#include "core/foundation/desktop/isolated_call.h"
#include "core/foundation/printer_page.h"
#include "core/foundation/program/startup.h"
#include "core/widgets/application/failure.h"
#include "core/widgets/application/flat_style.h"
#include "core/widgets/application/icons.h"
#include "core/widgets/application/theme.h"
#include "core/widgets/journal/journal_window.h"
#include "core/widgets/messages/message_box.h"
#include "core/widgets/messages/wait_window.h"
#include "core/widgets/printer/printer.h"

#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>

namespace quimbel {
namespace {

constexpr double interfacePointSize = 9.75;

void installFrench()
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_fr", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

/// The fallback of a bare system is so wide that the larger dialogs would not fit a laptop.
void installCompactFont()
{
    const QString compact = "Liberation Sans";
    if (!QFontInfo(QApplication::font()).family().startsWith("DejaVu") ||
        !QFontDatabase::hasFamily(compact))
        return;
    QFont font(compact);
    font.setPointSizeF(interfacePointSize);
    QApplication::setFont(font);
}

/// No box can open during a paint, and closing one paints again: it comes later, and only once.
void reportPaintFailure(QObject* widget)
{
    constexpr auto reported = "paintFailureReported";
    if (widget->property(reported).toBool())
        return;
    widget->setProperty(reported, true);
    QTimer::singleShot(
        0, guarded([fault = std::current_exception()] { std::rethrow_exception(fault); }));
}

/// What Qt formats in the machine's locale (the sizes and dates of file choosers) is French too.
/// Qt reads that locale from the environment once, at its first use: the environment is French for
/// that moment alone, so the C library, and with it every number written to a file, stays as it is.
int& withFrenchMachineLocale(int& argc)
{
    constexpr const char* variable = "LC_ALL";
    const QByteArray machine = qgetenv(variable);
    qputenv(variable, "fr_FR.UTF-8");
    static_cast<void>(QLocale::system());
    if (machine.isNull())
        qunsetenv(variable);
    else
        qputenv(variable, machine);
    return argc;
}

/// A child started for isolated work does it and ends before any window system is met.
int& argumentsUnlessIsolatedWork(int& argc, char** argv)
{
    runIsolatedWorkIfAsked(argc, argv);
    return argc;
}

} // namespace

void setUpInterface()
{
    installFrench();
    QApplication::setStyle(new FlatStyle);
    QApplication::setPalette(theme::palette());
    QToolTip::setPalette(theme::palette());
    installCompactFont();
    installIconTheme();

    installMessageBoxes();
    installWaitWindow();
    installDefaultPrinterPage([] { return LireInfosImprimante(false, false); });
    installJournalWindow();
}

Application::Application(int& argc, char** argv)
    : QApplication(argumentsUnlessIsolatedWork(withFrenchMachineLocale(argc), argv), argv)
{
}

Application::Application(int& argc, char** argv, const QString& name, TSoft kind)
    : Application(argc, argv)
{
    setApplicationName(name);
    setDesktopFileName("quimbel-" + name.toLower());
    setUpInterface();
    setWindowIcon(icon(name.toLower()));
    attempt([&] { startProgram(kind, name); });
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    const bool painting = event->type() == QEvent::Paint;
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (painting)
            reportPaintFailure(receiver);
        else
            reportCurrentException();
        return true;
    }
}

} // namespace quimbel
