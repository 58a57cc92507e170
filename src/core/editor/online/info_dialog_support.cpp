/*
 * Gathers what the support team asks for and carries out the buttons of the support page. Small
 * const methods each return one part as text lines; InformationsTechniques() joins them for the
 * clipboard and the journal, and the dialog's own pages reuse several of them. The program lines
 * are read back from the labels, so the dialog must be built first. The remaining methods make the
 * archive, open the guide, start a capture tool, set up the journal or raise a test error.
 */
#include "core/editor/online/info_dialog.h"

#include "core/editor/online/support_archive.h"
#include "core/editor/online/web_links.h"
#include "core/formats/zip/zip_files.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/desktop/system_info.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/settings/folder_options_text.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/journal/journal_window.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>

#include <stdexcept>

namespace quimbel {

namespace {

// Size for the journal when centred; its position is worked out from the screen in
// initialiseJournal().
constexpr QSize centredJournal{800, 600};
constexpr QRect placedJournal{100, 100, 800, 400};

/// Screen tools of the usual desktops, with what makes each ask for the part to capture.
const std::pair<const char*, QStringList> captureTools[] = {
    {"gnome-screenshot", {"--interactive"}},
    {"spectacle", {"--region"}},
    {"xfce4-screenshooter", {"--region"}},
    {"flameshot", {"gui"}},
};

} // namespace

// Reads the labels rather than the version data, so these lines match what the dialog displays.
QStringList TDlgInfo::programLines() const
{
    return {Label1->text(), Label13->text(), Lab37a->text(),
            Lab37b->text(), Lab36->text(),   Lab38->text()};
}

// Shared by the technical memo and InformationsTechniques(), so both list the same folders in the
// same order.
QStringList TDlgInfo::folderLines() const
{
    return {tr("Dossier de l'exécutable: ") + QCoreApplication::applicationFilePath(),
            tr("Fichiers programmes: ") + DossierRacineSuite(),
            tr("Données: ") + DossierDocumentsPublicsSuite(),
            tr("Fichiers INI du logiciel: ") + DossierFichiersIni(SettingsFile::Options),
            tr("Fichier quimbel.ini: ") + DossierFichiersIni(SettingsFile::Suite)};
}

// Returns an empty list when the file is absent, which callers can append without a test of their
// own.
QStringList TDlgInfo::commonIniLines() const
{
    if (!QFileInfo::exists(CheminCommunIni()))
        return {};
    // "\r\n" must come first in the pattern: otherwise a Windows line end would match as two
    // breaks and leave a blank line between entries.
    QStringList lines = readTextFile(CheminCommunIni()).split(QRegularExpression("\r\n|\n|\r"));
    // A closing line break yields an empty last entry: "a=1\r\nb=2\r\n" splits into "a=1", "b=2"
    // and "". One such entry is dropped; blank lines before it stay.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The order counts: showAdvanced() inserts the screen line at index 2 of this list.
QStringList TDlgInfo::systemLines() const
{
    return {LireNomProduitSysteme(), TexteSysteme64Bits(), TexteVersionSystemeDetaillee(),
            tr("Détection CAO: ") + IdentifierVersionSysteme()};
}

QString TDlgInfo::userLine() const
{
    return NomUtilisateur() + " ( " +
           (UtilisateurEstAdministrateur() ? tr("Compte administrateur")
                                           : tr("Compte non administrateur")) +
           " )";
}

QString TDlgInfo::screenLine() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen this is an invalid QSize, whose width and height are -1, and the
    // dpi is 0.
    const QSize size = screen ? screen->size() : QSize();
    // The logical value follows the desktop's settings and may be fractional: 96.4 is shown as 96.
    const int dpi = screen ? qRound(screen->logicalDotsPerInch()) : 0;
    return tr("Ecran (pixels): ") + QString::number(size.width()) + " " + " x " +
           QString::number(size.height()) + " " + tr("pixels") + ", " + tr("Ecran (dpi)") + ": " +
           QString::number(dpi) + tr("dpi");
}

// Depends on the labels made by the constructor but not on showEvent(). Unlike the technical memo
// it leaves out the option values and file associations, and adds the Unicode state and the
// screen.
QStringList TDlgInfo::InformationsTechniques() const
{
    QStringList lines = programLines();
    lines << TexteEtatUnicode() << QString() << folderLines() << QString();
    lines << (QFileInfo::exists(CheminCommunIni()) ? tr("Fichier commun.ini: ") + CheminCommunIni()
                                                   : tr("Fichier absent"));
    lines << commonIniLines() << QString() << tr("Windows") << systemLines()
          << tr("Utilisateur:") + userLine() << screenLine();
    return lines;
}

void TDlgInfo::copyToClipboard()
{
    QGuiApplication::clipboard()->setText(InformationsTechniques().join('\n'));
    AfficherMessage(tr("Coller maintenant les informations pour le SAV:\rMenu Edition/Coller ou "
                       "CTRL+V dans tous les logiciels."),
                    MessageKind::Information);
}

// Packs the settings, with the working document if the user asked for it, then tells where the
// archive lies and opens its folder.
void TDlgInfo::createSupportArchive()
{
    // A box that is checked but disabled doesn't count, since showEvent() found no such file. An
    // empty path stands for no document.
    const QString working =
        CBFichier->isEnabled() && CBFichier->isChecked() ? FichierDeTravail : QString();
    const std::optional<QString> archive = makeSupportArchive(working);
    // On failure FichierZIPIni keeps the last archive made, and the message names the expected
    // file.
    if (!archive) {
        AfficherMessage(tr("Erreur lors de la création du fichier ZIP: ") + DossierZip() +
                        NomLogiciel() + "_" + tr("Personnalisation") + ".zip");
        return;
    }
    FichierZIPIni = *archive;
    const QFileInfo file(FichierZIPIni);
    AfficherMessage(file.fileName() +
                        tr(": \rCe fichier ZIP est à envoyer au SAV, par mail.\r\rIl se trouve "
                           "dans votre dossier temporaire: \r") +
                        file.absolutePath() +
                        tr("\r\rCe dossier va maintenant s'ouvrir dans l'Explorer Windows."),
                    MessageKind::Information);
    OuvrirFichier(file.absolutePath());
}

void TDlgInfo::openFaultGuide()
{
    // The paths are already percent-encoded and begin with a slash, because they are joined
    // directly to the site's address.
    const char* guide =
        version_.Editeur == TEditeur::edVeltrano
            ? "/download/CAO%20-%20Veltrano%20-%20Client%20-%20Signaler%20un%20bug%20logiciel.pdf"
            : "/download/CAO%20-%20Brolt%20-%20Client%20-%20Signaler%20un%20bug%20logiciel.pdf";
    OuvrirLienInternet(productSite() + guide);
}

// Tries the tools in the order of the table and starts the first one found on the executable path;
// the later ones are then not looked at. If none is found, the message names the first.
void TDlgInfo::startCaptureTool()
{
    for (const auto& [tool, arguments] : captureTools) {
        const QString path = QStandardPaths::findExecutable(tool);
        if (!path.isEmpty()) {
            LancerProcessusEtAttendre(path, arguments, {}, false);
            return;
        }
    }
    AfficherMessage(QString(captureTools[0].first) + tr(": \rCe fichier est introuvable"));
}

void TDlgInfo::openJournalWithInformation()
{
    Journal& report = journal();
    // Clears first, so that the lines of an earlier report do not stand before this information.
    report.EffacerTout();
    report.SetEnTete(LogicielActif(), windowTitle(), {});
    for (const QString& line : InformationsTechniques())
        report.Texte(line);
    report.Terminer(true);
}

// The two buttons differ in more than position: with centred the journal gets a header and is
// finished, without it the journal is cleared and shown.
void TDlgInfo::initialiseJournal(bool centred)
{
    Journal& report = journal();
    THTMLJournal& window = journalWindow();
    if (centred) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Half the screen minus half the window: on 1920 x 1080 the corner is at 960 - 400 = 560
        // and 540 - 300 = 240.
        window.setGeometry(screen.width() / 2 - centredJournal.width() / 2,
                           screen.height() / 2 - centredJournal.height() / 2,
                           centredJournal.width(), centredJournal.height());
        report.SetEnTete(LogicielActif(), {}, tr("Journal: Initialiser / Afficher"));
        report.Terminer(true);
        return;
    }
    window.setGeometry(placedJournal);
    report.EffacerTout();
    report.Afficher();
}

void TDlgInfo::generateTestError()
{
    if (!confirm(tr("Cela va générer une erreur logicielle, pour test.\rIl est FORTEMENT conseillé "
                    "de fermer tous les fichiers ouverts.\r\rPoursuivre  ?")))
        return;
    // Not caught here: the exception leaves the button's callback, which is what the test needs. A
    // refusal above returns before it.
    throw std::logic_error("Test d'erreur");
}

} // namespace quimbel
