#pragma once

#include "core/widgets/dialog/form_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace quimbel {

class TSaisieNombre;

/// "Envoyer le fichier par mail": sends an archive by SMTP or through the desktop's mail program,
/// as often as asked; OK keeps the mail settings in the suite settings file.
class TDlgEnvoiMail : public FormDialog {
    Q_OBJECT

public:
    /// `subject` is the name, without folder, of the file sent.
    TDlgEnvoiMail(QWidget* parent, const QString& description, const QString& subject);

    void sendMail();

protected:
    void apply() override;

private:
    void buildSmtpFields(Form form);
    void buildRecipientFields(Form form);
    void buildStatus(Form form);
    void showOptions();
    void applyMethod(int method);
    void enableSmtpFields(bool enabled);
    void takeMailFields();
    void takeSmtpFields();
    void showStatus(const QString& iconName, const QString& text);

    QString SujetAuto;
    QComboBox* method_ = nullptr;
    QLabel* methodLine1_ = nullptr;
    QLabel* methodLine2_ = nullptr;
    QLineEdit* login_ = nullptr;
    QLineEdit* password_ = nullptr;
    QLineEdit* server_ = nullptr;
    TSaisieNombre* port_ = nullptr;
    QWidget* smtpGroup_ = nullptr;
    QLineEdit* senderName_ = nullptr;
    QLineEdit* senderEmail_ = nullptr;
    QLineEdit* to_ = nullptr;
    QLineEdit* cc_ = nullptr;
    QLineEdit* bcc_ = nullptr;
    QLineEdit* subject_ = nullptr;
    QCheckBox* receipt_ = nullptr;
    QPlainTextEdit* message_ = nullptr;
    QCheckBox* autoSubject_ = nullptr;
    QLabel* statusIcon_ = nullptr;
    QLabel* statusText_ = nullptr;
};

/// Packs the file into an archive of the private temporary folder and opens the dialog on it;
/// nothing more when the archive cannot be made.
void EnvoyerFichierParMail(QWidget* owner, const QString& file, const QString& description);
/// The same with every file of the list in the archive, named after `file`.
void EnvoyerFichierParMail(QWidget* owner, const QString& file, const QString& description,
                           const QStringList& files);

/// For the print dialog: one file alone, or several in an archive named after `chosen`.
void sendFilesByMail(const QString& chosen, const QStringList& files, const QString& description);

} // namespace quimbel
