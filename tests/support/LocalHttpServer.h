#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for tests of network clients: it records each request
// (method, target, headers, body) and plays the reply that the test scripted for it, in parts
// and with pauses between them when a stream is to arrive piece by piece.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>

namespace skarbo::test {

struct HttpRequestRecord
{
    QByteArray method;
    QByteArray target; // path with query
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;

    QByteArray path() const { return target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?')); }
    QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
};

struct HttpScriptedReply
{
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    // Written in this order; more than one part is sent chunked, one after the other.
    QList<QByteArray> parts;
    int pauseMs = 30;          // between parts
    bool dropConnection = false; // close without any reply
    bool breakOffAtTheEnd = false; // close after the parts, without ending the chunked body

    static HttpScriptedReply json(int status, const QByteArray &body)
    {
        HttpScriptedReply reply;
        reply.status = status;
        reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        reply.parts = {body};
        return reply;
    }
    static HttpScriptedReply stream(const QList<QByteArray> &parts, const QByteArray &type = "text/event-stream")
    {
        HttpScriptedReply reply;
        reply.headers.append(qMakePair(QByteArray("Content-Type"), type));
        reply.parts = parts;
        return reply;
    }
    // Status 200 with a body of a few kB that inflates to 48 MB of zeros ("deflate", a
    // compression bomb to the network layer), then the connection held open for a minute.
    static HttpScriptedReply compressedBomb()
    {
        static const QByteArray bomb = qCompress(QByteArray(48 * 1024 * 1024, '\0'), 9).mid(4); // zlib stream
        HttpScriptedReply reply = stream({bomb, QByteArray()});
        reply.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("deflate")));
        reply.pauseMs = 60000;
        return reply;
    }
    HttpScriptedReply &withHeader(const QByteArray &name, const QByteArray &value)
    {
        headers.append(qMakePair(name, value));
        return *this;
    }
};

class LocalHttpServer : public QObject
{
public:
    using Handler = std::function<HttpScriptedReply(const HttpRequestRecord &)>;

    explicit LocalHttpServer(QObject *parent = nullptr) : QObject(parent)
    {
        connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::onNewConnection);
    }

    bool listen(quint16 port = 0) { return m_server.listen(QHostAddress::LocalHost, port); }
    void close() { m_server.close(); }
    quint16 port() const { return m_server.serverPort(); }
    QString url(const QString &path = QString()) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
    }

    // Replies to every request; the default handler answers 404.
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // Answers the next requests with these replies in turn, then with the handler.
    void enqueue(const HttpScriptedReply &reply) { m_queue.append(reply); }

    QList<HttpRequestRecord> requests;
    // Connections accepted so far, whether or not a whole request came over them.
    int connections = 0;
    // Replies that the client cut off (closed its connection) before the server had sent them whole.
    int repliesCutByClient = 0;

    // How many of the requests so far went to a path ending with this tail.
    int requestsEndingWith(const QByteArray &pathTail) const
    {
        int n = 0;
        for (const HttpRequestRecord &r : requests)
            n += r.path().endsWith(pathTail) ? 1 : 0;
        return n;
    }

private:
    struct Connection
    {
        QPointer<QTcpSocket> socket;
        QByteArray buffer;
        bool answered = false;
    };

    void onNewConnection()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            ++connections;
            auto *connection = new Connection{socket, {}, false};
            connect(socket, &QTcpSocket::readyRead, this, [this, connection] { onData(connection); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QObject::destroyed, this, [connection] { delete connection; });
        }
    }

    void onData(Connection *connection)
    {
        if (connection->answered || !connection->socket)
            return;
        connection->buffer += connection->socket->readAll();
        const int headerEnd = connection->buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        HttpRequestRecord request;
        const QList<QByteArray> lines = connection->buffer.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        const int length = request.headers.value("content-length").toInt();
        if (connection->buffer.size() < headerEnd + 4 + length)
            return;
        request.body = connection->buffer.mid(headerEnd + 4, length);
        connection->answered = true;
        requests.append(request);
        const HttpScriptedReply reply = !m_queue.isEmpty() ? m_queue.takeFirst()
                                        : m_handler        ? m_handler(request)
                                                           : HttpScriptedReply::json(404, "{}");
        answer(connection->socket, request, reply);
    }

    static QByteArray reasonPhrase(int status)
    {
        switch (status) {
        case 200: return "OK";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 413: return "Payload Too Large";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        default: return "Status";
        }
    }

    void answer(QPointer<QTcpSocket> socket, const HttpRequestRecord &request, const HttpScriptedReply &reply)
    {
        if (reply.dropConnection) {
            socket->abort();
            return;
        }
        const bool chunked = reply.parts.size() > 1;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
        for (const auto &header : reply.headers)
            head += header.first + ": " + header.second + "\r\n";
        if (chunked)
            head += "Transfer-Encoding: chunked\r\n";
        else
            head += "Content-Length: " + QByteArray::number(reply.parts.value(0).size()) + "\r\n";
        head += "Connection: close\r\n\r\n";
        if (!chunked) {
            socket->write(head);
            if (request.method != "HEAD")
                socket->write(reply.parts.value(0));
            socket->disconnectFromHost();
            return;
        }
        socket->write(head);
        socket->flush();
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            if (socket && !socket->property("skarboReplySent").toBool())
                ++repliesCutByClient;
        });

        socket->setProperty("skarboBreakOff", reply.breakOffAtTheEnd);
        sendChunk(socket, reply.parts, 0, reply.pauseMs);
    }

    void sendChunk(QPointer<QTcpSocket> socket, QList<QByteArray> parts, int index, int pauseMs)
    {
        if (!socket || socket->state() != QAbstractSocket::ConnectedState)
            return;
        if (socket->bytesToWrite() > 256 * 1024) {
            // Like a real server, the next part waits until the client has taken the last ones.
            QTimer::singleShot(pauseMs, this, [this, socket, parts, index, pauseMs] { sendChunk(socket, parts, index, pauseMs); });
            return;
        }
        if (index >= parts.size()) {
            socket->setProperty("skarboReplySent", true);
            if (socket->property("skarboBreakOff").toBool()) {
                socket->flush();
                socket->abort();
                return;
            }
            socket->write("0\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        const QByteArray &part = parts[index];
        if (!part.isEmpty())
            socket->write(QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n");
        socket->flush();
        QTimer::singleShot(pauseMs, this,
                           [this, socket, parts, index, pauseMs] { sendChunk(socket, parts, index + 1, pauseMs); });
    }

    QTcpServer m_server;
    Handler m_handler;
    QList<HttpScriptedReply> m_queue;
};

} // namespace skarbo::test
