// The scrolling capture on a real X server: a view of another process that scrolls a noise
// picture by wheel notches, captured automatically (our notches) and by hand (xdotool's), with
// the adjust phase's wheel taken from the desktop and given back.
#include "capture/ScrollingBorderWindow.h"
#include "capture/ScrollingCapture.h"
#include "support/TestMain.h"

#include "ScrollFixtureImage.h"

#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>

#include <memory>

class ScrollingCaptureTestAccess
{
public:
    static bool adjusting(ScrollingCapture &c) { return c.m_manualAdjusting; }
    static QString status(ScrollingCapture &c) { return c.m_statusLabel->text(); }
    static int extension(ScrollingCapture &c)
    {
        return c.m_borderWindow ? c.m_borderWindow->area().bottom() - c.m_logicalRect.bottom() : -1;
    }
};
using Access = ScrollingCaptureTestAccess;

namespace {

constexpr int kContentRows = 1200;
constexpr int kStep = 60;

void xdotool(const QStringList &args)
{
    QProcess::execute(QStringLiteral("xdotool"), args);
}

// The fixture process: its view's place, and how far it has scrolled.
class Fixture
{
public:
    Fixture()
    {
        m_process.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/skarbo_scroll_fixture"));
        m_process.setArguments({QStringLiteral("200"), QStringLiteral("150"), QStringLiteral("400"),
                                QStringLiteral("400"), QString::number(kContentRows), QString::number(kStep)});
        m_process.start();
        m_process.waitForStarted(5000);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { read(); });
        QTRY_VERIFY_WITH_TIMEOUT(!m_view.isNull(), 10000);
    }
    ~Fixture()
    {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
    QRect view() const { return m_view; }
    int scroll() const { return m_scroll; }
    int moves() const { return m_moves; }

private:
    void read()
    {
        while (m_process.canReadLine()) {
            const QList<QByteArray> parts = m_process.readLine().trimmed().split(' ');
            if (parts.size() == 5 && parts.at(0) == "GEOM")
                m_view = QRect(parts.at(1).toInt(), parts.at(2).toInt(), parts.at(3).toInt(), parts.at(4).toInt());
            else if (parts.size() == 2 && parts.at(0) == "SCROLL") {
                m_scroll = parts.at(1).toInt();
                ++m_moves;
            }
        }
    }

    QProcess m_process;
    QRect m_view;
    int m_scroll = 0;
    int m_moves = 0;
};

QImage resultImage(const QSignalSpy &spy)
{
    return spy.isEmpty() ? QImage() : spy.first().first().value<QPixmap>().toImage();
}

void pointerTo(const QPoint &p)
{
    xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
}

} // namespace

class TestScrollingCaptureX11 : public QObject
{
    Q_OBJECT

private slots:
    // Our own notches scroll the view to its end; the wheel of the adjust phase then extends the
    // area instead of scrolling the view, Return adds the rows below it, and afterwards the view
    // scrolls again.
    void automaticCaptureToTheEndAndExtension()
    {
        Fixture fixture;
        pointerTo(fixture.view().center());
        QTest::qWait(200);

        QPointer<ScrollingCapture> capture = new ScrollingCapture;
        QSignalSpy finished(capture.data(), &ScrollingCapture::captureFinished);
        capture->startCapture(fixture.view(), false);
        QTRY_VERIFY_WITH_TIMEOUT(Access::adjusting(*capture), 40000);
        QCOMPARE(fixture.scroll(), kContentRows - fixture.view().height());

        const int movesBefore = fixture.moves();
        xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("5")});
        QTRY_COMPARE(Access::extension(*capture), 60);
        QTest::keyClick(capture.data(), Qt::Key_Down);
        QCOMPARE(Access::extension(*capture), 65);
        // The view above the pointer saw none of those notches.
        xdotool({QStringLiteral("click"), QStringLiteral("4")});
        QTRY_COMPARE(Access::extension(*capture), 35);
        QCOMPARE(fixture.moves(), movesBefore);

        QTest::keyClick(capture.data(), Qt::Key_Return);
        QTRY_COMPARE(finished.count(), 1);
        const QImage result = resultImage(finished);
        QCOMPARE(result.size(), QSize(400, kContentRows + 35));
        QString where;
        QVERIFY2(imagesClose(result.copy(0, 0, 400, kContentRows), scrollFixtureImage(400, kContentRows), 1, &where),
                 qPrintable(where));
        QTRY_VERIFY(capture.isNull());

        // The wheel belongs to the desktop again.
        xdotool({QStringLiteral("click"), QStringLiteral("4")});
        QTRY_COMPARE(fixture.moves(), movesBefore + 1);
    }

    // With the pointer off the page the automatic steps wait: the bar says so within a second,
    // the capture starts once the pointer is on the page, and Esc cancels a capture still waiting.
    void pointerOffThePageIsAskedForAndEscCancels()
    {
        Fixture fixture;
        const QPoint off(fixture.view().left() - 100, fixture.view().top() - 100);
        pointerTo(off);
        QTest::qWait(200);

        QPointer<ScrollingCapture> capture = new ScrollingCapture;
        capture->startCapture(fixture.view(), false);
        const QString asking = ScrollingCapture::tr("请将鼠标移到滚动区域上开始截图（Esc 取消）");
        QTRY_COMPARE_WITH_TIMEOUT(Access::status(*capture), asking, 1000);
        QTest::qWait(600);
        QCOMPARE(fixture.moves(), 0);
        pointerTo(fixture.view().center());
        QTRY_VERIFY_WITH_TIMEOUT(fixture.moves() > 0, 5000);
        QVERIFY(Access::status(*capture) != asking);
        QTRY_VERIFY_WITH_TIMEOUT(Access::status(*capture).endsWith(QStringLiteral(" px")), 5000); // stitched
        QTest::keyClick(capture.data(), Qt::Key_Escape); // frames were kept: the adjust phase
        QVERIFY(Access::adjusting(*capture));
        QTest::keyClick(capture.data(), Qt::Key_Escape);
        QTRY_VERIFY(capture.isNull());

        pointerTo(off);
        QTest::qWait(200);
        QPointer<ScrollingCapture> waiting = new ScrollingCapture;
        QSignalSpy cancelled(waiting.data(), &ScrollingCapture::captureCancelled);
        QSignalSpy finished(waiting.data(), &ScrollingCapture::captureFinished);
        waiting->startCapture(fixture.view(), false);
        QTRY_COMPARE_WITH_TIMEOUT(Access::status(*waiting), asking, 1000);
        QTest::keyClick(waiting.data(), Qt::Key_Escape);
        QCOMPARE(cancelled.count(), 1);
        QVERIFY(!waiting->isVisible());
        delete waiting.data();
        QCOMPARE(finished.count(), 0);
    }

    // The user scrolls by hand in bursts; the capture follows every resting frame. Esc in the
    // adjust phase ends without the extension.
    void manualCaptureFollowsTheHand()
    {
        Fixture fixture;
        pointerTo(fixture.view().center());
        QTest::qWait(200);

        QPointer<ScrollingCapture> capture = new ScrollingCapture;
        QSignalSpy finished(capture.data(), &ScrollingCapture::captureFinished);
        QSignalSpy progress(capture.data(), &ScrollingCapture::progressUpdated);
        capture->startCapture(fixture.view(), true);
        QTest::qWait(300);
        const int end = kContentRows - fixture.view().height();
        while (fixture.scroll() < end) {
            const int before = fixture.scroll();
            xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
                     QStringLiteral("40"), QStringLiteral("5")});
            QTRY_VERIFY(fixture.scroll() > before);
            // Until the capture has taken the resting view.
            const int height = fixture.scroll() + fixture.view().height();
            QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().first().toInt() == height, 3000);
        }

        QTest::keyClick(capture.data(), Qt::Key_Return);
        QVERIFY(Access::adjusting(*capture));
        xdotool({QStringLiteral("click"), QStringLiteral("5")});
        QTRY_COMPARE(Access::extension(*capture), 30);
        QTest::keyClick(capture.data(), Qt::Key_Escape);
        QTRY_COMPARE(finished.count(), 1);
        QString where;
        QVERIFY2(imagesClose(resultImage(finished), scrollFixtureImage(400, kContentRows), 1, &where), qPrintable(where));

        const int moves = fixture.moves();
        xdotool({QStringLiteral("click"), QStringLiteral("4")});
        QTRY_COMPARE(fixture.moves(), moves + 1);
    }
};

SKARBO_TEST_MAIN(TestScrollingCaptureX11)
#include "ScrollingCaptureX11Test.moc"
