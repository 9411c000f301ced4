// A pinned image on a plain X11 desktop (openbox, no compositor): the 20 px margin around the
// image, which holds the glow where a compositor blends it, shows the desktop and never black;
// the pin stays on top of a full-screen program the user brings to the front. Under a compositor
// that draws shadows, no shadow outlines the margin.
#include "support/OpenboxSession.h"
#include "support/RealPointer.h"
#include "support/TestMain.h"
#include "support/TestWindowProcess.h"
#include "viewer/StickyNoteWindow.h"

#include <QProcess>
#include <QScreen>

#include <memory>

using skarbo::test::OpenboxSession;
using skarbo::test::screenPixel;
using skarbo::test::TestWindowProcess;

namespace {

// Pixels of the ring of `width` around `image` on the screen that are darker than `limit`.
int darkPixelsAround(const QRect &image, int width, int limit)
{
    const QRect outer = image.adjusted(-width, -width, width, width);
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, outer.x(), outer.y(), outer.width(), outer.height()).toImage();
    int dark = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (image.contains(outer.topLeft() + QPoint(x, y)))
                continue;
            const QColor c = shot.pixelColor(x, y);
            if (c.red() < limit && c.green() < limit && c.blue() < limit)
                ++dark;
        }
    }
    return dark;
}

// The window that has the keyboard, as xdotool names it (a decimal id), and its process.
QString activeWindow()
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
    xdotool.waitForFinished(5000);
    return QString::fromLatin1(xdotool.readAllStandardOutput()).trimmed();
}

qint64 activeProcess()
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow"), QStringLiteral("getwindowpid")});
    xdotool.waitForFinished(5000);
    return QString::fromLatin1(xdotool.readAllStandardOutput()).trimmed().toLongLong();
}

} // namespace

class TestStickyNoteX11 : public QObject
{
    Q_OBJECT

    OpenboxSession m_openbox; // for the life of the test object

private slots:
    void initTestCase() { QVERIFY2(m_openbox.isReady(), "openbox did not start"); }

    // With the glow asked for and without, and while cropping (the handles stand half outside);
    // and under a compositor that draws shadows, where no shadow outlines the pin's window.
    void marginShowsTheDesktop_data()
    {
        QTest::addColumn<bool>("border");
        QTest::addColumn<bool>("crop");
        QTest::addColumn<bool>("shadows");
        QTest::newRow("glow") << true << false << false;
        QTest::newRow("no glow") << false << false << false;
        QTest::newRow("cropping") << true << true << false;
        QTest::newRow("glow, compositor with shadows") << true << false << true;
    }

    void marginShowsTheDesktop()
    {
        QFETCH(bool, border);
        QFETCH(bool, crop);
        QFETCH(bool, shadows);
        std::unique_ptr<skarbo::test::ShadowingCompositor> compositor;
        if (shadows) {
            compositor = std::make_unique<skarbo::test::ShadowingCompositor>();
            if (!compositor->isReady())
                QSKIP("picom is not installed");
        }
        skarbo::test::DesktopBackdrop desktop(Qt::white);
        QTRY_VERIFY(desktop.isShown());

        QPixmap image(240, 160);
        image.fill(QColor(40, 160, 90));
        StickyNoteWindow pin(image);
        pin.setShowBorder(border);
        const QRect shown(500, 300, 240, 160);
        pin.move(shown.topLeft() - QPoint(StickyNoteWindow::kMargin, StickyNoteWindow::kMargin));
        pin.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pin));
        if (crop) {
            // Shift and a press on the border start cropping; the frame covers the whole image.
            const QPoint corner(StickyNoteWindow::kMargin + 2, StickyNoteWindow::kMargin + 2);
            QTest::mousePress(&pin, Qt::LeftButton, Qt::ShiftModifier, corner);
            QTest::mouseRelease(&pin, Qt::LeftButton, Qt::ShiftModifier, corner);
            QVERIFY(pin.isCropMode());
        }
        QTRY_COMPARE(screenPixel(QPoint(620, 380)), QColor(40, 160, 90));
        if (!shadows) {
            QCOMPARE(darkPixelsAround(shown, StickyNoteWindow::kMargin, 60), 0);
            return;
        }
        // The glow is blue; a shadow would grey the white desktop around the window.
        QTRY_COMPARE(darkPixelsAround(shown, StickyNoteWindow::kMargin + 30, 200), 0);
    }

    // A click brings a full-screen program of another process to the front: the pin stays above
    // it. Minimized while the pin stands over it, the program leaves the pin on the screen.
    void staysAboveAFullScreenProgram()
    {
        const QColor programColour(200, 40, 40);
        const QColor pinColour(40, 160, 90);
        TestWindowProcess program(QRect(100, 100, 300, 200), programColour.name(), QStringLiteral("full-screen program"),
                                  TestWindowProcess::FullScreen);
        QVERIFY(program.rect().isValid());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QTRY_COMPARE(screenPixel(screen.bottomLeft() + QPoint(100, -100)), programColour);

        QPixmap image(240, 160);
        image.fill(pinColour);
        StickyNoteWindow pin(image);
        pin.move(QPoint(500, 300) - QPoint(StickyNoteWindow::kMargin, StickyNoteWindow::kMargin));
        pin.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pin));
        const QPoint inside(620, 380);
        QTRY_COMPARE(screenPixel(inside), pinColour);

        const QPoint onProgram = screen.bottomLeft() + QPoint(100, -100);
        realpointer::xdotool({QStringLiteral("mousemove"), QString::number(onProgram.x()), QString::number(onProgram.y()),
                              QStringLiteral("click"), QStringLiteral("1")});
        QTRY_COMPARE(activeProcess(), program.pid());
        QTRY_COMPARE(screenPixel(inside), pinColour);
        QVERIFY(pin.isVisible());

        realpointer::xdotool({QStringLiteral("windowminimize"), activeWindow()});
        QTRY_VERIFY(activeProcess() != program.pid());
        QTRY_COMPARE(screenPixel(inside), pinColour);
        QVERIFY(!pin.isMinimized());
    }
};

SKARBO_TEST_MAIN(TestStickyNoteX11)
#include "tst_stickynote_x11.moc"
