/*
 * Sends texts to a completion service over HTTP and turns its JSON answers into translations,
 * model names or a usage total. A configuration record carries the whole state: the two Init
 * functions fill it, LireConfigChatGPT overlays the saved settings, and the requests take it
 * unchanged. For a translation, promptFor fills in the instruction, completionBody wraps it in
 * JSON and completionResult reads the answer. The settings live in an INI file, except the key,
 * which is stored as a secret.
 */
#include "core/formats/online/completion_service.h"

#include "core/foundation/desktop/secret_store.h"
#include "core/foundation/error.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/secret_setting.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/translate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace quimbel {

namespace {

const QString section = QStringLiteral("OpenAI-ChatGPT");
const QString secretName = QStringLiteral("OpenAI-ChatGPT/ch2");
const QString keyKey = QStringLiteral("ch2");
constexpr double defaultTemperature = 0.1;
constexpr int maxTokens = 2048;

/// The text as JSON writes it, quotes and escapes included.
QByteArray jsonString(const QString& text)
{
    // Qt writes only whole documents, so the text goes into an array of one and the brackets come
    // off: a"b becomes ["a\"b"], then "a\"b".
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QJsonObject answerObject(const QByteArray& answer)
{
    QJsonParseError fault;
    const QJsonDocument document = QJsonDocument::fromJson(answer, &fault);
    // Also refuses an empty answer and a bare array. The message quotes at most the first 200
    // bytes, as the answer may be a long HTML page.
    if (!document.isObject())
        throw Error(
            tr("Réponse du service illisible: %1").arg(QString::fromUtf8(answer.left(200))));
    return document.object();
}

QJsonValue member(const QJsonObject& object, const QString& name)
{
    // Without this test a missing member would read as an empty text or zero, and pass for a real
    // value.
    if (!object.contains(name))
        throw Error(tr("Réponse du service sans \"%1\"").arg(name));
    return object.value(name);
}

QByteArray bearer(const QString& key)
{
    return "Bearer " + key.toUtf8();
}

/// The service's root, before its version: the models and the usage are read there.
QString serviceRoot(const TConfigAPiChatGPT& config)
{
    // Removes the whole path, so a base that ends in "/v1" does not double the "/v1" that the
    // callers append.
    const QUrl base(config.BaseURL);
    return base.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

HttpAnswer ask(QUrl url, const TConfigAPiChatGPT& config, const KeepWaiting& keepWaiting)
{
    // Sends the Authorization header even when the key is empty, unlike TraduireTexteChatGPT.
    return exchangeHttp(
        {.url = std::move(url), .headers = {{"Authorization", bearer(config.APIKey)}}},
        keepWaiting);
}

} // namespace

void InitTraductionChatGPT(TConfigAPiChatGPT& config)
{
    config.SourceLangName = tr("Français");
    config.TargetLangName = tr("Anglais");
    // A translation of this instruction must keep the three markers, because promptFor replaces
    // them by their literal text.
    config.Prompt = tr("Sans jamais mettre de commentaire, en étant concis et court, et dans un "
                       "contexte électrotechnique, traduire le texte suivant, de ($SOURCE) vers "
                       "($TARGET):\"($TEXT)\"");
}

void InitServiceChatGPT(TConfigAPiChatGPT& config)
{
    config.BaseURL = QStringLiteral("https://api.openai.com/v1");
    config.Model = QStringLiteral("gpt-3.5-turbo-instruct");
    config.APIKey = tr("sk-proj-Saisir votre propre clé");
    config.Organisation.clear();
    config.Temperature = defaultTemperature;
}

// The record must be filled beforehand, since its present values are the defaults for the keys
// that the file lacks.
void LireConfigChatGPT(TConfigAPiChatGPT& config, const QString& fileName)
{
    TCAOIniFile file(fileName);
    config.BaseURL = file.ReadString(section, "ch1", config.BaseURL);
    config.SourceLangName = file.ReadString(section, "ch3", config.SourceLangName);
    config.TargetLangName = file.ReadString(section, "ch4", config.TargetLangName);
    config.Prompt = file.ReadString(section, "ch5", config.Prompt);
    config.Model = file.ReadString(section, "ch6", config.Model);
    config.Organisation = file.ReadString(section, "ch7", config.Organisation);
    const QString temperature = file.ReadString(section, "ch8");
    // The exception to that rule: a missing or unreadable temperature becomes 0.1, whatever the
    // record held.
    config.Temperature = LireReelLocal(temperature).value_or(defaultTemperature);

    if (const std::optional<QString> key = readSecretSetting(file, section, keyKey, secretName))
        config.APIKey = *key;
}

void EcrireConfigChatGPT(const TConfigAPiChatGPT& config, const QString& fileName)
{
    TCAOIniFile file(fileName);
    file.WriteString(section, "ch1", config.BaseURL);
    // The key must not stay in the file in clear; storeSecret takes it below.
    file.DeleteKey(section, keyKey);
    file.WriteString(section, "ch3", config.SourceLangName);
    file.WriteString(section, "ch4", config.TargetLangName);
    file.WriteString(section, "ch5", config.Prompt);
    file.WriteString(section, "ch6", config.Model);
    file.WriteString(section, "ch7", config.Organisation);
    file.WriteFloat(section, "ch8", config.Temperature);
    file.UpdateFile();
    storeSecret(secretName, config.APIKey);
}

QString promptFor(const TConfigAPiChatGPT& config, const QString& text)
{
    QString prompt = config.Prompt;
    prompt.replace("($TARGET)", config.TargetLangName, Qt::CaseInsensitive);
    prompt.replace("($SOURCE)", config.SourceLangName, Qt::CaseInsensitive);
    // Must come last: a text that holds "($TARGET)" then reaches the service as it is, because
    // that marker has already been handled. Quotes in the text are left to jsonString.
    prompt.replace("($TEXT)", text, Qt::CaseInsensitive);
    return prompt;
}

// Joined by hand because QJsonObject would sort the members by name. The number is written with a
// decimal point whatever the locale, and 15 digits keep 0.1 as "0.1", where 17 would show
// 0.10000000000000001.
QByteArray completionBody(const TConfigAPiChatGPT& config, const QString& text)
{
    // The members go in this order; the answer's length is bounded. No stop sequence is sent:
    // the service would take a text "None" for one.
    return "{\"prompt\":" + jsonString(promptFor(config, text)) +
           ",\"model\":" + jsonString(config.Model) +
           ",\"temperature\":" + QByteArray::number(config.Temperature, 'g', 15) +
           ",\"max_tokens\":" + QByteArray::number(maxTokens) + ",\"n\":1}";
}

CompletionResult completionResult(const QByteArray& answer)
{
    const QJsonObject object = answerObject(answer);
    // Looked at before the choices. An "error" that is null or has no message falls through, so
    // the answer is then judged by its choices.
    if (object.contains("error")) {
        const QJsonObject fault = object.value("error").toObject();
        for (auto each = fault.begin(); each != fault.end(); ++each) {
            // The message keeps its JSON quotes and escapes, so a line break in it shows as \n and
            // the text stays on one line.
            if (each.key().compare("message", Qt::CaseInsensitive) == 0)
                return {QString::fromUtf8(jsonString(each.value().toString())), true};
        }
    }
    if (!object.contains("choices"))
        return {tr("ChatGPT Error: No \"choices\" in the response!"), true};
    // Takes the first choice with a text. If all are empty, the result is an empty text without
    // the error flag; a choice with no "text" member throws.
    for (const QJsonValue choice : object.value("choices").toArray()) {
        const QString text = member(choice.toObject(), "text").toString();
        if (!text.isEmpty())
            return {text, false};
    }
    return {};
}

CompletionResult TraduireTexteChatGPT(const TConfigAPiChatGPT& config, const QString& text,
                                      const KeepWaiting& keepWaiting)
{
    // The base address must include the version and have no final slash, since the path is
    // appended as plain text.
    HttpRequest request{.url = QUrl(config.BaseURL + "/completions"),
                        .method = "POST",
                        .body = completionBody(config, text),
                        .headers = {{"Accept-Charset", "utf-8"},
                                    {"Content-Type", "application/json"},
                                    {"User-Agent", "Mozilla/3.0 (compatible; Test)"}}};
    // An empty key or organisation leaves its header out, so a service that asks for neither can
    // be used.
    if (!config.APIKey.isEmpty())
        request.headers.emplace_back("Authorization", bearer(config.APIKey));
    if (!config.Organisation.isEmpty())
        request.headers.emplace_back("OpenAI-Organization", config.Organisation.toUtf8());
    // The HTTP status is not looked at: an error is recognised by the JSON in the body.
    return completionResult(exchangeHttp(request, keepWaiting).body);
}

void NettoyerReponseChatGPT(QString& text)
{
    text = text.trimmed();
    const auto isQuote = [](QChar c) { return c == u'"' || c == u'\''; };
    // At most one quote goes from the front, but all of them from the end. Blanks inside the
    // quotes stay, as the trimming came first.
    if (!text.isEmpty() && isQuote(text.front()))
        text.remove(0, 1);
    // Tested anew each time: a text that is a lone quote is already empty here, and back() needs a
    // character.
    while (!text.isEmpty() && isQuote(text.back()))
        text.chop(1);
}

QStringList ListerModelesChatGPT(const TConfigAPiChatGPT& config, const KeepWaiting& keepWaiting)
{
    const HttpAnswer answer = ask(QUrl(serviceRoot(config) + "/v1/models"), config, keepWaiting);
    QStringList models;
    // An answer without "data", such as an error answer, throws here, and so does a model without
    // "id".
    for (const QJsonValue model : member(answerObject(answer.body), "data").toArray())
        models << member(model.toObject(), "id").toString();
    return models;
}

double ConsommationDuJourChatGPT(const TConfigAPiChatGPT& config, QDate day,
                                 const KeepWaiting& keepWaiting)
{
    const QUrl address(serviceRoot(config) + "/v1/usage?date=" + day.toString("yyyy-MM-dd"));
    const HttpAnswer answer = ask(address, config, keepWaiting);
    constexpr int success = 200;
    // Checked before the body is parsed, so a refusal is reported with the HTTP reason and not as
    // unreadable JSON.
    if (answer.status != success)
        throw Error(tr("Erreur API: ") + answer.reason);
    const QJsonObject object = answerObject(answer.body);
    double total = 0;
    // A missing "data" counts as a day without usage and gives 0, but an entry without its amount
    // throws, so that the total is never silently short.
    for (const QJsonValue entry : object.value("data").toArray())
        total += member(entry.toObject(), "aggregation_amount").toDouble();
    return total;
}

} // namespace quimbel
