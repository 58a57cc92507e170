#include "core/formats/online/completion_service.h"
#include "core/foundation/desktop/secret_store.h"
#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"
#include "support/foundation/test_environment.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace quimbel {

// Generous: a loaded machine may take long to start the stand-in, and no test measures it.
constexpr int stubStartMs = 60000;

/// The service's stand-in, started on this machine for each test.
class CompletionService : public testing::Test {
protected:
    CompletionService()
    {
        stub_.start("/usr/bin/python3",
                    {test::sourcePath("core/formats/online/completion_stub.py"), log_});
        // The line may come in pieces.
        while (!stub_.canReadLine() && stub_.waitForReadyRead(stubStartMs)) {
        }
        const QByteArray port = stub_.readLine().trimmed();
        InitTraductionChatGPT(config);
        InitServiceChatGPT(config);
        config.BaseURL = "http://127.0.0.1:" + QString::fromLatin1(port) + "/v1";
        config.APIKey = "sk-test";
    }

    ~CompletionService() override
    {
        // The wait after the kill lets the process end before its QProcess is destroyed.
        stub_.kill();
        stub_.waitForFinished();
    }

    /// The requests that the stand-in received, in order.
    std::vector<QJsonObject> requests() const
    {
        // Reads the log afresh at each call, one JSON object a line. The line break at the end
        // leaves an empty last piece, which is skipped.
        std::vector<QJsonObject> all;
        for (const QByteArray& line : readFile(log_).split('\n')) {
            if (!line.isEmpty())
                all.push_back(QJsonDocument::fromJson(line).object());
        }
        return all;
    }

    TConfigAPiChatGPT config;

private:
    QString log_ = test::scratchPath("requests.jsonl");
    QProcess stub_;
};

TEST_F(CompletionService, OneRequestPerTextWithItsMembersInOrderAndNoStop)
{
    config.Organisation = "org-1";
    // The text looks as if it held a placeholder of the prompt; it must reach the service
    // unchanged, as the check on the body shows.
    CompletionResult result = TraduireTexteChatGPT(config, "Moteur ($SOURCE)");
    EXPECT_FALSE(result.error);
    // The answer comes back raw, and cleaning it in place is a separate step that the caller
    // takes.
    NettoyerReponseChatGPT(result.text);
    EXPECT_EQ(result.text, "Motor");

    const QJsonObject request = requests().at(0);
    EXPECT_EQ(request["path"].toString(), "/v1/completions");
    // The body is compared as text because a parsed QJsonObject sorts its members and would hide
    // their order. The closing brace right after "n" shows that nothing follows it.
    const QString body = request["body"].toString();
    EXPECT_TRUE(body.startsWith("{\"prompt\":\"Sans jamais mettre de commentaire"));
    EXPECT_TRUE(body.contains("de Français vers Anglais:\\\"Moteur ($SOURCE)\\\"\""));
    EXPECT_TRUE(body.endsWith(",\"model\":\"gpt-3.5-turbo-instruct\",\"temperature\":0.1,"
                              "\"max_tokens\":2048,\"n\":1}"));
    const QJsonObject headers = request["headers"].toObject();
    EXPECT_EQ(headers["Authorization"].toString(), "Bearer sk-test");
    EXPECT_EQ(headers["OpenAI-Organization"].toString(), "org-1");
}

TEST_F(CompletionService, AnEmptyKeyOrOrganisationSendsNoSuchHeader)
{
    // The two calls differ for an empty key: a translation leaves the header out, while the list
    // of models sends "Bearer " with nothing behind it.
    config.APIKey.clear();
    TraduireTexteChatGPT(config, "Moteur");
    ListerModelesChatGPT(config);
    const auto sent = requests();
    EXPECT_FALSE(sent.at(0)["headers"].toObject().contains("Authorization"));
    EXPECT_FALSE(sent.at(0)["headers"].toObject().contains("OpenAI-Organization"));
    EXPECT_EQ(sent.at(1)["headers"].toObject()["Authorization"].toString(), "Bearer ");
}

TEST_F(CompletionService, ErrorAnswersAreResultsWithTheirFlag)
{
    // An error reported by the service is no exception: its message becomes the text and the flag
    // is set. The quotes around x stay until the text is cleaned.
    CompletionResult refused = TraduireTexteChatGPT(config, "ERREUR");
    EXPECT_TRUE(refused.error);
    EXPECT_EQ(refused.text, "\"x\"");
    NettoyerReponseChatGPT(refused.text);
    EXPECT_EQ(refused.text, "x");

    // An answer without choices sets the same flag, with a message made on this side.
    const CompletionResult empty = TraduireTexteChatGPT(config, "NOCHOICE");
    EXPECT_TRUE(empty.error);
    EXPECT_EQ(empty.text, "ChatGPT Error: No \"choices\" in the response!");
}

TEST_F(CompletionService, ModelsAndTheDaysUsageAreRead)
{
    EXPECT_EQ(ListerModelesChatGPT(config), QStringList({"m1", "m2"}));
    EXPECT_EQ(ConsommationDuJourChatGPT(config, QDate(2026, 3, 7)), 175);
    // The list of models was request 0, so the usage is request 1; its date is written year first,
    // with zeros in front.
    EXPECT_EQ(requests().at(1)["path"].toString(), "/v1/usage?date=2026-03-07");
}

TEST_F(CompletionService, AStalledServiceTimesOutAndACancelEndsTheWait)
{
    using namespace std::chrono_literals;
    // Built by hand to shorten the permitted silence to 300 ms. The bound of 10 s below is wide so
    // that a slow machine does not fail the test.
    const HttpRequest stalled{.url = QUrl(config.BaseURL + "/completions"),
                              .method = "POST",
                              .body = completionBody(config, "STALL"),
                              .headers = {{"Content-Type", "application/json"}},
                              .stall = 300ms};
    QElapsedTimer timer;
    timer.start();
    EXPECT_THROW(exchangeHttp(stalled), Error);
    EXPECT_LT(timer.elapsed(), 10000);

    QElapsedTimer clock;
    clock.start();
    int waits = 0;
    // The callback is asked during the wait and ends it by returning false, here at its fifth
    // call. The check accepts more calls, in case it is asked again while the exchange closes.
    EXPECT_THROW(TraduireTexteChatGPT(config, "STALL", [&] { return ++waits < 5; }), Error);
    EXPECT_GE(waits, 5);
    EXPECT_LT(clock.elapsed(), 10000);
}

TEST(CompletionSettings, TheKeyLivesInTheKeyringAndAnOldClearOneLeavesTheFile)
{
    const QString path = test::scratchPath("Quimbel_FR.ini");
    // An older settings file, with the key in clear under ch2.
    writeFileAtomically(path, "[OpenAI-ChatGPT]\r\nch2=sk-ancienne\r\nch8=abc\r\n");
    TConfigAPiChatGPT config;
    InitTraductionChatGPT(config);
    InitServiceChatGPT(config);
    // Reading also rewrites the file: the key is handed over in config and its clear copy is gone
    // afterwards.
    LireConfigChatGPT(config, path);
    EXPECT_EQ(config.APIKey, "sk-ancienne");
    EXPECT_EQ(config.Temperature, 0.1);
    EXPECT_FALSE(readFile(path).contains("sk-ancienne"));

    config.Temperature = 0.7;
    config.APIKey = "sk-nouvelle";
    EcrireConfigChatGPT(config, path);
    EXPECT_FALSE(readFile(path).contains("sk-nouvelle"));
    // This configuration goes through no Init call, so the values found in it come from the file
    // and the secret store. The key is not in the file, as just checked, so it must come from the
    // store.
    TConfigAPiChatGPT read;
    LireConfigChatGPT(read, path);
    EXPECT_EQ(read.APIKey, "sk-nouvelle");
    EXPECT_EQ(read.Temperature, 0.7);
    // Removes the entry that this test left in the secret store, so that it does not outlast the
    // test.
    forgetSecret("OpenAI-ChatGPT/ch2");
}

TEST(CompletionSettings, OnlyHttpsLeavesThisMachine)
{
    EXPECT_TRUE(isAllowedAddress(QUrl("https://api.example.org/v1")));
    // Plain HTTP is accepted for this machine only, and the scheme counts as well: FTP is refused
    // even here.
    EXPECT_TRUE(isAllowedAddress(QUrl("http://127.0.0.1:8080/v1")));
    EXPECT_FALSE(isAllowedAddress(QUrl("http://api.example.org/v1")));
    EXPECT_FALSE(isAllowedAddress(QUrl("ftp://127.0.0.1/")));
    TConfigAPiChatGPT config;
    InitServiceChatGPT(config);
    config.BaseURL = "http://api.example.org/v1";
    // A forbidden address throws, unlike an error answered by the service, which comes back as a
    // result.
    EXPECT_THROW(TraduireTexteChatGPT(config, "Moteur"), Error);
}

TEST(CompletionSettings, ThePromptLeavesThePlaceholdersOfTheTextAlone)
{
    TConfigAPiChatGPT config;
    InitTraductionChatGPT(config);
    // Placeholders are found whatever their case.
    config.Prompt = "De ($source) vers ($TARGET)";
    EXPECT_EQ(promptFor(config, "x"), "De Français vers Anglais");
    // If the text were put in before the languages were replaced, this would give "Anglais et
    // Français" instead of the text as written.
    config.Prompt = "($TEXT)";
    EXPECT_EQ(promptFor(config, "($TARGET) et ($SOURCE)"), "($TARGET) et ($SOURCE)");
    // A single quote mark is both the first and the last character, so taking one off each end
    // must stop at the empty text.
    QString cleaned = "\"";
    NettoyerReponseChatGPT(cleaned);
    EXPECT_EQ(cleaned, "");
}

} // namespace quimbel
