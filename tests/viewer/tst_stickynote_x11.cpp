// A pinned image on a plain X11 desktop (openbox, no compositor): the 20 px margin around the
// image, which holds the glow where a compositor blends it, shows the desktop and never black.
#include "support/OpenboxSession.h"
#include "support/TestMain.h"
#include "viewer/StickyNoteWindow.h"

#include <QScreen>

using skarbo::test::OpenboxSession;
using skarbo::test::screenPixel;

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

} // namespace

class TestStickyNoteX11 : public QObject
{
    Q_OBJECT

    OpenboxSession m_openbox; // for the life of the test object

private slots:
    void initTestCase() { QVERIFY2(m_openbox.isReady(), "openbox did not start"); }

    // With the glow asked for and without, and while cropping (the handles stand half outside).
    void marginShowsTheDesktop_data()
    {
        QTest::addColumn<bool>("border");
        QTest::addColumn<bool>("crop");
        QTest::newRow("glow") << true << false;
        QTest::newRow("no glow") << false << false;
        QTest::newRow("cropping") << true << true;
    }

    void marginShowsTheDesktop()
    {
        QFETCH(bool, border);
        QFETCH(bool, crop);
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
        QCOMPARE(darkPixelsAround(shown, StickyNoteWindow::kMargin, 60), 0);
    }
};

SKARBO_TEST_MAIN(TestStickyNoteX11)
#include "tst_stickynote_x11.moc"
