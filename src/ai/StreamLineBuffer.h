#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Splits a reply's byte stream into complete lines ("\n"-terminated, the terminator dropped),
// which wait in the buffer until the reader takes them. Bytes of an unfinished line wait for
// the rest, so a UTF-8 character split across reads stays whole.
//
// A reply may send only so much: a line longer than kMaxLineBytes (finished or not) or more
// than kMaxReplyBytes in all overflows the buffer, which then holds nothing more and hands
// out no further lines; its reader ends the request with overflowMessage().
class StreamLineBuffer
{
public:
    static constexpr qsizetype kMaxLineBytes = 1024 * 1024;
    static constexpr qint64 kMaxReplyBytes = 16 * 1024 * 1024;
    // What a streamed reply may hold unread: the network layer stops taking data from the
    // connection beyond it until the reader has taken its part (QNetworkReply::setReadBufferSize).
    static constexpr qint64 kReplyReadBufferBytes = 1024 * 1024;
    // What is kept of the body of a reply with an error status, for its message.
    static constexpr qsizetype kKeptErrorBodyBytes = 64 * 1024;

    void append(const QByteArray &bytes);
    // The complete lines not taken yet, which the buffer then forgets.
    QList<QByteArray> takeLines();
    bool hasLines() const { return !m_lines.isEmpty(); }
    // The body of a reply with an error status: counted like a stream, its start kept.
    void appendErrorBody(const QByteArray &bytes);
    QByteArray errorBody() const { return m_errorBody; }
    // The unfinished last line, which the buffer then forgets.
    QByteArray takeRest();
    bool isEmpty() const { return m_pending.isEmpty(); }
    void clear();

    bool overflowed() const { return m_overflow != NoOverflow; }
    // The user's text for an overflowed reply ("" while it has not overflowed).
    QString overflowMessage() const;
    // The user's text for a reply of more than kMaxReplyBytes.
    static QString replyTooLongMessage();

private:
    enum Overflow { NoOverflow, LineTooLong, ReplyTooLong };
    bool count(qsizetype bytes);
    void overflow(Overflow kind);

    QByteArray m_pending;
    QList<QByteArray> m_lines;
    QByteArray m_errorBody;
    qint64 m_received = 0;
    Overflow m_overflow = NoOverflow;
};

// The text piece of one server-sent event content: a JSON string literal gives its unescaped
// text, plain text gives itself, any other JSON value gives an empty piece.
QString decodeStreamContent(const QString &content);
