#pragma once

#include "core/formats/online/http_exchange.h"

#include <QDate>
#include <QStringList>

// The text-completion service that translates texts: its settings, one request per text, the
// models it offers and the day's usage.

namespace quimbel {

struct TConfigAPiChatGPT {
    QString BaseURL;
    QString APIKey; ///< Kept in the keyring, never in a settings file.
    QString SourceLangName;
    QString TargetLangName;
    QString Prompt; ///< With "($SOURCE)", "($TARGET)" and "($TEXT)" to fill in.
    QString Model;
    QString Organisation;
    double Temperature = 0.1;
};

/// The languages and the instruction.
void InitTraductionChatGPT(TConfigAPiChatGPT& config);
/// The address, the model, the key, the organisation and the temperature.
void InitServiceChatGPT(TConfigAPiChatGPT& config);
/// From section "OpenAI-ChatGPT" of a settings file; missing keys keep the record's values. A key
/// that older versions wrote in clear there moves to the keyring and leaves the file.
void LireConfigChatGPT(TConfigAPiChatGPT& config, const QString& fileName);
void EcrireConfigChatGPT(const TConfigAPiChatGPT& config, const QString& fileName);

/// The instruction with the languages and the text put in, in an order that leaves alone the
/// placeholders that the text itself holds.
QString promptFor(const TConfigAPiChatGPT& config, const QString& text);
/// The request's body, its members in the order that the service documents.
QByteArray completionBody(const TConfigAPiChatGPT& config, const QString& text);

struct CompletionResult {
    QString text; ///< The translation, or the service's message.
    bool error = false;
};

/// One request for one text. A failure of the network, or an answer that is no JSON object, is
/// an Error; an error that the service answers is a result with its flag.
CompletionResult TraduireTexteChatGPT(const TConfigAPiChatGPT& config, const QString& text,
                                      const KeepWaiting& keepWaiting = {});
/// Reads an answer's JSON; an error answer or no choice is a result with its flag.
CompletionResult completionResult(const QByteArray& answer);
/// Trims the blanks, then the quotes around the text.
void NettoyerReponseChatGPT(QString& text);

/// The identifiers of the models that the service offers.
QStringList ListerModelesChatGPT(const TConfigAPiChatGPT& config,
                                 const KeepWaiting& keepWaiting = {});
/// What the day has cost, in hundredths of a dollar.
double ConsommationDuJourChatGPT(const TConfigAPiChatGPT& config, QDate day,
                                 const KeepWaiting& keepWaiting = {});

} // namespace quimbel
