/*
 * Opens documents and addresses, and starts programs, on behalf of the rest of the suite. What is
 * to be opened passes through urlOf, which turns it into a URL or refuses it with an empty one;
 * openConfirmedProgram alone goes round that test. Opening and detached starts then reach the
 * desktop through the current Launcher, which can be replaced. A start that waits for its end uses
 * a QProcess of its own instead, so a replaced Launcher does not see it.
 */
#include "core/foundation/desktop/launch.h"

#include "core/foundation/desktop/runnable_files.h"
#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/error.h"
#include "core/foundation/files/file_checks.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/path_resolver.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <utility>

namespace quimbel {
namespace {

// Not owned: whoever installs a launcher keeps it alive until another, or null, takes its place.
Launcher* installedLauncher = nullptr;

Launcher& launcher()
{
    static Launcher desktop;
    return installedLauncher ? *installedLauncher : desktop;
}

QString& commandLineOfLastRun()
{
    static QString commandLine;
    return commandLine;
}

QUrl urlOf(const QString& fileOrAddress)
{
    // Links come from documents: a program, a launcher or a link to one would be run, not shown.
    if (const auto path = findPath(fileOrAddress))
        return isRunnableFile(*path) ? QUrl()
                                     : QUrl::fromLocalFile(QFileInfo(*path).absoluteFilePath());
    if (fileOrAddress.startsWith("www", Qt::CaseInsensitive))
        return QUrl("https://" + fileOrAddress);

    // Other schemes could reach any program that registered one.
    static const QStringList schemes = {"http", "https", "ftp", "mailto", "file"};
    const QUrl url(fileOrAddress);
    // A "file:" address can name a program that findPath did not recognise in that form, so the
    // test is made again on its local path.
    if (url.isLocalFile() && isRunnableFile(url.toLocalFile()))
        return {};
    return schemes.contains(url.scheme()) ? url : QUrl();
}

QString locateProgram(const QString& program)
{
    // A name with a "/" is taken as a path and not searched for. A name that PATH does not have
    // comes back unchanged, so that callers can still test it or show it.
    const QString inPath = program.contains(u'/') ? "" : QStandardPaths::findExecutable(program);
    return inPath.isEmpty() ? program : inPath;
}

} // namespace

bool Launcher::open(const QUrl& address)
{
    return QDesktopServices::openUrl(address);
}

bool Launcher::start(const QString& program, const QStringList& arguments, const QString& folder)
{
    return QProcess::startDetached(program, arguments, folder);
}

Launcher* installLauncher(Launcher* launcher)
{
    return std::exchange(installedLauncher, launcher);
}

QString suiteProgramPath(const QString& name)
{
    return executableFolder() + name;
}

QString defaultTextEditor()
{
    // The order is the preference: the first one installed wins.
    for (const char* name : {"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "xed",
                             "pluma", "featherpad"}) {
        if (const QString path = QStandardPaths::findExecutable(name); !path.isEmpty())
            return path;
    }
    return {};
}

bool OuvrirFichier(const QString& fileOrAddress)
{
    const QUrl url = urlOf(fileOrAddress);
    return url.isValid() && launcher().open(url);
}

bool openConfirmedProgram(const QString& path)
{
    return launcher().open(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void OuvrirNavigateur(const QString& address)
{
    // A refused address ends here too, since OuvrirFichier answers false for it as well.
    if (!OuvrirFichier(address))
        throw Error(tr("Navigateur Internet non trouvé"));
}

bool ModifierFichier(const QString& path)
{
    if (!VerifierFichierExiste(path))
        return false;
    if (OuvrirFichier(path))
        return true;
    AfficherMessage(tr("Erreur lors de la modification du fichier: \r\r") + path);
    return false;
}

bool OuvrirFichierDansDossiers(const QString& path, const QString& secondFolder)
{
    auto found = findPath(path);
    // Only the file's name is kept: "/old/plans/a.pdf" is looked for as "a.pdf" in the second
    // folder.
    if (!found)
        found = findPath(fileNameOf(path), secondFolder);
    // A document names the file: opening a program from it would run whatever it was given.
    if (found && isRunnableFile(*found)) {
        AfficherMessage(tr("Ce fichier est un programme ou un lien: il n'est pas ouvert depuis un "
                           "document.\r\r") +
                        *found);
        return false;
    }
    if (found && OuvrirFichier(*found))
        return true;

    QString message = tr("Erreur d'éxécution: \r\r") + path;
    // The folders searched are listed only when nothing was found; a file that exists but would
    // not open gets the short message.
    if (!found) {
        message += tr(": \r\rCe fichier est introuvable.\r\r\r"
                      "Informations supplémentaires sur l'erreur: \r"
                      "Nom du fichier: %1\rDossiers de recherche: \r - %2\r - %3")
                       .arg(fileNameOf(path), folderOf(path), secondFolder);
    }
    AfficherMessage(message);
    return false;
}

bool ExecuterProgramme(const QString& program, const QStringList& arguments)
{
    const QString path = locateProgram(program);
    if (!VerifierFichierExiste(path))
        return false;
    // With no folder given, the program starts in the current one, unlike in
    // LancerProcessusEtAttendre.
    if (launcher().start(path, arguments, {}))
        return true;
    AfficherMessage(tr("Erreur d'éxécution: \r\r") + program + u' ' + arguments.join(u' '));
    return false;
}

bool OuvrirFichierAvecProgramme(const QString& program, const QString& document)
{
    if (!VerifierFichierExiste(document))
        return false;
    const QString path = locateProgram(program);
    if (!QFileInfo(path).isFile())
        return OuvrirFichier(document);

    // Recorded before the start, because the failure message below quotes it. The quotes are for
    // reading only: the program receives the path as one argument.
    commandLineOfLastRun() = program + " \"" + document + u'"';
    if (launcher().start(path, {QFileInfo(document).absoluteFilePath()}, {}))
        return true;
    AfficherMessage(tr("Erreur d'éxécution : ") + lastCommandLine());
    return false;
}

QString lastCommandLine()
{
    return commandLineOfLastRun();
}

bool LancerProcessusEtAttendre(const QString& program, const QStringList& arguments,
                               const QString& folder, bool waitForEnd)
{
    const QString path = locateProgram(program);
    const QString workingFolder = folder.isEmpty() ? folderOf(path) : folder;
    // Here true means that the program started, and nothing is known of its end.
    if (!waitForEnd)
        return launcher().start(path, arguments, workingFolder);

    QProcess process;
    QEventLoop loop;
    // Connected before the start, so that the end of a very short program is not missed.
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    process.setWorkingDirectory(workingFolder);
    process.start(path, arguments);
    if (!process.waitForStarted())
        return false;
    // The program may have ended during waitForStarted. Its signal would then have come before the
    // loop ran, and the loop would never quit.
    if (process.state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // True whatever the program's exit code.
    return true;
}

} // namespace quimbel
