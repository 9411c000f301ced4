/*
 * Checks that a window taken off the screen is still exposed and painted while the screen shows,
 * and clicks reach, the window beneath it, and that it can come back. Two overlapping windows in
 * different colours count their own paints and presses; a one-pixel grab and a simulated click at
 * a shared point tell which one is on top.
 */
#include "support/TestMain.h"

#include "platform/OffscreenWindow.h"
#include "platform/ScreenGrabber.h"

#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// A plain window that paints itself in one colour and counts its paints and clicks.
class ColourWindow : public QWidget
{
public:
    explicit ColourWindow(const QColor &colour) : m_colour(colour)
    {
        // Without a window manager in between, position and stacking follow setGeometry() and
        // raise().
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    int paints = 0;
    int presses = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), m_colour);
        ++paints;
    }
    void mousePressEvent(QMouseEvent *) override { ++presses; }

private:
    QColor m_colour;
};

QColor screenColourAt(const QPoint &p)
{
    // Handles pending events first, so that paints already due are in the grab.
    QGuiApplication::sync();
    const QImage pixel = ScreenGrabber::instance()->grab(QRect(p, QSize(1, 1)));
    // A failed grab gives an invalid colour, which equals neither window's colour.
    return pixel.isNull() ? QColor() : pixel.pixelColor(0, 0);
}

void click(const QPoint &p)
{
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                                                  QStringLiteral("click"), QStringLiteral("1")});
}

} // namespace

class OffscreenWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void paintsWithoutShowingThenShowsAgain()
    {
        // Below: a window that stays on the screen and takes the clicks that pass the other one.
        ColourWindow below(QColor(0x20, 0x80, 0xff));
        below.setGeometry(100, 100, 600, 400);
        below.show();
        QVERIFY(QTest::qWaitForWindowExposed(&below));
        // Lies in both windows: below covers x 100 to 699, hidden x 200 to 699.
        const QPoint inside(400, 300);
        QTRY_COMPARE(screenColourAt(inside), QColor(0x20, 0x80, 0xff));

        ColourWindow hidden(QColor(0xff, 0x80, 0x00));
        hidden.setGeometry(200, 150, 500, 300);
        // Creates the native window; before that windowHandle() is null.
        hidden.winId();
        QVERIFY(OffscreenWindow::takeOffScreen(hidden.windowHandle()));
        hidden.show();
        hidden.raise();
        // Mapped, exposed and painted, but the screen still shows the window below, which also
        // gets the click.
        QVERIFY(QTest::qWaitForWindowExposed(&hidden));
        QTRY_VERIFY(hidden.paints > 0);
        // The expected colour is already there, so a retrying compare would pass at once; the
        // pause lets a wrong one appear.
        QTest::qWait(100);
        QCOMPARE(screenColourAt(inside), QColor(0x20, 0x80, 0xff));
        click(inside);
        QTRY_COMPARE(below.presses, 1);
        QCOMPARE(hidden.presses, 0);

        hidden.hide();
        OffscreenWindow::returnToScreen(hidden.windowHandle());
        hidden.show();
        hidden.raise();
        QTRY_COMPARE(screenColourAt(inside), QColor(0xff, 0x80, 0x00));
        click(inside);
        QTRY_COMPARE(hidden.presses, 1);
        // Still 1 from the first click.
        QCOMPARE(below.presses, 1);
    }
};

SKARBO_TEST_MAIN(OffscreenWindowTest)
#include "tst_offscreenwindow.moc"
