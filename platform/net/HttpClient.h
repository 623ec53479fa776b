#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>

struct HttpOptions {
    QString userAgent = "Caminova";
    std::chrono::milliseconds connectTimeout{5000};
    /// Further attempts after a failure to connect. Nothing is repeated once a request has been sent.
    int connectRetries = 0;
    /// The longest silence of a connected server.
    std::chrono::milliseconds receiveTimeout{5000};
    /// The limit for a whole attempt, which also stops a server that trickles; zero for none.
    std::chrono::milliseconds transferTimeout{0};
    qint64 maxBytes = 64 * 1024 * 1024;
    /// download() writes, and reports progress, in pieces of this size and one last shorter piece.
    qsizetype chunkBytes = 500'000;
};

enum class HttpError {
    None,
    BadAddress,  ///< malformed, or neither http nor https (also as the target of a redirect)
    Unreachable, ///< the name does not resolve or the connection is refused
    TimedOut,
    BadStatus, ///< the final answer is not 200
    TooLarge,
    Interrupted, ///< any other network failure: a lost connection, a bad certificate, a redirect loop
    Cancelled,
    CannotCreateFile,
    CannotWriteFile,
};

struct HttpResult {
    HttpError error = HttpError::None;
    /// One short English line for the user; empty on success.
    QString message;

    explicit operator bool() const { return error == HttpError::None; }
};

/// Blocking HTTP and HTTPS GET. It runs no event loop, keeps no cache, follows redirects, checks
/// certificates and uses the proxy named by the environment. Connections stay open while the client lives.
/// One client serves one thread at a time.
class HttpClient {
public:
    /// Receives the number of bytes written so far.
    using Progress = std::function<void(qint64 bytes)>;

    explicit HttpClient(HttpOptions options = {});
    ~HttpClient();

    /// Saves the body as `path`, whose folder must exist. After a failure `path` is as it was before.
    [[nodiscard]] HttpResult download(const QString& url, const QString& path, const Progress& progress = {});

    /// Reads the body into memory; it is empty after a failure. `stop` ends the call from another thread.
    [[nodiscard]] HttpResult get(const QString& url, QByteArray& body, const std::stop_token& stop = {});

private:
    struct Session;
    class Transfer;
    /// Takes the next bytes of the body; false when they cannot be stored.
    using Sink = std::function<bool(QByteArrayView)>;

    HttpResult fetch(const QString& url, const Sink& sink, const std::stop_token& stop);

    HttpOptions options_;
    std::unique_ptr<Session> session_;
};
