/*
 * Serves canned HTTP answers over real sockets, with one thread that accepts and one more for each
 * connection. A conversation reads a request head, looks up the answer by path under the mutex,
 * and sends it whole, slowly, cut short or not at all. The test's thread shares the answers and
 * the request record through the same mutex. Sockets stay open until the destructor, which wakes
 * and joins the threads before it closes them.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Delivery = HttpAnswer::Delivery;

/// Empty when the client leaves first.
QString readHead(int socket)
{
    QByteArray head;
    // A head can arrive split over several reads, so the search covers everything gathered so far.
    while (!head.contains("\r\n\r\n")) {
        char buffer[1024];
        const ssize_t size = recv(socket, buffer, sizeof buffer, 0);
        if (size <= 0)
            return {};
        head.append(buffer, size);
    }
    return QString::fromLatin1(head);
}

bool sendAll(int socket, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        // send() may take only part of the bytes, so the loop goes on with the rest. Without
        // MSG_NOSIGNAL a client that has hung up would end the test process with SIGPIPE.
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes = bytes.sliced(sent);
    }
    return true;
}

QByteArray headOf(const HttpAnswer& answer)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + " Canned\r\nConnection: close\r\n";
    // Always the full size, also when less is sent: for a cut body of 10 bytes the head says 10
    // and 5 follow, so the client can tell that some are missing.
    if (answer.delivery != Delivery::WithoutLength)
        head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    if (!answer.location.isEmpty())
        head += "Location: " + answer.location.toUtf8() + "\r\n";
    return head + "\r\n";
}

void deliver(int socket, const HttpAnswer& answer)
{
    const QByteArrayView body = answer.body;
    if (answer.delivery != Delivery::Never)
        sendAll(socket, headOf(answer));

    switch (answer.delivery) {
    case Delivery::Whole:
    case Delivery::WithoutLength:
        sendAll(socket, body);
        break;
    case Delivery::Trickle:
        for (qsizetype i = 0; i < body.size() && sendAll(socket, body.sliced(i, 1)); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        break;
    case Delivery::CutHalfway:
        sendAll(socket, body.first(body.size() / 2));
        break;
    case Delivery::StallHalfway:
        sendAll(socket, body.first(body.size() / 2));
        [[fallthrough]];
    case Delivery::Never:
        readHead(socket); // returns when either side hangs up
        break;
    }
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener_, generic, size), 0);
    EXPECT_EQ(listen(listener_, SOMAXCONN), 0);
    // The zeroed address asks for port 0, for which the system picks a free port. It is read back
    // here, before the accepting thread starts.
    EXPECT_EQ(getsockname(listener_, generic, &size), 0);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::jthread([this] { acceptConnections(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // Shutting a socket down wakes the thread that waits on it.
    shutdown(listener_, SHUT_RDWR);
    // After this join no new socket can be added, so the list can be walked without a lock.
    // Clearing the conversations joins them too. The sockets are closed last, so that no thread
    // still uses a descriptor whose number the system may hand out again.
    acceptor_.join();
    close(listener_);
    for (const int socket : sockets_)
        shutdown(socket, SHUT_RDWR);
    conversations_.clear();
    for (const int socket : sockets_)
        close(socket);
}

QString LoopbackHttpServer::url(const QString& path) const
{
    return "http://127.0.0.1:" + QString::number(port_) + path;
}

void LoopbackHttpServer::serve(const QString& path, HttpAnswer answer)
{
    const std::scoped_lock lock(mutex_);
    answers_[path] = std::move(answer);
}

void LoopbackHttpServer::serveOthers(HttpAnswer answer)
{
    const std::scoped_lock lock(mutex_);
    otherAnswer_ = std::move(answer);
}

QStringList LoopbackHttpServer::requests() const
{
    const std::scoped_lock lock(mutex_);
    return requests_;
}

QString LoopbackHttpServer::lastRequestHead() const
{
    const std::scoped_lock lock(mutex_);
    return lastHead_;
}

void LoopbackHttpServer::acceptConnections()
{
    for (;;) {
        const int socket = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket >= 0) {
            sockets_.push_back(socket);
            conversations_.emplace_back([this, socket] { converse(socket); });
        } else if (errno != EINTR && errno != ECONNABORTED) {
            // Reached when the destructor shuts the listener down, which makes accept4() fail.
            return;
        }
    }
}

void LoopbackHttpServer::converse(int socket)
{
    if (const QString head = readHead(socket); !head.isEmpty())
        deliver(socket, answerTo(head));
    // Ends the connection for the client, but leaves the descriptor to the destructor, which still
    // has it in its list.
    shutdown(socket, SHUT_RDWR);
}

HttpAnswer LoopbackHttpServer::answerTo(const QString& head)
{
    if (!head.contains("\r\nHost: 127.0.0.1:", Qt::CaseInsensitive)) {
        ADD_FAILURE() << "A request for another host:\n" << qPrintable(head);
        return {.status = 403};
    }
    // The second word of the request line: "GET /a?b=1 HTTP/1.1" gives "/a?b=1".
    const QString path = head.section(' ', 1, 1);
    const std::scoped_lock lock(mutex_);
    requests_.append(path);
    lastHead_ = head;
    // Returned by value, so a slow delivery runs without the mutex.
    return answers_.value(path, otherAnswer_);
}
