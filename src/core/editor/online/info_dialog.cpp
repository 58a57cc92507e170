/*
 * Builds the information dialog and fills it: identity lines on top, then pages for the publisher,
 * author, credits, system, technical text and support. The constructor creates the widgets once,
 * in an order that matters because the credits reuse label texts and need their panel. Contents
 * that can change, such as folders, settings lines and the working document, are filled in by
 * showEvent before display. A click on the publisher picture switches the watermark at once in the
 * shared OptionDossier; apply() stores that value and done() puts the earlier one back on a
 * cancel.
 */
#include "core/editor/online/info_dialog.h"

#include "core/editor/online/credits_panel.h"
#include "core/editor/online/internet_resources_dialog.h"
#include "core/editor/online/web_links.h"
#include "core/foundation/desktop/file_types.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/desktop/system_info.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/settings/folder_options_text.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/application/icons.h"
#include "core/widgets/controls/elided_label.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

namespace quimbel {

namespace {

// Side of the square pictures; the publisher button uses it too, so that it matches them.
constexpr int pictureSize = 64;
// The press on the top panel at which clickTopPanel() adds its lines.
constexpr int authorClicks = 3;

// The name matters beyond layout: eventFilter() recognises some of these pictures by object name,
// so a name changed here must be changed there as well.
QLabel* picture(Form form, const QString& name, const QString& iconName)
{
    QLabel* label = form.label().named(name);
    label->setPixmap(icon(iconName).pixmap(pictureSize));
    return label;
}

// Captures the address by value, because the callback runs long after the caller's string is gone.
Callback openingSite(const QString& address)
{
    return [address] { OuvrirNavigateur(address); };
}

/// Programs whose settings dialog has nothing to say of printed watermarks.
bool writesWatermark()
{
    // For these four kinds apply() skips the write, so a switched watermark lives only in
    // OptionDossier.
    const TSoft kind = LogicielActif();
    return kind != TSoft::ZVE && kind != TSoft::PN_ZV && kind != TSoft::ZVB && kind != TSoft::OX_ZV;
}

} // namespace

// Copies the watermark option before a click can change it; done() goes back to this copy.
// buildProgramLines() must run before fillCredits(), which reads Label13, and
// buildInformationPage() before it too, since it creates credits_.
TDlgInfo::TDlgInfo(QWidget* parent, const QString& ANomPrg, const TVersionLogiciel& AVersion,
                   const TSetTypeCAO& ASetTypeCAO)
    : FormDialog(parent, "DlgInfo", tr("Information")), name_(ANomPrg), version_(AVersion),
      family_(ASetTypeCAO), watermark_(OptionDossier.InclureFiligraneVersion)
{
    buildProgramLines(form());
    buildPublisherPages();
    buildAuthorPage(addPage(tr("Auteur"), "user-identity"));
    buildInformationPage(addPage(tr("Information"), "help-about"));
    buildAdvancedPage(addPage(tr("Avancé 1"), "computer"));
    buildTechnicalPage(addPage(tr("Avancé 2"), "text-x-generic"));
    buildSupportPage(addPage(tr("Informations SAV"), "help-contents"));
    fillCredits();
    credits_->start();
}

// Creates the labels that also serve as the source of the texts: fillCredits(), showTechnical()
// and programLines() read them back instead of composing the lines again.
void TDlgInfo::buildProgramLines(Form form)
{
    Form top = form.row();
    topPanel_ = top.widget();
    topPanel_->installEventFilter(this);
    Form lines = top.column();
    Label1 = lines.heading(name_).named("Label1");
    // Major 5, minor 2 and letter b give "Version 5.2b".
    Label13 = lines
                  .label(tr("Version ") + QString("%1.%2").arg(version_.Haute).arg(version_.Basse) +
                         version_.LettreVersion)
                  .named("Label13");
    // Pointer size in bytes times 8: 8 bytes give "64", 4 bytes give "32".
    const QString bits = QString::number(QT_POINTER_SIZE * 8);
    Lab36 = lines.label(tr("Build: ") + VersionFichierExe() + " [ Release/" + bits + " bits ]")
                .named("Lab36");
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    Lab37a = lines
                 .label(tr("Date de ") + executable.fileName().toLower() + ": " +
                        executable.lastModified().toString("dd/MM/yyyy"))
                 .named("Lab37a");
    // This date comes from the version data, while the one above is the modification time of the
    // executable on disk; the two can differ.
    Lab37b = lines.label(tr("Date de sortie: ") + version_.DateDeSortie).named("Lab37b");
    Lab38 = lines.label(tr("Langue : FR")).named("Lab38");
    top.stretch();
    Form unicode = top.column();
    picture(unicode, "ImgUnicode", "preferences-desktop-locale");
    unicode.label(tr("Unicode actif")).named("LabUnicode");
    // The column is built in either case and only hidden when the option is off, as read at
    // construction.
    unicode.widget()->setVisible(OptionDossier.International.Unicode);
}

// Builds both publisher pages, whatever the version; showEvent() then leaves just one of them
// visible, according to version_.Editeur.
void TDlgInfo::buildPublisherPages()
{
    Form maker = addPage(tr("Editeur"), "go-home");
    makerPage_ = maker.widget();
    Form makerRow = maker.row();
    // The picture is a flat tool button rather than a label because a click on it switches the
    // watermark.
    auto* stamp = makerRow.add(new QToolButton, "ImgEditeur").get();
    stamp->setIcon(icon("applications-office"));
    stamp->setIconSize({pictureSize, pictureSize});
    stamp->setAutoRaise(true);
    connect(stamp, &QToolButton::clicked, this, [this] { toggleWatermark(); });
    Form makerText = makerRow.column();
    makerText.heading(NomEditeur());
    makerText.label(tr("Site internet: ") + productSite());
    makerText.button("BtnEditeur", NomEditeur(), openingSite(companySite()), "go-home");
    makerRow.stretch();
    maker.stretch();

    Form second = addPage(tr("Editeur"), "go-home");
    secondPublisherPage_ = second.widget();
    second.heading(tr("Brolt"));
    second.button("BtnEditeur2", tr("Site internet"), openingSite(secondPublisherSite()),
                  "internet-web-browser");
    second.stretch();
}

void TDlgInfo::buildAuthorPage(Form page)
{
    Form row = page.row();
    QLabel* face = picture(row, "ImgAuteur", "user-identity");
    face->setCursor(Qt::PointingHandCursor);
    // A label has no clicked signal, so the press is caught in eventFilter(), which opens the
    // company site.
    face->installEventFilter(this);
    Form text = row.column();
    text.heading(tr("Auteur du logiciel"));
    text.label(NomEditeur()).named("LabAuteur");
    text.note(tr("Les noms des logiciels sont des marques déposées."));
    text.note(tr("Pour contacter l'auteur, voir la page Contact du site internet."));
    text.button("BtnSiteAuteur", productSite(), openingSite(productSite()), "internet-web-browser");
    row.stretch();
    page.stretch();
}

void TDlgInfo::buildInformationPage(Form page)
{
    Form row = page.row();
    // The panel stays empty here; fillCredits() adds the lines and the constructor starts it
    // afterwards.
    credits_ = row.add(new CreditsPanel, "PanCredits").get();
    credits_->setMinimumSize(320, 260);
    Form pictures = row.column();
    firstPicture_ = picture(pictures, "Img1", "applications-engineering");
    QLabel* second = picture(pictures, "Img2", "applications-graphics");
    // Both pictures are watched, since a double click on either hides the first.
    for (QLabel* label : {firstPicture_, second})
        label->installEventFilter(this);
    pictures.stretch();
}

// Lays out the folder rows and the settings file view without their values; showAdvanced()
// supplies those on each show.
void TDlgInfo::buildAdvancedPage(Form page)
{
    Form system = page.group(tr("Windows"));
    systemLabel_ = system.label().named("LabWindows");
    Form folders = page.group(tr("Dossiers"), 3);
    // Each row points to the member that will hold its label, so one loop creates the widget and
    // stores it. The folder is kept as a function, to be worked out again at the click.
    const struct {
        const char* caption;
        QLabel** label;
        std::function<QString()> folder;
    } rows[] = {
        {"Fichiers programmes: ", &programFolder_, DossierRacineSuite},
        {"Données: ", &dataFolder_, DossierDocumentsPublicsSuite},
        {"Fichiers INI du logiciel", &iniFolder_,
         [] { return DossierFichiersIni(SettingsFile::Options); }},
        {"Fichier quimbel.ini", &suiteIniFolder_,
         [] { return DossierFichiersIni(SettingsFile::Suite); }},
    };
    folders.label(tr("Dossier de l'exécutable: "));
    LabEXE = folders.add(new ElidedLabel({}, Qt::ElideMiddle), "LabEXE");
    folders.button("Button2", tr("Explorer"), [] { OuvrirFichier(executableFolder()); });
    // Button2 is taken by the executable's folder, so the four rows become Button3 to Button6.
    int tag = 3;
    for (const auto& row : rows) {
        folders.label(tr(row.caption));
        *row.label = folders.add(new ElidedLabel({}, Qt::ElideMiddle));
        // The function is copied into the callback because rows is local and gone when the button
        // is clicked.
        folders.button(QString("Button%1").arg(tag++), tr("Explorer"),
                       [folder = row.folder] { OuvrirFichier(folder()); });
    }
    Form common = page.group(tr("Fichier commun.ini"));
    commonIni_ = common.add(new ElidedLabel({}, Qt::ElideMiddle), "LabCommun");
    commonIniLines_ = common.memo("MemoCommun", {}, {.lines = 3});
    commonIniLines_->setReadOnly(true);
    Form last = page.row();
    // false asks for the branch that clears the journal and shows it at a fixed place; the support
    // page passes true.
    last.button(
        "BitBtn10", tr("Initialiser"), [this] { initialiseJournal(false); }, "view-refresh");
    last.label(tr("Test d'erreur"));
    last.button(
        "Button1", tr("Générer"), [this] { generateTestError(); }, "dialog-warning");
    last.stretch();
}

void TDlgInfo::buildTechnicalPage(Form page)
{
    Form group = page.group(tr("Information technique"));
    technical_ = group.memo("MemoAvance", {}, {.lines = 14});
    technical_->setReadOnly(true);
    // Without wrapping, one entry stays one line, however long its path.
    technical_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Copies the memo as shown, option values included, whereas the support page's copy button
    // takes the text of InformationsTechniques().
    group.button(
        "BitBtn8", tr("Copier dans le presse papier"),
        [this] { QGuiApplication::clipboard()->setText(technical_->toPlainText()); }, "edit-copy");
}

void TDlgInfo::buildSupportPage(Form page)
{
    page.button(
        "BitBtn4", tr("Copier les informations dans le presse papier"),
        [this] { copyToClipboard(); }, "edit-copy");
    page.button(
        "BitBtn5", tr("Créer un fichier ZIP à envoyer au SAV"), [this] { createSupportArchive(); },
        "package-x-generic");
    // showEvent() enables or disables this box and names the document on it;
    // createSupportArchive() reads its state.
    CBFichier = page.check("CBFichier", tr("Inclure ce fichier dans le fichier ZIP"));
    page.button(
        "BitBtn6", tr("Ouvrir la documentation PDF"), [this] { openFaultGuide(); },
        "application-pdf");
    page.button(
        "BitBtn7", tr("Capture"), [this] { startCaptureTool(); }, "camera-photo");
    page.button(
        "BitBtn9", tr("Ouvrir le Journal avec les informations"),
        [this] { openJournalWithInformation(); }, "text-x-generic");
    Form journalRow = page.row(tr("Journal"));
    journalRow.button(
        "BitBtn11", tr("Initialiser / Afficher"), [this] { initialiseJournal(true); },
        "view-refresh");
    journalRow.stretch();
    page.stretch();
}

// Needs Label13 and credits_ to exist already. Empty strings in the list make the blank lines
// between sections.
void TDlgInfo::fillCredits()
{
    QStringList lines{" -+-+-+- LOGICIEL -+-+-+- ",
                      name_,
                      Label13->text(),
                      tr("Build: ") + VersionFichierExe(),
                      {}};
    lines << " -+-+-+- SOCIETE -+-+-+- " << NomEditeur() << companySite() << QString();
    lines << " -+-+-+- AUTEUR -+-+-+- " << productSite() << tr("Pour avoir l'adresse mail: ")
          << tr("Voir page Contact ( ") + productSite() + " )" << QString();
    lines << tr(" -+-+-+- Collaborateurs [ Contributors ] -+-+-+- ") << NomEditeur() << QString();
    lines << tr(" -+-+-+- SYSTEME [ SYSTEM ] -+-+-+- ")
          << tr("Version de Windows [ Windows Version ]: ") << TexteVersionSystemeDetaillee()
          << "(" + IdentifierVersionSysteme() + ")" << tr("Processeur: [ Processor ] ")
          << NomProcesseur() << QString();
    // qVersion() gives the Qt library loaded at run time, which may differ from the one used to
    // build.
    lines << tr(" -+-+-+- Logiciels utilisés [ Software used ] -+-+-+- ")
          << QString("Qt ") + qVersion() << "CMake"
          << "GCC" << QString() << tr("Nombre de lignes de code [ Number of lines of code ]")
          << NomLogiciel() << QString() << tr("Le schmilblick avance...");
    credits_->addLines(lines);
    // Starts the count of presses on the top panel afresh for clickTopPanel().
    c = 0;
    Scroll = true;
}

// Refreshes the contents before the base class handles the event, so FichierDeTravail must be set
// by then.
void TDlgInfo::showEvent(QShowEvent* event)
{
    showAdvanced();
    showTechnical();
    const bool maker = version_.Editeur == TEditeur::edVeltrano;
    // The two calls take opposite values, so exactly one publisher page is on display.
    pages()->setPageVisible(secondPublisherPage_, !maker);
    pages()->setPageVisible(makerPage_, maker);
    // An empty path, a missing file or a folder leaves the box disabled, and the archive is then
    // made without a document.
    const bool present = !FichierDeTravail.isEmpty() && QFileInfo(FichierDeTravail).isFile();
    CBFichier->setEnabled(present);
    if (present)
        CBFichier->setText(QFileInfo(FichierDeTravail).fileName() +
                           tr(": Inclure ce fichier dans le fichier ZIP"));
    FormDialog::showEvent(event);
}

// Works the paths out anew, through the same functions as the Explorer buttons, so label and
// button agree.
void TDlgInfo::showAdvanced()
{
    LabEXE->setText(QCoreApplication::applicationFilePath());
    programFolder_->setText(DossierRacineSuite());
    dataFolder_->setText(DossierDocumentsPublicsSuite());
    iniFolder_->setText(DossierFichiersIni(SettingsFile::Options));
    suiteIniFolder_->setText(DossierFichiersIni(SettingsFile::Suite));
    // When the file is absent the label says so and the memo is hidden, as commonIniLines() then
    // returns an empty list.
    const bool present = QFileInfo::exists(CheminCommunIni());
    commonIni_->setText(present ? CheminCommunIni() : tr("Fichier absent"));
    commonIniLines_->setVisible(present);
    commonIniLines_->setPlainText(commonIniLines().join('\n'));
    QStringList system = systemLines();
    // systemLines() gives four entries, so index 2 puts the screen third, between the 64-bit text
    // and the detailed system version. A change to the order there moves it.
    system.insert(2, screenLine());
    system << userLine();
    systemLabel_->setText(system.join('\n'));
}

// Composes the memo text: option values first, then file associations, program lines, folders,
// settings file, system and user. It reads the labels, so it can run only after
// buildProgramLines().
void TDlgInfo::showTechnical()
{
    // The program families choose which groups of option values are asked for.
    const bool electronics = family_.contains(TTypeCAO::caoQH);
    const bool electrical = family_.contains(TTypeCAO::caoZV);
    QStringList lines = AfficherValeursOptionDossier(electronics, electrical);
    const TSoft kind = LogicielActif();
    // This list is not the one in writesWatermark(): it has ZVP where that one has PN_ZV, so the
    // two can't be merged.
    const bool withExtensions =
        kind != TSoft::ZVP && kind != TSoft::ZVE && kind != TSoft::ZVB && kind != TSoft::OX_ZV;
    const QString rule(10, '=');
    if (withExtensions) {
        lines << rule << tr("Extension de fichier: ");
        for (const char* extension : {".kvs", ".xsy", ".mkvu"})
            lines << QString(extension) + ": " + TexteProgrammeAssocieExtension(extension);
        lines << rule;
    }
    lines << Label1->text() << Label13->text() << Lab37a->text() << Lab37b->text() << Lab36->text()
          << QString() << folderLines() << QString();
    lines << (QFileInfo::exists(CheminCommunIni())
                  ? tr("Fichier commun.ini: ") + CheminCommunIni()
                  : tr("Fichier commun.ini: ") + tr("Fichier absent"))
          << commonIniLines() << QString();
    lines << tr("Windows: ") << systemLines() << tr("Utilisateur:") + userLine();
    technical_->setPlainText(lines.join('\n'));
}

// Acts on clicks on widgets without a click signal of their own, then hands the event on to the
// base class, so it is not swallowed here.
bool TDlgInfo::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends the second press of a double click as MouseButtonDblClick, so it does not count
    // here: two quick clicks add one.
    if (event->type() == QEvent::MouseButtonPress && watched == topPanel_)
        clickTopPanel();
    if (event->type() == QEvent::MouseButtonPress && watched->objectName() == "ImgAuteur")
        openingSite(companySite())();
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched->objectName() == "Img1" || watched->objectName() == "Img2"))
        firstPicture_->hide();
    return FormDialog::eventFilter(watched, event);
}

// Tests for equality after the increment, so the third press adds the author lines and the fourth
// and later ones add nothing.
void TDlgInfo::clickTopPanel()
{
    if (++c == authorClicks)
        credits_->addLines({{}, tr(" -+-+-+- AUTEUR -+-+-+- "), NomEditeur(), productSite()});
}

// Takes effect at once for the running program, as the option itself is changed, but is written to
// the settings only by apply().
void TDlgInfo::toggleWatermark()
{
    OptionDossier.InclureFiligraneVersion = !OptionDossier.InclureFiligraneVersion;
    AfficherMessage(tr("Filigrane présent à l'impression: ") +
                        TexteBooleen(OptionDossier.InclureFiligraneVersion, BooleanWords::Active),
                    MessageKind::Information);
}

void TDlgInfo::apply()
{
    if (writesWatermark())
        EcrireCleDossierCommun(&OptionDossier.InclureFiligraneVersion);
    // The applied value becomes the one to go back to, so a later cancel does not undo it.
    watermark_ = OptionDossier.InclureFiligraneVersion;
}

// Restores the option before the base class ends the dialog, so that a switch made by
// toggleWatermark() and not applied is dropped.
void TDlgInfo::done(int result)
{
    // Cancel leaves the watermark as it was.
    if (result != Accepted)
        OptionDossier.InclureFiligraneVersion = watermark_;
    FormDialog::done(result);
}

} // namespace quimbel
