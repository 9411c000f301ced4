/*
 * Starts a helper program from the test binary's own folder with the wanted position, size,
 * colour, title and mode as arguments, and reads its output until a line reports the geometry. The
 * constructor blocks through all of this, so the rectangle is settled once the object exists, and
 * it stays null when the helper did not start or report in time. The destructor kills the helper,
 * so its window lasts no longer than the object.
 */
#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTest>

namespace skarbo::test {

// Runs skarbo_test_window (a window of another process) and waits for its geometry.
class TestWindowProcess
{
public:
    enum Extra { Plain, WithChild, FullScreen, Frameless };

    TestWindowProcess(const QRect &requested, const QString &color, const QString &title, Extra extra = Plain)
    {
        QStringList args{QString::number(requested.x()), QString::number(requested.y()),
                         QString::number(requested.width()), QString::number(requested.height()), color, title};
        if (extra == WithChild)
            args << QStringLiteral("child");
        else if (extra == FullScreen)
            args << QStringLiteral("fullscreen");
        else if (extra == Frameless)
            args << QStringLiteral("frameless");
        m_process.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/skarbo_test_window"));
        m_process.setArguments(args);
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return;
        // At most 100 waits of 100 ms, about ten seconds. "GEOM 10 20 300 200" gives QRect(10, 20,
        // 300, 200); other lines are skipped.
        for (int i = 0; i < 100 && m_rect.isNull(); ++i) {
            m_process.waitForReadyRead(100);
            while (m_process.canReadLine()) {
                const QList<QByteArray> parts = m_process.readLine().trimmed().split(' ');
                if (parts.size() == 5 && parts.at(0) == "GEOM")
                    m_rect = QRect(parts.at(1).toInt(), parts.at(2).toInt(), parts.at(3).toInt(), parts.at(4).toInt());
            }
        }
    }
    ~TestWindowProcess()
    {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
    QRect rect() const { return m_rect; }
    qint64 pid() const { return m_process.processId(); }

private:
    QProcess m_process;
    QRect m_rect;
};

} // namespace skarbo::test
