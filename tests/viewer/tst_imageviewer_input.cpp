// Key and wheel dispatch of the viewer by edit mode, and panning with Space.
#include "ViewerEvents.h"
#include "ViewerFixtures.h"

#include "support/TestMain.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace viewer_events;

namespace {

// Sends key, wheel and mouse events to the viewer and checks how its reaction depends on the edit
// mode. The data tables name the mode with the local Mode values and the expected outcome with a
// word. Each test builds a window, brings it into the mode through enterMode, sends the event, and
// then reads the state through ViewerTestAccess. The expected word selects the checks, so a new
// word in a table needs a branch in its test function. The remaining tests cover the crop
// rectangle during a zoom and panning while Space is held.
enum Mode { ModeNone, ModeAnnotate, ModeNumber, ModeCrop, ModeRectify };

// Clicks the viewer's own buttons instead of assigning a mode, so the checked buttons and tool
// bars end up as they would for a user. ModeNone takes the default branch and leaves the window as
// it opened.
void enterMode(ViewerTestAccess &v, int mode)
{
    switch (mode) {
    case ModeAnnotate:
        v.toolButton(int(ToolType::Pen))->click();
        break;
    case ModeNumber:
        v.toolButton(int(ToolType::Number))->click();
        break;
    case ModeCrop:
        v.cropButton()->click();
        break;
    case ModeRectify:
        v.rectifyButton()->click();
        break;
    default:
        break;
    }
}

} // namespace

class TestImageViewerInput : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes three equal pictures and returns the path of the middle one, so that both "previous"
    // and "next" have somewhere to go: from index 1 to 0 or 2. Each data row writes the same three
    // files again in the shared folder.
    QString makeFolder()
    {
        for (const char *name : {"a.png", "b.png", "c.png"}) {
            QImage image(300, 200, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            image.save(m_dir.filePath(QString::fromLatin1(name)));
        }
        return m_dir.filePath(QStringLiteral("b.png"));
    }

private slots:
    void keys_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("effect");
        // The modifier columns are int, and QTest requires a streamed value to have exactly the
        // column's type, so the enum values are turned into int here.
        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("none: Left") << int(ModeNone) << int(Qt::Key_Left) << none << "previous";
        QTest::newRow("none: Right") << int(ModeNone) << int(Qt::Key_Right) << none << "next";
        QTest::newRow("annotate: Left") << int(ModeAnnotate) << int(Qt::Key_Left) << none << "previous";
        QTest::newRow("annotate: Right") << int(ModeAnnotate) << int(Qt::Key_Right) << none << "next";
        // In crop and rectify mode a plain arrow key must not change the picture. Ctrl with the
        // arrow does, and so do the page keys without a modifier.
        QTest::newRow("crop: Left") << int(ModeCrop) << int(Qt::Key_Left) << none << "nothing";
        QTest::newRow("crop: Ctrl+Left") << int(ModeCrop) << int(Qt::Key_Left) << ctrl << "previous";
        QTest::newRow("rectify: Right") << int(ModeRectify) << int(Qt::Key_Right) << none << "nothing";
        QTest::newRow("rectify: Ctrl+Right") << int(ModeRectify) << int(Qt::Key_Right) << ctrl << "next";
        QTest::newRow("crop: PageUp") << int(ModeCrop) << int(Qt::Key_PageUp) << none << "previous";
        QTest::newRow("rectify: PageDown") << int(ModeRectify) << int(Qt::Key_PageDown) << none << "next";
        QTest::newRow("none: +") << int(ModeNone) << int(Qt::Key_Plus) << none << "zoomIn";
        QTest::newRow("none: =") << int(ModeNone) << int(Qt::Key_Equal) << none << "zoomIn";
        QTest::newRow("none: -") << int(ModeNone) << int(Qt::Key_Minus) << none << "zoomOut";
        QTest::newRow("none: 0") << int(ModeNone) << int(Qt::Key_0) << none << "fit";
        QTest::newRow("none: 1") << int(ModeNone) << int(Qt::Key_1) << none << "actual";
        QTest::newRow("crop: +") << int(ModeCrop) << int(Qt::Key_Plus) << none << "nothing";
        QTest::newRow("annotate: 0") << int(ModeAnnotate) << int(Qt::Key_0) << none << "nothing";
        QTest::newRow("rectify: 1") << int(ModeRectify) << int(Qt::Key_1) << none << "nothing";
        QTest::newRow("rectify: -") << int(ModeRectify) << int(Qt::Key_Minus) << none << "nothing";
        QTest::newRow("none: F") << int(ModeNone) << int(Qt::Key_F) << none << "fullScreen";
        QTest::newRow("crop: Ctrl+Shift+F") << int(ModeCrop) << int(Qt::Key_F)
                                            << int(Qt::ControlModifier | Qt::ShiftModifier) << "fullScreen";
        QTest::newRow("none: Esc") << int(ModeNone) << int(Qt::Key_Escape) << none << "close";
        QTest::newRow("annotate: Esc") << int(ModeAnnotate) << int(Qt::Key_Escape) << none << "leaveMode";
        QTest::newRow("crop: Esc") << int(ModeCrop) << int(Qt::Key_Escape) << none << "leaveMode";
        QTest::newRow("rectify: Esc") << int(ModeRectify) << int(Qt::Key_Escape) << none << "leaveMode";
        QTest::newRow("none: Z alone") << int(ModeNone) << int(Qt::Key_Z) << none << "nothing";
        QTest::newRow("none: S alone") << int(ModeNone) << int(Qt::Key_S) << none << "nothing";
    }
    // Starts on the middle picture at a known scale, sends one key and checks the outcome named by
    // the row.
    void keys()
    {
        QFETCH(int, mode);
        QFETCH(int, keyCode);
        QFETCH(int, modifiers);
        QFETCH(QString, effect);
        auto w = openViewer(makeFolder());
        ViewerTestAccess v(w.get());
        v.skipPrompt() = true;
        enterMode(v, mode);
        // Read after the mode is entered, so the "nothing" rows can tell that the key did not
        // leave it.
        const int modeBefore = v.editMode();
        QCOMPARE(v.currentIndex(), 1);
        // 0.7 is neither the fitted nor the actual size, so every zoom outcome is a visible
        // change: one step in gives 0.7 * 1.1 = 0.77, one step out 0.7 * 0.9 = 0.63.
        v.scale() = 0.7;
        // Cleared so that the "fit" check passes only if the key itself turns fit mode on again.
        v.fitMode() = false;
        w->activateWindow();

        key(w.get(), keyCode, Qt::KeyboardModifiers(modifiers));

        const int index = v.currentIndex();
        const double scale = v.scale();
        // The width limits the fit of a 300 x 200 picture: 1000 / 300 is about 3.33. Fitting
        // therefore enlarges a small picture.
        const double fitScale = 1000.0 / 300.0;
        if (effect == QLatin1String("previous")) {
            QCOMPARE(index, 0);
        } else if (effect == QLatin1String("next")) {
            QCOMPARE(index, 2);
        } else if (effect == QLatin1String("zoomIn")) {
            QVERIFY(qAbs(scale - 0.77) < 1e-9);
        } else if (effect == QLatin1String("zoomOut")) {
            QVERIFY(qAbs(scale - 0.63) < 1e-9);
        } else if (effect == QLatin1String("fit")) {
            QVERIFY(qAbs(scale - fitScale) < 1e-9);
            QVERIFY(v.fitMode());
        } else if (effect == QLatin1String("actual")) {
            QCOMPARE(scale, 1.0);
        } else if (effect == QLatin1String("fullScreen")) {
            // The window system may change the state with a delay, so the checks poll. The way
            // back uses a plain F in both rows, also in the crop row that went in with
            // Ctrl+Shift+F.
            QTRY_VERIFY(w->isFullScreen());
            key(w.get(), Qt::Key_F);
            QTRY_VERIFY(!w->isFullScreen());
        } else if (effect == QLatin1String("close")) {
            // Closing hides the window, but the pointer above still owns it, so it can be asked
            // afterwards.
            QVERIFY(!w->isVisible());
        } else if (effect == QLatin1String("leaveMode")) {
            // Escape goes back one level only: the mode ends with its panels hidden and its
            // buttons released, while the window stays open.
            QCOMPARE(v.editMode(), int(ImageViewerWindow::None));
            QVERIFY(w->isVisible());
            QVERIFY(v.toolbar()->isVisible());
            QVERIFY(!v.cropToolbar()->isVisible());
            QVERIFY(!v.rectifyPanel()->isVisible());
            QVERIFY(!v.toolGroup()->checkedButton());
            QVERIFY(!v.cropButton()->isChecked());
            QVERIFY(!v.rectifyButton()->isChecked());
        }
        if (effect == QLatin1String("nothing")) {
            QCOMPARE(index, 1);
            QCOMPARE(scale, 0.7);
            QCOMPARE(v.editMode(), modeBefore);
            QVERIFY(w->isVisible());
        }
        // Only navigation may change the picture, so a zoom key or Escape that also moved to a
        // neighbour fails here.
        if (effect != QLatin1String("previous") && effect != QLatin1String("next"))
            QCOMPARE(index, 1);
    }

    // The effect is "zoom", "ignored" or else the exact text of the hint. In the annotation rows a
    // plain wheel changes the thickness, and Ctrl or a held Space turns it back into a zoom.
    void wheel_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("space");
        QTest::addColumn<QString>("effect");
        QTest::newRow("none") << int(ModeNone) << int(Qt::NoModifier) << false << "zoom";
        QTest::newRow("annotate: thickness") << int(ModeAnnotate) << int(Qt::NoModifier) << false << "粗细: 4px";
        QTest::newRow("number: marker size") << int(ModeNumber) << int(Qt::NoModifier) << false << "大小: 18";
        QTest::newRow("annotate: Ctrl zooms") << int(ModeAnnotate) << int(Qt::ControlModifier) << false << "zoom";
        QTest::newRow("annotate: Space zooms") << int(ModeAnnotate) << int(Qt::NoModifier) << true << "zoom";
        QTest::newRow("crop: ignored") << int(ModeCrop) << int(Qt::NoModifier) << false << "ignored";
        QTest::newRow("crop: Ctrl zooms") << int(ModeCrop) << int(Qt::ControlModifier) << false << "zoom";
        QTest::newRow("rectify: ignored") << int(ModeRectify) << int(Qt::NoModifier) << false << "ignored";
        QTest::newRow("rectify: Space zooms") << int(ModeRectify) << int(Qt::NoModifier) << true << "zoom";
    }
    void wheel()
    {
        QFETCH(int, mode);
        QFETCH(int, modifiers);
        QFETCH(bool, space);
        QFETCH(QString, effect);
        auto w = makeViewer(QSize(400, 300), QSize(1000, 800));
        ViewerTestAccess v(w.get());
        enterMode(v, mode);
        // Set after the tool is chosen, so the count starts from 3 whatever the click selected.
        // One notch up gives 4, which the hint for the pen shows.
        v.currentThickness() = 3;
        // Only a press is sent, with no release, so Space counts as held while the wheel turns.
        if (space)
            key(w.get(), Qt::Key_Space);
        const double before = v.scale();
        // The namespace is written out because this test function has the same name as the helper
        // and would hide it. A delta of 120 is one notch upwards.
        const bool accepted = viewer_events::wheel(w.get(), QPoint(400, 300), 120, Qt::KeyboardModifiers(modifiers));
        if (effect == QLatin1String("zoom")) {
            QVERIFY(accepted);
            QVERIFY(v.scale() > before);
        } else if (effect == QLatin1String("ignored")) {
            // The event must stay unaccepted as well as leave the scale alone.
            QVERIFY(!accepted);
            QCOMPARE(v.scale(), before);
        } else {
            QVERIFY(accepted);
            QCOMPARE(v.scale(), before);
            QCOMPARE(v.currentThickness(), 4);
            QVERIFY(v.toastLabel()->isVisible());
            QCOMPARE(v.toastLabel()->text(), effect);
            // The hint stands beside the pointer and goes after a second.
            QCOMPARE(v.toastLabel()->pos(), QPoint(420, 320));
            QTRY_VERIFY_WITH_TIMEOUT(!v.toastLabel()->isVisible(), 3000);
            // The thickness stays within 1 to 30 and is not remembered as a style.
            v.currentThickness() = 30;
            viewer_events::wheel(w.get(), QPoint(400, 300), 120);
            QCOMPARE(v.currentThickness(), 30);
            QCOMPARE(v.generalThickness(), 3);
        }
    }

    // Crop corners are kept in image coordinates, so a zoom has to recompute them if the box is to
    // stay where it is on the screen. The screen positions are taken before the zoom and compared
    // after it.
    void ctrlWheelKeepsCropRectOnScreen()
    {
        auto w = makeViewer(QSize(400, 300), QSize(1000, 800));
        ViewerTestAccess v(w.get());
        v.cropButton()->click();
        v.cropStart() = QPointF(50, 40);
        v.cropEnd() = QPointF(250, 200);
        const QPointF startOnScreen = v.imageToWidget(v.cropStart());
        const QPointF endOnScreen = v.imageToWidget(v.cropEnd());
        viewer_events::wheel(w.get(), QPoint(100, 100), -120, Qt::ControlModifier);
        // Without this check a wheel event that did nothing would also pass the two comparisons
        // below.
        QVERIFY(v.cropStart() != QPointF(50, 40));
        // The corners may be off by a little rounding, so less than 1.5 pixels in x and y together
        // is accepted.
        QVERIFY((v.imageToWidget(v.cropStart()) - startOnScreen).manhattanLength() < 1.5);
        QVERIFY((v.imageToWidget(v.cropEnd()) - endOnScreen).manhattanLength() < 1.5);
    }

    void spaceDragPansInEveryMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("crop") << int(ModeCrop);
        QTest::newRow("rectify") << int(ModeRectify);
        QTest::newRow("annotate") << int(ModeAnnotate);
    }
    // A left drag has its own meaning in each of these modes. With Space held it must move the
    // image instead and leave the mode as it was.
    void spaceDragPansInEveryMode()
    {
        QFETCH(int, mode);
        auto w = makeViewer(QSize(400, 300), QSize(1000, 800));
        ViewerTestAccess v(w.get());
        enterMode(v, mode);
        v.scale() = 5; // 2000 x 1500, larger than the window
        key(w.get(), Qt::Key_Space);
        key(w.get(), Qt::Key_Space, Qt::NoModifier, false, true); // auto-repeat changes nothing
        QVERIFY(v.spacePressed());
        press(w.get(), QPoint(500, 400));
        move(w.get(), QPoint(560, 430));
        // The offset starts at zero and follows the pointer one to one: from (500, 400) to (560,
        // 430) is (60, 30).
        QCOMPARE(v.offset(), QPointF(60, 30));
        // Releasing Space ends the pan at once; later moves do nothing.
        key(w.get(), Qt::Key_Space, Qt::NoModifier, true);
        QVERIFY(!v.isPanning());
        move(w.get(), QPoint(600, 500));
        QCOMPARE(v.offset(), QPointF(60, 30));
        release(w.get(), QPoint(600, 500));
        // Translates the local mode into the window's own value. The pen row is the remaining case
        // and expects Annotate.
        QCOMPARE(v.editMode(), mode == ModeCrop ? int(ImageViewerWindow::Crop)
                                                : mode == ModeRectify ? int(ImageViewerWindow::Rectify)
                                                                      : int(ImageViewerWindow::Annotate));
    }
};

// QTest finds the test functions through the meta-object. For a class declared in a .cpp file that
// comes from the .moc file included below.
SKARBO_TEST_MAIN(TestImageViewerInput)
#include "tst_imageviewer_input.moc"
