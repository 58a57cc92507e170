#pragma once

#include <QString>

// The mail options that the send dialog keeps in the suite settings file, section "EnvoiMail":
// how to send, to whom, and the SMTP server. The server's password lives in the keyring.

namespace quimbel {

/// The stored values: 0, 1 and 2.
enum class TMethodeEnvoiMail { tmMAPI, tmSMTP, tmOutlook };

struct TOptionEnvoiMail {
    TMethodeEnvoiMail Methode = TMethodeEnvoiMail::tmMAPI;
    QString FichierINI;
    /// Empty after a successful send; "Erreur" and the failure's message after a failed one.
    QString Erreur;
    QString aTo;
    QString aCC;
    QString aBCC;
    QString aPJ;   ///< The file attached.
    QString Corps; ///< Each line of the message followed by "·".
    QString Sujet;
    QString SenderName;
    QString SenderEmail; ///< Where replies and read receipts go.
    bool ConfirmerReception = false;
    bool SujetAuto = false;
};

struct TOptionServeurSMTP {
    QString Login;
    QString Password;
    QString Serveur;
    int Port = 25;
};

/// The program's mail options and SMTP server.
TOptionEnvoiMail& OptionEnvoiMail();
TOptionServeurSMTP& OptionServeurSMTP();

/// Method MAPI, every text but `Erreur` empty, both flags off.
void InitOptionEnvoiMail();

/// The stored method value, 0 to 2; any other value stands for MAPI.
TMethodeEnvoiMail methodOf(int value);

/// The message lines as `Corps` keeps them, and back.
QString storedBody(const QString& lines);
QString bodyLines(const QString& stored);

/// Reads both records from the file's section "EnvoiMail". A password that an older version wrote
/// in the file moves to the keyring and leaves the file.
void LireOptionEnvoiMail(const QString& fileName, TOptionEnvoiMail& mail, TOptionServeurSMTP& smtp);
void EcrireOptionEnvoiMail(const QString& fileName, const TOptionEnvoiMail& mail,
                           const TOptionServeurSMTP& smtp);

} // namespace quimbel
