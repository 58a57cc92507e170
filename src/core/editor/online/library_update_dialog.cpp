#include "core/editor/online/library_update_dialog.h"

#include "core/editor/online/service_wait.h"

#include "core/editor/online/web_links.h"
#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/date_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/library/library_archive.h"
#include "core/widgets/dialog/file_chooser.h"

#include <QApplication>
#include <QProgressBar>

namespace quimbel {

namespace {

constexpr int maximumPort = 65535;
constexpr int defaultProxyPort = 80;
/// The package grid's columns need this much.
constexpr QSize initialSize(1000, 720);

/// A folder in a label of the dialog's width, whole in its tool tip.
void showFolder(QLabel* label, const QString& folder)
{
    label->setText(CheminCourtDossier(folder));
    label->setToolTip(folder);
}

QString withSeparator(const QString& folder)
{
    return folder.isEmpty() || folder.endsWith('/') ? folder : folder + '/';
}

} // namespace

TDlgMAJ::TDlgMAJ(QWidget* parent, TOptionProxy& proxy)
    : FormDialog(parent, "DlgMAJ", tr("Mise à jour de la librairie")), proxyOptions_(proxy)
{
    setHelpTopic("Dlg_MAJLibrairie");
    root_ = OptionDossier.ZV_Librairie;
    recoverLibrarySwap(root_); // A replacement cut short would show a library half gone.
    folders_ = {OptionDossier.ZV_RepSym1, OptionDossier.ZV_RepSym2, OptionDossier.ZV_RepSym3};

    buildInformationPage();
    buildLibraryPage();
    buildPackagesPage();
    addButton(
        "BitBtnJournal", tr("Journal"), [] { journal().Afficher(); }, "view-list-text");

    useProxy_->setChecked(proxyOptions_.Used);
    proxyHost_->setText(proxyOptions_.Serveur);
    proxyPort_->setValeurR(proxyOptions_.Port);
    AppliquerProxy();
    reloadNews();
    InitialiserEtapes();
    AfficherDatesLibrairie();
    ChargerListeLots();
    resize(initialSize);
}

TDlgMAJ::~TDlgMAJ()
{
    proxyOptions_.Used = useProxy_->isChecked();
    proxyOptions_.Serveur = proxyHost_->text();
    proxyOptions_.Port = int(Control(proxyPort_).value<double>());
}

void TDlgMAJ::apply()
{
    OptionDossier.ZV_Librairie = root_;
    EcrireCleDossierCommun(&OptionDossier.ZV_Librairie);
}

void TDlgMAJ::buildLibraryPage()
{
    Form page = addPage(tr("Mise à jour ( Librairie )  "), "edit-download");
    Form rootRow = page.row(tr("Dossier racine"));
    rootLabel_ = rootRow.label();
    rootRow.stretch();
    rootRow.iconButton("SBDR", "document-open-folder", tr("Parcourir"), [this] { browseRoot(); });
    buildFolderRows(page);

    Form check = page.group(tr("Vérification"));
    Form libraryRow = check.row();
    libraryStatus_ = libraryRow.label();
    libraryCaption_ = libraryRow.label(tr("Librairie:"));
    libraryState_ = libraryRow.label().named("Lablib1");
    libraryState_->setWordWrap(true);
    libraryVerdict_ = check.label().named("Lablib2");
    // A failed check shows the server's whole error here.
    libraryVerdict_->setWordWrap(true);
    Form programRow = check.row();
    programStatus_ = programRow.label();
    programCaption_ = programRow.label(tr("Logiciel Zarvel:"));
    programState_ = programRow.label().named("Lablog1");
    programState_->setWordWrap(true);
    programVerdict_ = check.label().named("Lablog2");
    programVerdict_->setWordWrap(true);
    check.button(
        "BitBtn4", tr("Vérifier les mises à jour"),
        [this] {
            if (ConfirmerCheminsReseau())
                VerifierMisesAJour();
        },
        "view-refresh");

    Form update = page.group(tr("Mise à jour"));
    for (std::size_t index = 0; index < steps_.size(); ++index)
        steps_[index] = update.label().named(QString("LabEtape%1").arg(index + 1));
    finalLabel_ = update.label().named("LabFin");
    Form local = update.row();
    localArchiveBox_ =
        local.check("CBZipL", tr("MAJ depuis un fichier ZIP local")).transient().onChange([this] {
            localArchiveToggled(localArchiveBox_->isChecked());
        });
    browseArchive_ = local.button("BtnZipL", tr("Parcourir..."), [this] { chooseLocalArchive(); })
                         .enabledBy(localArchiveBox_);
    local.stretch();
    listNames_ = update.check("CBLib", tr("Lister les symboles installés dans le Journal"));
    progress_ = update.add(new QProgressBar, "ProgressBar");
    Form actions = update.row();
    actions.button(
        "BitBtn2", tr("Mettre à jour la librairie"), [this] { MettreAJourLibrairie(); },
        "edit-download");
    cancelDownload_ = actions.button("BtnAnnulerTel", tr("Annuler le téléchargement"),
                                     [this] { cancelRequested_ = true; });
    cancelDownload_->setEnabled(false);
    actions.stretch();
    actions.button(
        "BtnVid", tr("Vidéo : Librairie"),
        [] { OuvrirVideoTutoriel(libraryVideoTopic, libraryVideoPart); }, "media-playback-start");
    buildProxyGroup(page);
}

void TDlgMAJ::buildFolderRows(Form page)
{
    Form folders = page.group(tr("Dossiers de la librairie"));
    for (std::size_t index = 0; index < folderLabels_.size(); ++index) {
        Form row = folders.row(QString("D%1:").arg(index + 1));
        folderLabels_[index] = row.label().named(QString("LabD%1").arg(index + 1));
        showFolder(folderLabels_[index], folders_[index]);
        row.stretch();
        dateLabels_[index] = row.label().named(QString("LabDate%1").arg(index + 1));
        dateLabels_[index]->setWordWrap(true);
    }
    todayLabel_ = folders.info("LabDateJour", tr("Date du jour"));
}

void TDlgMAJ::buildProxyGroup(Form page)
{
    Form proxy = page.group(tr("Proxy"));
    useProxy_ = proxy.check("CBProxy", tr("Utiliser un proxy")).transient().onChange([this] {
        AppliquerProxy();
    });
    proxyLogin_ =
        proxy.check("CBProxyAut", tr("Avec authentification")).transient().onChange([this] {
            AppliquerProxy();
        });
    proxyHost_ = proxy.text("EdIP", tr("Adresse IP")).tip(tr("Adresse IP")).transient();
    proxyPort_ = proxy
                     .number("SNPort", tr("Port"),
                             {.min = 0,
                              .max = maximumPort,
                              .value = defaultProxyPort,
                              .defaultValue = defaultProxyPort})
                     .transient();
    proxyUser_ = proxy.text("EditAutUser", tr("Utilisateur")).transient();
    proxyPassword_ = proxy.text("EditAutPwd", tr("Mot de passe"), {.password = true}).transient();
}

void TDlgMAJ::InitialiserEtapes()
{
    for (const UpdateStep step :
         {UpdateStep::Download, UpdateStep::Removal, UpdateStep::Installation}) {
        QLabel* label = steps_[std::size_t(step)];
        label->setText(libraryStepTitle(step));
        label->setEnabled(false);
        setTone(label, Tone::normal);
    }
    finalLabel_->hide();
    for (QLabel* label : {libraryState_, libraryVerdict_, programState_, programVerdict_})
        label->clear();
    libraryStatus_->clear();
    programStatus_->clear();
}

QString TDlgMAJ::dateText(const QDateTime& date) const
{
    return formatDateTime(OptionDossier.FormatDate, date);
}

void TDlgMAJ::AfficherDatesLibrairie()
{
    showFolder(rootLabel_, root_);
    const QStringList names = fixedLibraryFolders();
    for (std::size_t index = 0; index < dates_.size(); ++index) {
        dates_[index] = DateBibliotheque(root_, names[qsizetype(index)] + '/');
        QString text = dateText(dates_[index].date);
        if (dates_[index].source == TInfoDate::idDOS)
            text += tr(" ( Avertissement: Date estimée [Date de création du dossier] )");
        dateLabels_[index]->setToolTip(text);
        dateLabels_[index]->setText(text);
    }
    const QDateTime now = QDateTime::currentDateTime();
    todayLabel_->setText(QString("%1 (%2)").arg(dateText(now)).arg(int(dayNumberOf(now))));
}

ProxySettings TDlgMAJ::proxySettings() const
{
    ProxySettings proxy;
    proxy.used = useProxy_->isChecked();
    if (!proxy.used)
        return proxy;
    proxy.host = proxyHost_->text();
    proxy.port = int(Control(proxyPort_).value<double>());
    proxy.withLogin = proxyLogin_->isChecked();
    proxy.user = proxyUser_->text();
    proxy.password = proxyPassword_->text();
    return proxy;
}

void TDlgMAJ::AppliquerProxy()
{
    const bool used = useProxy_->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{proxyHost_, proxyPort_, proxyLogin_})
        control->setEnabled(used);
    const bool login = used && proxyLogin_->isChecked();
    proxyUser_->setEnabled(login);
    proxyPassword_->setEnabled(login);
}

void TDlgMAJ::reject()
{
    if (wait_ != nullptr)
        cancelRequested_ = true;
    else
        FormDialog::reject();
}

DownloadWatch TDlgMAJ::downloadWatch()
{
    cancelRequested_ = false;
    DownloadWatch watch;
    watch.progress = [this](qint64 received, qint64 total) {
        if (total <= 0)
            return;
        progress_->setMaximum(int(total));
        progress_->setValue(int(received));
    };
    watch.cancelled = [this] { return cancelRequested_; };
    return watch;
}

bool TDlgMAJ::ConfirmerCheminsReseau()
{
    const bool networkFolder =
        std::any_of(folders_.begin(), folders_.end(),
                    [](const QString& folder) { return EstCheminReseau(folder); });
    if (!networkFolder || EstCheminReseau(root_))
        return true;
    return confirm(tr("Certains dossiers symboles ( D1, D2, ou D3 ) sont des chemins réseaux.\r\r"
                      "Or la mise à jour automatique est configurée par défaut pour une\r"
                      "configuration locale ( Les librairies sont sur le poste local ).\r\r"
                      "Pour réaliser malgré tout cette mise à jour, il faut configurer "
                      "manuellement le dossier\rracine des librairies: Bouton Parcourir en haut à "
                      "gauche.\r\r\rPoursuivre  ?"));
}

bool TDlgMAJ::ConfirmerEtapes()
{
    const QString first = localArchiveBox_->isChecked()
                              ? "1 - " + localArchiveBox_->text() + ": " + localArchive_
                              : libraryStepTitle(UpdateStep::Download);
    return confirm(tr("Le processus de mise à jour se compose de 3 étapes:\r\r") + first + "\r" +
                   libraryStepTitle(UpdateStep::Removal) + "\r" +
                   libraryStepTitle(UpdateStep::Installation) + tr("\r\rPoursuivre  ?"));
}

bool TDlgMAJ::ConfirmerRemplacement()
{
    // Only the maker's folders below the root are replaced, whatever D1-D3 point at.
    QString list;
    const QStringList names = fixedLibraryFolders();
    for (qsizetype index = 0; index < names.size(); ++index)
        list += QString(" - %1%2/ ( Dossier D%3 )\r").arg(root_, names[index]).arg(index + 1);
    return confirm(
        tr("ATTENTION - ATTENTION\r\rLe processus de mise à jour EFFACE et REMPLACE "
           "les dossiers suivants:\r\r") +
            list +
            tr("\rIl ne doit donc pas y avoir de dossiers personnels\rou de symboles "
               "personnels dans ces dossiers.\r\r( Il est conseillé d'utiliser le dossier "
               "D4\rpour stocker ses dossiers et symboles personnels )\r\rPoursuivre  ?"),
        MessageKind::Warning);
}

void TDlgMAJ::showStep(UpdateStep step, StepState state, const QString& text)
{
    QLabel* label = steps_[std::size_t(step)];
    label->setEnabled(true);
    label->setText(text);
    setTone(label, state == StepState::Done     ? Tone::success
                   : state == StepState::Failed ? Tone::error
                                                : Tone::normal);
    QApplication::processEvents();
}

void TDlgMAJ::MettreAJourLibrairie()
{
    if (!ConfirmerCheminsReseau())
        return;
    AppliquerProxy();
    if (localArchiveBox_->isChecked() && localArchive_.isEmpty()) {
        AfficherMessage(tr("Le fichier ZIP local n'est pas sélectionné."));
        return;
    }
    if (!ConfirmerEtapes() || !ConfirmerRemplacement())
        return;
    InitialiserEtapes();

    LibraryUpdateSettings settings;
    settings.root = withSeparator(root_);
    settings.folders = folders_;
    settings.localArchive = localArchiveBox_->isChecked() ? localArchive_ : QString();
    settings.localCaption = localArchiveBox_->text();
    settings.proxy = proxySettings();
    settings.listNames = listNames_->isChecked();

    LibraryUpdateWatch watch;
    watch.step = [this](UpdateStep step, StepState state, const QString& text) {
        showStep(step, state, text);
    };
    watch.download = downloadWatch();
    cancelDownload_->setEnabled(true);
    LibraryUpdateResult result;
    {
        ServiceWait wait(*this, *cancelDownload_, wait_);
        result = updateLibrary(settings, watch);
    }
    cancelDownload_->setEnabled(false);
    finishUpdate(result);
}

void TDlgMAJ::finishUpdate(const LibraryUpdateResult& result)
{
    finalLabel_->show();
    if (!result.ok) {
        finalLabel_->setText(windowTitle() + tr(": Echec"));
        setTone(finalLabel_, Tone::error);
        return;
    }
    progress_->setMaximum(std::max(1, result.entryCount));
    progress_->setValue(progress_->maximum());
    finalLabel_->setText(tr("Mise à jour des librairies réalisée avec succès"));
    setTone(finalLabel_, Tone::success);
    AfficherDatesLibrairie();
    for (QLabel* label : dateLabels_) {
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    }
    if (localArchiveBox_->isChecked())
        journal().Afficher();
    else
        VerifierMisesAJour();
}

void TDlgMAJ::browseRoot()
{
    if (!confirm(tr("ATTENTION: Le dossier racine des librairies ne sera alors plus le dossier "
                    "local par défaut: \r\r") +
                     root_ + tr("\r\rPoursuivre  ?"),
                 MessageKind::Warning))
        return;
    if (const std::optional<QString> folder = SelectionnerDir(this, root_)) {
        root_ = *folder;
        AfficherDatesLibrairie();
    }
}

void TDlgMAJ::localArchiveToggled(bool on)
{
    if (!on)
        return;
    AfficherMessage(localArchiveBox_->text() +
                    tr(": \r\rLe fichier ZIP local contenant la librairie\rdoit OBLIGATOIREMENT "
                       "respecter la structure\rdéfinie. Voir l'aide pour plus de détails."));
}

void TDlgMAJ::chooseLocalArchive()
{
    localArchive_.clear();
    const std::optional<QString> file = chooseFileToOpen(
        this, {.filter = tr("Fichier compressé ZIP|*.zip"), .folder = OptionDossier.ZV_Librairie});
    if (!file)
        return;
    localArchive_ = *file;
    QLabel* first = steps_[std::size_t(UpdateStep::Download)];
    first->setEnabled(true);
    first->setText(tr("1 - Fichier ZIP local: ") + localArchive_);
}

void OuvrirDlgMAJ(QWidget* owner, TOptionProxy& proxy)
{
    TDlgMAJ dialog(owner, proxy);
    dialog.run();
}

} // namespace quimbel
