// The component download asked for from a full-screen editor, on openbox without a
// compositor: its dialog and its failure box show above the editor, and the first Esc
// answers the box the user sees.
#include "editor/ScreenshotEditWindow.h"
#include "mainwindow/ComponentDownloader.h"
#include "mainwindow/DownloadProgressDialog.h"
#include "support/OpenboxSession.h"
#include "support/TestMain.h"

#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTimer>

using skarbo::test::OpenboxSession;
using skarbo::test::screenPixel;

namespace {

// The window's own pixels show on the screen at two of its inner corners.
bool showsOnTop(QWidget *window)
{
    if (!window || !window->isVisible())
        return false;
    const QImage own = window->grab().toImage();
    for (const QPoint p : {QPoint(5, window->height() - 5), QPoint(window->width() - 5, 5)}) {
        if (screenPixel(window->mapToGlobal(p)) != own.pixelColor(p))
            return false;
    }
    return true;
}

QMessageBox *visibleBox()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible())
            return box;
    }
    return nullptr;
}

} // namespace

class TestDownloadDialogX11 : public QObject
{
    Q_OBJECT

    OpenboxSession m_openbox; // for the life of the test object

private slots:
    void initTestCase()
    {
        QVERIFY2(m_openbox.isReady(), "openbox did not start");
        // Sources the downloader refuses: the download fails at once.
        qputenv("SKARBO_MIRROR_PRIMARY", "http://127.0.0.1:9/gitee");
        qputenv("SKARBO_MIRROR_SECONDARY", "http://127.0.0.1:9/github");
    }

    void dialogAndFailureShowAboveTheFullScreenEditor()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QPixmap capture(screen.size());
        capture.fill(Qt::green);
        auto *editor = new ScreenshotEditWindow(capture, screen.topLeft(), screen);
        QPointer<ScreenshotEditWindow> editorGuard(editor);
        editor->show();
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        QTRY_COMPARE(screenPixel(screen.center()), QColor(Qt::green));

        // As the model download offer opens it.
        auto *dialog = new DownloadProgressDialog(ComponentDownloader::OcrModels, nullptr);
        QPointer<DownloadProgressDialog> dialogGuard(dialog);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setBackgroundMode(true);
        dialog->show();
        QTRY_VERIFY(showsOnTop(dialog));
        QTRY_COMPARE(QGuiApplication::focusWindow(), dialog->windowHandle());

        // The failure box runs its own event loop: looked at from a timer inside it.
        bool boxOnTop = false;
        bool escSent = false;
        QTimer watcher;
        watcher.setInterval(50);
        connect(&watcher, &QTimer::timeout, this, [&] {
            QMessageBox *box = visibleBox();
            if (!box || escSent || !showsOnTop(box) || QGuiApplication::focusWindow() != box->windowHandle())
                return;
            boxOnTop = true;
            escSent = true;
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
        });
        watcher.start();
        QTimer::singleShot(0, dialog, [dialog] { dialog->startDownload(); });
        QTRY_VERIFY_WITH_TIMEOUT(boxOnTop, 10000);
        QTRY_VERIFY(!dialogGuard);
        watcher.stop();
        QVERIFY(!visibleBox());
        QVERIFY(editorGuard && editorGuard->isVisible());
        delete editorGuard;
    }
};

SKARBO_TEST_MAIN(TestDownloadDialogX11)
#include "test_download_dialog_x11.moc"
