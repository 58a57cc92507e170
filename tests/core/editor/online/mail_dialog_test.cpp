/*
 * Checks the mail dialog from its first opening to the sent message, over SMTP and through the
 * desktop mail program. SetUp() clears the three places where earlier state could survive, namely
 * the settings file, the secret store and the global mail options, and then puts a scripted
 * xdg-email first in the PATH. SMTP tests talk to a small local server and read what it received;
 * desktop tests read the arguments that the script wrote down. Settings are followed through the
 * file and the secret store, since the password must end up only in the latter.
 */
#include "core/editor/online/mail_dialog.h"

#include "core/formats/online/mail_options.h"
#include "core/foundation/desktop/secret_store.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "support/foundation/scripted_messages.h"
#include "support/foundation/smtp_test_server.h"
#include "support/foundation/test_environment.h"
#include "support/widgets/ui.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

namespace quimbel {
namespace {

const QString section = "EnvoiMail";

/// A fresh suite settings file, and a stand-in for "xdg-email" first in the PATH that writes its
/// arguments, one a line, and ends with the exit code that the test gives it.
class MailDialog : public testing::Test {
protected:
    void SetUp() override
    {
        QFile::remove(CheminFichierIni(SettingsFile::Suite));
        // The password is kept outside the settings file, so deleting that file would leave one
        // from an earlier test behind.
        forgetSecret("EnvoiMail/smtp2");
        InitOptionEnvoiMail();
        OptionServeurSMTP() = {};
        // Set after InitOptionEnvoiMail(), which would otherwise wipe the attachment again. The
        // file is then really written, so that there is something to attach.
        OptionEnvoiMail().aPJ = test::scratchPath("ABC.kvs.zip");
        writeFileAtomically(OptionEnvoiMail().aPJ, "PK");
        bin_ = test::scratchPath("bin");
        QDir().mkpath(bin_);
        fakeMailProgram(0);
        // Saved before the next line changes it, so that TearDown() can restore the search path
        // for later tests.
        path_ = qgetenv("PATH");
        qputenv("PATH", (bin_ + ":").toLocal8Bit() + path_);
    }
    void TearDown() override { qputenv("PATH", path_); }

    // Can be called again in the middle of a test to change the exit code, as the script is simply
    // replaced. The permissions are set each time because the new file does not bring them along.
    void fakeMailProgram(int exitCode)
    {
        const QString script = bin_ + "/xdg-email";
        writeFileAtomically(script,
                            QString("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done"
                                    " > '%1'\nexit %2\n")
                                .arg(arguments_)
                                .arg(exitCode)
                                .toUtf8());
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // There is no wait here, unlike with a program that is started and left alone: the dialog
    // reports the exit code, so the program has ended when the click returns. The script
    // overwrites its output, so these are the arguments of the latest run.
    QStringList arguments() const
    {
        QStringList lines = QString::fromUtf8(readFile(arguments_)).split('\n');
        lines.removeLast();
        return lines;
    }
    // Reads the raw text rather than single keys, so a password would be found wherever in the
    // file it stood.
    static QString iniText()
    {
        return QString::fromUtf8(readFile(CheminFichierIni(SettingsFile::Suite)));
    }

    QString bin_;
    QString arguments_ = test::scratchPath("arguments.txt");
    QByteArray path_;
};

TEST_F(MailDialog, FirstUseIsSmtpOnPort25WithEverythingEmpty)
{
    TDlgEnvoiMail dialog(nullptr, "Le schéma: ABC.kvs", "ABC.kvs");
    test::Ui ui(dialog);
    EXPECT_EQ(ui.text("CBMethode"), "SMTP");
    // With no settings file, the port is the one field here that starts with a value other than
    // empty.
    EXPECT_EQ(ui.text("SNPort"), "25");
    EXPECT_EQ(ui.text("LabMethode1"), "Envoi direct du mail en utilisant");
    EXPECT_EQ(ui.text("LabMethode2"), "un serveur de courrier SMTP");
    EXPECT_TRUE(ui.isEnabled("EdServeur"));
    for (const char* field : {"EdDestinataire", "EdSujet", "EdNom", "EdUtilisateur", "MemoMessage"})
        EXPECT_EQ(ui.text(field), "") << field;
    EXPECT_FALSE(ui.isShown("LabStatut"));
    EXPECT_EQ(ui.text("LabContenu"), "Le schéma: ABC.kvs");
    ui.gallery("mail_dialog");
}

TEST_F(MailDialog, MethodsShowTheirLinesAndOnlySmtpEnablesAndKeepsTheServerFields)
{
    TDlgEnvoiMail dialog(nullptr, {}, "ABC.kvs");
    test::Ui ui(dialog);
    // The server is typed while SMTP is still chosen, because the field is disabled once the
    // method changes.
    ui.type("EdServeur", "smtp.tape.fr").choose("CBMethode", "MAPI");
    EXPECT_EQ(ui.text("LabMethode1"), "Utilisation de la messagerie");
    EXPECT_EQ(ui.text("LabMethode2"), "configurée par défaut sur ce PC");
    EXPECT_FALSE(ui.isEnabled("EdServeur"));
    EXPECT_EQ(ui.text("EdServeur"), "smtp.tape.fr") << "kept in the disabled field";
    ui.choose("CBMethode", "Outlook");
    EXPECT_EQ(ui.text("LabMethode2"), "( qui doit être installé et configuré )");
    EXPECT_FALSE(ui.isEnabled("EdMotDePasse"));
    ASSERT_TRUE(ui.ok());
    TCAOIniFile ini(CheminFichierIni(SettingsFile::Suite));
    // The default of -1 tells a key that was never written from a stored value. The 2 belongs to
    // the third choice, counted from 0.
    EXPECT_EQ(ini.ReadInteger(section, "Me", -1), 2) << "Outlook keeps its value";
    // The default "?" separates an empty stored value from a missing key. The server typed above
    // is left out because Outlook was the method when OK was pressed.
    EXPECT_EQ(ini.ReadString(section, "smtp3", "?"), "") << "typed values not taken";
}

TEST_F(MailDialog, SettingsComeBackAndThePasswordStaysOutOfTheFile)
{
    {
        TCAOIniFile ini(CheminFichierIni(SettingsFile::Suite));
        // An older file with its password in clear text, as the dialog may find it. The block ends
        // before the dialog opens, so the file is complete by then.
        ini.WriteString(section, "smtp2", "ancien-clair");
        // The middle dot stands for a line break in the stored message. The escaped one is the
        // same character, so the text opens as four lines, and the last dot adds no empty fifth.
        ini.WriteString(section, "Co", "Bonjour·ligne·avec\u00B7point·");
        ini.WriteBool(section, "Sm", true);
        ini.UpdateFile();
    }
    {
        TDlgEnvoiMail dialog(nullptr, {}, "ABC.kvs");
        test::Ui ui(dialog);
        EXPECT_EQ(ui.text("EdMotDePasse"), "ancien-clair") << "moved to the keyring";
        // Opening is enough to take the password out of the file; OK has not been pressed yet.
        EXPECT_FALSE(iniText().contains("ancien-clair"));
        EXPECT_EQ(ui.text("MemoMessage"), "Bonjour\nligne\navec\npoint");
        EXPECT_EQ(ui.text("EdSujet"), "Fichier: ABC.kvs");
        // The box is already ticked, so it has to be cleared first for the second tick to count as
        // a change. That change replaces the subject with the bare name, without "Fichier: ".
        ui.check("CBSujetAuto", false).check("CBSujetAuto", true);
        EXPECT_EQ(ui.text("EdSujet"), "ABC.kvs") << "ticking puts the name alone";
        ui.type("EdMotDePasse", "n0uveau").type("EdUtilisateur", "moi@tape.fr");
        ui.type("EdDestinataire", "client@example.org").check("CBAccuse");
        ASSERT_TRUE(ui.ok());
    }
    EXPECT_FALSE(iniText().contains("n0uveau"));
    // The key itself must be gone, not just its value.
    EXPECT_FALSE(iniText().contains("smtp2"));
    EXPECT_EQ(readSecret("EnvoiMail/smtp2"), "n0uveau");
    // Fresh objects, not the global options, so the values below can only come from the file and
    // the secret store. The password is joined to the other server settings during this read.
    TOptionEnvoiMail mail;
    TOptionServeurSMTP smtp;
    LireOptionEnvoiMail(CheminFichierIni(SettingsFile::Suite), mail, smtp);
    EXPECT_EQ(mail.aTo, "client@example.org");
    EXPECT_TRUE(mail.ConfirmerReception);
    EXPECT_EQ(smtp.Login, "moi@tape.fr");
    EXPECT_EQ(smtp.Password, "n0uveau");
}

TEST_F(MailDialog, SmtpSendsFromTheLoginAndAsksNoReceiptUnlessTicked)
{
    const test::SmtpTestServer server("plain");
    // Port 0 would mean that the server did not start, and the remaining checks would say nothing
    // about the dialog.
    ASSERT_NE(server.port(), 0);
    TDlgEnvoiMail dialog(nullptr, {}, "ABC.kvs");
    test::Ui ui(dialog);
    ui.type("EdServeur", "127.0.0.1").type("SNPort", QString::number(server.port()));
    ui.type("EdUtilisateur", "atelier@example.org").type("EdNom", "Jean Tableau");
    ui.type("EdRepondre", "reponse@example.org").type("EdSujet", "Schéma ABC");
    ScriptedMessages messages;
    messages.expect("Le destinataire ne peut être vide");
    ui.click("BtnEnvoyer");
    // The empty recipient is caught before anything is sent to the server.
    EXPECT_TRUE(server.received().isEmpty());

    ui.type("EdDestinataire", "client@example.org").click("BtnEnvoyer");
    EXPECT_EQ(ui.text("LabStatut"), "Mail envoyé avec succès");
    ui.check("CBAccuse").click("BtnEnvoyer");
    // The refused attempt does not count: three clicks on the send button have given two messages.
    // message() counts from 1, so 1 is the mail without a receipt and 2 the one with it.
    ASSERT_EQ(server.received().size(), 2);
    // The sender is the login, neither the typed name nor the reply address.
    EXPECT_EQ(server.message(1)["from"].toString(), "atelier@example.org");
    EXPECT_EQ(server.message(1)["subject"].toString(), "Schéma ABC");
    EXPECT_EQ(server.message(1)["receipt"].toString(), "");
    // The receipt goes to the reply address, although the mail itself comes from the login.
    EXPECT_EQ(server.message(2)["receipt"].toString(), "reponse@example.org");
    EXPECT_EQ(server.message(2)["attachments"].toArray().size(), 1);
    ASSERT_TRUE(ui.ok());
    TCAOIniFile ini(CheminFichierIni(SettingsFile::Suite));
    EXPECT_EQ(ini.ReadString(section, "Sn"), "Jean Tableau") << "saved as typed";
}

TEST_F(MailDialog, AFailedSendIsToldAndTheDialogStaysForAnotherTry)
{
    TDlgEnvoiMail dialog(nullptr, {}, "ABC.kvs");
    test::Ui ui(dialog);
    // The test starts no server, and port 1 on the loopback is not expected to answer, so the
    // connection fails without any outside network.
    ui.type("EdServeur", "127.0.0.1").type("SNPort", "1").type("EdDestinataire", "a@example.org");
    ScriptedMessages messages;
    messages.expect("Erreur lors de l'envoi de l'email.\n\rErreur de connexion au serveur SMTP");
    ui.click("BtnEnvoyer");
    EXPECT_EQ(ui.text("LabStatut"), "Erreur lors de l'envoi de l'email.");
    EXPECT_TRUE(OptionEnvoiMail().Erreur.startsWith("ErreurErreur de connexion"));
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(MailDialog, TheDesktopMailProgramGetsOneArgumentPerField)
{
    TDlgEnvoiMail dialog(nullptr, {}, "ABC.kvs");
    test::Ui ui(dialog);
    ui.choose("CBMethode", "MAPI").type("EdDestinataire", "client@example.org");
    // Contains a command separator, quotes and a variable. Arriving unchanged as one argument
    // shows that no shell has read it on the way.
    ui.type("EdCopie", "copie@example.org").type("EdSujet", "x; rm -rf ~ \"$HOME\"");
    ui.type("MemoMessage", "Bonjour\nSalut");
    ScriptedMessages messages;
    messages.expect("Message envoyé avec MAPI.");
    ui.click("BtnEnvoyer");
    // The recipient comes last, after the options. "Bonjour" and "Salut" are one body argument of
    // two lines, so the list has 11 entries for 10 arguments.
    EXPECT_EQ(arguments(), (QStringList{"--utf8", "--cc", "copie@example.org", "--subject",
                                        "x; rm -rf ~ \"$HOME\"", "--body", "Bonjour", "Salut",
                                        "--attach", OptionEnvoiMail().aPJ, "client@example.org"}))
        << "the body's line break splits only the fake's output";

    fakeMailProgram(3);
    // Expectations are added just before the click that meets them. The program's exit code 3 is
    // shown to the user as MAPI error 26.
    messages.expect("Erreur MAPI code 26: Non disponible sur ce poste");
    ui.click("BtnEnvoyer");
    fakeMailProgram(3);
    ui.choose("CBMethode", "Outlook");
    // The same exit code gives a different message here, because the wording depends on the chosen
    // method.
    messages.expect("Application Outlook non trouvée.");
    ui.click("BtnEnvoyer");
    EXPECT_EQ(ui.text("LabStatut"), "Erreur lors de l'envoi de l'email.");

    // As the last argument this text would be taken for an option and attach a file of the
    // sender's machine. The address check refuses it before the program is started.
    ui.type("EdDestinataire", "--attach=/etc/passwd");
    messages.expect("Adresse mail non valide");
    ui.click("BtnEnvoyer");
}

} // namespace
} // namespace quimbel
