/*
 * Saves small generated pictures through ImageWriter and CaptureHistory and reads the results back
 * from disk, so that format, size, colours, file names and database rows are checked on what was
 * really stored. The failure tests also look at the folder, where neither a half-written nor a
 * temporary file may remain. Settings return to fixed values before each test and data row, but
 * the history database and the default history folder are shared by the whole run. Tests therefore
 * compare with counts taken beforehand, or use a folder of their own.
 */
#include "capture/CaptureHistory.h"
#include "capture/ImageWriter.h"
#include "config/JsonConfigManager.h"
#include "history/HistoryDatabase.h"

#include "support/FailingWrites.h"
#include "support/TestMain.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Four flat colour blocks: lossy codecs keep them close, lossless ones exact.
QPixmap blocks(int width, int height)
{
    // The format has no alpha, so lossless files can be compared exactly. A new QImage is not
    // initialised, so the four blocks must cover it all; the second ones take the remainder for
    // that reason. A width of 33 is split into 16 and 17.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, width / 2, height / 2, QColor(220, 30, 30));
    p.fillRect(width / 2, 0, width - width / 2, height / 2, QColor(30, 200, 40));
    p.fillRect(0, height / 2, width / 2, height - height / 2, QColor(20, 40, 230));
    p.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, QColor(250, 250, 250));
    // The painter must let go of the image before it is converted.
    p.end();
    return QPixmap::fromImage(image);
}

// The largest of the red, green and blue differences; alpha is ignored. (220, 30, 30) against
// (210, 34, 30) gives 10.
int maxChannelDiff(QRgb a, QRgb b)
{
    return qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))), qAbs(qBlue(a) - qBlue(b)));
}

// Hidden and system files are listed too, because temporary files begin with a dot and would
// otherwise go unnoticed. Sorting by name makes the result comparable with a fixed list.
QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

JsonConfigManager *config()
{
    return JsonConfigManager::instance();
}

} // namespace

using skarbo::test::FailingWrites;

// Tests change single settings freely and need not put them back, as init() does so before the
// next test or row.
class ImageWriterTest : public QObject
{
    Q_OBJECT

private:
    // Shared by the format, quality and PDF tests, which keep apart by using different file names.
    // Tests that look at a folder's whole content make their own.
    QTemporaryDir m_dir;

    void resetSettings()
    {
        config()->setValue(QStringLiteral("image/defaultQuality"), 90);
        config()->setValue(QStringLiteral("image/fileNamePrefix"), QString());
        config()->setValue(QStringLiteral("image/dateTimeSeparator"), QStringLiteral("_"));
        config()->setValue(QStringLiteral("image/dateFormat"), QStringLiteral("yyyyMMdd_HHmmss"));
        config()->setValue(QStringLiteral("settings/historyFolderPath"), QString());
        // A value other than 0, so saves are kept; noSaveRetentionStoresNothing() switches to 0.
        config()->setValue(QStringLiteral("history/retentionDays"), -1);
    }

    // Counts without any filter. Rows of earlier tests stay in the database, so only the
    // difference to an earlier count means something.
    int historyRows() { return HistoryDatabase::instance()->totalCount(QString(), QString(), false, QString()); }

private slots:
    void initTestCase()
    {
        QVERIFY(HistoryDatabase::instance()->initialize());
    }

    void init() { resetSettings(); }

    void writesEachFormat_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        // Largest allowed difference per colour channel: 0 for the lossless formats, 24 for JPEG
        // and WebP.
        QTest::addColumn<int>("tolerance");
        QTest::newRow("png") << "a.png" << QByteArray("png") << 0;
        // The suffix must be understood whatever its case.
        QTest::newRow("PNG upper case") << "b.PNG" << QByteArray("png") << 0;
        QTest::newRow("jpg") << "c.jpg" << QByteArray("jpeg") << 24;
        QTest::newRow("jpeg") << "d.jpeg" << QByteArray("jpeg") << 24;
        QTest::newRow("webp") << "e.webp" << QByteArray("webp") << 24;
        QTest::newRow("bmp") << "f.bmp" << QByteArray("bmp") << 0;
        QTest::newRow("tiff, chosen by suffix") << "g.tif" << QByteArray("tiff") << 0;
    }

    void writesEachFormat()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(int, tolerance);
        const QString path = m_dir.filePath(name);
        const QPixmap source = blocks(64, 48);
        QVERIFY(ImageWriter::saveImageToFile(source, path));

        QImageReader reader(path);
        // Without this the reader would go by the suffix first; the test wants to know what the
        // bytes really are.
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), format);
        const QImage read = reader.read();
        QCOMPARE(read.size(), QSize(64, 48));
        const QImage expected = source.toImage();
        // One point in each block. The blocks are 32 by 24 pixels and the points lie 8 pixels from
        // the outer edges, well away from the inner borders where lossy codecs mix the colours.
        for (const QPoint &at : {QPoint(8, 8), QPoint(56, 8), QPoint(8, 40), QPoint(56, 40)})
            QVERIFY2(maxChannelDiff(read.pixel(at), expected.pixel(at)) <= tolerance, qPrintable(name));
    }

    void jpegFollowsTheQualitySetting()
    {
        // Flat blocks would be small at any quality, so a busy picture is needed to make the
        // setting show in the file size. It is computed from the coordinates and thus the same in
        // every run.
        QImage noise(200, 200, QImage::Format_RGB32);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) % 256));
        const QPixmap pixmap = QPixmap::fromImage(noise);
        config()->setValue(QStringLiteral("image/defaultQuality"), 20);
        QVERIFY(ImageWriter::saveImageToFile(pixmap, m_dir.filePath(QStringLiteral("q20.jpeg"))));
        config()->setValue(QStringLiteral("image/defaultQuality"), 95);
        QVERIFY(ImageWriter::saveImageToFile(pixmap, m_dir.filePath(QStringLiteral("q95.jpeg"))));
        // Asks for a clear gap: the file at quality 20 must be less than half the size of the one
        // at 95.
        QVERIFY(QFileInfo(m_dir.filePath(QStringLiteral("q20.jpeg"))).size() * 2
                < QFileInfo(m_dir.filePath(QStringLiteral("q95.jpeg"))).size());
    }

    void pdfIsOnePageAt96Dpi()
    {
        const QString path = m_dir.filePath(QStringLiteral("shot.PDF"));
        // At 96 dpi 1920 pixels are 20 inches, and 20 times 72 gives 1440 points; 1080 pixels are
        // 11.25 inches or 810 points. The upper-case suffix is part of the test.
        QVERIFY(ImageWriter::saveImageToFile(blocks(1920, 1080), path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QVERIFY(pdf.startsWith("%PDF-"));
        // 508 x 285.75 mm is 1440 x 810 points.
        const QRegularExpression box(QStringLiteral("/MediaBox \\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
        // Latin-1 turns each byte into one character, so the binary parts of the PDF do not get in
        // the way of the search.
        const QRegularExpressionMatch m = box.match(QString::fromLatin1(pdf));
        QVERIFY(m.hasMatch());
        QCOMPARE(qRound(m.captured(1).toDouble()), 1440);
        QCOMPARE(qRound(m.captured(2).toDouble()), 810);
        // The character after the word is included so that the page tree's "/Type /Pages" is not
        // counted as a page.
        QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1);
        // The picture must be embedded with all its pixels, not scaled to the page.
        QVERIFY(pdf.contains("/Width 1920") && pdf.contains("/Height 1080"));
    }

    void failuresLeaveNothingBehind_data()
    {
        QTest::addColumn<QString>("name");
        // The format follows from the suffix, so without one there is nothing to choose and the
        // save must fail.
        QTest::newRow("no suffix") << "plain";
        QTest::newRow("unknown suffix") << "shot.xyz";
        QTest::newRow("missing folder") << "nowhere/shot.png";
    }

    void failuresLeaveNothingBehind()
    {
        QFETCH(QString, name);
        // A new folder for each row, so any file found in it comes from the failed save.
        QTemporaryDir dir;
        QVERIFY(!ImageWriter::saveImageToFile(blocks(10, 10), dir.filePath(name)));
        QVERIFY(folderEntries(dir.path()).isEmpty());
    }

    void replacesAnExistingFileInOneStep()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("same.png"));
        QVERIFY(ImageWriter::saveImageToFile(blocks(10, 10), path));
        // The second picture has another size, which tells below whose content the file holds.
        QVERIFY(ImageWriter::saveImageToFile(blocks(30, 20), path));
        QCOMPARE(QImage(path).size(), QSize(30, 20));
        QCOMPARE(folderEntries(dir.path()), QStringList{QStringLiteral("same.png")});
    }

    void failedWriteKeepsTheOldPicture_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        // Each kind of write failure is combined with each format, as a format may be written in
        // its own way.
        for (const auto &[kind, disk] : FailingWrites::kinds()) {
            for (const char *name : {"shot.png", "shot.jpg", "shot.webp", "shot.bmp", "shot.pdf"})
                QTest::addRow("%s, %s", disk, name) << int(kind) << QString::fromLatin1(name);
        }
    }

    void failedWriteKeepsTheOldPicture()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QTemporaryDir dir;
        SKARBO_FAILING_WRITES(disk, kind, dir.filePath(QStringLiteral("disk")));
        const QString path = disk.folder() + QLatin1Char('/') + name;
        // The first save runs while writing still works, to have a picture that could be lost.
        QVERIFY(ImageWriter::saveImageToFile(blocks(40, 30), path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray old = file.readAll();
        file.close();

        // Writes fail only between start() and stop(), so that the checks afterwards read from a
        // folder that works normally again.
        disk.start();
        const bool saved = ImageWriter::saveImageToFile(blocks(64, 48), path);
        disk.stop();

        QVERIFY(!saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compared byte by byte: the old file must be untouched, not merely readable. The next
        // line shows that the failed attempt left no second file.
        QCOMPARE(file.readAll(), old);
        QCOMPARE(folderEntries(disk.folder()), QStringList{name});
    }

    void newPngNeverReplacesAFile()
    {
        QTemporaryDir dir;
        const QString wanted = dir.filePath(QStringLiteral("shot_123.png"));
        QList<QFuture<QString>> saves;
        // All six saves want the same name and may run at the same time, so finding a free name
        // and taking it must be one step. If they were two, one save could overwrite another.
        for (int i = 0; i < 6; ++i) {
            // Each picture has its own width, 8 to 13, by which it is recognised later. A QImage
            // is passed on because a QPixmap belongs to the GUI thread.
            const QImage image = blocks(8 + i, 8).toImage();
            saves.append(QtConcurrent::run([image, wanted] { return ImageWriter::writeNewPng(image, wanted); }));
        }
        QSet<int> widths;
        QSet<QString> paths;
        for (QFuture<QString> &f : saves) {
            const QString path = f.result();
            QVERIFY(!path.isEmpty());
            paths.insert(path);
            widths.insert(QImage(path).width());
        }
        QCOMPARE(paths.size(), 6);
        // Six different paths are not enough; six different widths show that each file also holds
        // its own picture.
        QCOMPARE(widths.size(), 6);
        // The first to get there keeps the wanted name, the next gets _1 before the suffix.
        QVERIFY(paths.contains(wanted));
        QVERIFY(paths.contains(dir.filePath(QStringLiteral("shot_123_1.png"))));
        QCOMPARE(folderEntries(dir.path()).size(), 6); // no temporary files left
        // History images are the user's alone.
        QCOMPARE(QFile::permissions(wanted) & QFileDevice::Permissions(0x0077), QFileDevice::Permissions());
    }

    void staleTemporaryFilesAreRemoved()
    {
        QTemporaryDir dir;
        const QDateTime now = QDateTime::currentDateTime();
        struct Case {
            const char *name;
            qint64 ageSeconds;
            bool kept;
        };
        // A file goes only if the prefix, the suffix and the age all fit. The first case meets all
        // three at 600 seconds, the second is only 5 seconds old, and the last two each miss one
        // half of the name.
        const Case cases[] = {
            {".skarbo-0b6c.part", 600, false},
            {".skarbo-91fe.part", 5, true},   // may still be being written
            {"holiday.part", 600, true},      // not ours
            {".skarbo-notes.txt", 600, true}, // not ours
        };
        for (const Case &c : cases) {
            QFile f(dir.filePath(QLatin1String(c.name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
            // Buffered data written later would set the modification time to now again, so it has
            // to be out before the time is changed.
            f.flush();
            QVERIFY(f.setFileTime(now.addSecs(-c.ageSeconds), QFileDevice::FileModificationTime));
        }
        // The result is the number of files removed, here only the first case.
        QCOMPARE(ImageWriter::removeStaleTemporaryFiles(dir.path()), 1);
        for (const Case &c : cases)
            QVERIFY2(QFile::exists(dir.filePath(QLatin1String(c.name))) == c.kept, c.name);
    }

    void historyFileNames_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("dateFormat");
        QTest::addColumn<QString>("pattern");
        // Prefix, date, time and three more digits, with the separator before the date and before
        // those digits. The date format brings its own underscore.
        QTest::newRow("defaults") << "" << "_" << "yyyyMMdd_HHmmss"
                                  << "^Skarbo_screenshot_\\d{8}_\\d{6}_\\d{3}\\.png$";
        QTest::newRow("blank prefix") << "   " << "_" << "yyyyMMdd_HHmmss"
                                      << "^Skarbo_screenshot_\\d{8}_\\d{6}_\\d{3}\\.png$";
        // The blanks around "Cap" go away, and the hyphen replaces only the outer separators; the
        // underscore inside the date format stays.
        QTest::newRow("trimmed prefix, hyphen") << " Cap " << "-" << "yyyyMMdd_HHmmss"
                                                << "^Cap-\\d{8}_\\d{6}-\\d{3}\\.png$";
        // With no date format the date and the time are built separately and joined by the
        // separator, so a hyphen appears between them as well.
        QTest::newRow("empty date format") << "Cap" << "-" << "" << "^Cap-\\d{8}-\\d{6}-\\d{3}\\.png$";
        // A prefix that could lead out of the folder gives way to the default one. Slashes in the
        // date format would make subfolders, so they become underscores.
        QTest::newRow("unsafe prefix refused, slashes replaced")
            << "../up" << "_" << "yyyy/MM/dd" << "^Skarbo_screenshot_\\d{4}_\\d{2}_\\d{2}_\\d{3}\\.png$";
        // The prefix looks like placeholders of QString::arg(); it must come through unchanged and
        // not be filled with the date.
        QTest::newRow("percent signs") << "%1%2" << "_" << "yyyyMMdd" << "^%1%2_\\d{8}_\\d{3}\\.png$";
    }

    void historyFileNames()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, separator);
        QFETCH(QString, dateFormat);
        QFETCH(QString, pattern);
        config()->setValue(QStringLiteral("image/fileNamePrefix"), prefix);
        config()->setValue(QStringLiteral("image/dateTimeSeparator"), separator);
        config()->setValue(QStringLiteral("image/dateFormat"), dateFormat);
        const QString name = CaptureHistory::historyFileName();
        QVERIFY2(QRegularExpression(pattern).match(name).hasMatch(), qPrintable(name));
    }

    void historySaveWritesFileAndRow()
    {
        const int rowsBefore = historyRows();
        const QString path = CaptureHistory::saveToHistoryAndGetPath(blocks(120, 80), false);
        QVERIFY(!path.isEmpty());
        QCOMPARE(QFileInfo(path).absolutePath(), JsonConfigManager::defaultHistoryFolder() + QStringLiteral("/images"));
        QCOMPARE(QImage(path).size(), QSize(120, 80));
        // The point lies in the lower right block, which starts at (60, 40). PNG is lossless, so
        // the colour must be equal.
        QCOMPARE(QImage(path).pixel(100, 70), blocks(120, 80).toImage().pixel(100, 70));
        QCOMPARE(historyRows(), rowsBefore + 1);
        // If no row has the path, this one keeps its defaults and the comparison of the width
        // fails.
        HistoryEntry row;
        for (const HistoryEntry &e : HistoryDatabase::instance()->queryEntries(QString(), QString(), false, QString(), 0, -1))
            if (e.filePath == path)
                row = e;
        QCOMPARE(row.imageWidth, 120);
        QCOMPARE(row.imageHeight, 80);
        // The row must hold the size of the file on disk, not that of the pixels in memory.
        QCOMPARE(row.dataSize, QFileInfo(path).size());
    }

    void historyFolderSetting()
    {
        QTemporaryDir custom;
        // A folder of the user's is used as it is, without the "images" subfolder of the default
        // one.
        config()->setValue(QStringLiteral("settings/historyFolderPath"), custom.path());
        const QString inCustom = CaptureHistory::saveToHistoryAndGetPath(blocks(10, 10), true);
        QCOMPARE(QFileInfo(inCustom).absolutePath(), custom.path());

        // A folder that does not exist is not created; the picture goes to the default folder, so
        // the capture is not lost.
        config()->setValue(QStringLiteral("settings/historyFolderPath"), custom.path() + QStringLiteral("/missing"));
        const QString fallback = CaptureHistory::saveToHistoryAndGetPath(blocks(10, 10), true);
        QCOMPARE(QFileInfo(fallback).absolutePath(), JsonConfigManager::defaultHistoryFolder() + QStringLiteral("/images"));
        QVERIFY(!QFileInfo::exists(custom.path() + QStringLiteral("/missing")));
    }

    void noSaveRetentionStoresNothing()
    {
        config()->setValue(QStringLiteral("history/retentionDays"), 0);
        const int rowsBefore = historyRows();
        const QString folder = CaptureHistory::historyImageFolder();
        const int filesBefore = folderEntries(folder).size();
        QVERIFY(CaptureHistory::saveToHistoryAndGetPath(blocks(10, 10), false).isEmpty());
        CaptureHistory::saveToHistoryAsync(blocks(10, 10));
        // An asynchronous save could still be under way. Waiting for the pool and then handling
        // the posted events gives a wrong file or row the chance to appear before the counts are
        // compared.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(historyRows(), rowsBefore);
        QCOMPARE(folderEntries(folder).size(), filesBefore);

        // Only the number 0 keeps nothing: a retention that is not a number keeps for ever.
        for (const QVariant &notANumber : {QVariant(QStringLiteral("seven")), QVariant(false)}) {
            // Both values turn into 0 when converted to int, so a plain toInt() would take them
            // for "keep nothing" and drop the user's captures.
            config()->setValue(QStringLiteral("history/retentionDays"), notANumber);
            QVERIFY2(!CaptureHistory::saveToHistoryAndGetPath(blocks(10, 10), true).isEmpty(),
                     qPrintable(notANumber.toString()));
        }
    }

    void asyncSaveAddsTheRowOnTheGuiThread()
    {
        QTemporaryDir custom;
        // A folder of its own, so that the files and rows found below come from these two saves.
        config()->setValue(QStringLiteral("settings/historyFolderPath"), custom.path());
        const int rowsBefore = historyRows();
        CaptureHistory::saveToHistoryAsync(blocks(33, 22));
        CaptureHistory::saveToHistoryAsync(blocks(44, 22));
        // Has to run the event loop while it waits, because the rows are added on this thread.
        QTRY_COMPARE(historyRows(), rowsBefore + 2);
        const QStringList files = folderEntries(custom.path());
        QCOMPARE(files.size(), 2);
        QSet<int> widths;
        for (const HistoryEntry &e : HistoryDatabase::instance()->queryEntries(QString(), QString(), false, QString(), 0, -1)) {
            if (QFileInfo(e.filePath).absolutePath() != custom.path())
                continue;
            // The two saves may finish in either order; comparing the file's width with its row's
            // shows that they were not mixed up.
            QCOMPARE(QImage(e.filePath).width(), e.imageWidth);
            widths.insert(e.imageWidth);
        }
        // A set, since the order of the rows is left open.
        QCOMPARE(widths, (QSet<int>{33, 44}));
    }
};

SKARBO_TEST_MAIN(ImageWriterTest)
#include "ImageWriterTest.moc"
