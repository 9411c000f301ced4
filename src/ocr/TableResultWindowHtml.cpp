// The table window's HTML: the table built from Baidu's reply, its dark-theme colours, the
// error page and the fragment a copy takes.
#include "ocr/TableResultWindow.h"

#include <QDebug>
#include <QJsonArray>

namespace {

// One slot of the grid. A merged cell keeps its words and spans in its top-left slot; the other
// slots it reaches are only marked covered, so that the row loop writes no td for them.
struct TableCell
{
    QString text;
    int rowSpan = 1;
    int colSpan = 1;
    bool covered = false;
};

// Leaves table, body and html open; buildTableHtml appends the rows and closes them. The colours
// here and in the styles below are swapped for the dark theme by plain text search, so a change of
// value or spacing needs a matching entry in adaptTableHtmlForTheme.
const char *const kHead =
    "\n<!DOCTYPE html>\n"
    "<html style=\"width: 100%; height: 100%;\">\n"
    "<head>\n"
    "<meta charset=\"UTF-8\">\n"
    "<style>\n"
    "* { margin: 0; padding: 0; box-sizing: border-box; }\n"
    "html, body { width: 100%; height: 100%; overflow: auto; background-color: #FFFFFF !important; "
    "color: #2c3e50 !important; }\n"
    "body { padding: 0; margin: 0; }\n"
    "table { border-collapse: collapse; width: 100%; table-layout: fixed; font-family: Arial, sans-serif; "
    "font-size: 13px; color: #2c3e50; background-color: #FFFFFF !important; }\n"
    "td { word-wrap: break-word; overflow-wrap: break-word; color: #2c3e50; }\n"
    "</style>\n"
    "</head>\n"
    "<body>\n"
    "<table border=\"1\">\n";

const char *const kHeaderStyle = "padding: 12px; border: 1px solid #ddd; background-color: #4a6fa5 !important; "
                                 "color: #ffffff !important; font-weight: bold; text-align: center;";
// Comes first in a body cell's style: the dark theme finds these cells by a style attribute that
// opens with "padding: 8px;". The footer style opens the same way, the header's 12px does not.
const char *const kCellStyle = "padding: 8px; border: 1px solid #ddd;";
// The row styles are appended to kCellStyle, hence the leading space.
const char *const kFirstRowStyle =
    " background-color: #e6f3ff !important; color: #2c3e50 !important; font-weight: bold; text-align: center;";
const char *const kSecondRowStyle =
    " background-color: #f0f8ff !important; color: #2c3e50 !important; text-align: center;";
const char *const kOtherRowStyle = " background-color: #ffffff !important; color: #2c3e50 !important; text-align: left;";
const char *const kFooterStyle = "padding: 8px; border: 1px solid #ddd; font-style: italic; "
                                 "background-color: #f9f9f9 !important; color: #2c3e50 !important;";

// A cell's words as markup: shown as text, line breaks kept.
QString cellMarkup(const QString &words)
{
    // Escaping comes first, otherwise the br tags would be escaped too: "a<b", a line break and
    // "c" become "a&lt;b<br>c".
    QString escaped = words.toHtmlEscaped();
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return escaped;
}

QString cell(const QString &style, const QString &content, int rowSpan = 1, int colSpan = 1)
{
    QString attributes = QStringLiteral("style=\"%1\"").arg(style);
    // A span of 1, or a zero or negative one from missing or reversed ends, gets no attribute and
    // the cell takes a single slot.
    if (rowSpan >= 2)
        attributes += QStringLiteral(" rowspan=\"%1\"").arg(rowSpan);
    if (colSpan >= 2)
        attributes += QStringLiteral(" colspan=\"%1\"").arg(colSpan);
    // Both values go in with one arg() call, so a "%1" among the cell's words stays as it is.
    return QStringLiteral("    <td %1>%2</td>\n").arg(attributes, content);
}

int intOf(const QJsonObject &object, const char *key)
{
    // Gives 0 for a missing key and for a value that is not a whole JSON number, such as the
    // string "3".
    return object.value(QLatin1String(key)).toInt(0);
}

} // namespace

QString TableResultWindow::buildTableHtml(const QJsonObject &tableData)
{
    if (!tableData.contains(QStringLiteral("tables_result"))) {
        qWarning() << "[TableResultWindow] No tables_result in response";
        return QString();
    }
    const QJsonArray tables = tableData.value(QStringLiteral("tables_result")).toArray();
    // A tables_result that is not an array was turned into an empty one above, so it ends here as
    // well.
    if (tables.isEmpty()) {
        qWarning() << "[TableResultWindow] tables_result is empty";
        return QString();
    }
    const QJsonObject table = tables.first().toObject();
    const QJsonArray body = table.value(QStringLiteral("body")).toArray();
    if (body.isEmpty()) {
        qWarning() << "[TableResultWindow] Table body is empty";
        return QString();
    }

    // The ends are exclusive, so the largest one is the number of rows or columns. A body without
    // ends gives a 0 by 0 grid, and the loop below then skips its cells.
    int rows = 0;
    int columns = 0;
    for (const QJsonValue &value : body) {
        const QJsonObject c = value.toObject();
        rows = std::max(rows, intOf(c, "row_end"));
        columns = std::max(columns, intOf(c, "col_end"));
    }
    QList<QList<TableCell>> grid(rows, QList<TableCell>(columns));
    for (const QJsonValue &value : body) {
        const QJsonObject c = value.toObject();
        const int rowStart = intOf(c, "row_start"), rowEnd = intOf(c, "row_end");
        const int colStart = intOf(c, "col_start"), colEnd = intOf(c, "col_end");
        // Keeps the grid index in range; a cell that starts at or beyond the largest end has no
        // slot.
        if (rowStart < 0 || colStart < 0 || rowStart >= rows || colStart >= columns)
            continue;
        // If two cells name the same start, the later one replaces the words and spans of the
        // earlier.
        TableCell &target = grid[rowStart][colStart];
        target.text = c.value(QStringLiteral("words")).toString();
        target.rowSpan = rowEnd - rowStart;
        target.colSpan = colEnd - colStart;
        // A cell from row 0 to 2 and column 1 to 3 spans 2 by 2: its words go to slot (0,1), while
        // (0,2), (1,1) and (1,2) become covered.
        for (int r = rowStart; r < std::min(rowEnd, rows); ++r) {
            for (int k = colStart; k < std::min(colEnd, columns); ++k) {
                if (r != rowStart || k != colStart)
                    grid[r][k].covered = true;
            }
        }
    }

    QString html = QString::fromLatin1(kHead);
    const QJsonArray header = table.value(QStringLiteral("header")).toArray();
    if (!header.isEmpty()) {
        html += QLatin1Char('\n');
        for (const QJsonValue &value : header) {
            const QJsonObject h = value.toObject();
            QString content = cellMarkup(h.value(QStringLiteral("words")).toString());
            if (content.isEmpty())
                content = QStringLiteral("&nbsp;");
            const bool spanned = h.contains(QStringLiteral("col_start")) && h.contains(QStringLiteral("col_end"));
            // Each header entry fills a row of its own. With both columns given it spans their
            // difference, 1 to 4 giving 3; otherwise it spans the whole table.
            const int span = spanned ? intOf(h, "col_end") - intOf(h, "col_start") : columns;
            html += QStringLiteral("  <tr>\n") + cell(QLatin1String(kHeaderStyle), content, 1, span) +
                    QStringLiteral("  </tr>\n");
        }
    }
    for (int r = 0; r < rows; ++r) {
        const QString rowStyle = QLatin1String(kCellStyle) +
                                 QLatin1String(r == 0 ? kFirstRowStyle : r == 1 ? kSecondRowStyle : kOtherRowStyle);
        html += QStringLiteral("  <tr>\n");
        // A slot that no cell named is not covered and is written as an empty td, which keeps the
        // cells after it in their columns.
        for (const TableCell &c : grid[r]) {
            if (!c.covered)
                html += cell(rowStyle, cellMarkup(c.text), c.rowSpan, c.colSpan);
        }
        html += QStringLiteral("  </tr>\n");
    }
    for (const QJsonValue &value : table.value(QStringLiteral("footer")).toArray()) {
        const QString content = cellMarkup(value.toObject().value(QStringLiteral("words")).toString());
        // The words are filled in by the last arg(), so a place marker inside them is not
        // replaced.
        html += QStringLiteral("  <tr>\n") +
                QStringLiteral("    <td style=\"%1\" colspan=\"%2\">%3</td>\n")
                    .arg(QLatin1String(kFooterStyle))
                    .arg(columns)
                    .arg(content) +
                QStringLiteral("  </tr>\n");
    }
    html += QStringLiteral("</table>\n</body>\n</html>");
    return html;
}

// Works by case-sensitive text replacement, not by parsing: a colour written in another way than
// those listed passes through unchanged.
QString TableResultWindow::adaptTableHtmlForTheme(const QString &html, bool dark)
{
    if (!dark)
        return html;
    const QString accent = QStringLiteral("#eef2f7");
    QString out = html;
    // Puts a light text colour into cells that may name none of their own, which would otherwise
    // keep dark text on a dark ground.
    out.replace(QStringLiteral("style=\"padding: 8px;"), QStringLiteral("style=\"color:%1; padding: 8px;").arg(accent));
    // Each colour is listed with and without the blank after the colon. No replacement is itself
    // searched for by a later pair, so the order of the pairs does not matter.
    static const char *const kPairs[][2] = {
        {"background-color: #FFFFFF", "background-color: #1e1e1e"},
        {"background-color:#FFFFFF", "background-color:#1e1e1e"},
        {"background-color: #4a6fa5", "background-color: #2d4a7a"},
        {"background-color:#4a6fa5", "background-color:#2d4a7a"},
        {"background-color: #f2f2f2", "background-color: #2d4a7a"},
        {"background-color:#f2f2f2", "background-color:#2d4a7a"},
        {"background-color: #e6f3ff", "background-color: #263545"},
        {"background-color:#e6f3ff", "background-color:#263545"},
        {"background-color: #f0f8ff", "background-color: #1e2a38"},
        {"background-color:#f0f8ff", "background-color:#1e2a38"},
        {"background-color: #ffffff", "background-color: #1e1e1e"},
        {"background-color:#ffffff", "background-color:#1e1e1e"},
        {"background-color: #f9f9f9", "background-color: #252526"},
        {"background-color:#f9f9f9", "background-color:#252526"},
        {"border: 1px solid #ddd", "border: 1px solid #3d3d3d"},
        {"border:1px solid #ddd", "border:1px solid #3d3d3d"},
    };
    for (const auto &pair : kPairs)
        out.replace(QLatin1String(pair[0]), QLatin1String(pair[1]));
    for (const char *colour : {"#2c3e50", "#000000", "#333333"}) {
        out.replace(QStringLiteral("color: ") + QLatin1String(colour), QStringLiteral("color: ") + accent);
        out.replace(QStringLiteral("color:") + QLatin1String(colour), QStringLiteral("color:") + accent);
    }
    // The tint of the box on setError's page; it must be spelt there exactly as here, blanks
    // included.
    out.replace(QStringLiteral("rgba(231, 76, 60, 0.1)"), QStringLiteral("rgba(231, 76, 60, 0.2)"));
    out.replace(QStringLiteral("color: #666"), QStringLiteral("color: #b0b0b0"));
    out.replace(QStringLiteral("color:#666"), QStringLiteral("color:#b0b0b0"));
    return out;
}

// The first matching group wins, so the order of the tests decides the sentence: "Network error:
// timeout" is reported as a failed connection, "network timeout" as a timeout.
QString TableResultWindow::friendlyErrorText(const QString &error)
{
    // The needles are compared with the lowered text, so Latin ones must be written in lower case.
    const QString lowered = error.toLower();
    const auto containsAny = [&lowered](const QStringList &needles) {
        for (const QString &needle : needles) {
            if (lowered.contains(needle))
                return true;
        }
        return false;
    };
    if (containsAny({tr("状态码"), QStringLiteral("status code")}))
        return tr("服务请求失败，请检查 URL 配置是否正确");
    if (containsAny({QStringLiteral("access token"), QStringLiteral("token")}))
        return tr("认证失败，请检查 API Key、Secret Key 或 Token URL 配置");
    if (containsAny({tr("网络错误"), QStringLiteral("network error")}))
        return tr("网络连接失败，请检查网络或 URL 配置");
    if (containsAny({QStringLiteral("timeout"), tr("超时")}))
        return tr("请求超时，请检查网络连接后重试");
    // The bare word comes after the timeout test, which would otherwise never see a "network
    // timeout".
    if (containsAny({QStringLiteral("network"), tr("网络")}))
        return tr("网络连接失败，请检查网络后重试");
    // These needles are broad and have to stay last: "error:" also occurs in "network error:
    // refused", and quotes may stand in a message of any group above.
    if (containsAny({QStringLiteral("tables"), QStringLiteral("table_result"), QStringLiteral("'"),
                     QStringLiteral("\""), QStringLiteral("key"), QStringLiteral("json"), QStringLiteral("parse"),
                     QStringLiteral("error:")}))
        return tr("未能识别到表格内容，请确保图片中包含清晰的表格");
    // An unrecognised error is returned in its own case and wording, so the caller must still
    // escape it for HTML.
    return error;
}

QString TableResultWindow::tableFragment(const QString &html)
{
    const int start = html.indexOf(QStringLiteral("<table"));
    const int lastClose = html.lastIndexOf(QStringLiteral("</table>"));
    if (start < 0 || lastClose < 0 || start >= lastClose)
        return html;
    // Adds the length of the closing tag, which lastIndexOf leaves out: a start at 10 and a last
    // close at 50 give 50 + 8 - 10 = 48 characters. Several tables are taken together with what
    // lies between them.
    return html.mid(start, lastClose + int(qstrlen("</table>")) - start);
}

void TableResultWindow::setError(const QString &error)
{
    const QString sentence = friendlyErrorText(error);
    // Written in the light colours and spellings that adaptTableHtmlForTheme searches for. The
    // sentence may be the raw error text, so it is escaped before it goes in.
    const QString page =
        QStringLiteral(
            "<html><body style=\"display: flex; align-items: center; justify-content: center; height: 100%; "
            "background-color: #FFFFFF;\">"
            "<div style=\"text-align: center; padding: 40px; color: #e74c3c; background-color: rgba(231, 76, 60, "
            "0.1); border-radius: 8px;\">"
            "<div style=\"font-size: 32px; margin-bottom: 16px;\">😕</div>"
            "<div style=\"font-size: 16px; font-weight: bold; margin-bottom: 8px;\">%1</div>"
            "<div style=\"font-size: 14px; color: #666;\">%2</div>"
            "</div></body></html>")
            .arg(tr("表格识别失败"), sentence.toHtmlEscaped());
    showAdaptedHtml(page);
}
