// The countdown on a plain X11 desktop (openbox, no compositor): its disc darkens the desktop
// instead of covering it with black, and it has left the screen when it says it finished, so
// that a recording started then does not show it.
#include "support/OpenboxSession.h"
#include "support/TestMain.h"

#include "platform/DesktopState.h"
#include "recording/CountdownWindow.h"

#include <QPointer>
#include <QProcess>
#include <QSignalSpy>

using skarbo::test::DesktopBackdrop;
using skarbo::test::OpenboxSession;
using skarbo::test::screenPixel;

namespace {
const QColor kDesktop(128, 128, 128);
}

class CountdownX11Test : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void discDarkensTheDesktop();
    void offTheScreenWhenFinished();

private:
    std::unique_ptr<OpenboxSession> m_openbox;
    std::unique_ptr<DesktopBackdrop> m_desktop;
};

void CountdownX11Test::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    m_openbox = std::make_unique<OpenboxSession>();
    QVERIFY(m_openbox->isReady());
    QVERIFY(!DesktopState::hasCompositingManager());
    m_desktop = std::make_unique<DesktopBackdrop>(kDesktop);
    QTRY_VERIFY(m_desktop->isShown());
}

void CountdownX11Test::discDarkensTheDesktop()
{
    QPointer<CountdownWindow> countdown = new CountdownWindow(3);
    countdown->move(400, 300);
    countdown->show();
    countdown->startCountdown();
    QVERIFY(QTest::qWaitForWindowExposed(countdown));
    // Inside the disc, beside the digit: the desktop at 180/255 darkening, never black.
    const int darkened = qRound(kDesktop.red() * (255 - 180) / 255.0);
    for (const QPoint &inside : {QPoint(55, 150), QPoint(150, 45), QPoint(245, 150)}) {
        QTRY_VERIFY(screenPixel(countdown->mapToGlobal(inside)) != kDesktop);
        const QColor seen = screenPixel(countdown->mapToGlobal(inside));
        QVERIFY2(qAbs(seen.red() - darkened) <= 4 && qAbs(seen.green() - darkened) <= 4 && qAbs(seen.blue() - darkened) <= 4,
                 qPrintable(QStringLiteral("%1 inside the disc").arg(seen.name())));
    }
    // Outside the disc the desktop shows as it is.
    QCOMPARE(screenPixel(countdown->mapToGlobal(QPoint(8, 8))), kDesktop);
    countdown->close();
    QTRY_VERIFY(!countdown);
}

void CountdownX11Test::offTheScreenWhenFinished()
{
    QPointer<CountdownWindow> countdown = new CountdownWindow(1);
    countdown->move(400, 300);
    const QPoint centre = QPoint(400, 300) + QPoint(150, 150);
    bool onScreen = true;
    int windowLookup = -1;
    countdown->show();
    QVERIFY(QTest::qWaitForWindowExposed(countdown));
    const WId id = countdown->winId();
    // When it reports the end, the window is off the screen and gone from the X server (an
    // outside observer, which sees unmapped windows too, no longer finds it), while the
    // recording that starts now may keep the event loop busy.
    connect(countdown, &CountdownWindow::countdownFinished, this, [&] {
        onScreen = DesktopState::isOnScreen(id);
        QProcess lookup;
        lookup.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(id)});
        if (lookup.waitForFinished(5000))
            windowLookup = lookup.exitCode();
    });
    QTRY_VERIFY(screenPixel(centre) != kDesktop);
    QVERIFY(DesktopState::isOnScreen(id));
    countdown->startCountdown();
    QTRY_VERIFY_WITH_TIMEOUT(!countdown, 5000);
    QVERIFY(!onScreen);
    QVERIFY2(windowLookup > 0, "the countdown's X window still exists when the recording starts");
}

SKARBO_TEST_MAIN(CountdownX11Test)
#include "tst_countdown_x11.moc"
