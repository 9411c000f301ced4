#pragma once

#include <QString>

class QTextEdit;

// Shows a Markdown text that grows piece by piece in a text edit without rebuilding the
// whole document for every piece. The text is cut at blank lines where a new block surely
// begins (outside fenced code, not before an indented line or a list item); the finished
// part above the last such cut stays in the document, and only the rest is parsed and laid
// out again. The document looks as if the whole text had been set at once.
//
// A text without such blank lines is still cut once its unfinished rest grows past
// kMaxUnfinished characters: at the last line end, or within an endless line. The part
// after a cut at a line end starts a new paragraph (fenced code goes on in a fence of its
// own); after a cut within a line it goes on in a block of the paragraph's format without
// the margin between the two, which looks like a line wrap. So showing one more piece costs
// in proportion to the piece, however long the text.
class StreamingMarkdownView
{
public:
    static constexpr int kMaxUnfinished = 4000;

    // `convert` turns a part of the text into the Markdown that is parsed (identity when null).
    using Converter = QString (*)(const QString &);
    explicit StreamingMarkdownView(QTextEdit *edit, Converter convert = nullptr) : m_edit(edit), m_convert(convert) {}

    // Shows `text`, which usually extends the text shown before (else it is shown afresh).
    void show(const QString &text) { showPart(text, int(text.size())); }
    // Shows at most `budget` more characters of `text`; true while some of it is left to show.
    bool showPart(const QString &text, int budget);
    void clear();

    // The source position up to which the text is kept as finished blocks (for tests).
    int finishedLength() const { return m_finished; }
    int shownLength() const { return m_shown; }

private:
    bool continuesShownText(const QString &text) const;
    void scan(const QString &markdown, int end);
    int forcedCut(const QString &markdown, int end);
    void finishUpTo(const QString &markdown, int cut, bool cutInFence);
    void removeTail();
    void insert(const QString &markdown);

    QTextEdit *m_edit;
    Converter m_convert;
    int m_shown = 0;          // source characters shown
    QString m_shownEnd;       // the last characters shown, to tell a continued text
    int m_finished = 0;       // source characters kept as finished blocks
    bool m_finishedInFence = false; // the text after m_finished continues fenced code
    int m_tailStart = 0;      // document position where the unfinished blocks begin
    int m_scanned = 0;        // source position of the first line not scanned yet
    int m_searchedTo = 0;     // how far that line was searched for its end
    int m_lastCut = 0;        // the latest position where a new block surely begins
    bool m_inFence = false;   // inside fenced code at m_scanned
    QString m_fenceOpener;    // the line that opened that fence
    bool m_previousBlank = false;
    bool m_joinsLine = false; // the part after m_finished goes on with a line cut at m_finished
};
