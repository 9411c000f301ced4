#pragma once

#include <QImage>
#include <QString>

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
