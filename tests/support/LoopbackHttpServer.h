#pragma once

#include <QByteArray>
#include <QHash>
#include <QStringList>

#include <mutex>
#include <thread>
#include <vector>

struct HttpAnswer {
    enum class Delivery {
        Whole,
        WithoutLength, ///< no Content-Length: closing the connection ends the body
        Trickle,       ///< a byte every 20 ms
        CutHalfway,    ///< the connection closes in the middle of the body
        StallHalfway,  ///< silence from the middle of the body on
        Never,         ///< the request is accepted and not answered
    };

    QByteArray body{};
    int status = 200;
    Delivery delivery = Delivery::Whole;
    QString location{};
};

/// An HTTP server on a free port of 127.0.0.1. It has its own threads, so a client may block the test's.
/// A request addressed to any other host fails the test.
class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();

    /// "http://127.0.0.1:<port>" followed by `path`.
    QString url(const QString& path = {}) const;

    /// `path` starts with '/' and includes the query.
    void serve(const QString& path, HttpAnswer answer);
    /// The answer for every path without one of its own; 404 at first.
    void serveOthers(HttpAnswer answer);

    /// The paths asked for so far, in order of arrival.
    QStringList requests() const;
    /// The request line and headers of the last request.
    QString lastRequestHead() const;

    /// An address of 127.0.0.1 that refuses connections.
    static QString refusingUrl() { return "http://127.0.0.1:1"; }

private:
    void acceptConnections();
    void converse(int socket);
    HttpAnswer answerTo(const QString& head);

    int listener_;
    int port_ = 0;
    mutable std::mutex mutex_;
    QHash<QString, HttpAnswer> answers_;
    HttpAnswer otherAnswer_{.body = "<html>Not found</html>", .status = 404};
    QStringList requests_;
    QString lastHead_;
    // Touched by the accepting thread alone until it has ended.
    std::vector<int> sockets_;
    std::vector<std::jthread> conversations_;
    std::jthread acceptor_;
};
