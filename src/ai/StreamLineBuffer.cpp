#include "ai/StreamLineBuffer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

QList<QByteArray> StreamLineBuffer::append(const QByteArray &bytes)
{
    m_pending.append(bytes);
    QList<QByteArray> lines;
    qsizetype start = 0;
    qsizetype end;
    while ((end = m_pending.indexOf('\n', start)) >= 0) {
        lines.append(m_pending.mid(start, end - start));
        start = end + 1;
    }
    m_pending.remove(0, start);
    return lines;
}

QByteArray StreamLineBuffer::takeRest()
{
    QByteArray rest;
    rest.swap(m_pending);
    return rest;
}

QString decodeStreamContent(const QString &content)
{
    QJsonParseError error;
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray("[") + content.toUtf8() + QByteArray("]"), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().isEmpty())
        return content;
    return doc.array().first().toString();
}
