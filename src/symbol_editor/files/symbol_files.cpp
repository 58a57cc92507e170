/*
 * Brings symbols into windows and binds the file commands of the frame. The open dialog, the
 * recent list and the command line all lead to open(), which checks the path, reads the file and
 * hands the symbol to show(). That method gives it a window and has the recent list follow its
 * saves. Renaming works on the disk first and saves through the window's saver afterwards, so a
 * failed save has to undo the move.
 */
#include "symbol_editor/files/symbol_files.h"

#include "core/editor/files/document_saver.h"
#include "core/foundation/files/file_checks.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/program/command_line.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/translate.h"
#include "core/model/symbol/symbol_file.h"
#include "core/widgets/application/failure.h"
#include "core/widgets/dialog/file_chooser.h"
#include "symbol_editor/files/name_dialog.h"
#include "symbol_editor/frame/main_frame.h"
#include "symbol_editor/options/options.h"

#include <QDir>
#include <QFileInfo>

namespace quimbel::plenor {

namespace {

const QString symbolExtension = ".xsy";

QString symbolFilter()
{
    return tr("Fichier symbole XSY|*.xsy");
}

} // namespace

SymbolFiles::SymbolFiles(TMDI& frame)
    : frame_(frame), recent_(OptionSymbole), lastFolder_(OptionDossier.ZV_RepSym1)
{
    // The lambdas capture this with no context object. The sender recent_ is a member, so the
    // connections end with it and do not outlive this object.
    QObject::connect(&recent_, &RecentDocuments::fileChosen, [this](auto& path) { open(path); });
    QObject::connect(&recent_, &RecentDocuments::folderChosen,
                     [this](const QString& folder) { MenuFichierOuvrir(folder); });
}

TChild& SymbolFiles::show(TSymbole symbol, const QString& name, SymbolOrigin origin)
{
    TChild& window = frame_.addSymbol(std::move(symbol), name, origin);
    recent_.followSaves(window);
    return window;
}

void SymbolFiles::MenuFichierNouveau()
{
    show(TSymbole(), tr("Symbole %1").arg(CtrChild++), SymbolOrigin::New);
}

void SymbolFiles::MenuFichierOuvrir(const QString& folder)
{
    // An empty folder stands for "none given" and falls back to the folder of the last chosen
    // file.
    const QStringList paths =
        chooseFilesToOpen(&frame_, {.filter = symbolFilter(),
                                    .folder = folder.isEmpty() ? lastFolder_ : folder,
                                    .defaultSuffix = "xsy"});
    for (const QString& path : paths) {
        // Kept before the file is tried, so the next dialog starts here even when the opening
        // fails.
        lastFolder_ = folderOf(path);
        // False ends the whole batch, an unreadable file does not: with A, B and C chosen, C still
        // opens if B cannot be read, but not if the user declines B.
        if (!open(path))
            return;
    }
}

bool SymbolFiles::userAgreesToOpen(const QString& path) const
{
    QStringList shown;
    for (const EditorWindow* window : frame_.windows())
        shown.push_back(window->fileName());
    return !FichierDejaOuvert(shown, path);
}

bool SymbolFiles::open(const QString& path)
{
    // Existence is checked first, so that no question is asked about a file that is not there.
    if (!VerifierFichierExiste(path) || !userAgreesToOpen(path))
        return false;
    // A file that cannot be read opens no window: its error names the file and the line.
    const bool opened = attempt([&] { show(readSymbolFile(path), path, SymbolOrigin::File); });
    // Only a file that was read joins the recent list.
    if (opened)
        recent_.AjouterDernierFichier(path);
    // True even after a failed read, which lets MenuFichierOuvrir() go on to the next path.
    return true;
}

void SymbolFiles::openCommandLine(const QStringList& arguments)
{
    if (const auto path = DocumentLigneCommande(arguments, symbolExtension))
        open(*path);
}

QStringList symbolArguments(const QStringList& given)
{
    const auto path = DocumentLigneCommande(given, symbolExtension);
    return path ? QStringList{QFileInfo(*path).absoluteFilePath()} : QStringList();
}

bool MenuFichierRenommer(TChild& window)
{
    const auto typed =
        askName(&window, tr("Nouveau nom du fichier: "), fileNameOf(window.fileName()));
    if (!typed)
        return false;
    QString name = *typed;
    // Typing "diode" gives "diode.xsy", while "diode.XSY" stays as typed because the case is
    // ignored.
    if (!name.endsWith(symbolExtension, Qt::CaseInsensitive))
        name += symbolExtension;
    const QString path = QFileInfo(window.fileName()).dir().filePath(name);
    // A file of that name is never replaced by a rename.
    if (QFileInfo::exists(path) || !QFile::rename(window.fileName(), path)) {
        AfficherMessage(path + tr(": \rErreur lors du renommage du fichier"));
        return false;
    }
    // The file already bears its new name here. The undo below relies on window.fileName() still
    // giving the old one after a failed save.
    if (window.saver().saveTo(path))
        return true;
    QFile::rename(path, window.fileName()); // The save gave up: the file keeps its name.
    return false;
}

void MenuNouveauDossier(QWidget* parent)
{
    const auto name = askName(parent, tr("Nom du nouveau dossier symbole: "));
    if (!name)
        return;
    const QString path = QDir(OptionDossier.ZV_RepSym1).filePath(*name);
    // mkpath() also creates missing parent folders and returns true for a folder that exists
    // already, which then gets the success message too.
    if (QDir().mkpath(path))
        AfficherMessage(tr("Création du dossier: \r%1\r: Succès").arg(path),
                        MessageKind::Information);
    else
        AfficherMessage(tr("Echec: Création du dossier: \r%1").arg(path));
}

void bindFileCommands(const Binder& bind, TMDI& frame)
{
    bind.always(Cmd::New, [&frame] { frame.files().MenuFichierNouveau(); });
    bind.always(Cmd::Open, [&frame] { frame.files().MenuFichierOuvrir(); });
    bind.always(Cmd::Quit, [&frame] { frame.close(); });
    // Reads activeWindow() without a test, so it may be asked only while a window is active. A new
    // symbol counts as unsaved even when nothing was changed in it.
    const auto isUnsaved = [&frame] {
        return frame.activeWindow()->history().isModified() || frame.activeWindow()->isNewFile();
    };
    bind.onWindow(
        Cmd::Save, [](TChild& window) { window.saver().MenuFichierSauver(); }, isUnsaved);
    bind.onWindow(Cmd::SaveAs, [](TChild& window) { window.saver().MenuFichierSauverSous(); });
    // A new symbol has no file on disk to rename, so the command is off for it.
    bind.onWindow(Cmd::Rename, MenuFichierRenommer,
                  [&frame] { return !frame.activeWindow()->isNewFile(); });
    bind.always(Cmd::NewFolder, [&frame] { MenuNouveauDossier(&frame); });
    bind.onWindow(Cmd::Close, [](TChild& window) { window.parentWidget()->close(); });
    bind.onWindow(Cmd::CloseAll, [&frame](TChild&) { frame.closeAllWindows(); });
}

} // namespace quimbel::plenor
