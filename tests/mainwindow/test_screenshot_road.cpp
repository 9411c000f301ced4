// The whole screenshot road in the running program, driven from outside as a user would:
// global keys and a real drag through xdotool, the clipboard read by xclip.
#include "platform/GlobalKeyGrabber.h"
#include "support/InstanceServer.h"
#include "support/SelectionDrag.h"
#include "support/TestMain.h"
#include "support/TestWindowProcess.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

namespace {

using skarbo::test::dragSelection;
using skarbo::test::overlayVisible;
using skarbo::test::runTool;
using skarbo::test::TestWindowProcess;
using skarbo::test::xdotool;

QImage clipboardImage()
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                                          QStringLiteral("image/png"), QStringLiteral("-o")});
    xclip.waitForFinished(10000);
    return QImage::fromData(xclip.readAllStandardOutput(), "PNG");
}

// Whether another client of the desktop (this test, on a connection of its own) can take Esc,
// as any program that wants the key would.
bool escFreeForOtherPrograms()
{
    const std::unique_ptr<GlobalKeyGrabber> other = GlobalKeyGrabber::createForPlatform();
    const bool free = other->grabKey(1, 0x1B, 0, nullptr) == GlobalKeyGrabber::GrabResult::Grabbed;
    other->ungrabKey(1);
    return free;
}

} // namespace

class TestScreenshotRoad : public QObject
{
    Q_OBJECT

    QProcess m_program;

    QString logText() const
    {
        QString all;
        const QDir logs(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/logs"));
        for (const QString &name : logs.entryList({QStringLiteral("Skarbo*.log")}, QDir::Files, QDir::Name)) {
            QFile file(logs.absoluteFilePath(name));
            if (file.open(QIODevice::ReadOnly))
                all += QString::fromUtf8(file.readAll());
        }
        return all;
    }

    // Opens the selection with the pointer at (300, 250).
    bool startSelection()
    {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("300"), QStringLiteral("250")});
        xdotool({QStringLiteral("key"), QStringLiteral("F1")});
        return QTest::qWaitFor([this] { return overlayVisible(m_program.processId()); }, 10000);
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        const QString exe = qEnvironmentVariable("SKARBO_TEST_BIN_DIR") + QStringLiteral("/skarbo");
        QVERIFY2(QFile::exists(exe), qPrintable(exe));
        m_program.setProgram(exe);
        m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_program.start();
        QVERIFY(m_program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(skarbo::test::instanceServerAnswers(), 30000);
    }

    void cleanupTestCase()
    {
        if (m_program.state() != QProcess::NotRunning) {
            m_program.terminate();
            if (!m_program.waitForFinished(10000))
                m_program.kill();
        }
    }

    // F1, a drag, and Enter (quick confirm) or the screenshot key again (pin): the clipboard
    // of the desktop holds exactly the dragged region.
    void draggedRegionReachesTheClipboard_data()
    {
        QTest::addColumn<QString>("endKey");
        QTest::addColumn<int>("steps");
        QTest::newRow("Enter") << QStringLiteral("Return") << 10;
        QTest::newRow("screenshot key pins") << QStringLiteral("F1") << 9;
    }
    void draggedRegionReachesTheClipboard()
    {
        QFETCH(QString, endKey);
        QFETCH(int, steps);
        const QColor colour(QStringLiteral("#1e90ff"));
        TestWindowProcess target(QRect(250, 200, 600, 400), colour.name(), QStringLiteral("road target"));
        QVERIFY(!target.rect().isNull());
        QTest::qWait(300);

        QVERIFY(startSelection());
        QVERIFY(dragSelection(steps, colour));

        xdotool({QStringLiteral("key"), endKey});
        QTRY_VERIFY_WITH_TIMEOUT(!overlayVisible(m_program.processId()), 10000);
        const QSize expected(40 * steps + 1, 25 * steps + 1);
        QImage copied;
        QTRY_COMPARE_WITH_TIMEOUT((copied = clipboardImage()).size(), expected, 5000);
        QCOMPARE(copied.pixelColor(expected.width() / 2, expected.height() / 2), QColor(QStringLiteral("#1e90ff")));
    }

    // Shift+Esc during a selection resets the program to Idle; the selection that the reset
    // leaves to the capture controller then ends with Esc.
    void emergencyResetDuringASelection()
    {
        QTest::qWait(300);
        QVERIFY(startSelection());
        xdotool({QStringLiteral("key"), QStringLiteral("shift+Escape")});
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains(QStringLiteral("Emergency reset completed, state restored to Idle")),
                                 5000);
        QVERIFY(logText().contains(QStringLiteral("Current state: \"CapturingScreenshot\"")));
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        QTRY_VERIFY_WITH_TIMEOUT(!overlayVisible(m_program.processId()), 10000);
        QTest::qWait(200);
        QVERIFY(escFreeForOtherPrograms());

        // The road is open again; the screenshot key on an empty selection cancels it.
        QTest::qWait(300);
        QVERIFY(startSelection());
        QTest::qWait(300);
        xdotool({QStringLiteral("key"), QStringLiteral("F1")});
        QTRY_VERIFY_WITH_TIMEOUT(!overlayVisible(m_program.processId()), 10000);

        // The recognition keys are back at once: Ctrl+O opens the selection for OCR.
        QTest::qWait(300);
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+o")});
        QTRY_VERIFY_WITH_TIMEOUT(overlayVisible(m_program.processId()), 10000);
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        QTRY_VERIFY_WITH_TIMEOUT(!overlayVisible(m_program.processId()), 10000);
    }

    // Ctrl+S in the selector, the save dialog cancelled: the capture is over and other programs
    // get Esc again.
    void escReachesOtherProgramsAfterASelectorSave()
    {
        QTest::qWait(300);
        const QColor colour(QStringLiteral("#2e8b57"));
        TestWindowProcess target(QRect(250, 200, 600, 400), colour.name(), QStringLiteral("save target"));
        QVERIFY(!target.rect().isNull());
        QTest::qWait(300);
        QVERIFY(startSelection());
        QVERIFY(dragSelection(6, colour));
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
        QTRY_VERIFY_WITH_TIMEOUT(!overlayVisible(m_program.processId()), 10000);
        // The save dialog takes the focus and Esc, as a user would press it there.
        auto dialogs = [] {
            return runTool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                      QStringLiteral("--name"), QStringLiteral("保存截图")})
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        };
        QTRY_VERIFY_WITH_TIMEOUT(!dialogs().isEmpty(), 5000);
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), dialogs().constFirst()});
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        QTRY_VERIFY_WITH_TIMEOUT(dialogs().isEmpty(), 5000);
        QTest::qWait(500);
        QVERIFY(escFreeForOtherPrograms());
    }
};

SKARBO_TEST_MAIN(TestScreenshotRoad)
#include "test_screenshot_road.moc"
