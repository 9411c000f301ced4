#include "ocr/OcrEngine.h"

#include <QDebug>
#include <QStringList>

#include <algorithm>

namespace {

int centreY(const QRect &box)
{
    return box.top() + box.height() / 2;
}

void logEntries(const char *title, const QList<OcrTextLine> &lines)
{
    qDebug() << title;
    for (int i = 0; i < lines.size(); ++i)
        qDebug() << "  [" << i << "]" << lines[i].text << "Y:" << lines[i].boundingBox.top();
}

} // namespace

QString OcrEngine::mergeLinesByPosition(const QList<OcrTextLine> &lines)
{
    if (lines.isEmpty())
        return QString();
    qDebug() << "[OcrEngine] Merging" << lines.size() << "text blocks by position (using center-based algorithm)";
    logEntries("[OcrEngine] Original order:", lines);

    QList<OcrTextLine> sorted = lines;
    std::stable_sort(sorted.begin(), sorted.end(), [](const OcrTextLine &a, const OcrTextLine &b) {
        return a.boundingBox.top() < b.boundingBox.top();
    });
    logEntries("[OcrEngine] After Y-sorting:", sorted);

    // Each box joins the visual line of its predecessor when their vertical centres lie
    // closer than 0.6 of their average height.
    QList<QList<OcrTextLine>> groups{{sorted.first()}};
    for (int i = 1; i < sorted.size(); ++i) {
        const QRect &prev = sorted[i - 1].boundingBox;
        const QRect &box = sorted[i].boundingBox;
        const int prevCenter = centreY(prev);
        const int blockCenter = centreY(box);
        const int gap = std::abs(blockCenter - prevCenter);
        const int avgHeight = (prev.height() + box.height()) / 2;
        const bool sameLine = 0.6 * avgHeight > gap;
        qDebug() << "[OcrEngine]   Block" << i << "prevCenter:" << prevCenter << "blockCenter:" << blockCenter
                 << "centerGap:" << gap << "avgHeight:" << avgHeight << "-> same line:" << sameLine;
        if (sameLine)
            groups.last().append(sorted[i]);
        else
            groups.append({sorted[i]});
    }
    qDebug() << "[OcrEngine] Grouped into" << groups.size() << "lines";

    QStringList rows;
    for (QList<OcrTextLine> &group : groups) {
        std::stable_sort(group.begin(), group.end(), [](const OcrTextLine &a, const OcrTextLine &b) {
            return a.boundingBox.left() < b.boundingBox.left();
        });
        QStringList texts;
        for (const OcrTextLine &line : group)
            texts.append(line.text);
        rows.append(texts.join(QLatin1Char(' ')));
    }
    const QString merged = rows.join(QLatin1Char('\n'));
    qDebug() << "[OcrEngine] Final merged text:" << merged;
    return merged;
}
