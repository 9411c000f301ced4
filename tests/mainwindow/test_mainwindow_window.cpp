// The strip's place and size, dragging, the close button and the single-instance server.
#include "hotkeys/GlobalHotkey.h"
#include "mainwindow/MainWindow.h"
#include "platform/FakeKeyGrabber.h"
#include "platform/InstanceChannel.h"
#include "support/SpokenNames.h"
#include "support/TestMain.h"

#include <QLocalSocket>
#include <QPushButton>
#include <QScreen>

// Checks the main window where no system tray is present, so it comes up by itself and the tests
// can wait for it to be visible. The tests build their own window and look at its place on the
// screen, its answer to a second program start over a local socket, its reaction to mouse events
// on a button, and its spoken names. The search paths for documents are checked through a static
// function that needs no window.
class TestMainWindowWindow : public QObject
{
    Q_OBJECT

private slots:
    void init() { GlobalHotkeyFilter::instance()->setGrabber(std::make_unique<FakeKeyGrabber>()); }

    void stripStandsAtTheRightEdge()
    {
        MainWindow window;
        // No system tray here: the window comes up by itself so that the program stays reachable.
        QTRY_VERIFY(window.isVisible());
        QCOMPARE(window.width(), 60);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The strip keeps 20 pixels from the right edge: on a screen 1920 wide, x is 1920 - 60 -
        // 20 = 1840.
        QCOMPARE(window.x(), screen.width() - window.width() - 20);
        QCOMPARE(window.y(), (screen.height() - window.height()) / 2);
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void secondStartShowsTheWindow_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("shown");
        QTest::newRow("SHOW") << QByteArray("SHOW") << true;
        QTest::newRow("other text") << QByteArray("HELLO") << false;
        QTest::newRow("nothing") << QByteArray() << false;
    }

    void secondStartShowsTheWindow()
    {
        QFETCH(QByteArray, message);
        QFETCH(bool, shown);
        MainWindow window;
        QTRY_VERIFY(window.isVisible());
        window.hide();
        QLocalSocket socket;
        socket.connectToServer(InstanceChannel::serverName());
        QVERIFY(socket.waitForConnected(2000));
        // The warning is expected for the silent client as well as for the unknown text, and the
        // test fails if it does not come.
        if (!shown)
            QTest::ignoreMessage(QtWarningMsg, "[LocalServer] Ignoring unexpected message");
        if (!message.isEmpty()) {
            socket.write(message);
            socket.flush();
        }
        // The test never closes the socket itself, so this waits for the server to hang up. The
        // window's visibility is then read without a further wait.
        QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(window.isVisible(), shown);
    }

    void closeButtonHidesAndDraggingMoves()
    {
        MainWindow window;
        QTRY_VERIFY(window.isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPushButton *close = nullptr;
        for (QPushButton *button : window.findChildren<QPushButton *>()) {
            if (button->text() == QStringLiteral("×"))
                close = button;
        }
        QVERIFY(close);

        // A drag that starts on a button moves the window.
        const QPoint start = window.pos();
        QTest::mousePress(close, Qt::LeftButton, {}, QPoint(5, 5));
        // The event is built by hand to set the global position: 40 to the left and 30 down from
        // the press, with the left button held. The window must move by exactly that much.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), close->mapToGlobal(QPointF(5, 5)) + QPointF(-40, 30),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(close, &move);
        QCOMPARE(window.pos(), start + QPoint(-40, 30));
        QTest::mouseRelease(close, Qt::LeftButton, {}, QPoint(5, 5));

        // A click without moving still works: the close button hides the window.
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }

    // Its three icon buttons and its "×" are read aloud by their words.
    void everyButtonHasASpokenName()
    {
        MainWindow window;
        const QStringList unnamed = skarbo::test::unnamedControls(&window);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
        QCOMPARE(skarbo::test::spokenButtonNames(&window), QStringList({QStringLiteral("区域截图"), QStringLiteral("打开图片/视频"),
                                     QStringLiteral("录制屏幕"), QStringLiteral("关闭")}));
    }

    void documentCandidatesClimbSixFoldersThenTheCurrentOne()
    {
        // The program folder itself counts as the first of the six: bin, f, e, d, c and b are
        // tried, /a is not, and /work comes last.
        const QStringList candidates = MainWindow::documentCandidates(
            QStringLiteral("docs/USER_GUIDE.html"), QStringLiteral("/a/b/c/d/e/f/bin"), QStringLiteral("/work"));
        const QStringList expected{
            QStringLiteral("/a/b/c/d/e/f/bin/docs/USER_GUIDE.html"), QStringLiteral("/a/b/c/d/e/f/docs/USER_GUIDE.html"),
            QStringLiteral("/a/b/c/d/e/docs/USER_GUIDE.html"),       QStringLiteral("/a/b/c/d/docs/USER_GUIDE.html"),
            QStringLiteral("/a/b/c/docs/USER_GUIDE.html"),           QStringLiteral("/a/b/docs/USER_GUIDE.html"),
            QStringLiteral("/work/docs/USER_GUIDE.html")};
        QCOMPARE(candidates, expected);
    }
};

SKARBO_TEST_MAIN(TestMainWindowWindow)
#include "test_mainwindow_window.moc"
