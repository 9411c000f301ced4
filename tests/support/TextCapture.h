#pragma once

#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QString>

namespace skarbo::test {

// A capture with readable text: black on white, large enough for the local recognition.
inline QPixmap textCapture(const QString &text)
{
    QPixmap pixmap(520, 140);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(44);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(20, 20, 480, 100), Qt::AlignVCenter | Qt::AlignLeft, text);
    return pixmap;
}

} // namespace skarbo::test
