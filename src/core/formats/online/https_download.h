#pragma once

#include "core/formats/online/http_exchange.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

// Downloads from the maker's web server. Only https is spoken, but for the loopback, which tests
// use; the certificate is checked, a redirect may not leave the server, and a server that stops
// sending is given up after a time-out.

namespace quimbel {

/// The program options' "Proxy", with the login that lives only as long as the dialog.
struct ProxySettings {
    bool used = false;
    QString host;
    int port = 80;
    bool withLogin = false;
    QString user;
    QString password;
};

/// Watches a transfer from the waiting window, which stays painted meanwhile.
struct DownloadWatch {
    std::function<void(qint64 received, qint64 total)> progress;
    /// Polled while waiting; true gives the transfer up.
    std::function<bool()> cancelled;
};

struct DownloadRequest {
    QUrl address;
    ProxySettings proxy;
    /// Without a byte received for so long, the transfer is given up.
    int stallTimeoutMs = 30000;
};

struct DownloadResult {
    int status = 0; ///< HTTP status; 0 when no answer came.
    QByteArray body;
    QString error; ///< Empty on success.

    bool ok() const { return error.isEmpty(); }
};

/// Fetches the address. An answer that is not 2xx, a refused address or certificate, a redirect to
/// another server, a stall and a cancel are failures, with the reason in `error`.
DownloadResult download(const DownloadRequest& request, const DownloadWatch& watch = {});

} // namespace quimbel
