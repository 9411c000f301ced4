/*
 * Checks a pinned-image window by feeding it synthetic key, wheel, mouse and menu events and
 * comparing its image, geometry, scale, hint and signals with expected values. The helpers build
 * images whose content shows a wrong rotation or crop offset, and deliver events straight to the
 * widget, so its handlers have run when the helper returns. Tests then compare at once, or poll
 * with QTRY_ where a zoom animation or a drag settles later. The sizes rest on one rule: the
 * window is the scaled image plus a 20 px margin on each side, so window point (20, 20) is the
 * image's top-left. The full-screen test also swaps the shared watch instance and has to put it
 * back.
 */
#include "support/TestMain.h"

#include "platform/FullScreenWatch.h"
#include "viewer/PinPlacement.h"
#include "viewer/StickyNoteWindow.h"

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

namespace {

// A 40 x 20 image with four coloured quadrants, so every rotation and flip is visible.
QPixmap quadrants(int w = 40, int h = 20)
{
    // The right and bottom parts take the remainder of an odd size, so no pixel stays
    // uninitialised: a width of 81 splits into 40 and 41, a width of 3 into 1 and 2.
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, w / 2, h / 2, Qt::red);
    p.fillRect(w / 2, 0, w - w / 2, h / 2, Qt::green);
    p.fillRect(0, h / 2, w / 2, h - h / 2, Qt::blue);
    p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, Qt::yellow);
    // Painting has to end before the image is read into a pixmap.
    p.end();
    return QPixmap::fromImage(image);
}

// In a 200 x 100 image every pixel differs, so a cropped copy compares equal only if it was cut at
// the right offset. Red and green wrap at 256; blue steps to 40 from column 256 on, which keeps
// the columns of a 400 px wide image distinct.
QPixmap gradient(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 40));
    return QPixmap::fromImage(image);
}

// Corners count 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right, the order of the "corners"
// column. Alpha is forced to opaque because the expected values come from QColor::rgb(), which has
// alpha 255.
QRgb corner(const QPixmap &pixmap, int which)
{
    const QImage image = pixmap.toImage();
    const int x = (which == 1 || which == 3) ? image.width() - 1 : 0;
    const int y = which >= 2 ? image.height() - 1 : 0;
    return image.pixel(x, y) | 0xff000000;
}

// Sends the press straight to the widget, so neither keyboard focus nor a visible window is
// needed. Ctrl is the default modifier; a plain key has to pass Qt::NoModifier explicitly.
void sendKey(QWidget *w, int key, Qt::KeyboardModifiers mods = Qt::ControlModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(w, &event);
}

// Turns the wheel over the middle of the widget. The delta is in eighths of a degree, so 120 is
// one notch of an ordinary wheel, and a positive value turns it away from the user.
void sendWheel(QWidget *w, int delta, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    const QPointF local(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent event(local, w->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton, mods,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

// The global position is derived from where the widget stands now, so this suits presses, releases
// and double-clicks. Tests that move the pointer build their own events, since they choose the
// global position themselves.
void sendMouse(QWidget *w, QEvent::Type type, const QPoint &local, Qt::MouseButton button,
               Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // Qt reports the buttons held after the event: the left one for a press or a double-click,
    // none once it is released.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, held, mods);
    QApplication::sendEvent(w, &event);
}

} // namespace

// The static helpers and some tests use members such as m_scale, m_opacity, m_cropRect and
// m_contextMenu directly, so StickyNoteWindow has to keep them accessible to this class. That lets
// a test start from a chosen state without going through the input that leads there.
class TestStickyNoteWindow : public QObject
{
    Q_OBJECT

private:
    // Sets a scale at once, without the zoom animation. The resize keeps the window's size in step
    // with the scale, which the geometry checks that follow depend on.
    static void setScale(StickyNoteWindow &w, float s)
    {
        w.m_scale = s;
        w.resize(w.expectedSize());
    }
    static QLabel *hint(StickyNoteWindow &w) { return w.m_hintLabel; }
    // Takes the rectangle as fractions of the image, not pixels. It is written after crop mode is
    // entered, so it replaces whatever frame the mode starts with.
    static void setCrop(StickyNoteWindow &w, const QRectF &r)
    {
        w.enterCropMode();
        w.m_cropRect = r;
    }
    // Every entry of the context menu as it would open now, submenus flattened with "/".
    static QStringList menuTexts(StickyNoteWindow &w)
    {
        // The entries depend on the window's mode, so the menu is filled anew before it is read.
        w.fillContextMenu();
        QStringList texts;
        for (QAction *a : w.m_contextMenu->actions()) {
            if (a->isSeparator())
                continue;
            texts << a->text();
            // Descends one level only: a submenu contributes its own title and then "title/entry"
            // for each of its entries.
            if (a->menu())
                for (QAction *sub : a->menu()->actions())
                    if (!sub->isSeparator())
                        texts << a->text() + QLatin1Char('/') + sub->text();
        }
        return texts;
    }

private slots:
    // Qt Test runs each private slot as a test, in this order; a slot ending in _data only
    // supplies the rows for the test of the same name.
    void constructionFollowsLogicalSize();
    void zoom_data();
    void zoom();
    void opacity_data();
    void opacity();
    void rotateAndMirror_data();
    void rotateAndMirror();
    void keysAndDoubleClick();
    void borderResize_data();
    void borderResize();
    void tinyImageHasNoBorderZones();
    void dragKeepsSize();
    void dragEndsWhereReleased();
    void cropInPlaceAndUndo();
    void twentyOneCropsKeepTwentyUndos();
    void wholeImageConfirmOnlyLeavesCropMode();
    void handleDragLimits();
    void cropIntoNewWindow();
    void undoAfterRotation();
    void contextMenus();
    void followsAFullScreenProgramInFront();
    void largePinsStartScaledAndCentred_data();
    void largePinsStartScaledAndCentred();
};

void TestStickyNoteWindow::constructionFollowsLogicalSize()
{
    QPixmap hiDpi = quadrants(81, 40);
    hiDpi.setDevicePixelRatio(2.0);
    StickyNoteWindow w(hiDpi);
    QCOMPARE(w.logicalSize(), QSize(41, 20)); // 40.5 rounds away from zero
    // 41 + 40 by 20 + 40: the window is sized from the logical size, while the stored pixmap keeps
    // its 81 x 40 device pixels.
    QCOMPARE(w.size(), QSize(81, 60));
    QCOMPARE(w.getPixmap().size(), QSize(81, 40));
    QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
}

// A key step multiplies or divides the scale by 1.3, a wheel step up multiplies it by 1.08, and
// the result stays within 0.1 and 5. A step that changes nothing shows no hint.
void TestStickyNoteWindow::zoom_data()
{
    QTest::addColumn<float>("start");
    QTest::addColumn<QString>("input"); // key name or "wheel+" / "wheel-"
    QTest::addColumn<float>("expected");
    QTest::addColumn<QString>("hintText"); // empty: no hint shown
    QTest::addColumn<bool>("green");

    QTest::newRow("ctrl+= from 100") << 1.0f << "ctrl+=" << 1.3f << "130%" << false;
    // 1 / 1.3 is 0.769, which the hint rounds to 77%.
    QTest::newRow("ctrl+- from 100") << 1.0f << "ctrl+-" << float(1.0f / 1.3f) << "77%" << false;
    // A plain step would give 0.96 * 1.08 = 1.0368, past 100 %; the zoom stops at exactly 1 and
    // the hint turns green.
    QTest::newRow("wheel from 96 snaps") << 0.96f << "wheel+" << 1.0f << "✓ 100%" << true;
    QTest::newRow("wheel back from 104 snaps") << 1.04f << "wheel-" << 1.0f << "✓ 100%" << true;
    QTest::newRow("wheel from 200") << 2.0f << "wheel+" << 2.16f << "216%" << false;
    QTest::newRow("in at the maximum") << 5.0f << "ctrl+=" << 5.0f << "" << false;
    QTest::newRow("out at the minimum") << 0.1f << "ctrl+-" << 0.1f << "" << false;
    // 4.5 * 1.3 would be 5.85. The scale still changes, from 4.5 to 5, so unlike the row that
    // starts at 5 this one shows a hint.
    QTest::newRow("near the maximum is limited") << 4.5f << "ctrl+=" << 5.0f << "500%" << false;
    QTest::newRow("ctrl+0 at 100") << 1.0f << "ctrl+0" << 1.0f << "" << false;
    QTest::newRow("ctrl+0 at 250") << 2.5f << "ctrl+0" << 1.0f << "✓ 100%" << true;
    QTest::newRow("plain + does nothing") << 1.0f << "+" << 1.0f << "" << false;
}

void TestStickyNoteWindow::zoom()
{
    QFETCH(float, start);
    QFETCH(QString, input);
    QFETCH(float, expected);
    QFETCH(QString, hintText);
    QFETCH(bool, green);

    StickyNoteWindow w(quadrants(200, 100));
    w.move(100, 100);
    setScale(w, start);
    const QPoint topLeft = w.pos();

    if (input == QLatin1String("ctrl+="))
        sendKey(&w, Qt::Key_Equal);
    else if (input == QLatin1String("ctrl+-"))
        sendKey(&w, Qt::Key_Minus);
    else if (input == QLatin1String("ctrl+0"))
        sendKey(&w, Qt::Key_0);
    else if (input == QLatin1String("+"))
        sendKey(&w, Qt::Key_Plus, Qt::NoModifier);
    else
        sendWheel(&w, input == QLatin1String("wheel+") ? 120 : -120);

    // Zooming is animated, so scale and size are compared only once it has finished. Rows that
    // change nothing pass here at once.
    QTRY_VERIFY(!w.isAnimating());
    QVERIFY2(qFuzzyCompare(w.scale(), expected), qPrintable(QString::number(w.scale())));
    // For 130 % this is 260 + 40 by 130 + 40, so 300 x 170: the margin does not scale with the
    // image.
    QCOMPARE(w.size(), QSize(qRound(200 * expected) + 40, qRound(100 * expected) + 40));
    // Zooming by key or wheel grows the window from its top-left corner, wherever the pointer is.
    QCOMPARE(w.pos(), topLeft);
    // The window is not shown in this test, so isVisible() would be false for the label in every
    // row; isVisibleTo() tells whether it would appear along with its parent.
    QCOMPARE(hint(w)->isVisibleTo(&w), !hintText.isEmpty());
    if (!hintText.isEmpty()) {
        QCOMPARE(hint(w)->text(), hintText);
        // Looks for the green background by its literal text in the style sheet, so the spacing of
        // that colour there matters too.
        QCOMPARE(hint(w)->styleSheet().contains(QLatin1String("rgba(76, 175, 80, 220)")), green);
    }
}

// One notch changes the opacity by 0.1 within 0.1 and 1.0: from 0.15 down would be 0.05 and is
// held at 0.1. Unlike zooming, a step that changes nothing still shows its hint.
void TestStickyNoteWindow::opacity_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("delta");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("hintText");
    QTest::newRow("up at full") << 1.0 << 120 << 1.0 << "透明度 100%";
    QTest::newRow("down from half") << 0.5 << -120 << 0.4 << "透明度 40%";
    QTest::newRow("down at 10") << 0.1 << -120 << 0.1 << "透明度 10%";
    QTest::newRow("down from 15 stops at 10") << 0.15 << -120 << 0.1 << "透明度 10%";
}

void TestStickyNoteWindow::opacity()
{
    QFETCH(double, start);
    QFETCH(int, delta);
    QFETCH(double, expected);
    QFETCH(QString, hintText);
    StickyNoteWindow w(quadrants());
    w.m_opacity = start;
    sendWheel(&w, delta, Qt::ControlModifier);
    // The tolerance absorbs the rounding of decimal steps in binary floating point.
    QVERIFY(qAbs(w.opacityLevel() - expected) < 1e-9);
    QVERIFY(qFuzzyCompare(w.scale(), 1.0f)); // Ctrl+wheel never zooms
    QCOMPARE(hint(w)->text(), hintText);
}

void TestStickyNoteWindow::rotateAndMirror_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QSize>("logical");
    // The colours at the top-left, top-right, bottom-left and bottom-right corners afterwards.
    QTest::addColumn<QList<QRgb>>("corners");
    const QRgb r = QColor(Qt::red).rgb(), g = QColor(Qt::green).rgb(), b = QColor(Qt::blue).rgb(),
               y = QColor(Qt::yellow).rgb();
    // Turning clockwise brings the bottom-left blue to the top-left, the top-left red to the
    // top-right, the yellow to the bottom-left and the green to the bottom-right.
    QTest::newRow("right 90") << "90" << QSize(20, 40) << QList<QRgb>{b, r, y, g};
    QTest::newRow("left 90") << "-90" << QSize(20, 40) << QList<QRgb>{g, y, r, b};
    QTest::newRow("180") << "180" << QSize(40, 20) << QList<QRgb>{y, b, g, r};
    QTest::newRow("mirror") << "mirror" << QSize(40, 20) << QList<QRgb>{g, r, y, b};
}

void TestStickyNoteWindow::rotateAndMirror()
{
    QFETCH(QString, op);
    QFETCH(QSize, logical);
    QFETCH(QList<QRgb>, corners);

    StickyNoteWindow w(quadrants());
    w.move(300, 300);
    setScale(w, 2.0f);
    const QRect before = w.geometry();
    // Rotation and mirroring keep the middle of the window fixed. At 200 % the window is 120 x 80
    // at (300, 300), middle (360, 340); turned by 90 degrees it is 80 x 120 and has to stand at
    // (320, 280).
    const QPoint centre(before.x() + before.width() / 2, before.y() + before.height() / 2);
    // The methods are looked up by name at run time, so they have to stay known to Qt's
    // meta-object system as mirror() and rotate(int). A rename would still compile here and fail
    // only when the test runs.
    if (op == QLatin1String("mirror"))
        QMetaObject::invokeMethod(&w, "mirror");
    else
        QMetaObject::invokeMethod(&w, "rotate", Q_ARG(int, op.toInt()));

    QCOMPARE(w.logicalSize(), logical);
    QCOMPARE(w.getPixmap().size(), logical);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(corner(w.getPixmap(), i), corners.at(i));
    QCOMPARE(w.size(), logical * 2 + QSize(40, 40));
    const QRect after = w.geometry();
    QCOMPARE(QPoint(after.x() + after.width() / 2, after.y() + after.height() / 2), centre);
}

void TestStickyNoteWindow::keysAndDoubleClick()
{
    StickyNoteWindow w(quadrants());
    w.show();
    QStringList order;
    connect(&w, &StickyNoteWindow::copyRequested, this, [&] { order << "copy"; });
    connect(&w, &StickyNoteWindow::closeRequested, this, [&] { order << "close"; });
    connect(&w, &StickyNoteWindow::saveRequested, this, [&] { order << "save"; });

    sendKey(&w, Qt::Key_C);
    sendKey(&w, Qt::Key_S);
    // Ctrl+X is a cut: it asks for a copy first and for closing second, and the order matters
    // because the image has to be copied while the pin still exists.
    sendKey(&w, Qt::Key_X);
    QCOMPARE(order, (QStringList{"copy", "save", "copy", "close"}));
    order.clear();

    // Without Ctrl, C does nothing, and Return has a meaning only in crop mode.
    sendKey(&w, Qt::Key_C, Qt::NoModifier);
    sendKey(&w, Qt::Key_Return, Qt::NoModifier);
    QVERIFY(order.isEmpty());

    sendKey(&w, Qt::Key_Escape, Qt::NoModifier);
    QCOMPARE(order, QStringList{"close"});
    QVERIFY(w.isVisible()); // the owner closes it

    order.clear();
    // The point lies on the image, which covers (20, 20) to (60, 40) here. A double-click hides
    // the window itself as well as asking for closing, while Escape only asks.
    sendMouse(&w, QEvent::MouseButtonDblClick, QPoint(30, 25), Qt::LeftButton);
    QCOMPARE(order, QStringList{"close"});
    QVERIFY(!w.isVisible());
}

void TestStickyNoteWindow::borderResize_data()
{
    // A 200 x 100 image at 100 % in a window at (500, 400), size 240 x 140.
    QTest::addColumn<QPoint>("press");    // window coordinates
    // The image covers (20, 20) to (220, 120) in the window, so the press points lie on its edges
    // and its corner.
    QTest::addColumn<QPoint>("moveBy");   // global movement
    // QRect::center() of the starting geometry is (619, 469), and a one-sided resize keeps that
    // centre line: a new height of 190 gives the top 469 - 95 = 374, a new width of 140 gives the
    // left 619 - 70 = 549. For the corner, the press is (219, 119) away from (739, 539) and moves
    // the same distance again, hence the scale of 2.
    QTest::addColumn<QRect>("expected");  // resulting geometry
    QTest::addColumn<float>("scale");

    // Right edge (zone 7): pressed 220 px right of the window's left edge and moved 110 px further:
    // ratio 1.5; the left edge and the centre line stay.
    QTest::newRow("right edge") << QPoint(220, 70) << QPoint(110, 0) << QRect(500, 374, 340, 190) << 1.5f;
    // Bottom edge (zone 5) moved up: ratio (120 - 60) / 120 = 0.5.
    QTest::newRow("bottom edge") << QPoint(120, 120) << QPoint(0, -60) << QRect(549, 400, 140, 90) << 0.5f;
    // Top-left corner (zone 0) keeps the bottom-right corner (739, 539) in place.
    QTest::newRow("top-left corner") << QPoint(20, 20) << QPoint(-219, -119) << QRect(299, 299, 440, 240) << 2.0f;
    // The ratio would be (220 + 3000) / 220, about 14.6. At the limit of 5 the window is 1000 + 40
    // by 500 + 40.
    QTest::newRow("limited to 500%") << QPoint(220, 70) << QPoint(3000, 0) << QRect(500, 199, 1040, 540) << 5.0f;
    // The ratio would be 5 / 220, about 0.02. At 0.1 the image is 20 x 10 and the window 60 x 50.
    QTest::newRow("limited to 10%") << QPoint(220, 70) << QPoint(-215, 0) << QRect(500, 444, 60, 50) << 0.1f;
}

void TestStickyNoteWindow::borderResize()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, moveBy);
    QFETCH(QRect, expected);
    QFETCH(float, scale);

    StickyNoteWindow w(quadrants(200, 100));
    w.setGeometry(500, 400, 240, 140);
    sendMouse(&w, QEvent::MouseButtonPress, press, Qt::LeftButton);
    // Only the global position moves; the local one stays at the press point. The window moves and
    // resizes under the pointer during the drag, so the result has to come from global
    // coordinates.
    QMouseEvent move(QEvent::MouseMove, QPointF(press), QPointF(w.mapToGlobal(press) + moveBy), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
    QCOMPARE(w.geometry(), expected);
    QVERIFY2(qAbs(w.scale() - scale) < 1e-4, qPrintable(QString::number(w.scale())));
    QCOMPARE(w.pos(), expected.topLeft());
    sendMouse(&w, QEvent::MouseButtonRelease, press, Qt::LeftButton);
    // Letting go keeps the geometry the last move set.
    QCOMPARE(w.geometry(), expected);
}

// Nine pixels leave no room for both border zones and a middle to grip, so a press on such an
// image drags the window.
void TestStickyNoteWindow::tinyImageHasNoBorderZones()
{
    StickyNoteWindow w(quadrants(3, 3));
    w.move(200, 200);
    sendMouse(&w, QEvent::MouseButtonPress, QPoint(21, 21), Qt::LeftButton);
    QMouseEvent move(QEvent::MouseMove, QPointF(21, 21), QPointF(w.mapToGlobal(QPoint(21, 21)) + QPoint(50, 0)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
    QCOMPARE(w.pos(), QPoint(250, 200)); // moved, not resized
    QCOMPARE(w.size(), QSize(43, 43));
}

void TestStickyNoteWindow::dragKeepsSize()
{
    StickyNoteWindow w(quadrants(200, 100));
    w.move(100, 100);
    // Qt holds back move and resize events of a hidden widget until it is shown, and the size
    // correction checked here has to happen at once.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The press in the middle of the image starts a drag and fixes the size to keep, 240 x 140.
    sendMouse(&w, QEvent::MouseButtonPress, QPoint(120, 70), Qt::LeftButton);
    w.resize(300, 300); // as a window system might on another screen
    QCOMPARE(w.size(), QSize(240, 140));
    sendMouse(&w, QEvent::MouseButtonRelease, QPoint(120, 70), Qt::LeftButton);

    w.resize(243, 140); // off by more than a pixel: corrected on the next move
    w.move(110, 100);
    QCOMPARE(w.size(), QSize(240, 140));
    w.resize(241, 140); // one pixel is tolerated
    w.move(120, 100);
    QCOMPARE(w.size(), QSize(241, 140));
}

// Moves that arrive in a burst (queued while the program was busy) are mostly skipped while the
// window follows them; it still comes to rest where the button went up.
void TestStickyNoteWindow::dragEndsWhereReleased()
{
    StickyNoteWindow w(quadrants(200, 100));
    w.move(100, 100);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QPoint start = w.pos();
    const QPoint grip(120, 70);
    // Taken before the window moves, so the targets below are absolute screen positions.
    const QPointF pressGlobal(w.mapToGlobal(grip));
    sendMouse(&w, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    // The moves follow each other without a return to the event loop, like a queue being worked
    // off.
    for (const QPoint &by : {QPoint(10, 3), QPoint(50, 15), QPoint(100, 30)}) {
        const QPointF global = pressGlobal + by;
        // The local position is computed afresh each time, because an earlier move may already
        // have shifted the window.
        QMouseEvent move(QEvent::MouseMove, w.mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&w, &move);
    }
    const QPointF releaseGlobal = pressGlobal + QPoint(100, 30);
    QMouseEvent release(QEvent::MouseButtonRelease, w.mapFromGlobal(releaseGlobal), releaseGlobal, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &release);
    // Polled, since the window may reach its last position only after the release has been
    // handled.
    QTRY_COMPARE(w.pos(), start + QPoint(100, 30));
}

void TestStickyNoteWindow::cropInPlaceAndUndo()
{
    const QPixmap original = gradient(200, 100);
    StickyNoteWindow w(original);
    w.setGeometry(100, 100, 240, 140);
    setScale(w, 2.0f); // 400 x 200 on screen
    const QRect before = w.geometry();

    // Of 200 x 100 pixels these fractions select x 50, y 50, width 100 and height 25.
    setCrop(w, QRectF(0.25, 0.5, 0.5, 0.25));
    QCOMPARE(w.cropPixelRect(), QRect(50, 50, 100, 25));
    sendKey(&w, Qt::Key_Return, Qt::NoModifier);

    QVERIFY(!w.isCropMode());
    QCOMPARE(w.logicalSize(), QSize(100, 25));
    QCOMPARE(w.getPixmap().toImage(), original.toImage().copy(50, 50, 100, 25));
    // The kept part stays where it was: offset (100, 100) on screen at 200 %.
    QCOMPARE(w.geometry(), QRect(before.x() + 100, before.y() + 100, 240, 90));
    QCOMPARE(w.cropUndoCount(), 1);

    sendKey(&w, Qt::Key_Z);
    QCOMPARE(w.getPixmap().toImage(), original.toImage());
    QCOMPARE(w.logicalSize(), QSize(200, 100));
    QCOMPARE(w.geometry(), before);
    QCOMPARE(w.cropUndoCount(), 0);
    sendKey(&w, Qt::Key_Z); // nothing left
    QCOMPARE(w.geometry(), before);
}

// Each crop keeps 95 % of the width: 400, 380, 361 and so on. The undo list holds 20 steps and
// drops the oldest, so 20 undos lead back to the image after the first crop, not to the full 400
// px.
void TestStickyNoteWindow::twentyOneCropsKeepTwentyUndos()
{
    StickyNoteWindow w(gradient(400, 400));
    for (int i = 0; i < 21; ++i) {
        setCrop(w, QRectF(0, 0, 0.95, 1));
        sendKey(&w, Qt::Key_Return, Qt::NoModifier);
    }
    QCOMPARE(w.cropUndoCount(), 20);
    const int widthAfterAll = w.getPixmap().width();
    for (int i = 0; i < 20; ++i)
        sendKey(&w, Qt::Key_Z);
    QVERIFY(w.getPixmap().width() > widthAfterAll);
    QVERIFY(w.getPixmap().width() < 400); // the first crop's undo was dropped
    const QSize kept = w.getPixmap().size();
    sendKey(&w, Qt::Key_Z);
    QCOMPARE(w.getPixmap().size(), kept);
}

void TestStickyNoteWindow::wholeImageConfirmOnlyLeavesCropMode()
{
    StickyNoteWindow w(quadrants(200, 100));
    w.move(100, 100);
    // Shift and a press on the right edge: crop mode over the whole image, that edge in hand.
    sendMouse(&w, QEvent::MouseButtonPress, QPoint(219, 70), Qt::LeftButton, Qt::ShiftModifier);
    QVERIFY(w.isCropMode());
    QCOMPARE(w.cropRect(), QRectF(0, 0, 1, 1));
    sendMouse(&w, QEvent::MouseButtonRelease, QPoint(219, 70), Qt::LeftButton);
    sendKey(&w, Qt::Key_Return, Qt::NoModifier);
    QVERIFY(!w.isCropMode());
    // A crop that keeps everything must not use up an undo step.
    QCOMPARE(w.cropUndoCount(), 0);
    QCOMPARE(w.getPixmap().size(), QSize(200, 100));
}

void TestStickyNoteWindow::handleDragLimits()
{
    StickyNoteWindow w(quadrants(200, 100));
    w.move(100, 100);
    // The right edge is gripped at x = 219, and later positions count relative to that point: the
    // edge lies at 1 + (x - 219) / 200.
    sendMouse(&w, QEvent::MouseButtonPress, QPoint(219, 70), Qt::LeftButton, Qt::ShiftModifier);
    auto dragTo = [&](const QPoint &p) {
        QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(w.mapToGlobal(p)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&w, &move);
    };
    // A move that is refused leaves the last accepted frame as it is; it is not pulled to the
    // nearest allowed one. For x = 28 the edge would be 1 - 191 / 200 = 0.045, for x = 260 it
    // would be 1.205, and x = 30 gives 0.055.
    dragTo(QPoint(169, 70)); // right edge 50 px in: 0.75
    QCOMPARE(w.cropRect(), QRectF(0, 0, 0.75, 1));
    dragTo(QPoint(28, 70)); // would keep 4.5 % of the width: refused
    QCOMPARE(w.cropRect(), QRectF(0, 0, 0.75, 1));
    dragTo(QPoint(260, 70)); // beyond the image: refused
    QCOMPARE(w.cropRect(), QRectF(0, 0, 0.75, 1));
    dragTo(QPoint(30, 70)); // 5.5 % is enough
    QCOMPARE(w.cropRect().width(), 0.055);
    sendMouse(&w, QEvent::MouseButtonRelease, QPoint(30, 70), Qt::LeftButton);
    // 5.5 % of 200 is 11 px; the conversion to pixels has to stay inside the image and not come
    // out empty.
    const QRect pixels = w.cropPixelRect();
    QVERIFY(pixels.width() >= 1 && pixels.height() >= 1);
    QVERIFY(QRect(0, 0, 200, 100).contains(pixels));
}

void TestStickyNoteWindow::cropIntoNewWindow()
{
    const QPixmap original = gradient(200, 100);
    StickyNoteWindow w(original);
    w.setShowBorder(true);
    w.move(100, 100);
    w.show();
    setCrop(w, QRectF(0.5, 0.2, 0.5, 0.5));
    QSignalSpy spy(&w, &StickyNoteWindow::cropCompleted);
    // Unlike Return, which crops in place, this hands the cut-out on through cropCompleted and
    // hides the window.
    w.applyCrop();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QPixmap>().toImage(), original.toImage().copy(100, 20, 100, 50));
    // The position is that of a new window, margin included: the old one at (100, 100) plus the
    // cut-out's offset (100, 20), so the kept pixels stay where they were on the screen.
    QCOMPARE(spy.at(0).at(1).toPoint(), QPoint(200, 120));
    // The third argument carries the border setting over.
    QCOMPARE(spy.at(0).at(2).toBool(), true);
    QVERIFY(!w.isVisible());
}

// Undo brings back the image as it was before the crop, so the rotation made since is lost with
// it. Only the scale stays: 40 * 2 + 40 by 20 * 2 + 40.
void TestStickyNoteWindow::undoAfterRotation()
{
    const QPixmap original = quadrants(40, 20);
    StickyNoteWindow w(original);
    setScale(w, 2.0f);
    setCrop(w, QRectF(0, 0, 0.5, 1));
    sendKey(&w, Qt::Key_Return, Qt::NoModifier);
    QMetaObject::invokeMethod(&w, "rotate", Q_ARG(int, 90));
    QCOMPARE(w.logicalSize(), QSize(20, 20));
    sendKey(&w, Qt::Key_Z);
    QCOMPARE(w.getPixmap().toImage(), original.toImage());
    QCOMPARE(w.logicalSize(), QSize(40, 20));
    QCOMPARE(w.size(), QSize(120, 80)); // at the current scale
}

void TestStickyNoteWindow::contextMenus()
{
    StickyNoteWindow w(quadrants());
    const QStringList normal = menuTexts(w);
    QCOMPARE(normal.first(), QStringLiteral("✏️ 编辑"));
    QVERIFY(normal.contains(QStringLiteral("🔄 旋转/↪️ 向右旋转 90°")));
    QVERIFY(normal.contains(QStringLiteral("👁 透明度/50%")));
    QCOMPARE(normal.last(), QStringLiteral("❌ 关闭"));
    QCOMPARE(menuTexts(w), normal); // refilled, not appended

    w.enterCropMode();
    QCOMPARE(menuTexts(w), (QStringList{"✅ 确认裁剪", "❌ 取消裁剪"}));

    // The menu runs modally at the cursor; choosing an entry acts on the window.
    w.show();
    QSignalSpy save(&w, &StickyNoteWindow::saveRequested);
    // In crop mode Escape only ends cropping; outside it, the same key asks for closing.
    sendKey(&w, Qt::Key_Escape, Qt::NoModifier); // leaves crop mode
    QVERIFY(!w.isCropMode());
    // Set up before the event is sent, because the menu runs its own event loop and sendEvent()
    // returns only after it closes. The timer fires inside that loop.
    QTimer::singleShot(100, this, [] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
            for (QAction *a : menu->actions())
                if (a->text() == QStringLiteral("💾 保存")) {
                    a->trigger();
                    // Closing the menu ends its loop and lets the test go on.
                    menu->close();
                }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(30, 30), w.mapToGlobal(QPoint(30, 30)));
    QApplication::sendEvent(&w, &event);
    QCOMPARE(save.count(), 1);
}

// A full-screen program of another process in front, over the pin: the pin becomes its
// transient until the program leaves the front; one on another monitor is left alone.
void TestStickyNoteWindow::followsAFullScreenProgramInFront()
{
    FakeFullScreenWatch watch;
    // Installed before the pin is made. The inner block destroys the pin while the watch still
    // exists, and the instance is reset before the watch itself goes out of scope.
    FullScreenWatch::setInstance(&watch);
    {
        StickyNoteWindow pin(quadrants());
        pin.move(100, 100);
        pin.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pin));
        // The second monitor starts at x = 1920, so this program does not cover the pin at (100,
        // 100).
        watch.setActive(43, QRect(1920, 0, 1920, 1080));
        // Lets queued work run first, so that the missing call is a real result and not just a
        // late one.
        QCoreApplication::processEvents();
        QCOMPARE(watch.lastWindow(), nullptr);

        watch.setActive(42, QRect(0, 0, 1920, 1080));
        QCOMPARE(watch.lastWindow(), pin.windowHandle());
        QCOMPARE(watch.owner(), quint64(42));
        // Window 0 with an empty rectangle means that no full-screen program is in front; the pin
        // then gives up its owner.
        watch.setActive(0, QRect());
        QCOMPARE(watch.owner(), quint64(0));
    }
    FullScreenWatch::setInstance(nullptr);
}

// Usable area 1366 x 741 from y = 27: an image over 70 % of it in either direction, 956.2 x 518.7,
// is shrunk to that share and centred; smaller ones keep the wanted position. For 400 x 9000 the
// scale would be 0.058 and is raised to 0.1: shown 40 x 900, centring would put its top at a
// negative y, so it starts at 27.
void TestStickyNoteWindow::largePinsStartScaledAndCentred_data()
{
    // A laptop screen's usable area below a 27 px panel.
    QTest::addColumn<QSize>("image");
    QTest::addColumn<bool>("shrink");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QPoint>("imagePos");
    const QPoint wanted(635, 27);
    QTest::newRow("small stays where wanted") << QSize(300, 200) << true << 1.0f << wanted;
    QTest::newRow("exactly 70 % stays") << QSize(956, 517) << true << 1.0f << wanted;
    // 0.7 * 741 / 2571: shown 147 x 519, centred in (0, 27, 1366, 741).
    QTest::newRow("scrolling result, too high") << QSize(731, 2571) << true << float(0.7 * 741 / 2571) << QPoint(609, 138);
    // Shown 956 x 210: x is (1366 - 956) / 2 = 205, y is 27 + (741 - 210) / 2, cut to 292.
    QTest::newRow("too wide") << QSize(1366, 300) << true << 0.7f << QPoint(205, 292);
    QTest::newRow("setting off keeps the full size") << QSize(731, 2571) << false << 1.0f << wanted;
    // Not below 10 %: still taller than the screen, it keeps its top on it.
    QTest::newRow("longer than ten screens") << QSize(400, 9000) << true << 0.1f << QPoint(663, 27);
}

void TestStickyNoteWindow::largePinsStartScaledAndCentred()
{
    QFETCH(QSize, image);
    QFETCH(bool, shrink);
    QFETCH(float, scale);
    QFETCH(QPoint, imagePos);
    const PinPlacement::Placement placement =
        PinPlacement::forNewPin(image, QPoint(635, 27), QRect(0, 27, 1366, 741), shrink);
    QVERIFY2(qAbs(placement.scale - scale) < 1e-6, qPrintable(QString::number(placement.scale)));
    QCOMPARE(placement.imagePos, imagePos);

    // The window takes that scale at once, and Ctrl+0 brings the image back to its full size.
    QPixmap pixmap(image);
    pixmap.fill(Qt::gray);
    StickyNoteWindow w(pixmap);
    // Set before the window is shown and without animation, so the pin does not appear large and
    // then shrink.
    w.setInitialScale(placement.scale);
    QCOMPARE(w.scale(), placement.scale);
    QVERIFY(!w.isAnimating());
    QCOMPARE(w.size(), w.expectedSize());
    QTest::keyClick(&w, Qt::Key_0, Qt::ControlModifier);
    QTRY_VERIFY(!w.isAnimating());
    // The full-size image is still held after a scaled start, so the window returns to the image
    // size plus the margins.
    QCOMPARE(w.size(), image + QSize(40, 40));
}

SKARBO_TEST_MAIN(TestStickyNoteWindow)
#include "tst_stickynotewindow.moc"
