#pragma once

// What a rendered Markdown document is made of, block by block: heading level, list and its
// style, table cell, code, and the text with its bold and italic runs. Two documents with the
// same structure look the same.

#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>

inline QStringList markdownStructure(const QTextDocument *document)
{
    QStringList result;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        QString line = QStringLiteral("h%1 ").arg(format.headingLevel());
        if (QTextList *list = block.textList())
            line += QStringLiteral("list%1:%2 ").arg(int(list->format().style())).arg(list->itemNumber(block));
        if (QTextCursor(block).currentTable())
            line += QStringLiteral("cell ");
        if (format.nonBreakableLines())
            line += QStringLiteral("code ");
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat chars = it.fragment().charFormat();
            QString text = it.fragment().text();
            if (chars.fontWeight() >= QFont::Bold)
                text = QStringLiteral("**") + text + QStringLiteral("**");
            if (chars.fontItalic())
                text = QLatin1Char('_') + text + QLatin1Char('_');
            line += text;
        }
        result << line;
    }
    return result;
}
