// Folder browsing of the viewer: the list and its order, titles, the ends, a file outside the
// patterns, the neighbour cache and its decodes, a key held down, an unreadable file, the
// unsaved-edits prompt and animation.
#include "support/DialogAnswerer.h"
#include "ViewerEvents.h"
#include "ViewerFixtures.h"

#include "support/TestMain.h"

#include <QMovie>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using namespace skarbo::test;

namespace {

// Two frames of 8 x 6, red then blue, 40 ms each, looping.
const unsigned char kTwoFrameGif[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x08, 0x00, 0x06, 0x00, 0xf0, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x21, 0xf9, 0x04, 0x00, 0x04, 0x00, 0x00, 0x00, 0x21, 0xff, 0x0b, 0x4e, 0x45, 0x54, 0x53,
    0x43, 0x41, 0x50, 0x45, 0x32, 0x2e, 0x30, 0x03, 0x01, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00,
    0x08, 0x00, 0x06, 0x00, 0x00, 0x02, 0x06, 0x84, 0x8f, 0xa9, 0xcb, 0x7d, 0x05, 0x00, 0x21, 0xf9, 0x04,
    0x00, 0x04, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x06, 0x00, 0x80, 0x00, 0x00,
    0xff, 0x00, 0x00, 0x00, 0x02, 0x06, 0x84, 0x8f, 0xa9, 0xcb, 0x7d, 0x05, 0x00, 0x3b};

QColor centreColour(const QPixmap &pixmap)
{
    return pixmap.toImage().pixelColor(pixmap.width() / 2, pixmap.height() / 2);
}

} // namespace

class TestImageViewerBrowsing : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const char *name) const { return m_dir.filePath(QString::fromUtf8(name)); }

    void writeImage(const char *name, const QColor &color, const char *format = nullptr)
    {
        QImage image(120, 80, QImage::Format_RGB32);
        image.fill(color);
        QVERIFY(image.save(path(name), format));
    }

private slots:
    void initTestCase()
    {
        // In case-sensitive name order: B.png, a.PNG, broken.png, c.jpg, z.gif.
        writeImage("a.PNG", Qt::blue, "PNG");
        writeImage("B.png", Qt::green);
        writeImage("c.jpg", Qt::white);
        writeImage("e.apng", Qt::yellow, "PNG");
        QFile broken(path("broken.png"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("this is not an image");
        broken.close();
        QFile text(path("d.txt"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("notes");
        text.close();
        QFile gif(path("z.gif"));
        QVERIFY(gif.open(QIODevice::WriteOnly));
        gif.write(reinterpret_cast<const char *>(kTwoFrameGif), sizeof(kTwoFrameGif));
        gif.close();
    }

    void cleanup() { DialogAnswerer::cancelPending(); }

    void listsTheFolderInOrder()
    {
        auto w = openViewer(path("a.PNG"));
        ViewerTestAccess v(w.get());
        const QStringList expected{path("B.png"), path("a.PNG"), path("broken.png"), path("c.jpg"), path("z.gif")};
        QCOMPARE(v.imageList(), expected);
        QCOMPARE(v.currentIndex(), 1);
        QCOMPARE(w->windowTitle(), QStringLiteral("图片查看器 - a.PNG (2/5) - Skarbo"));
    }

    void stopsAtTheEnds()
    {
        auto first = openViewer(path("B.png"));
        ViewerTestAccess v(first.get());
        viewer_events::key(first.get(), Qt::Key_Left);
        viewer_events::key(first.get(), Qt::Key_PageUp);
        QCOMPARE(v.currentIndex(), 0);

        auto last = openViewer(path("z.gif"));
        ViewerTestAccess l(last.get());
        viewer_events::key(last.get(), Qt::Key_Right);
        viewer_events::key(last.get(), Qt::Key_PageDown);
        QCOMPARE(l.currentIndex(), 4);
    }

    void fileOutsideThePatterns()
    {
        auto w = openViewer(path("e.apng"));
        ViewerTestAccess v(w.get());
        QCOMPARE(v.currentIndex(), -1);
        QCOMPARE(w->windowTitle(), QStringLiteral("图片查看器 - Skarbo"));
        v.showPrevious();
        QCOMPARE(v.currentIndex(), -1);
        v.showNext();
        QCOMPARE(v.currentIndex(), 0);
        QCOMPARE(w->windowTitle(), QStringLiteral("图片查看器 - B.png (1/5) - Skarbo"));
        QCOMPARE(centreColour(v.pixmap()), QColor(Qt::green));
    }

    // From c.jpg, a step back meets broken.png: its error shows once and the step lands on
    // a.PNG. The cache keeps only readable neighbours of the shown position.
    void unreadableFileIsReportedOnceAndSkipped()
    {
        auto w = openViewer(path("c.jpg"));
        ViewerTestAccess v(w.get());
        QVERIFY(v.waitForPreloads());
        QCOMPARE(v.preloadCache().keys(), QList<int>{4});

        SeenDialog first;
        SeenDialog second;
        DialogAnswerer::answerMessageBox(QStringLiteral("OK"), &first);
        v.showPrevious();
        DialogAnswerer::answerMessageBox(QStringLiteral("OK"), &second);
        QTest::qWait(200);
        QVERIFY(first.shown);
        QVERIFY(!second.shown);
        QCOMPARE(first.title, QStringLiteral("错误"));
        QCOMPARE(first.text, QStringLiteral("无法加载图片：\n%1").arg(path("broken.png")));
        QCOMPARE(v.currentIndex(), 1);
        QCOMPARE(v.filePath(), path("a.PNG"));
        QCOMPARE(centreColour(v.pixmap()), QColor(Qt::blue));
        QVERIFY(v.waitForPreloads());
        QCOMPARE(v.preloadCache().keys(), QList<int>{0});

        // The next step forward meets it again, reports it and goes on to c.jpg.
        DialogAnswerer::answerMessageBox(QStringLiteral("OK"), &first);
        v.showNext();
        QCOMPARE(v.currentIndex(), 3);
    }

    void neighbourCacheFollowsThePosition()
    {
        auto w = openViewer(path("B.png"));
        ViewerTestAccess v(w.get());
        QVERIFY(v.waitForPreloads());
        QCOMPARE(v.preloadCache().keys(), QList<int>{1});
        v.showNext(); // a.PNG comes from the cache
        QCOMPARE(centreColour(v.pixmap()), QColor(Qt::blue));
        QVERIFY(v.waitForPreloads());
        QCOMPARE(v.preloadCache().keys(), (QList<int>{0, 1}));
    }

    // A key held down: the repeats that come while the next picture is still being decoded are
    // not kept to step later, so the stepping ends with the key. A single press still steps,
    // waiting for its picture.
    void heldKeyRepeatsDoNotPileUp()
    {
        QTemporaryDir dir;
        for (int i = 0; i < 6; ++i) {
            QImage image(400, 300, QImage::Format_RGB32);
            image.fill(QColor(40 * i, 255 - 40 * i, 90));
            QVERIFY(image.save(dir.filePath(QStringLiteral("p%1.png").arg(i))));
        }
        auto w = openViewer(dir.filePath(QStringLiteral("p0.png")));
        ViewerTestAccess v(w.get());
        QVERIFY(v.waitForPreloads());

        // Repeats queued behind a step, delivered before any decode can report back.
        for (int i = 0; i < 4; ++i)
            QCoreApplication::postEvent(w.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier,
                                                               QString(), true));
        QCoreApplication::sendPostedEvents(w.get(), QEvent::KeyPress);
        QCOMPARE(v.currentIndex(), 1);
        QVERIFY(v.pendingPreloads().contains(2));
        viewer_events::key(w.get(), Qt::Key_Right, Qt::NoModifier, true);
        QVERIFY(v.waitForPreloads());
        QCOMPARE(v.currentIndex(), 1);
        QCOMPARE(centreColour(v.pixmap()), QColor(40, 215, 90));

        viewer_events::key(w.get(), Qt::Key_Right);
        QVERIFY(!v.pendingPreloads().isEmpty());
        viewer_events::key(w.get(), Qt::Key_PageDown);
        QCOMPARE(v.currentIndex(), 3);
        QCOMPARE(centreColour(v.pixmap()), QColor(120, 135, 90));
        // A repeat once the picture has come steps as a press does.
        QVERIFY(v.waitForPreloads());
        viewer_events::key(w.get(), Qt::Key_Right, Qt::NoModifier, false, true);
        QCOMPARE(v.currentIndex(), 4);
    }

    // Decodes run only for the neighbours of the shown picture: one for a picture left behind is
    // dropped, and the cache keeps the neighbours alone.
    void decodesFollowThePosition()
    {
        QTemporaryDir dir;
        for (int i = 0; i < 8; ++i) {
            QImage image(1200, 900, QImage::Format_RGB32);
            image.fill(QColor(30 * i, 90, 255 - 30 * i));
            QVERIFY(image.save(dir.filePath(QStringLiteral("p%1.png").arg(i))));
        }
        auto w = openViewer(dir.filePath(QStringLiteral("p3.png")));
        ViewerTestAccess v(w.get());
        for (int step = 0; step < 3; ++step) {
            v.showNext();
            const int at = v.currentIndex();
            for (int k : v.pendingPreloads())
                QVERIFY2(std::abs(k - at) <= 1, qPrintable(QStringLiteral("decoding %1 at %2").arg(k).arg(at)));
        }
        v.showPrevious();
        QCOMPARE(v.currentIndex(), 5);
        QVERIFY(v.waitForPreloads());
        QCOMPARE(v.preloadCache().keys(), (QList<int>{4, 5, 6}));
        QCOMPARE(centreColour(v.preloadCache().value(4)), QColor(120, 90, 135));
        QCOMPARE(centreColour(v.pixmap()), QColor(150, 90, 105));
    }

    void unsavedEditsPrompt()
    {
        auto w = openViewer(path("B.png"));
        ViewerTestAccess v(w.get());
        v.cropButton()->click();
        QVERIFY(v.hasPendingEdits());

        SeenDialog seen;
        DialogAnswerer::answerMessageBox(QStringLiteral("取消"), &seen, true);
        viewer_events::key(w.get(), Qt::Key_PageDown);
        QVERIFY(seen.shown);
        QCOMPARE(seen.title, QStringLiteral("未保存的编辑"));
        QCOMPARE(seen.text, QStringLiteral("当前图片有未保存的编辑"));
        QCOMPARE(seen.informativeText, QStringLiteral("是否保存当前编辑后再切换？"));
        // The platform's dialog convention decides the order on screen.
        seen.buttons.sort();
        QStringList buttons{QStringLiteral("保存并切换"), QStringLiteral("不保存"), QStringLiteral("取消")};
        buttons.sort();
        QCOMPARE(seen.buttons, buttons);
        QCOMPARE(seen.checkBoxText, QStringLiteral("不再提示，直接切换"));
        // Cancelled: everything stays, and the ticked box is ignored.
        QCOMPARE(v.currentIndex(), 0);
        QCOMPARE(v.editMode(), int(ImageViewerWindow::Crop));
        QVERIFY(!v.skipPrompt());

        DialogAnswerer::answerMessageBox(QStringLiteral("不保存"), &seen, true);
        viewer_events::key(w.get(), Qt::Key_PageDown);
        QCOMPARE(v.currentIndex(), 1);
        QCOMPARE(v.editMode(), int(ImageViewerWindow::None));
        QVERIFY(!v.cropButton()->isChecked());
        QVERIFY(!v.cropToolbar()->isVisible());
        QVERIFY(v.toolbar()->isVisible());
        QVERIFY(v.fitMode());
        QVERIFY(v.skipPrompt());

        // Ticked: this window asks no more.
        seen = SeenDialog();
        DialogAnswerer::answerMessageBox(QStringLiteral("取消"), &seen);
        v.rectifyButton()->click();
        viewer_events::key(w.get(), Qt::Key_PageUp);
        QTest::qWait(100);
        QVERIFY(!seen.shown);
        QCOMPARE(v.currentIndex(), 0);
        QCOMPARE(v.editMode(), int(ImageViewerWindow::None));
        QVERIFY(!v.rectifyPanel()->isVisible());
    }

    // Only regular files are listed, under the operating system's names: a link to a FIFO with
    // no writer (which a reader would wait on for ever) is left out, and a name that is not
    // valid UTF-8 is listed and opens like the others.
    void onlyRegularFilesAreListedUnderTheirOwnNames()
    {
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path()) + '/';
        const QByteArray latin1Name = folder + "b\xe9.png";
        auto write = [&](const QByteArray &nativePath, const QColor &color) {
            QImage image(40, 30, QImage::Format_RGB32);
            image.fill(color);
            const QString plain = dir.filePath(QStringLiteral("plain.png"));
            return image.save(plain) && std::rename(QFile::encodeName(plain).constData(), nativePath.constData()) == 0;
        };
        QVERIFY(write(folder + "a.png", Qt::red));
        QVERIFY(write(latin1Name, Qt::green));
        QVERIFY(write(folder + "c.png", Qt::blue));
        QCOMPARE(::mkfifo((folder + "pipe").constData(), 0600), 0);
        QCOMPARE(::symlink("pipe", (folder + "d.png").constData()), 0);
        QCOMPARE(::mkfifo((folder + "e.png").constData(), 0600), 0);

        auto w = openViewer(dir.filePath(QStringLiteral("a.png")));
        ViewerTestAccess v(w.get());
        const QString shownName = QFile::decodeName(latin1Name);
        QCOMPARE(v.imageList(), (QStringList{dir.filePath(QStringLiteral("a.png")), shownName,
                                             dir.filePath(QStringLiteral("c.png"))}));
        v.showNext();
        QCOMPARE(v.currentIndex(), 1);
        QCOMPARE(centreColour(v.pixmap()), QColor(Qt::green));
        v.showNext();
        v.showNext();
        QCOMPARE(v.currentIndex(), 2);
        QCOMPARE(w->windowTitle(), QStringLiteral("图片查看器 - c.png (3/3) - Skarbo"));
        viewer_events::key(w.get(), Qt::Key_Left);
        QCOMPARE(centreColour(v.pixmap()), QColor(Qt::green));
        QVERIFY(v.waitForPreloads());

        // Opened directly under its own name, it has its place in the folder.
        auto direct = settle(std::make_unique<ImageViewerWindow>(QPixmap(), shownName, nullptr, latin1Name),
                             QSize(600, 400));
        QCOMPARE(ViewerTestAccess(direct.get()).currentIndex(), 1);
    }

    void animatedGifPlaysAndStopsOnSwitch()
    {
        auto w = openViewer(path("z.gif"));
        ViewerTestAccess v(w.get());
        QVERIFY(v.isAnimated());
        QVERIFY(v.movie());
        QCOMPARE(v.pixmap().size(), QSize(8, 6));
        QTRY_COMPARE(centreColour(v.pixmap()), QColor(Qt::blue));
        QTRY_COMPARE(centreColour(v.pixmap()), QColor(Qt::red));

        v.skipPrompt() = true;
        v.showPrevious();
        QVERIFY(!v.isAnimated());
        QVERIFY(!v.movie());
        QCOMPARE(v.currentIndex(), 3);
        v.showNext();
        QVERIFY(v.isAnimated());
        QCOMPARE(v.currentIndex(), 4);
        QCOMPARE(w->windowTitle(), QStringLiteral("图片查看器 - z.gif (5/5) - Skarbo"));
    }
};

SKARBO_TEST_MAIN(TestImageViewerBrowsing)
#include "tst_imageviewer_browsing.moc"
