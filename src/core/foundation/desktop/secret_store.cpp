#include "core/foundation/desktop/secret_store.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QHash>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <functional>

namespace quimbel {
namespace {

constexpr const char* keyringService = "Quimbel";
/// Long enough for the user to unlock the keyring.
constexpr int keyringPatienceMs = 30'000;

/// Jobs wait in line, so after one that never ended none would.
bool keyringIsStuck = false;

QHash<QString, QString>& secretsOfThisRun()
{
    static QHash<QString, QString> secrets;
    return secrets;
}

/// Keyrings are reached through the session bus, which asking for one would try to start.
bool mayHaveKeyring()
{
    return !keyringIsStuck && (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
                               QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus"));
}

/// Runs a job, which deletes itself once it has finished. True when it succeeded in time.
bool runKeyringJob(QKeychain::Job* job, const QString& name, std::function<void()> onSuccess = {})
{
    enum Outcome { Succeeded, Failed, TimedOut };
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        const bool succeeded = job->error() == QKeychain::NoError;
        if (succeeded && onSuccess)
            onSuccess();
        loop.exit(succeeded ? Succeeded : Failed);
    });
    QTimer::singleShot(keyringPatienceMs, &loop, [&] { loop.exit(TimedOut); });
    job->setKey(name);
    job->start();
    const int outcome = loop.exec(QEventLoop::ExcludeUserInputEvents);
    keyringIsStuck = outcome == TimedOut;
    return outcome == Succeeded;
}

} // namespace

std::optional<QString> readSecret(const QString& name)
{
    auto& secrets = secretsOfThisRun();
    if (!secrets.contains(name) && mayHaveKeyring()) {
        auto* job = new QKeychain::ReadPasswordJob(keyringService);
        runKeyringJob(job, name, [&] { secrets.insert(name, job->textData()); });
    }
    return secrets.contains(name) ? std::optional(secrets.value(name)) : std::nullopt;
}

bool storeSecret(const QString& name, const QString& secret)
{
    secretsOfThisRun().insert(name, secret);
    if (!mayHaveKeyring())
        return false;
    auto* job = new QKeychain::WritePasswordJob(keyringService);
    job->setTextData(secret);
    return runKeyringJob(job, name);
}

void forgetSecret(const QString& name)
{
    secretsOfThisRun().remove(name);
    if (mayHaveKeyring())
        runKeyringJob(new QKeychain::DeletePasswordJob(keyringService), name);
}

} // namespace quimbel
