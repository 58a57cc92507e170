/*
 * Runs one library update: it checks the folders' rights, obtains an archive from the server or a
 * local file, validates it and installs it below the root. Each stage starts only when the one
 * before succeeded, and the archive's bytes pass between them in memory. One object holds the
 * settings, the callbacks and the growing result for the run, and reports each stage to the
 * journal and to the caller's step callback.
 */
#include "core/model/library/library_update.h"

#include "core/foundation/error.h"
#include "core/foundation/files/file_checks.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/style/font.h"
#include "core/foundation/text/translate.h"
#include "core/model/library/library_archive.h"
#include "core/model/library/library_server.h"

#include <QDir>
#include <QFile>

namespace quimbel {

QString libraryStepTitle(UpdateStep step)
{
    switch (step) {
    case UpdateStep::Download:
        return tr("1 - Téléchargement des nouvelles librairies");
    case UpdateStep::Removal:
        return tr("2 - Suppression des librairies existantes");
    case UpdateStep::Installation:
        return tr("3 - Extraction et installation des nouvelles librairies");
    }
    // Reached only by a value outside the three enumerators.
    return {};
}

namespace {

/// Tells the dialog and the journal how each step goes.
class UpdateRun {
public:
    UpdateRun(const LibraryUpdateSettings& settings, const LibraryUpdateWatch& watch)
        : settings_(settings), watch_(watch)
    {
    }

    LibraryUpdateResult run();

private:
    // The callback is optional, and an empty text stands for the step's bare title, which is what
    // the Running reports show.
    void tell(UpdateStep step, StepState state, const QString& text = {}) const
    {
        if (watch_.step)
            watch_.step(step, state, text.isEmpty() ? libraryStepTitle(step) : text);
    }
    // Journals the details but gives the callback only the title with an error suffix, so the
    // reason of a failure is found in the journal.
    void fail(UpdateStep step, const QStringList& entry) const
    {
        JournalErreurFatale(false, entry);
        tell(step, StepState::Failed, libraryStepTitle(step) + tr(": Erreur"));
    }
    void done(UpdateStep step) const
    {
        tell(step, StepState::Done, libraryStepTitle(step) + tr(": OK"));
    }

    // The stages below report their own failures before returning false or nothing, so run() only
    // has to stop.
    bool rightsAreEnough() const;
    std::optional<QByteArray> archive();
    std::optional<QByteArray> downloadedArchive();
    bool keepDownload(const QByteArray& bytes);
    bool install(const QByteArray& bytes);

    // Settings and watch are held by reference and must outlive the run. updateLibrary() creates
    // and runs the object within one call, which keeps even a defaulted watch alive long enough.
    const LibraryUpdateSettings& settings_;
    const LibraryUpdateWatch& watch_;
    LibraryUpdateResult result_;
};

bool UpdateRun::rightsAreEnough() const
{
    // A folder that is not configured or does not exist is passed over; only an existing one that
    // refuses writing stops the run, before anything is downloaded.
    for (const QString& folder : settings_.folders) {
        if (!folder.isEmpty() && QDir(folder).exists() && !DossierAccessibleEcriture(folder)) {
            JournalErreurFatale(false, {tr("Les droits sur les dossiers de la librairie sont "
                                           "insuffisants: "),
                                        folder, tr("Ce dossier est en lecture seule")});
            // Reported under the download step, the first one shown, although that step has not
            // started.
            tell(UpdateStep::Download, StepState::Failed,
                 tr("Erreur: Les droits sur les dossiers de la librairie sont insuffisants"));
            return false;
        }
    }
    return true;
}

std::optional<QByteArray> UpdateRun::downloadedArchive()
{
    const QUrl address = libraryArchiveAddress();
    journal().Titre(libraryStepTitle(UpdateStep::Download));
    journal().Texte(tr("Fichier à télécharger: ") + address.toString());
    journal().Texte(tr("Fichier enregistré sous: ") + privateDownloadFolder() + libraryArchiveName);
    tell(UpdateStep::Download, StepState::Running);

    // The answer stays in memory; nothing is written until archive() has checked that it is a
    // library archive.
    DownloadRequest request{address, settings_.proxy, settings_.stallTimeoutMs};
    const DownloadResult answer = download(request, watch_.download);
    if (!answer.ok()) {
        AfficherMessage(tr("Erreur: Accès Internet impossible\rErreur durant le "
                           "téléchargement : %1")
                            .arg(answer.error),
                        MessageKind::Error);
        fail(UpdateStep::Download, {tr("Echec du téléchargement"), answer.error});
        return std::nullopt;
    }
    return answer.body;
}

// Gets the bytes from either source and puts them through the same check. An empty optional means
// that the failure has already been journalled and told, while returned bytes have passed the
// check.
std::optional<QByteArray> UpdateRun::archive()
{
    std::optional<QByteArray> bytes;
    if (settings_.localArchive.isEmpty()) {
        bytes = downloadedArchive();
    } else {
        journal().Titre(libraryStepTitle(UpdateStep::Download));
        journal().Texte(QStringList{settings_.localCaption, settings_.localArchive});
        tell(UpdateStep::Download, StepState::Running);
        QFile file(settings_.localArchive);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        else
            fail(UpdateStep::Download,
                 {tr("Lecture du fichier impossible"), settings_.localArchive});
    }
    if (!bytes)
        return std::nullopt;

    // The check comes before keepDownload(), so an answer that is not a library archive never
    // replaces the file kept from an earlier download.
    const ArchiveCheck check = checkLibraryArchive(*bytes);
    if (!check.ok()) {
        fail(UpdateStep::Download,
             {tr("Ce fichier n'est pas une archive de la librairie"), check.error});
        return std::nullopt;
    }
    // A local archive is already on disk and is not copied, so `downloaded` stays empty for it.
    if (settings_.localArchive.isEmpty() && !keepDownload(*bytes))
        return std::nullopt;
    // Filled from the check, before installation: a result whose `ok` is false may still carry a
    // count and names.
    result_.entryCount = int(check.entries.size());
    result_.extracted = check.entries;
    done(UpdateStep::Download);
    return bytes;
}

bool UpdateRun::keepDownload(const QByteArray& bytes)
{
    const QString path = privateDownloadFolder() + libraryArchiveName;
    try {
        // The installation works from the bytes in memory and not from this file, yet failing to
        // keep the file still ends the update before the library is touched.
        writeFileAtomically(path, bytes);
    } catch (const Error&) {
        fail(UpdateStep::Download, {tr("Ecriture du fichier téléchargé impossible"), path});
        return false;
    }
    result_.downloaded = path;
    return true;
}

bool UpdateRun::install(const QByteArray& bytes)
{
    journal().Titre(libraryStepTitle(UpdateStep::Installation));
    journal().Texte(tr("Extraction du fichier ZIP: ") + (settings_.localArchive.isEmpty()
                                                             ? result_.downloaded
                                                             : settings_.localArchive));
    journal().Texte(tr("Dossier d'extraction: ") + settings_.root);
    tell(UpdateStep::Installation, StepState::Running);

    LibrarySwapReport swap;
    try {
        // This one call both removes the old folders and installs the new ones, so there is no
        // point between the two steps at which to report.
        swap = installLibraryArchive(bytes, settings_.root);
    } catch (const Error& failure) {
        fail(UpdateStep::Installation,
             {tr("Erreur lors de la décompression"), QString::fromStdString(failure.what())});
        return false;
    }

    // The removal is already over here and is journalled from the swap's report. Its step
    // therefore goes straight to Done, after the installation was shown as running. The folder
    // names are appended directly to the root, which must end with "/".
    journal().Titre(libraryStepTitle(UpdateStep::Removal));
    for (const QString& folder : swap.removed) {
        journal().Texte(tr("Suppression du dossier: %1: OK").arg(settings_.root + folder), clGreen);
    }
    for (const QString& left : swap.leftOut)
        journal().Texte(tr("Ignoré ( hors des dossiers de la librairie ): ") + left);
    done(UpdateStep::Removal);
    done(UpdateStep::Installation);
    return true;
}

LibraryUpdateResult UpdateRun::run()
{
    const QString caption = tr("Mise à jour de la librairie");
    JournalDebutOperation(caption);
    journal().EffacerTout();
    journal().SetEnTete(TSoft::ZV, tr("Mettre à jour la librairie"), caption);

    if (rightsAreEnough()) {
        // Without bytes the installation is skipped and `ok` keeps its initial false; the journal
        // is still summed up and closed below.
        if (const std::optional<QByteArray> bytes = archive())
            result_.ok = install(*bytes);
    }

    if (result_.ok) {
        journal().LigneVide();
        journal().Texte(tr("Nombre de symboles extraits: %1").arg(result_.entryCount), clBlack,
                        fsBold);
        if (settings_.listNames) {
            journal().LigneVide();
            journal().Texte(tr("Liste des symboles installés: "), clBlack, fsBold);
            journal().Texte(result_.extracted);
        }
    }
    JournalBilan();
    // The argument is false only for a success without a list of names; a failure or a requested
    // list makes it true.
    journal().TerminerFin(!result_.ok || settings_.listNames);
    return result_;
}

} // namespace

QUrl libraryArchiveAddress()
{
    return libraryServerAddress(QString("/download/") + libraryArchiveName);
}

LibraryUpdateResult updateLibrary(const LibraryUpdateSettings& settings,
                                  const LibraryUpdateWatch& watch)
{
    return UpdateRun(settings, watch).run();
}

} // namespace quimbel
