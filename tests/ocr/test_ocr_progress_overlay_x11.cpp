// The progress overlay on a plain X11 desktop (openbox, no compositor): the capture area stays
// visible, slightly darkened, around the card, and nothing of the overlay shows black.
#include "ocr/OcrProgressOverlay.h"
#include "support/OpenboxSession.h"
#include "support/TestMain.h"

#include <QPointer>
#include <QScreen>

using skarbo::test::OpenboxSession;
using skarbo::test::screenPixel;

namespace {

// The colour darkened by black at alpha 80, as the overlay darkens the area.
QColor dimmed(const QColor &c)
{
    auto d = [](int v) { return v * (255 - 80) / 255; };
    return QColor(d(c.red()), d(c.green()), d(c.blue()));
}

bool near(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 && std::abs(a.blue() - b.blue()) <= 3;
}

} // namespace

class TestOcrProgressOverlayX11 : public QObject
{
    Q_OBJECT

    OpenboxSession m_openbox; // for the life of the test object

private slots:
    void initTestCase() { QVERIFY2(m_openbox.isReady(), "openbox did not start"); }

    void captureStaysVisible()
    {
        const QColor colour(70, 140, 220);
        skarbo::test::DesktopBackdrop desktop(colour);
        QTRY_VERIFY(desktop.isShown());

        // A wide area, and one smaller than the overlay's least size, which the overlay exceeds.
        for (const QRect &area : {QRect(300, 200, 500, 300), QRect(1000, 600, 120, 40)}) {
            const QPixmap capture = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(),
                                                                                 area.height());
            QPointer<OcrProgressOverlay> overlay = new OcrProgressOverlay(capture, area, QStringLiteral("正在识别..."));
            overlay->show();
            QVERIFY(QTest::qWaitForWindowExposed(overlay));
            // Beside the card (the small area lies wholly under it) the area shows darkened.
            const QRect around = overlay->geometry();
            if (area.width() > 200) {
                const QPoint inside = area.topLeft() + QPoint(3, 3);
                QTRY_VERIFY2(near(screenPixel(inside), dimmed(colour)), qPrintable(screenPixel(inside).name()));
            } else {
                // Beyond the area, where the overlay reaches past it, the desktop shows as it is.
                QTRY_VERIFY2(near(screenPixel(around.topLeft()), colour), qPrintable(screenPixel(around.topLeft()).name()));
                QVERIFY2(near(screenPixel(around.bottomRight()), colour),
                         qPrintable(screenPixel(around.bottomRight()).name()));
            }
            overlay->close();
            QTRY_VERIFY(!overlay);
        }
    }
};

SKARBO_TEST_MAIN(TestOcrProgressOverlayX11)
#include "test_ocr_progress_overlay_x11.moc"
