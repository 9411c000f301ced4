// Two monitors side by side (the offscreen platform's screens from two_screens.json, the left
// one primary): the save dialog after a recording opens on the monitor where the recording was.
#include "hotkeys/GlobalHotkey.h"
#include "mainwindow/MainWindow.h"
#include "platform/FakeKeyGrabber.h"
#include "recording/ScreenRecorder.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QScreen>

// Feeds a finished recording straight into the save step, without capturing anything. Each data
// row pairs a recorded rectangle with the index of the monitor that must host the dialog.
// MainWindowTestAccess passes the window a file and a recorder that knows its area, and
// openFileDialog then finds the resulting dialog among the top-level widgets. The test checks the
// dialog's position, rejects it, and waits until the dialog, the recorder and the file are all
// gone.
class MainWindowTestAccess
{
public:
    static void askWhereToSave(MainWindow &window, const QString &file, ScreenRecorder *recorder)
    {
        MainWindow::RecordingObjects objects;
        objects.recorder = recorder;
        window.showRecordingSaveDialog(file, false, objects);
    }
};

namespace {

QFileDialog *openFileDialog()
{
    // The list also holds hidden top-level widgets, hence the visibility test; null means not open
    // yet, which lets the caller poll.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QFileDialog *>(w); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

} // namespace

class TestMainWindowScreens : public QObject
{
    Q_OBJECT

private slots:
    void init() { GlobalHotkeyFilter::instance()->setGrabber(std::make_unique<FakeKeyGrabber>()); }

    void saveDialogOpensOnTheRecordedMonitor_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<int>("monitor");
        QTest::newRow("right monitor") << QRect(2200, 100, 800, 600) << 1;
        QTest::newRow("left monitor") << QRect(200, 100, 800, 600) << 0;
        QTest::newRow("mostly right") << QRect(1800, 300, 1000, 400) << 1;
    }

    void saveDialogOpensOnTheRecordedMonitor()
    {
        QFETCH(QRect, area);
        QFETCH(int, monitor);
        // Index 1 is used below, so a run with a single screen has to stop here.
        QCOMPARE(QGuiApplication::screens().size(), 2);
        MainWindow window;
        const QString file = QDir::tempPath() + QStringLiteral("/Skarbo_temp_1.mp4");
        QFile temp(file);
        QVERIFY(temp.open(QIODevice::WriteOnly));
        // An empty file is enough: it only has to exist, so that its absence at the end proves the
        // deletion.
        temp.close();
        // The test never deletes the recorder itself; the pointer turns null only once the code
        // under test has done so.
        QPointer<ScreenRecorder> recorder = new ScreenRecorder;
        recorder->setRecordingArea(area);
        MainWindowTestAccess::askWhereToSave(window, file, recorder);
        QPointer<QFileDialog> dialog;
        QTRY_VERIFY((dialog = openFileDialog()));
        const QRect screen = QGuiApplication::screens().at(monitor)->geometry();
        QVERIFY2(screen.contains(dialog->frameGeometry()),
                 qPrintable(QStringLiteral("dialog at %1,%2 %3x%4")
                                .arg(dialog->x())
                                .arg(dialog->y())
                                .arg(dialog->width())
                                .arg(dialog->height())));
        // Centred on that monitor, as far as its frame allows.
        QVERIFY(qAbs(dialog->geometry().center().x() - screen.center().x()) <= 20);
        dialog->reject(); // the recording is dropped
        QTRY_VERIFY(!dialog);
        QTRY_VERIFY(!recorder);
        QVERIFY(!QFile::exists(file));
    }
};

SKARBO_TEST_MAIN(TestMainWindowScreens)
#include "test_mainwindow_screens.moc"
