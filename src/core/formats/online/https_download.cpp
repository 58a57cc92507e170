/*
 * Fetches one address into memory while the caller waits, with a local event loop standing in for
 * a blocking call. download checks the address, builds proxy and request, and lets the loop run
 * until the reply finishes, passing on progress and polling for a cancel on the way. Its failures
 * are put into result.error, from which ok() is derived, and the body is dropped with them.
 */
#include "core/formats/online/https_download.h"

#include "core/foundation/text/translate.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace quimbel {

namespace {

constexpr int cancelPollMs = 50;
constexpr int firstSuccess = 200;
constexpr int lastSuccess = 299;
const char* const acceptedTypes = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";

QNetworkProxy networkProxy(const ProxySettings& settings)
{
    // NoProxy is set explicitly, so that a proxy configured for the whole application does not
    // step in when this one is off or has no host.
    if (!settings.used || settings.host.isEmpty())
        return QNetworkProxy(QNetworkProxy::NoProxy);
    QNetworkProxy proxy(QNetworkProxy::HttpProxy, settings.host, quint16(settings.port));
    if (settings.withLogin) {
        proxy.setUser(settings.user);
        proxy.setPassword(settings.password);
    }
    return proxy;
}

QNetworkRequest networkRequest(const DownloadRequest& request)
{
    QNetworkRequest network(request.address);
    network.setRawHeader("Accept", acceptedTypes);
    network.setHeader(QNetworkRequest::UserAgentHeader, "Mozilla/5.0 (compatible; Quimbel)");
    network.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    network.setTransferTimeout(request.stallTimeoutMs);
    return network;
}

QString replyError(QNetworkReply& reply, bool cancelled)
{
    if (cancelled)
        return tr("Téléchargement annulé");
    // The transfer timeout aborts with this same code; only the flag tested above tells a cancel
    // from a stall.
    if (reply.error() == QNetworkReply::OperationCanceledError)
        return tr("Le serveur ne répond plus");
    return reply.errorString();
}

} // namespace

DownloadResult download(const DownloadRequest& request, const DownloadWatch& watch)
{
    DownloadResult result;
    if (!isAllowedAddress(request.address)) {
        result.error = tr("Adresse refusée: %1").arg(request.address.toString());
        return result;
    }

    QNetworkAccessManager manager;
    manager.setProxy(networkProxy(request.proxy));
    QNetworkReply* reply = manager.get(networkRequest(request));
    bool cancelled = false;

    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (watch.progress)
        QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, watch.progress);
    QTimer poll;
    if (watch.cancelled) {
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (watch.cancelled()) {
                cancelled = true;
                reply->abort();
            }
        });
        poll.start(cancelPollMs);
    }
    // User input is handled during this loop, so a window can take a click on its cancel button
    // while the call waits.
    if (!reply->isFinished())
        loop.exec();
    poll.stop();

    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // abort closes the reply, and a closed device cannot be read.
    if (reply->isOpen())
        result.body = reply->readAll();
    const bool redirected = !reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isNull();
    const bool answered = result.status != 0;
    // The status is judged first, because Qt also reports a 404 as a reply error and the server's
    // own reason would be lost. With status 0, or a 2xx broken off halfway, the reply's error
    // decides.
    if (answered && (result.status < firstSuccess || result.status > lastSuccess)) {
        result.error =
            tr("Le serveur répond: %1 %2")
                .arg(result.status)
                .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    } else if (reply->error() != QNetworkReply::NoError) {
        result.error = replyError(*reply, cancelled);
    } else if (redirected) {
        result.error = tr("Redirection vers un autre serveur refusée");
    }
    reply->deleteLater();
    // A connection lost after a 200 can leave part of a body, which is not handed out.
    if (!result.ok())
        result.body.clear();
    return result;
}

} // namespace quimbel
