#pragma once

#include <QStringList>

class QUrl;

// Opening documents and starting programs. Arguments are always a list: no shell reads them.

namespace quimbel {

/// Does the opening and the starting; tests put a recorder in place of the desktop's.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual bool open(const QUrl& address);
    virtual bool start(const QString& program, const QStringList& arguments, const QString& folder);
};

/// Returns the previous launcher; none stands for the desktop's.
Launcher* installLauncher(Launcher* launcher);

/// The path of another program of the suite, beside the running one.
QString suiteProgramPath(const QString& name);

/// A text editor that this desktop has; empty when none is known.
QString defaultTextEditor();

/// Opens a file, a folder or a web address with the user's program for it. Shows no message.
/// A program, a script, a launcher or a link to one is refused: links come from documents.
bool OuvrirFichier(const QString& fileOrAddress);
/// Opens a program that the user has just agreed to run, as the desktop would.
bool openConfirmedProgram(const QString& path);
/// Throws Error when there is no browser.
void OuvrirNavigateur(const QString& address);

// These tell the user when they fail.
bool ModifierFichier(const QString& path);
/// A file that has moved is looked for, by its name, in the second folder.
bool OuvrirFichierDansDossiers(const QString& path, const QString& secondFolder);
/// `program` is a path, or a name to find in PATH.
bool ExecuterProgramme(const QString& program, const QStringList& arguments = {});
/// Falls back on the document's usual program when that one does not exist.
bool OuvrirFichierAvecProgramme(const QString& program, const QString& document);
/// What the last call of OuvrirFichierAvecProgramme ran, for the journal.
QString lastCommandLine();

/// Starts a program in `folder` (by default its own) and, on request, waits for its end while
/// the windows stay painted. False when it could not be started.
bool LancerProcessusEtAttendre(const QString& program, const QStringList& arguments,
                               const QString& folder = {}, bool waitForEnd = true);

} // namespace quimbel
