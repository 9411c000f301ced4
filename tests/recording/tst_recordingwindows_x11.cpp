// The recording's windows on an X server. Those that mark or cover the recorded area stand
// outside every window manager's control (no frame, no move, no resize, as under i3, which
// frames and shifts floating windows) and ask compositors for no shadow, as the control window
// and the camera's picture do. Under a compositor that draws shadows, the recorded area keeps
// its pixels with the corner markers, the live annotation window and a control window beside it
// (framed by openbox).
#include "support/OpenboxSession.h"
#include "support/TestMain.h"

#include "recording/CountdownWindow.h"
#include "recording/PipPreviewWindow.h"
#include "recording/RecorderControlWindow.h"
#include "recording/RecordingAnnotationWindow.h"
#include "recording/RecordingBorderWindow.h"
#include "recording/RecordingHotkeyHintWindow.h"
#include "recording/RecordingStatusOverlay.h"

#include <QPointer>

#include <memory>

using skarbo::test::asksForNoShadow;
using skarbo::test::DesktopBackdrop;
using skarbo::test::outsideWindowManager;
using skarbo::test::screenPixel;
using skarbo::test::ShadowingCompositor;

namespace {

const QRect kArea(300, 200, 600, 400);

enum class Kind { Markers, ScreenFrame, Annotations, KeyHint, Countdown, ControlWindow, CameraPicture };

std::unique_ptr<QWidget> makeWindow(Kind kind)
{
    switch (kind) {
    case Kind::Markers: return std::make_unique<RecordingBorderWindow>(kArea);
    case Kind::ScreenFrame: {
        auto frame = std::make_unique<RecordingStatusOverlay>(nullptr, kArea);
        frame->setScreenGeometry(QGuiApplication::primaryScreen()->geometry());
        return frame;
    }
    case Kind::Annotations: return std::make_unique<RecordingAnnotationWindow>(kArea);
    case Kind::KeyHint: return std::make_unique<RecordingHotkeyHintWindow>();
    case Kind::Countdown: {
        auto countdown = std::make_unique<CountdownWindow>(3);
        countdown->setAttribute(Qt::WA_DeleteOnClose, false);
        return countdown;
    }
    case Kind::ControlWindow: return std::make_unique<RecorderControlWindow>(nullptr, nullptr, nullptr, false);
    case Kind::CameraPicture: return std::make_unique<PipPreviewWindow>(nullptr);
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class RecordingWindowsX11Test : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
    }

    void windowsAskForNoShadow_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("unmanaged");
        QTest::newRow("corner markers") << Kind::Markers << true;
        QTest::newRow("screen frame") << Kind::ScreenFrame << true;
        QTest::newRow("annotations") << Kind::Annotations << true;
        QTest::newRow("key hint") << Kind::KeyHint << true;
        QTest::newRow("countdown") << Kind::Countdown << true;
        QTest::newRow("control window") << Kind::ControlWindow << false;
        QTest::newRow("camera picture") << Kind::CameraPicture << false;
    }

    void windowsAskForNoShadow()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, unmanaged);
        const std::unique_ptr<QWidget> window = makeWindow(kind);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const quint64 id = window->winId();
        QVERIFY(asksForNoShadow(id));
        if (unmanaged)
            QVERIFY(outsideWindowManager(id));
        // Shown again, the window still asks.
        window->hide();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(asksForNoShadow(window->winId()));
    }

    void recordedAreaKeepsItsPixelsUnderShadows()
    {
        // The control window in the window manager's frame, the others outside any.
        skarbo::test::OpenboxSession openbox;
        QVERIFY(openbox.isReady());
        ShadowingCompositor compositor;
        if (!compositor.isReady())
            QSKIP("picom is not installed");
        const QColor grey(128, 128, 128);
        DesktopBackdrop desktop(grey);
        QTRY_VERIFY(desktop.isShown());

        RecordingBorderWindow markers(kArea);
        markers.show();
        RecordingAnnotationWindow annotations(kArea);
        annotations.show();
        annotations.setTool(0);
        // A control window right below the area, as a recording bar stands.
        RecorderControlWindow control(nullptr, nullptr, nullptr, false);
        control.move(kArea.right() - control.width(), kArea.bottom() + 10);
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&markers));
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        // Drawn by the compositor once the marker and the control window's panel show. Right after
        // a window maps, a compositor may show its see-through pixels dark for a frame or two; a
        // shadow stays.
        QTRY_VERIFY(screenPixel(kArea.topLeft() - QPoint(31, 31)) != grey);
        QTRY_VERIFY(screenPixel(control.geometry().center() + QPoint(0, 30)) != grey);
        for (const QPoint &inside : {kArea.center(), kArea.topLeft() + QPoint(5, 5), kArea.bottomRight() - QPoint(5, 5),
                                     QPoint(control.geometry().center().x(), kArea.bottom())})
            QTRY_COMPARE(screenPixel(inside), grey);
        // Around the markers, outside the area, no shadow either.
        QTRY_COMPARE(screenPixel(kArea.topLeft() - QPoint(40, 40)), grey);
    }
};

SKARBO_TEST_MAIN(RecordingWindowsX11Test)
#include "tst_recordingwindows_x11.moc"
