#pragma once

#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTest>

// The real pointer of the X server, moved with xdotool: widgets see the same button state and
// motion as from a user.
namespace realpointer {

inline void xdotool(const QStringList &args)
{
    QProcess::execute(QStringLiteral("xdotool"), args);
}

inline void moveTo(int x, int y)
{
    xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
}

// A drag in six steps from the rectangle's top-left corner to its bottom-right corner.
inline void drag(const QRect &drag)
{
    xdotool({QStringLiteral("mousemove"), QString::number(drag.left()), QString::number(drag.top())});
    QTest::qWait(50);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int i = 1; i <= 6; ++i) {
        QTest::qWait(30);
        xdotool({QStringLiteral("mousemove"), QString::number(drag.left() + drag.width() * i / 6),
                 QString::number(drag.top() + drag.height() * i / 6)});
    }
    QTest::qWait(50);
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

} // namespace realpointer
