/*
 * Turns Qt's asynchronous network call into a blocking one. exchangeHttp checks the address, sends
 * the request and runs a local event loop until the reply finishes, while a timer in that loop
 * asks keepWaiting whether to go on. Status, reason and body are gathered first and the outcome is
 * judged afterwards, with failures of the exchange itself thrown as an Error.
 */
#include "core/formats/online/http_exchange.h"

#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"

#include <QBuffer>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <memory>

namespace quimbel {

namespace {

constexpr int waitSliceMilliseconds = 50;

bool isLoopback(const QUrl& url)
{
    const QString host = url.host();
    return host == "localhost" || QHostAddress(host).isLoopback();
}

} // namespace

bool isAllowedAddress(const QUrl& url)
{
    if (!url.isValid())
        return false;
    return url.scheme() == "https" || (url.scheme() == "http" && isLoopback(url));
}

HttpAnswer exchangeHttp(const HttpRequest& request, const KeepWaiting& keepWaiting)
{
    if (!isAllowedAddress(request.url))
        throw Error(tr("Adresse refusée: %1").arg(request.url.toDisplayString()));

    QNetworkAccessManager manager;
    QNetworkRequest outgoing(request.url);
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          QNetworkRequest::SameOriginRedirectPolicy);
    outgoing.setTransferTimeout(int(request.stall.count()));
    for (const auto& [name, value] : request.headers)
        outgoing.setRawHeader(name, value);

    // The reply reads from this device while the loop runs, so the device is declared first and
    // thus destroyed after it.
    QBuffer body;
    body.setData(request.body);
    body.open(QIODevice::ReadOnly);
    const std::unique_ptr<QNetworkReply> reply(
        manager.sendCustomRequest(outgoing, request.method, &body));

    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer slice;
    bool cancelled = false;
    QObject::connect(&slice, &QTimer::timeout, &loop, [&] {
        if (keepWaiting && !keepWaiting()) {
            cancelled = true;
            reply->abort();
        }
    });
    slice.start(waitSliceMilliseconds);
    // A reply that has already finished sends no further signal, and the loop would not end.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    HttpAnswer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                      reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(),
                      reply->readAll()};
    // An answer with an error status is still an answer; no answer at all is a failure.
    if (cancelled)
        throw Error(tr("Opération annulée"));
    // A stall ends with the same code as abort, so the cancelled flag has to be tested before
    // this.
    if (reply->error() == QNetworkReply::OperationCanceledError)
        throw Error(tr("Le service ne répond pas: %1").arg(request.url.host()));
    if (reply->error() != QNetworkReply::NoError && answer.status == 0)
        throw Error(tr("Erreur réseau: %1").arg(reply->errorString()));
    return answer;
}

} // namespace quimbel
