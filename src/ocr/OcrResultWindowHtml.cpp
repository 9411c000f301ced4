// The HTML form of a result: rows built from the recognised lines, the "hl:" row links
// that mark a row on the image, and the dark-theme colours.

#include "ocr/OcrResultWindow.h"

#include "ocr/ImageDisplayWidget.h"

#include <QDebug>
#include <QStringList>

#include <algorithm>

namespace {

// Turns recognised lines into an HTML table and ties its rows back to the image.
// buildHtmlFromLines groups the lines into Row entries by their tops and writes each row's area
// into an "hl:" link. onHighlightClicked parses such a link and toggles m_highlightRect, which
// refreshImagePane then hands to the image widget. adaptHtmlToTheme works by exact text
// replacement, so the colour strings it looks for have to match those the builder writes,
// character for character.
struct Row
{
    int y = 0;
    QList<int> indices;
};

} // namespace

QString OcrResultWindow::buildHtmlFromLines(const QList<OcrTextLine> &lines)
{
    if (lines.isEmpty())
        return QString();

    QList<int> heights;
    for (const OcrTextLine &line : lines) {
        // Boxes without a height would pull the median down.
        if (line.boundingBox.height() > 0)
            heights.append(line.boundingBox.height());
    }
    std::sort(heights.begin(), heights.end());
    // The tolerance is 0.4 of the median height, at least 8, or 15 when no box has a height.
    // Heights 20, 30 and 40 give a median of 30 and a tolerance of 12, so tops 100 and 110 share a
    // row while 113 opens another.
    const int tolerance = heights.isEmpty() ? 15 : std::max(int(0.4 * heights[heights.size() / 2]), 8);

    // A row keeps the top of the line that opened it.
    QList<Row> rows;
    for (int i = 0; i < lines.size(); ++i) {
        const int top = lines[i].boundingBox.top();
        // The first row in range wins, and as its top stays put, slanting lines cannot chain: with
        // tolerance 12, tops 100, 110 and 120 make two rows.
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const Row &r) { return std::abs(top - r.y) <= tolerance; });
        if (row != rows.end())
            row->indices.append(i);
        else
            rows.append(Row{top, {i}});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.y < b.y; });
    for (Row &row : rows) {
        // Left to right within a row; equal left edges keep their input order.
        std::stable_sort(row.indices.begin(), row.indices.end(), [&](int a, int b) {
            return lines[a].boundingBox.left() < lines[b].boundingBox.left();
        });
    }

    QString html = QStringLiteral("<!DOCTYPE HTML>\n<html>\n<head>\n<meta charset=\"UTF-8\">\n</head>\n<body>\n"
                                  "<table border=\"0\" cellpadding=\"5\" cellspacing=\"0\" width=\"100%\">\n"
                                  "<tr bgcolor=\"#4CAF50\">\n    \n</tr>\n");
    int n = 0;
    for (const Row &row : std::as_const(rows)) {
        ++n;
        const QRect first = lines[row.indices.first()].boundingBox;
        // The link runs from the leftmost box to the furthest right edge: boxes at 10 (width 50)
        // and 80 (width 40) give 120 - 10 = 110. Top and height come from the first box alone.
        int rightEnd = first.left();
        for (int index : row.indices)
            rightEnd = std::max(rightEnd, lines[index].boundingBox.left() + lines[index].boundingBox.width());
        html += QStringLiteral("<tr bgcolor=\"%1\" style=\"border-left:1px solid #4CAF50;\">\n")
                    .arg(n % 2 ? QStringLiteral("#f9f9f9") : QStringLiteral("#ffffff"));
        // calculateContentSize counts rows by the opening of this link, so a change to how the
        // anchor starts has to be made there too.
        html += QStringLiteral("<td width=\"60\" valign=\"top\"><a href=\"hl:%1,%2,%3,%4\" style=\"color:#666; "
                               "text-decoration:none; cursor:pointer;\">行 %5</a></td>\n")
                    .arg(first.left())
                    .arg(first.top())
                    .arg(rightEnd - first.left())
                    .arg(first.height())
                    .arg(n);
        html += QStringLiteral("<td>\n");
        QStringList spans;
        for (int index : row.indices) {
            // Escaping makes angle brackets and ampersands in the recognised text show as
            // characters instead of being parsed as markup.
            spans.append(QStringLiteral("<span style=\"background-color:#e8f5e9; border:1px solid #a5d6a7; "
                                        "padding:2px 5px;\">%1</span>")
                             .arg(lines[index].text.toHtmlEscaped()));
        }
        html += spans.join(QStringLiteral("&nbsp;&nbsp;&nbsp;"));
        html += QStringLiteral("</td>\n</tr>\n");
    }
    html += QStringLiteral("</table>\n</body>\n</html>");
    return html;
}

QString OcrResultWindow::adaptHtmlToTheme(const QString &html, bool dark)
{
    if (!dark)
        return html;
    const QString t = QStringLiteral("#eef2f7");
    QString out = html;
    // The green header background is not in this list and stays the same in both themes.
    const QList<QPair<QString, QString>> swaps = {
        {QStringLiteral("style=\"background-color:#e8f5e9;"),
         QStringLiteral("style=\"color:%1; background-color:#1b301d;").arg(t)},
        {QStringLiteral("border:1px solid #a5d6a7"), QStringLiteral("border:1px solid #2e5c33")},
        {QStringLiteral("bgcolor=\"#f9f9f9\""), QStringLiteral("bgcolor=\"#1e1e1e\"")},
        {QStringLiteral("bgcolor=\"#ffffff\""), QStringLiteral("bgcolor=\"#181818\"")},
        {QStringLiteral("bgcolor=\"#f0f0f0\""), QStringLiteral("bgcolor=\"#252526\"")},
        {QStringLiteral("color:#666"), QStringLiteral("color:#a0a0a0")},
        {QStringLiteral("color: #666"), QStringLiteral("color: #a0a0a0")},
        {QStringLiteral("color:#0066cc"), QStringLiteral("color:#4dabff")},
        {QStringLiteral("border-left:1px solid #4CAF50"), QStringLiteral("border-left:1px solid #388E3C")},
    };
    for (const auto &[before, after] : swaps)
        out.replace(before, after, Qt::CaseSensitive);
    // Six-digit black before three-digit black, so the longer one is not caught half.
    for (const char *value : {"#000000", "#000", "#333", "#2c3e50"}) {
        for (const char *prefix : {"color:", "color: "}) {
            out.replace(QLatin1String(prefix) + QLatin1String(value), QLatin1String(prefix) + t, Qt::CaseSensitive);
        }
    }
    return out;
}

void OcrResultWindow::onHighlightClicked(const QUrl &url)
{
    const QString link = url.toString();
    qDebug() << "[OcrResultWindow] Highlight link clicked:" << link;
    if (!link.startsWith(QLatin1String("hl:")))
        return;
    // "hl:10,20,110,30" becomes QRect(10, 20, 110, 30). A wrong number of parts or a non-number
    // leaves the current highlight as it was.
    const QStringList parts = link.mid(3).split(QLatin1Char(','));
    if (parts.size() != 4) {
        qWarning() << "[OcrResultWindow] Invalid highlight URL format:" << link;
        return;
    }
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].toInt(&ok, 10);
        if (!ok) {
            qWarning() << "[OcrResultWindow] Failed to parse coordinates:" << link;
            return;
        }
    }
    const QRect rect(values[0], values[1], values[2], values[3]);
    // A second click on the same row clears the mark.
    m_highlightRect = rect == m_highlightRect ? QRect() : rect;
    refreshImagePane();
}

void OcrResultWindow::refreshImagePane()
{
    if (!m_imageDisplay)
        return;
    m_imageDisplay->setPixmap(m_pixmap);
    if (!m_highlightRect.isNull())
        m_imageDisplay->setHighlightRect(m_highlightRect);
    else
        m_imageDisplay->clearHighlightRect();
}
