#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <cstdlib>

// A deterministic noise picture, the same in every process that asks for it: every row differs
// from every other, so an overlap has exactly one right answer.
inline QImage scrollFixtureImage(int width, int height, quint32 seed = 1)
{
    QImage image(width, height, QImage::Format_RGB32);
    quint32 state = seed * 2654435761u + 12345u;
    for (int y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            line[x] = qRgb(int(state >> 24), int((state >> 16) & 0xff), int((state >> 8) & 0xff));
        }
    }
    return image;
}

// Numbered lines of text ("0001 ..."), dark on white, `pitch` rows apart. Their words repeat
// every 16 lines, so an overlap shifted by whole lines nearly fits, and one shifted by 16
// lines fits but for the numbers.
inline QImage textLinesImage(int width, int lines, int pitch)
{
    static const QStringList words{"alpha", "bravo",    "charlie", "delta", "echo",   "foxtrot", "golf",  "hotel",
                                   "india", "juliet",   "kilo",    "lima",  "mike",   "november", "oscar", "papa"};
    QImage image(width, lines * pitch, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(pitch - 4);
    p.setFont(font);
    p.setPen(QColor(30, 30, 30));
    for (int i = 0; i < lines; ++i) {
        QString text = QStringLiteral("%1").arg(i + 1, 4, 10, QLatin1Char('0'));
        for (int k = 0; k < 4; ++k)
            text += QLatin1Char(' ') + words.at((i + k) % words.size());
        p.drawText(QRect(4, i * pitch, width - 8, pitch), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    return image;
}

// Whether two images of one size differ by at most `tolerance` per channel.
inline bool imagesClose(const QImage &a, const QImage &b, int tolerance, QString *where = nullptr)
{
    if (a.size() != b.size()) {
        if (where)
            *where = QStringLiteral("size %1x%2 vs %3x%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
        return false;
    }
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height(); ++row) {
        const QRgb *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const QRgb *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            if (std::abs(qRed(p[col]) - qRed(q[col])) > tolerance || std::abs(qGreen(p[col]) - qGreen(q[col])) > tolerance ||
                std::abs(qBlue(p[col]) - qBlue(q[col])) > tolerance) {
                if (where)
                    *where = QStringLiteral("pixel (%1, %2)").arg(col).arg(row);
                return false;
            }
        }
    }
    return true;
}
