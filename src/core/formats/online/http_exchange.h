#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <utility>
#include <vector>

// One exchange with a web service. Only https is spoken, but to this machine itself, which tests
// stand in for the services with; the certificate is checked, a redirection may not leave the
// server, and a transfer that stalls ends.

namespace quimbel {

struct HttpRequest {
    QUrl url;
    QByteArray method = "GET";
    QByteArray body;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    /// Without a byte moving for that long, the exchange fails.
    std::chrono::milliseconds stall{30000};
};

struct HttpAnswer {
    int status = 0;
    QString reason;
    QByteArray body;
};

/// Called while the exchange waits, with the events handled in between so that windows repaint;
/// false cancels the exchange.
using KeepWaiting = std::function<bool()>;

/// Whether an address may be reached: https, or any scheme of http on this machine.
bool isAllowedAddress(const QUrl& url);

/// Sends the request and waits for the whole answer, whatever its status. A refused address, a
/// failure of the network or of the certificate, a stall or a cancel is an Error.
HttpAnswer exchangeHttp(const HttpRequest& request, const KeepWaiting& keepWaiting = {});

} // namespace quimbel
