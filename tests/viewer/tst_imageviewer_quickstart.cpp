// The quick start of `skarbo IMAGE`: a large JPEG shows first from a reduced decode, and every
// tool works on the whole picture.
#include "ViewerFixtures.h"

#include "support/DialogAnswerer.h"
#include "support/TestMain.h"
#include "viewer/ImageFile.h"

#include <QPromise>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

using skarbo::test::DialogAnswerer;

namespace {

// A grey picture with a one-pixel black and white checkerboard over its centre: whole, the
// centre alternates; reduced, it averages out to grey.
QImage checkeredPicture(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    const QRect centre(size.width() / 2 - 100, size.height() / 2 - 100, 200, 200);
    for (int y = centre.top(); y <= centre.bottom(); ++y)
        for (int x = centre.left(); x <= centre.right(); ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return image;
}

// Whether the pixels around `centre` alternate strongly, as the whole checkerboard does.
bool alternates(const QImage &image, const QPoint &centre)
{
    for (int dx = 0; dx < 6; ++dx) {
        const QColor a = image.pixelColor(centre + QPoint(dx, 0));
        const QColor b = image.pixelColor(centre + QPoint(dx + 1, 0));
        if (std::abs(a.lightness() - b.lightness()) < 150)
            return false;
    }
    return true;
}

} // namespace

class TestImageViewerQuickStart : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QByteArray write(const char *name, const QImage &image, const char *format, int quality = -1)
    {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        return image.save(path, format, quality) ? QFile::encodeName(path) : QByteArray();
    }

private slots:
    void cleanup() { DialogAnswerer::cancelPending(); }

    // The JPEG decoder reaches 1/2, 1/4 and 1/8 directly: the smallest of them that still covers
    // the fitted picture comes first. Other formats, and pictures that fit at half their size or
    // more, come whole.
    void reducedDecodeSizes_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<QSize>("reduced");
        const QImage large = checkeredPicture(QSize(4000, 3000));
        const QByteArray jpeg = write("large.jpg", large, "JPG");
        QTest::newRow("a quarter covers the fit") << jpeg << QSize(1000, 800) << QSize(1000, 750);
        QTest::newRow("only a half covers it") << jpeg << QSize(1100, 900) << QSize(2000, 1500);
        QTest::newRow("an eighth at most") << jpeg << QSize(300, 200) << QSize(500, 375);
        QTest::newRow("fits at more than half") << jpeg << QSize(2500, 2000) << QSize();
        QTest::newRow("not a JPEG") << write("large.png", large, "PNG") << QSize(1000, 800) << QSize();
    }

    void reducedDecodeSizes()
    {
        QFETCH(QByteArray, path);
        QFETCH(QSize, room);
        QFETCH(QSize, reduced);
        bool readable = false;
        const ImageFile::FirstPicture first = ImageFile::readFirst(path, room, [&](bool r) { readable = r; });
        QVERIFY(readable);
        QCOMPARE(first.reduced, reduced.isValid());
        QCOMPARE(first.image.size(), reduced.isValid() ? reduced : QSize(4000, 3000));
        QCOMPARE(first.wholeSize, QSize(4000, 3000));
    }

    // The reduced picture is on screen before the whole one is decoded; the first key press waits
    // for the whole picture, so that 100 % shows its own pixels and saving writes all of it.
    void toolsWorkOnTheWholePicture()
    {
        const QImage picture = checkeredPicture(QSize(4000, 3000));
        const QByteArray path = write("photo.jpg", picture, "JPG", 100);
        const ImageFile::FirstPicture reduced = ImageFile::readFirst(path, QSize(1000, 800), [](bool) {});
        QVERIFY(reduced.reduced);

        QPromise<ImageFile::FirstPicture> first;
        first.start();
        first.addResult(reduced);
        first.finish();
        QPromise<QImage> whole;
        whole.start();
        bool prepared = false;
        std::unique_ptr<ImageViewerWindow> w(ImageViewerWindow::openQuickly(
            first.future(), whole.future(), QFile::decodeName(path), path, [&] { prepared = true; }, [] {}));
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        ViewerTestAccess v(w.get());
        QTRY_VERIFY(prepared);
        QVERIFY(v.toolbar() && v.toolbar()->isVisible());
        QCOMPARE(v.pixmap().size(), reduced.image.size());
        QVERIFY(!alternates(w->grab().toImage(), w->rect().center()));

        std::thread decoder([&] {
            whole.addResult(ImageFile::read(path));
            whole.finish();
        });
        QTest::keyClick(w.get(), Qt::Key_1);
        decoder.join();
        QCOMPARE(v.pixmap().size(), QSize(4000, 3000));
        QCOMPARE(v.scale(), 1.0);
        QVERIFY(alternates(w->grab().toImage(), w->rect().center()));
        // The pictures are the window's alone: the caller's futures, which it may keep for as
        // long as the program runs, hold them no more.
        QCOMPARE(first.future().resultCount(), 0);
        QCOMPARE(whole.future().resultCount(), 0);

        const QString target = m_dir.filePath(QStringLiteral("saved.png"));
        DialogAnswerer::answerFileDialog(target);
        DialogAnswerer::answerMessageBox(QStringLiteral("OK")); // the format conversion is told
        QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier);
        const QImage saved(target);
        QCOMPARE(saved.size(), QSize(4000, 3000));
        QVERIFY(alternates(saved, QPoint(2000, 1500)));
    }

    // A picture that comes whole at once: the caller's future of the whole picture carries the
    // same picture, and lets it go as well.
    void pictureThatComesWholeIsNotKeptByTheCaller()
    {
        const QByteArray path = write("plain.png", checkeredPicture(QSize(800, 600)), "PNG");
        const ImageFile::FirstPicture plain = ImageFile::readFirst(path, QSize(1000, 800), [](bool) {});
        QVERIFY(!plain.reduced);
        QPromise<ImageFile::FirstPicture> first;
        first.start();
        first.addResult(plain);
        first.finish();
        QPromise<QImage> whole;
        whole.start();
        whole.addResult(plain.image);
        whole.finish();
        bool prepared = false;
        std::unique_ptr<ImageViewerWindow> w(ImageViewerWindow::openQuickly(
            first.future(), whole.future(), QFile::decodeName(path), path, [&] { prepared = true; }, [] {}));
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        QTRY_VERIFY(prepared);
        QCOMPARE(ViewerTestAccess(w.get()).pixmap().size(), QSize(800, 600));
        QCOMPARE(first.future().resultCount(), 0);
        QTRY_COMPARE(whole.future().resultCount(), 0);
    }
};

SKARBO_TEST_MAIN(TestImageViewerQuickStart)
#include "tst_imageviewer_quickstart.moc"
