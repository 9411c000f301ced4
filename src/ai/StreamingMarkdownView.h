#pragma once

#include <QString>

class QTextEdit;

// Shows a Markdown text that grows piece by piece in a text edit without rebuilding the
// whole document for every piece. The text is cut at blank lines where a new block surely
// begins (outside fenced code, not before an indented line or a list item); the finished
// part above the last such cut stays in the document, and only the rest is parsed and laid
// out again. The document looks as if the whole text had been set at once.
class StreamingMarkdownView
{
public:
    // `convert` turns a part of the text into the Markdown that is parsed (identity when null).
    using Converter = QString (*)(const QString &);
    explicit StreamingMarkdownView(QTextEdit *edit, Converter convert = nullptr) : m_edit(edit), m_convert(convert) {}

    // Shows `text`, which usually extends the text shown before (else it is shown afresh).
    void show(const QString &text);
    void clear();

    // The source position up to which the text is kept as finished blocks (for tests).
    int finishedLength() const { return m_finished; }

private:
    void scan(const QString &markdown);
    void removeTail();
    void insert(const QString &markdown);

    QTextEdit *m_edit;
    Converter m_convert;
    QString m_shown;        // the text as last shown
    int m_finished = 0;     // source characters kept as finished blocks
    int m_tailStart = 0;    // document position where the unfinished blocks begin
    int m_scanned = 0;      // source position of the first line not scanned yet
    int m_lastCut = 0;      // the latest position where a new block surely begins
    bool m_inFence = false; // inside fenced code at m_scanned
    bool m_previousBlank = false;
};
