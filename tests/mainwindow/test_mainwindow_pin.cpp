// Pinning the clipboard's image, or up to three of its image files, from the main window.
#include "capture/CaptureHistory.h"
#include "hotkeys/GlobalHotkey.h"
#include "mainwindow/ClipboardImagePins.h"
#include "mainwindow/MainWindow.h"
#include "platform/FakeKeyGrabber.h"
#include "support/TestMain.h"
#include "viewer/StickyNoteWindow.h"

#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/stat.h>

namespace {

// Checks how clipboard contents become pinned images. The cascade and precedence tests hand
// clipboardImagePins a QMimeData they build themselves, along with a fixed cursor position, so
// they touch neither the system clipboard nor a window. The suffix test asks a MainWindow
// directly, and the last test runs the whole path from a faked key press to a visible note and a
// stored history file. Each test starts with a fresh fake key grabber, and notes still visible at
// its end are deleted.
QString writeImage(const QTemporaryDir &dir, const QString &name, const QColor &color)
{
    // The width follows the name's length, 15 pixels for "a.png", so a test can work out the
    // expected width from the name alone.
    QImage image(10 + name.size(), 8, QImage::Format_RGB32);
    image.fill(color);
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}

// The name keeps its image suffix, so the file passes imageSuffix and fails only when its content
// is decoded.
QString writeBroken(const QTemporaryDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("not an image");
    return path;
}

bool imageSuffix(const QString &path)
{
    return path.endsWith(QLatin1String(".png")) || path.endsWith(QLatin1String(".jpg"));
}

// Hidden notes are left out, so the count covers only what a user would see.
QList<StickyNoteWindow *> notes()
{
    QList<StickyNoteWindow *> found;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *note = qobject_cast<StickyNoteWindow *>(w); note && note->isVisible())
            found << note;
    return found;
}

} // namespace

class TestMainWindowPin : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // pasteKeyPinsClipboardImage casts the grabber back to FakeKeyGrabber, which is valid only
        // because this runs before every test.
        GlobalHotkeyFilter::instance()->setGrabber(std::make_unique<FakeKeyGrabber>());
    }
    void cleanup()
    {
        qDeleteAll(notes());
    }

    void filesCascadeAndSkipBroken_data()
    {
        QTest::addColumn<QStringList>("files"); // "!" marks a broken file, "|" a FIFO, "?" a missing one
        QTest::addColumn<QStringList>("pinned");
        QTest::newRow("five files: three pinned")
            << QStringList{"a.png", "b.png", "c.png", "d.png", "e.png"} << QStringList{"a.png", "b.png", "c.png"};
        // A file that fails to load uses up none of the three places: d.png moves up to third, and
        // e.png is left over.
        QTest::newRow("broken second file is skipped")
            << QStringList{"a.png", "!b.png", "c.png", "d.png", "e.png"} << QStringList{"a.png", "c.png", "d.png"};
        QTest::newRow("non-image files are not collected")
            << QStringList{"notes.txt", "a.jpg"} << QStringList{"a.jpg"};
        QTest::newRow("only broken files") << QStringList{"!a.png"} << QStringList{};
        QTest::newRow("a FIFO and a vanished file are skipped")
            << QStringList{"|a.png", "?b.png", "c.png"} << QStringList{"c.png"};
    }

    void filesCascadeAndSkipBroken()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, pinned);
        QTemporaryDir dir;
        QList<QUrl> urls;
        for (const QString &f : files) {
            const bool marked = f.startsWith(QLatin1Char('!')) || f.startsWith(QLatin1Char('|')) || f.startsWith(QLatin1Char('?'));
            const QString name = marked ? f.mid(1) : f;
            // An expected message that never arrives fails the test, so this also proves that each
            // marked file was tried and reported. Marked files must therefore come before the
            // third good image in a row.
            if (marked)
                QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("[MainWindow] 无法加载图片文件: \"%1\"").arg(dir.filePath(name))));
            if (f.startsWith(QLatin1Char('|'))) {
                // Nothing ever writes to this FIFO, so an ordinary blocking open for reading would
                // hang the test.
                QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(name)).constData(), 0600) == 0);
                urls << QUrl::fromLocalFile(dir.filePath(name));
            } else if (f.startsWith(QLatin1Char('?'))) {
                urls << QUrl::fromLocalFile(dir.filePath(name));
            } else if (f.startsWith(QLatin1Char('!'))) {
                urls << QUrl::fromLocalFile(writeBroken(dir, name));
            } else if (name.endsWith(QLatin1String(".txt"))) {
                QFile file(dir.filePath(name));
                file.open(QIODevice::WriteOnly);
                urls << QUrl::fromLocalFile(file.fileName());
            } else {
                urls << QUrl::fromLocalFile(writeImage(dir, name, Qt::green));
            }
        }
        QMimeData data;
        data.setUrls(urls);
        const QPoint cursor(400, 300);
        const auto pins = clipboardImagePins(&data, cursor, imageSuffix);
        QCOMPARE(pins.size(), pinned.size());
        for (int i = 0; i < pins.size(); ++i) {
            QCOMPARE(pins[i].source, pinned[i]);
            // The offset counts pinned images, not files: with b.png broken, c.png has index 1 and
            // lands at (430, 330).
            QCOMPARE(pins[i].position, cursor + QPoint(30 * i, 30 * i));
            QCOMPARE(pins[i].pixmap.width(), 10 + pinned[i].size());
        }
    }

    void imageWinsOverFiles()
    {
        QTemporaryDir dir;
        QMimeData data;
        // The size differs from the 15x8 file added below, so the size check tells which of the
        // two was pinned.
        QImage image(5, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        data.setImageData(image);
        data.setUrls({QUrl::fromLocalFile(writeImage(dir, QStringLiteral("a.png"), Qt::green))});
        const auto pins = clipboardImagePins(&data, QPoint(7, 9), imageSuffix);
        QCOMPARE(pins.size(), 1);
        QCOMPARE(pins[0].source, QStringLiteral("剪贴板图片"));
        QCOMPARE(pins[0].position, QPoint(7, 9));
        QCOMPARE(pins[0].pixmap.size(), QSize(5, 4));

        QMimeData text;
        text.setText(QStringLiteral("hello"));
        QVERIFY(clipboardImagePins(&text, QPoint(), imageSuffix).isEmpty());
    }

    void imageFileSuffixes()
    {
        MainWindow window;
        const QList<QPair<QString, bool>> table = {
            {"a.PNG", true}, {"b.jpeg", true}, {"c.tiff", true}, {"d.ico", true}, {"e.gif", true},
            {"f.svg", false}, {"g.apng", false}, {"h", false}, {"i.png.txt", false}};
        for (const auto &row : table) {
            bool result = false;
            // The call goes by name through the meta-object system, so isImageFile must stay
            // invokable there. If the call fails, result stays false and the rows expecting true
            // catch it.
            QMetaObject::invokeMethod(&window, "isImageFile", Q_RETURN_ARG(bool, result), Q_ARG(QString, row.first));
            QVERIFY2(result == row.second, qPrintable(row.first));
        }
    }

    // The paste key pins the clipboard's image through the capture controller: the note's image
    // shows at the cursor and the image goes into the history.
    void pasteKeyPinsClipboardImage()
    {
        MainWindow window;
        QTest::qWait(210);
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(QColor(10, 20, 30));
        QGuiApplication::clipboard()->setImage(image);
        QCursor::setPos(500, 400);
        // The position is read back because the platform may not put the cursor exactly where it
        // was asked to.
        const QPoint cursor = QCursor::pos();

        auto *fake = static_cast<FakeKeyGrabber *>(GlobalHotkeyFilter::instance()->grabber());
        QVERIFY(fake->press('V', 2 | 4)); // Ctrl+Shift+V
        const auto pinned = notes();
        QCOMPARE(pinned.size(), 1);
        // QImage comparison also compares formats, hence the conversion to the source image's
        // format.
        QCOMPARE(pinned[0]->getPixmap().toImage().convertToFormat(QImage::Format_RGB32), image);
        // The window starts 20 pixels left of and above the cursor, at (480, 380) for a cursor at
        // (500, 400), which leaves the image itself at the cursor.
        QCOMPARE(pinned[0]->pos(), cursor - QPoint(20, 20));
        QVERIFY(pinned[0]->showBorder());
        const QDir history(CaptureHistory::historyImageFolder());
        // The file may appear after the key press returns, so this polls. The count of one also
        // requires the history folder to have been empty before.
        QTRY_COMPARE(history.entryList(QDir::Files).size(), 1);
    }
};

SKARBO_TEST_MAIN(TestMainWindowPin)
#include "test_mainwindow_pin.moc"
