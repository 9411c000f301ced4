/*
 * Cuts arriving bytes into lines while counting them against the caps. Stream bytes and error
 * bodies enter by separate functions but share one total, and the take functions move the stored
 * data out. Once a cap is passed, both ways in refuse further bytes until clear(), which is also
 * needed between two replies, because the total keeps growing.
 */
#include "ai/StreamLineBuffer.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

void StreamLineBuffer::clear()
{
    m_pending.clear();
    m_lines.clear();
    m_errorBody.clear();
    m_received = 0;
    m_overflow = NoOverflow;
}

void StreamLineBuffer::overflow(Overflow kind)
{
    m_overflow = kind;
    m_pending.clear();
    m_pending.squeeze();
    m_lines.clear();
}

bool StreamLineBuffer::count(qsizetype bytes)
{
    if (overflowed())
        return false;
    m_received += bytes;
    if (m_received > kMaxReplyBytes) {
        overflow(ReplyTooLong);
        return false;
    }
    return true;
}

void StreamLineBuffer::append(const QByteArray &bytes)
{
    if (!count(bytes.size()))
        return;
    m_pending.append(bytes);
    qsizetype start = 0;
    qsizetype end;
    // With "ab\ncd" the line "ab" is stored and "cd" stays pending; a later "e\n" completes it as
    // "cde".
    while ((end = m_pending.indexOf('\n', start)) >= 0) {
        if (end - start > kMaxLineBytes) {
            overflow(LineTooLong);
            return;
        }
        m_lines.append(m_pending.mid(start, end - start));
        start = end + 1;
    }
    m_pending.remove(0, start);
    if (m_pending.size() > kMaxLineBytes)
        overflow(LineTooLong);
}

QList<QByteArray> StreamLineBuffer::takeLines()
{
    QList<QByteArray> lines;
    lines.swap(m_lines);
    return lines;
}

void StreamLineBuffer::appendErrorBody(const QByteArray &bytes)
{
    if (!count(bytes.size()))
        return;
    // Bytes beyond the kept part are dropped, though they still count towards the cap.
    if (m_errorBody.size() < kKeptErrorBodyBytes)
        m_errorBody.append(bytes.left(kKeptErrorBodyBytes - m_errorBody.size()));
}

QByteArray StreamLineBuffer::takeRest()
{
    QByteArray rest;
    rest.swap(m_pending);
    return rest;
}

QString StreamLineBuffer::overflowMessage() const
{
    switch (m_overflow) {
    case LineTooLong:
        return QCoreApplication::translate("StreamLineBuffer", "回复中的一行超过 %1 MB，已停止接收")
            .arg(kMaxLineBytes / (1024 * 1024));
    case ReplyTooLong:
        return replyTooLongMessage();
    case NoOverflow:
        break;
    }
    return QString();
}

QString StreamLineBuffer::replyTooLongMessage()
{
    return QCoreApplication::translate("StreamLineBuffer", "回复超过 %1 MB，已停止接收").arg(kMaxReplyBytes / (1024 * 1024));
}

QString decodeStreamContent(const QString &content)
{
    QJsonParseError error;
    // QJsonDocument parses only an object or an array at the top level, so the brackets are added
    // to let a bare string literal through.
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray("[") + content.toUtf8() + QByteArray("]"), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().isEmpty())
        return content;
    return doc.array().first().toString();
}
