#include "core/editor/online/mail_dialog.h"

#include "core/editor/online/mail_sending.h"
#include "core/formats/online/mail_options.h"
#include "core/formats/zip/zip_files.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/application/icons.h"
#include "core/widgets/controls/number_field.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace quimbel {

namespace {

constexpr int smtpIndex = int(TMethodeEnvoiMail::tmSMTP);
constexpr int statusIconSize = 16;
constexpr int highestPort = 65535;

struct MethodLines {
    const char* first;
    const char* second;
};

constexpr MethodLines methodLines[] = {
    {"Utilisation de la messagerie", "configurée par défaut sur ce PC"},
    {"Envoi direct du mail en utilisant", "un serveur de courrier SMTP"},
    {"Utilisation du logiciel Outlook", "( qui doit être installé et configuré )"},
};

void openDialog(const QString& file, const QString& description, const QString& archive)
{
    OptionEnvoiMail().aPJ = archive;
    TDlgEnvoiMail dialog(nullptr, description, QFileInfo(file).fileName());
    dialog.run();
}

} // namespace

TDlgEnvoiMail::TDlgEnvoiMail(QWidget* parent, const QString& description, const QString& subject)
    : FormDialog(parent, "DlgEnvoiMail", tr("Envoyer le fichier par mail")), SujetAuto(subject)
{
    setHelpTopic("Dlg_EnvoyerParMail");
    OptionEnvoiMail().FichierINI = CheminFichierIni(SettingsFile::Suite);

    Form top = form();
    top.info("LabFichier", tr("Fichier à envoyer:"), OptionEnvoiMail().aPJ);
    top.info("LabContenu", tr("Contenu:"), description);

    Form columns = form().row();
    Form left = columns.column();
    Form methodGroup = left.group(tr("Méthode d'envoi"));
    method_ = methodGroup.combo("CBMethode", {}, QStringList{"MAPI", "SMTP", "Outlook"});
    methodLine1_ = methodGroup.label().named("LabMethode1");
    methodLine2_ = methodGroup.label().named("LabMethode2");
    buildSmtpFields(left.group(tr("Serveur SMTP")));
    Form sender = left.group(tr("Expéditeur"));
    senderName_ = sender.text("EdNom", tr("Nom"), {.anyCharacter = true});
    senderEmail_ = sender.text("EdRepondre", tr("Répondre à"), {.anyCharacter = true});
    Form option = left.group(tr("Option"));
    autoSubject_ = option.check("CBSujetAuto", tr("Sujet automatique à l'ouverture"));
    left.stretch();

    buildRecipientFields(columns.column().group(tr("Destinataire")));
    buildStatus(form());

    showOptions();
    connect(method_, &QComboBox::currentIndexChanged, this, [this](int index) {
        OptionEnvoiMail().Methode = methodOf(index);
        applyMethod(index);
    });
    connect(autoSubject_, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            subject_->setText(SujetAuto);
    });
}

void TDlgEnvoiMail::buildSmtpFields(Form form)
{
    smtpGroup_ = form.widget();
    login_ = form.text("EdUtilisateur", tr("Utilisateur"), {.anyCharacter = true});
    password_ =
        form.text("EdMotDePasse", tr("Mot de passe"), {.anyCharacter = true, .password = true});
    server_ = form.text("EdServeur", tr("Serveur"), {.anyCharacter = true});
    port_ = form.number("SNPort", tr("Port"), {.min = 1, .max = highestPort, .step = 1});
}

void TDlgEnvoiMail::buildRecipientFields(Form form)
{
    to_ = form.text("EdDestinataire", tr("Destinataire"), {.anyCharacter = true});
    cc_ = form.text("EdCopie", tr("Copie à"), {.anyCharacter = true});
    bcc_ = form.text("EdCopieCachee", tr("Copie cachée à"), {.anyCharacter = true});
    subject_ = form.text("EdSujet", tr("Sujet"), {.anyCharacter = true});
    receipt_ = form.check("CBAccuse", tr("Demander un accusé de réception"));
    message_ = form.memo("MemoMessage", tr("Message"), {.lines = 8});
}

void TDlgEnvoiMail::buildStatus(Form form)
{
    Form row = form.row();
    row.button(
        "BtnEnvoyer", tr("Envoyer le mail"), [this] { sendMail(); }, "mail-send");
    statusIcon_ = row.label().named("ImgStatut");
    statusIcon_->setFixedSize(statusIconSize, statusIconSize);
    statusText_ = row.label().named("LabStatut");
    row.stretch();
    statusIcon_->hide();
    statusText_->hide();
}

void TDlgEnvoiMail::showOptions()
{
    TOptionEnvoiMail& mail = OptionEnvoiMail();
    LireOptionEnvoiMail(mail.FichierINI, mail, OptionServeurSMTP());
    senderName_->setText(mail.SenderName);
    senderEmail_->setText(mail.SenderEmail);
    to_->setText(mail.aTo);
    cc_->setText(mail.aCC);
    bcc_->setText(mail.aBCC);
    subject_->setText(mail.Sujet);
    message_->setPlainText(bodyLines(mail.Corps));
    receipt_->setChecked(mail.ConfirmerReception);
    {
        const QSignalBlocker quiet(autoSubject_);
        autoSubject_->setChecked(mail.SujetAuto);
    }
    {
        const QSignalBlocker quiet(method_);
        method_->setCurrentIndex(int(mail.Methode));
    }
    applyMethod(int(mail.Methode));
    if (mail.SujetAuto)
        subject_->setText(tr("Fichier: ") + SujetAuto);
}

void TDlgEnvoiMail::applyMethod(int method)
{
    const MethodLines& lines = methodLines[method];
    methodLine1_->setText(tr(lines.first));
    methodLine2_->setText(tr(lines.second));
    enableSmtpFields(method == smtpIndex);
    if (method != smtpIndex)
        return;
    const TOptionServeurSMTP& smtp = OptionServeurSMTP();
    login_->setText(smtp.Login);
    password_->setText(smtp.Password);
    server_->setText(smtp.Serveur);
    port_->display(smtp.Port);
}

void TDlgEnvoiMail::enableSmtpFields(bool enabled)
{
    for (QWidget* child : smtpGroup_->findChildren<QWidget*>())
        child->setEnabled(enabled);
}

void TDlgEnvoiMail::takeMailFields()
{
    TOptionEnvoiMail& mail = OptionEnvoiMail();
    mail.aTo = to_->text();
    mail.aCC = cc_->text();
    mail.aBCC = bcc_->text();
    mail.Sujet = subject_->text();
    mail.SenderName = senderName_->text();
    mail.SenderEmail = senderEmail_->text();
    mail.Corps = storedBody(message_->toPlainText());
    mail.ConfirmerReception = receipt_->isChecked();
    mail.SujetAuto = autoSubject_->isChecked();
}

void TDlgEnvoiMail::takeSmtpFields()
{
    TOptionServeurSMTP& smtp = OptionServeurSMTP();
    smtp.Login = login_->text();
    smtp.Password = password_->text();
    smtp.Serveur = server_->text();
    smtp.Port = port_->ValeurI_Absolue();
}

void TDlgEnvoiMail::showStatus(const QString& iconName, const QString& text)
{
    statusIcon_->setPixmap(icon(iconName).pixmap(statusIconSize));
    statusText_->setText(text);
    statusIcon_->show();
    statusText_->show();
}

void TDlgEnvoiMail::sendMail()
{
    if (to_->text().isEmpty()) {
        AfficherMessage(tr("Le destinataire ne peut être vide"));
        return;
    }
    showStatus("chronometer", tr("Envoi du mail en cours..."));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    takeMailFields();
    const int method = method_->currentIndex();
    TOptionEnvoiMail& mail = OptionEnvoiMail();
    mail.Methode = methodOf(method);
    if (method == smtpIndex) {
        takeSmtpFields();
        // The server knows the sender by its login.
        mail.SenderName = OptionServeurSMTP().Login;
    }
    EnvoyerMailSelonMethode(method, message_);
    if (mail.Erreur.isEmpty())
        showStatus("dialog-ok-apply", tr("Mail envoyé avec succès"));
    else
        showStatus("dialog-error", tr("Erreur lors de l'envoi de l'email."));
}

void TDlgEnvoiMail::apply()
{
    takeMailFields();
    TOptionEnvoiMail& mail = OptionEnvoiMail();
    mail.Methode = methodOf(method_->currentIndex());
    if (mail.Methode == TMethodeEnvoiMail::tmSMTP)
        takeSmtpFields();
    EcrireOptionEnvoiMail(mail.FichierINI, mail, OptionServeurSMTP());
}

void EnvoyerFichierParMail(QWidget*, const QString& file, const QString& description)
{
    QString archive;
    if (ZipperFichier(file, archive))
        openDialog(file, description, archive);
}

void EnvoyerFichierParMail(QWidget*, const QString& file, const QString& description,
                           const QStringList& files)
{
    QString archive;
    if (ZipperListeFichiers(file, files, archive))
        openDialog(file, description, archive);
}

void sendFilesByMail(const QString& chosen, const QStringList& files, const QString& description)
{
    if (files.size() == 1)
        EnvoyerFichierParMail(nullptr, files.front(), description);
    else if (!files.isEmpty())
        EnvoyerFichierParMail(nullptr, chosen, description, files);
}

} // namespace quimbel
