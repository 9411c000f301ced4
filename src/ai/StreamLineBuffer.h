#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Splits a byte stream into complete lines ("\n"-terminated, the terminator dropped). Bytes of
// an unfinished line wait for the rest, so a UTF-8 character split across reads stays whole.
class StreamLineBuffer
{
public:
    QList<QByteArray> append(const QByteArray &bytes);
    // The unfinished last line, which the buffer then forgets.
    QByteArray takeRest();
    bool isEmpty() const { return m_pending.isEmpty(); }
    void clear() { m_pending.clear(); }

private:
    QByteArray m_pending;
};

// The text piece of one server-sent event content: a JSON string literal gives its unescaped
// text, plain text gives itself, any other JSON value gives an empty piece.
QString decodeStreamContent(const QString &content);
