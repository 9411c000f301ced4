// Scrolling capture from the main window: one at a time, the result pinned over the captured
// rectangle and kept in the history, and the pinned result's save, copy, crop and edit.
#include "capture/CaptureHistory.h"
#include "capture/ScrollingCapture.h"
#include "config/JsonConfigManager.h"
#include "editor/ScreenshotEditWindow.h"
#include "hotkeys/GlobalHotkey.h"
#include "mainwindow/MainWindow.h"
#include "platform/FakeKeyGrabber.h"
#include "platform/ScreenGrabber.h"
#include "platform/ScrollWheel.h"
#include "support/DialogAnswerer.h"
#include "support/TestMain.h"
#include "viewer/StickyNoteWindow.h"

#include <QClipboard>
#include <QDir>
#include <QImageReader>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>

using skarbo::test::DialogAnswerer;
using skarbo::test::SeenDialog;

class MainWindowTestAccess
{
public:
    static void finishScrolling(MainWindow &window, const QRect &rect, const QPixmap &result)
    {
        window.onScrollingCaptureFinished(rect, result);
    }
};

namespace {

template <typename T>
QList<T *> visible()
{
    QList<T *> found;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            found << t;
    return found;
}

int historyFiles()
{
    return QDir(CaptureHistory::historyImageFolder()).entryList(QDir::Files).size();
}

// A desktop of two colour bands, so that a pinned copy and a crop can be told apart.
QImage desktopImage()
{
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    for (int y = 300; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            image.setPixel(x, y, qRgb(40, 40, 200));
    return image;
}

} // namespace

class TestMainWindowScrolling : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        GlobalHotkeyFilter::instance()->setGrabber(std::make_unique<FakeKeyGrabber>());
        ScreenGrabber::setInstance(std::make_shared<FakeScreenGrabber>(desktopImage()));
        ScrollWheel::setFactory([] { return std::make_unique<FakeScrollWheel>(); });
    }
    void cleanup()
    {
        DialogAnswerer::cancelPending();
        qDeleteAll(visible<StickyNoteWindow>());
        qDeleteAll(visible<ScreenshotEditWindow>());
        ScreenGrabber::setInstance(nullptr);
        ScrollWheel::setFactory(nullptr);
    }

    // A second request while the first captures, and while it adjusts, is refused with a message
    // and starts nothing; the result's image is pinned over the rectangle (placed as if shown at
    // most 0.8 of the screen high), recorded once, and the main window stays hidden.
    void oneAtATimeAndThePinnedResult()
    {
        // At full size: large results are not shrunk here.
        JsonConfigManager::instance()->setValue(QStringLiteral("settings/autoScaleLargeImage"), false);
        const auto restore = qScopeGuard(
            [] { JsonConfigManager::instance()->setValue(QStringLiteral("settings/autoScaleLargeImage"), true); });
        MainWindow window;
        window.show();
        QTest::qWait(50); // past the window's own start
        const int history = historyFiles();
        const QRect rect(100, 50, 300, 500);
        window.onScrollingCaptureWithRect(rect, true);
        QVERIFY(!window.isVisible());
        QTRY_COMPARE(visible<ScrollingCapture>().size(), 1);
        QPointer<ScrollingCapture> capture = visible<ScrollingCapture>().first();
        QTRY_VERIFY(capture->isCapturing());

        const auto refusedOnce = [&window] {
            window.onScrollingCaptureWithRect(QRect(0, 0, 50, 50), false);
            const QList<QMessageBox *> boxes = visible<QMessageBox>();
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes.first()->text(), QStringLiteral("滚动截图正在进行中"));
            QVERIFY(!boxes.first()->informativeText().isEmpty());
            delete boxes.first();
            QTest::qWait(400); // a second capture would be built and started by now
            QCOMPARE(visible<ScrollingCapture>().size(), 1);
            QCOMPARE(window.appState(), int(MainWindow::Idle));
        };
        refusedOnce();
        QVERIFY(capture->isCapturing());
        QTest::keyClick(capture.data(), Qt::Key_Return);
        QVERIFY(capture->isActive() && !capture->isCapturing()); // the adjust phase
        refusedOnce();
        QVERIFY(capture->isActive());

        QTest::keyClick(capture.data(), Qt::Key_Return);
        QTRY_VERIFY(capture.isNull());
        QTRY_COMPARE(visible<StickyNoteWindow>().size(), 1);
        StickyNoteWindow *note = visible<StickyNoteWindow>().first();
        QCOMPARE(note->getPixmap().size(), rect.size());
        const int available = QGuiApplication::primaryScreen()->availableGeometry().height();
        const int shownWidth = rect.height() > 0.8 * available ? int(0.8 * available / rect.height() * rect.width())
                                                                : rect.width();
        // The image, inside the note's margin, lies where the captured rectangle was.
        const QPoint margin(StickyNoteWindow::kMargin, StickyNoteWindow::kMargin);
        QCOMPARE(note->pos() + margin, QPoint(rect.left() + (rect.width() - shownWidth) / 2, rect.top()));
        QTRY_COMPARE(historyFiles(), history + 1);
        QVERIFY(!window.isVisible());

        // After the first has finished a new request starts normally.
        window.onScrollingCaptureWithRect(QRect(10, 10, 60, 60), true);
        QTRY_COMPARE(visible<ScrollingCapture>().size(), 1);
        visible<ScrollingCapture>().first()->close();
    }

    // The page, not the capture's bar, has the keyboard while the capture waits: Esc reaches the
    // capture through the global key, cancels it with nothing pinned, and is given back after.
    void globalEscCancelsAWaitingCapture()
    {
        MainWindow window;
        window.show();
        QTest::qWait(50); // past the window's own start
        auto *fake = static_cast<FakeKeyGrabber *>(GlobalHotkeyFilter::instance()->grabber());
        QVERIFY(!fake->isGrabbed(0x1B, 0));
        window.onScrollingCaptureWithRect(QRect(100, 50, 300, 200), true);
        QTRY_COMPARE(visible<ScrollingCapture>().size(), 1);
        QPointer<ScrollingCapture> capture = visible<ScrollingCapture>().first();
        QTRY_VERIFY(capture->isCapturing());
        QVERIFY(fake->isGrabbed(0x1B, 0));
        QVERIFY(fake->press(0x1B, 0));
        QTRY_VERIFY(capture.isNull());
        QVERIFY(visible<StickyNoteWindow>().isEmpty());
        QVERIFY(!fake->isGrabbed(0x1B, 0));
    }

    // A result higher than 70 % of the screen starts scaled down and centred on it (the default).
    void largeResultStartsScaledDownAndCentred()
    {
        MainWindow window;
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QPixmap result(300, 2 * area.height());
        result.fill(Qt::darkGreen);
        MainWindowTestAccess::finishScrolling(window, QRect(100, 50, 300, 400), result);
        QTRY_COMPARE(visible<StickyNoteWindow>().size(), 1);
        StickyNoteWindow *note = visible<StickyNoteWindow>().first();
        QCOMPARE(note->getPixmap().size(), result.size());
        QVERIFY(note->scale() < 1.0f);
        const QRect image(note->pos() + QPoint(20, 20), note->size() - QSize(40, 40));
        QVERIFY(image.height() <= 0.7 * area.height() + 1);
        QVERIFY(qAbs(image.center().x() - area.center().x()) <= 1);
        QVERIFY(qAbs(image.center().y() - area.center().y()) <= 1);
    }

    // Copy and save take the image as captured, edit the note's current one; a crop and an
    // edit's pin replace the note.
    void pinnedResultRequests()
    {
        MainWindow window;
        const int history = historyFiles();
        window.onScrollingCaptureWithRect(QRect(100, 250, 200, 100), true); // half red, half blue
        QTRY_COMPARE(visible<ScrollingCapture>().size(), 1);
        ScrollingCapture *capture = visible<ScrollingCapture>().first();
        QTRY_VERIFY(capture->isCapturing());
        QTest::keyClick(capture, Qt::Key_Return); // the adjust phase
        QTest::keyClick(capture, Qt::Key_Escape); // ends it without an extension
        QTRY_COMPARE(visible<StickyNoteWindow>().size(), 1);
        QPointer<StickyNoteWindow> note = visible<StickyNoteWindow>().first();
        QTRY_COMPARE(historyFiles(), history + 1);

        // Save: the proposed name, JPEG by an upper-case suffix, the folder remembered, one more
        // history record.
        QTemporaryDir dir;
        SeenDialog seen;
        const QString target = dir.filePath(QStringLiteral("long.JPEG"));
        DialogAnswerer::answerFileDialog(target, &seen);
        emit note->saveRequested();
        QVERIFY(seen.shown);
        // The desktop folder, or the home folder on a machine without one.
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        if (!QDir(folder).exists())
            folder = QDir::homePath();
        QVERIFY2(seen.proposedPath.startsWith(QDir(folder).absolutePath() + QStringLiteral("/Skarbo_scrolling_")),
                 qPrintable(seen.proposedPath));
        QVERIFY(seen.proposedPath.endsWith(QStringLiteral(".png")));
        QCOMPARE(QImageReader(target).format(), QByteArray("jpeg"));
        QCOMPARE(JsonConfigManager::instance()->value(QStringLiteral("screenshot/lastSaveDirectory")).toString(),
                 dir.path());
        QTRY_COMPARE(historyFiles(), history + 2);

        // A dot inside a typed name does not name a format: the name gets the filter's ".png".
        DialogAnswerer::answerFileDialog(dir.filePath(QStringLiteral("long 1.5")));
        emit note->saveRequested();
        QCOMPARE(QImageReader(dir.filePath(QStringLiteral("long 1.5.png"))).format(), QByteArray("png"));
        QTRY_COMPARE(historyFiles(), history + 3);

        // A write that fails: the warning, the dialog again with the same name (cancelled here),
        // nothing recorded.
        SeenDialog failed, again;
        DialogAnswerer::answerFileDialog(dir.filePath(QStringLiteral("missing/x.png")), nullptr, [&] {
            DialogAnswerer::answerMessageBox(QStringLiteral("OK"), &failed, false,
                                             [&] { DialogAnswerer::answerFileDialog(QString(), &again); });
        });
        emit note->saveRequested();
        QTRY_VERIFY(failed.shown);
        QCOMPARE(failed.title, QStringLiteral("保存失败"));
        QCOMPARE(QFileInfo(again.proposedPath).fileName(), QStringLiteral("x.png")); // the folder is missing
        QTest::qWait(100);
        QCOMPARE(historyFiles(), history + 3);

        // Copy gives the image as captured; a crop pins the cropped image where it was reported.
        QGuiApplication::clipboard()->clear();
        emit note->copyRequested();
        QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(200, 100));
        QPixmap cropped(40, 30);
        cropped.fill(Qt::green);
        emit note->cropCompleted(cropped, QPoint(300, 300), false);
        QTRY_COMPARE(visible<StickyNoteWindow>().size(), 2);
        StickyNoteWindow *croppedNote = visible<StickyNoteWindow>().first() == note ? visible<StickyNoteWindow>().last()
                                                                                     : visible<StickyNoteWindow>().first();
        QCOMPARE(croppedNote->getPixmap().size(), QSize(40, 30));
        delete croppedNote;

        // Edit: an editor on the note's image, the note hidden meanwhile; its pin replaces the note.
        emit note->editRequested();
        QTRY_COMPARE(visible<ScreenshotEditWindow>().size(), 1);
        ScreenshotEditWindow *editor = visible<ScreenshotEditWindow>().first();
        QTRY_VERIFY(!note->isVisible()); // hidden while it is edited
        QPixmap edited(200, 100);
        edited.fill(Qt::yellow);
        emit editor->createStickyNoteRequested(edited);
        QTRY_VERIFY(note.isNull() || !note->isVisible());
        bool found = false;
        for (StickyNoteWindow *n : visible<StickyNoteWindow>())
            found = found || n->getPixmap().toImage().pixel(5, 5) == QColor(Qt::yellow).rgb();
        QVERIFY(found);
    }
};

SKARBO_TEST_MAIN(TestMainWindowScrolling)
#include "test_mainwindow_scrolling.moc"
