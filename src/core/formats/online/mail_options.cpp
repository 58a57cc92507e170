/*
 * Moves the mail options and the SMTP settings between one section of an ini file and two records,
 * which also exist as program-wide instances. The SMTP password takes another path: it is kept in
 * the secret store, and writing the options deletes its ini key. The message text is held as one
 * string, with storedBody and bodyLines converting between that form and ordinary lines.
 */
#include "core/formats/online/mail_options.h"

#include "core/foundation/desktop/secret_store.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/secret_setting.h"

namespace quimbel {

namespace {

const QString mailSection = QStringLiteral("EnvoiMail");
const QString passwordKey = QStringLiteral("smtp2");
// Reading, storing and forgetting must share this name; under a changed one, passwords already
// stored would not be found.
const QString passwordSecret = QStringLiteral("EnvoiMail/smtp2");
const QChar lineEnd(0x00B7);
constexpr int defaultMethod = int(TMethodeEnvoiMail::tmSMTP);
constexpr int defaultPort = 25;

} // namespace

TOptionEnvoiMail& OptionEnvoiMail()
{
    static TOptionEnvoiMail options;
    return options;
}

TOptionServeurSMTP& OptionServeurSMTP()
{
    static TOptionServeurSMTP options;
    return options;
}

void InitOptionEnvoiMail()
{
    TOptionEnvoiMail& options = OptionEnvoiMail();
    const QString error = options.Erreur;
    // Assigning a fresh record also empties FichierINI and aPJ, while the SMTP record stays as it
    // was.
    options = TOptionEnvoiMail{};
    options.Erreur = error;
}

TMethodeEnvoiMail methodOf(int value)
{
    switch (value) {
    case int(TMethodeEnvoiMail::tmSMTP):
        return TMethodeEnvoiMail::tmSMTP;
    case int(TMethodeEnvoiMail::tmOutlook):
        return TMethodeEnvoiMail::tmOutlook;
    default:
        return TMethodeEnvoiMail::tmMAPI;
    }
}

QString storedBody(const QString& lines)
{
    QString stored;
    // Splitting an empty text gives one empty line, which would be stored as a lone mark.
    if (lines.isEmpty())
        return stored;
    for (const QString& line : lines.split('\n'))
        stored += line + lineEnd;
    return stored;
}

QString bodyLines(const QString& stored)
{
    // The mark ends each line, so the split leaves an empty piece after the last one: "a·b·" gives
    // "a", "b" and "", and the result is two lines. Text without a final mark keeps its last
    // piece.
    QStringList lines = stored.split(lineEnd);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.join('\n');
}

void LireOptionEnvoiMail(const QString& fileName, TOptionEnvoiMail& mail, TOptionServeurSMTP& smtp)
{
    TCAOIniFile file(fileName);
    // A missing key means SMTP, while a stored number outside the enum, such as 7, becomes MAPI.
    // FichierINI, Erreur and aPJ are not read here and keep their values.
    mail.Methode = methodOf(file.ReadInteger(mailSection, "Me", defaultMethod));
    mail.aTo = file.ReadString(mailSection, "aTo");
    mail.aCC = file.ReadString(mailSection, "aCC");
    mail.aBCC = file.ReadString(mailSection, "aBCC");
    mail.Corps = file.ReadString(mailSection, "Co");
    mail.Sujet = file.ReadString(mailSection, "Su");
    mail.SenderName = file.ReadString(mailSection, "Sn");
    mail.SenderEmail = file.ReadString(mailSection, "Se");
    mail.ConfirmerReception = file.ReadBool(mailSection, "Cr", false);
    mail.SujetAuto = file.ReadBool(mailSection, "Sm", false);
    smtp.Login = file.ReadString(mailSection, "smtp1");
    smtp.Password =
        readSecretSetting(file, mailSection, passwordKey, passwordSecret).value_or(QString());
    smtp.Serveur = file.ReadString(mailSection, "smtp3");
    smtp.Port = file.ReadInteger(mailSection, "smtp4", defaultPort);
}

void EcrireOptionEnvoiMail(const QString& fileName, const TOptionEnvoiMail& mail,
                           const TOptionServeurSMTP& smtp)
{
    TCAOIniFile file(fileName);
    file.WriteInteger(mailSection, "Me", int(mail.Methode));
    file.WriteString(mailSection, "aTo", mail.aTo);
    file.WriteString(mailSection, "aCC", mail.aCC);
    file.WriteString(mailSection, "aBCC", mail.aBCC);
    file.WriteString(mailSection, "Co", mail.Corps);
    file.WriteString(mailSection, "Su", mail.Sujet);
    file.WriteString(mailSection, "Sn", mail.SenderName);
    file.WriteString(mailSection, "Se", mail.SenderEmail);
    file.WriteBool(mailSection, "Cr", mail.ConfirmerReception);
    file.WriteBool(mailSection, "Sm", mail.SujetAuto);
    file.WriteString(mailSection, "smtp1", smtp.Login);
    // The key goes whether or not a password is set, so that none stays in the ini file. An empty
    // password also clears the store, or the old one would come back at the next read.
    file.DeleteKey(mailSection, passwordKey);
    if (smtp.Password.isEmpty())
        forgetSecret(passwordSecret);
    else
        storeSecret(passwordSecret, smtp.Password);
    file.WriteString(mailSection, "smtp3", smtp.Serveur);
    file.WriteInteger(mailSection, "smtp4", smtp.Port);
    file.UpdateFile();
}

} // namespace quimbel
