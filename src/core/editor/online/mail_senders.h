#pragma once

#include "core/foundation/error.h"

#include <QString>

// The three ways a mail leaves: straight to an SMTP server, or handed to the desktop's mail
// program for the user to send (the "MAPI" and "Outlook" methods of the settings).

namespace quimbel {

struct TDataMessage {
    QString SendTo;
    QString SendCC;
    QString SendBCC;
    QString Sender;
    QString MailObject; ///< The subject.
    QString MailMessage;
};

class ESMTPError : public Error {
    using Error::Error;
};
class EMAPIError : public Error {
    using Error::Error;
};
class EOutlookError : public Error {
    using Error::Error;
};

/// Sends one message; the attachment, the reply address and the receipt come from the mail
/// options.
class TMessageSender {
public:
    explicit TMessageSender(TDataMessage aDataMessage) : DataMessage(std::move(aDataMessage)) {}
    virtual ~TMessageSender() = default;
    TMessageSender(const TMessageSender&) = delete;
    TMessageSender& operator=(const TMessageSender&) = delete;

    /// Throws its own kind of Error.
    virtual void SendMessage() = 0;

    const TDataMessage DataMessage;
};

class TMessageSMTP : public TMessageSender {
public:
    using TMessageSender::TMessageSender;
    void SendMessage() override;

    QString Login;
    QString Password;
    QString Server;
    int Port = 0;
};

class TMessageMapi : public TMessageSender {
public:
    using TMessageSender::TMessageSender;
    void SendMessage() override;
};

class TMessageOutlook : public TMessageSender {
public:
    using TMessageSender::TMessageSender;
    void SendMessage() override;
};

/// The text of a result code of the desktop mail hand-over, in the numbering that the stored
/// settings and messages have always used.
QString TexteErreurMAPI(int code);

} // namespace quimbel
