#pragma once

// A server on 127.0.0.1 that answers each request with a reply chosen by its path: a start
// followed by a filler block sent again and again, as fast as the client takes it, without
// end (in chunks) or up to a stated Content-Length. It runs on its own thread with plain sockets, so that
// the client's event loop cannot slow it down, each connection on a thread of its own, and
// notes how much it sent of the last reply and whether the client closed its connection
// before that reply was whole.

#include <QByteArray>
#include <QList>
#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace skarbo::test {

struct EndlessReply
{
    QByteArray start;
    qint64 contentLength = -1; // < 0: no length, the reply never ends
    QByteArray filler = QByteArray(64 * 1024, 'x');
    QByteArray end; // closes a reply with a length

    // The start, then the filler without end.
    static EndlessReply endless(const QByteArray &start)
    {
        EndlessReply reply;
        reply.start = start;
        return reply;
    }
    // The start, the filler and the end, `length` bytes in all.
    static EndlessReply ofLength(const QByteArray &start, qint64 length, const QByteArray &end)
    {
        EndlessReply reply = endless(start);
        reply.contentLength = length;
        reply.end = end;
        return reply;
    }
    // A whole reply: the start and nothing more.
    static EndlessReply whole(const QByteArray &body) { return ofLength(body, body.size(), QByteArray()); }
};

class EndlessReplyServer
{
public:
    using Route = std::function<EndlessReply(const QByteArray &path)>;

    // `route` is called on the server's thread.
    explicit EndlessReplyServer(Route route) : m_route(std::move(route)) {}
    ~EndlessReplyServer()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        for (std::thread &connection : m_connections)
            connection.join();
        if (m_listener >= 0)
            ::close(m_listener);
    }
    EndlessReplyServer(const EndlessReplyServer &) = delete;
    EndlessReplyServer &operator=(const EndlessReplyServer &) = delete;

    bool listen()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
            ::listen(m_listener, 4) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return false;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { run(); });
        return true;
    }
    QString url(const QString &path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path); }

    // While held, a reply stops after its start, until release().
    void hold() { m_held = true; }
    void release() { m_held = false; }
    int repliesBegun() const { return m_replies; }
    // Counted afresh for each reply.
    qint64 bytesSent() const { return m_sent; }
    // The client closed the connection before the last reply was whole.
    bool cutByClient() const { return m_cut; }

private:
    void run()
    {
        while (!m_stop) {
            pollfd listener{m_listener, POLLIN, 0};
            if (::poll(&listener, 1, 50) <= 0)
                continue;
            const int connection = ::accept(m_listener, nullptr, nullptr);
            if (connection >= 0)
                m_connections.emplace_back([this, connection] { serve(connection); });
        }
    }

    void serve(int connection)
    {
        QByteArray path;
        if (readRequest(connection, &path)) {
            const int number = ++m_replies;
            m_sent = 0;
            m_cut = false;
            reply(connection, m_route(path), number);
        }
        ::close(connection);
    }

    bool readRequest(int connection, QByteArray *path)
    {
        QByteArray request;
        qsizetype headEnd = -1;
        while (!m_stop) {
            pollfd in{connection, POLLIN, 0};
            if (::poll(&in, 1, 50) <= 0)
                continue;
            char chunk[4096];
            const ssize_t n = ::recv(connection, chunk, sizeof(chunk), 0);
            if (n <= 0)
                return false;
            request.append(chunk, n);
            if (headEnd < 0)
                headEnd = request.indexOf("\r\n\r\n");
            if (headEnd < 0)
                continue;
            const qsizetype at = request.toLower().indexOf("content-length:");
            const qint64 bodyLength = at < 0 ? 0 : request.mid(at + 15, request.indexOf('\r', at) - at - 15).trimmed().toLongLong();
            if (request.size() < headEnd + 4 + bodyLength)
                continue;
            const QByteArray target = request.left(request.indexOf("\r\n")).split(' ').value(1);
            *path = target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?'));
            return true;
        }
        return false;
    }

    // False when the client closed the connection (or the server stops).
    bool send(int connection, const char *data, qsizetype size, int number)
    {
        while (size > 0) {
            if (m_stop)
                return false;
            pollfd out{connection, POLLOUT, 0};
            if (::poll(&out, 1, 50) <= 0)
                continue;
            const ssize_t n = ::send(connection, data, size_t(size), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                continue;
            if (n <= 0)
                return false;
            if (number == m_replies)
                m_sent += n;
            data += n;
            size -= n;
        }
        return true;
    }

    void reply(int connection, const EndlessReply &reply, int number)
    {
        const auto cut = [this, number] {
            if (number == m_replies && !m_stop)
                m_cut = true;
        };
        // A reply without end comes in chunks, as streaming services send it.
        const bool chunked = reply.contentLength < 0;
        const auto chunk = [chunked](const QByteArray &bytes) {
            return chunked ? QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n" : bytes;
        };
        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nConnection: close\r\n";
        head += chunked ? QByteArray("Transfer-Encoding: chunked\r\n")
                        : "Content-Length: " + QByteArray::number(reply.contentLength) + "\r\n";
        head += "\r\n" + chunk(reply.start);
        if (!send(connection, head.constData(), head.size(), number)) {
            cut();
            return;
        }
        while (m_held && !m_stop)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const QByteArray filler = chunk(reply.filler);
        qint64 left = chunked ? -1 : reply.contentLength - reply.start.size() - reply.end.size();
        while (left != 0) {
            const qsizetype size = left < 0 ? filler.size() : qsizetype(qMin<qint64>(left, filler.size()));
            if (!send(connection, filler.constData(), size, number)) {
                cut();
                return;
            }
            if (left > 0)
                left -= size;
        }
        if (!send(connection, reply.end.constData(), reply.end.size(), number)) {
            cut();
            return;
        }
        ::shutdown(connection, SHUT_WR);
        // Until the client has read all and closed its side.
        char sink[4096];
        pollfd in{connection, POLLIN, 0};
        while (!m_stop && (::poll(&in, 1, 50) <= 0 || ::recv(connection, sink, sizeof(sink), 0) > 0)) {
        }
    }

    const Route m_route;
    int m_listener = -1;
    quint16 m_port = 0;
    std::thread m_thread;
    std::vector<std::thread> m_connections; // touched by m_thread only, and after it ended
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_held{false};
    std::atomic<int> m_replies{0};
    std::atomic<qint64> m_sent{0};
    std::atomic<bool> m_cut{false};
};

} // namespace skarbo::test
