// Files dropped on the main window or chosen with its open button; the clipboard image written
// into a folder; the save dialog of an editor on a pinned image.
#include "config/JsonConfigManager.h"
#include "hotkeys/GlobalHotkey.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MediaFiles.h"
#include "platform/FakeKeyGrabber.h"
#include "platform/FolderUnderCursor.h"
#include "support/DialogAnswerer.h"
#include "support/TestMain.h"
#include "videoeditor/VideoTrimDialog.h"
#include "viewer/ImageViewerWindow.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDropEvent>
#include <QImageReader>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/stat.h>

// Puts a MainWindow through dropped files, its open button, the clipboard save command and the
// save dialog, then compares the windows, boxes and files that result. Dialogs are modal, so a
// test arranges the answer with DialogAnswerer before it makes the call that raises the dialog,
// and reads the SeenDialog filled in meanwhile. Input files are made once, in a temporary folder
// that the tests share. Settings are shared too and outlast a test function, so a test first sets
// the keys it depends on. cleanup() drops pending answers and closes leftover windows, because the
// checks count open windows.
class MainWindowTestAccess
{
public:
    static void clipboardSaveToFolder(MainWindow &w) { w.onClipboardSaveToFolder(); }
    static void openButton(MainWindow &w) { w.onOpenImage(); }
};

namespace {

using skarbo::test::DialogAnswerer;
using skarbo::test::SeenDialog;

// Blocks until the tool ends. False when it cannot be started, takes longer than 60 seconds or
// exits with an error. -y answers the overwrite question beforehand, which would otherwise wait
// for input.
bool ffmpeg(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"), QStringList{"-v", "error", "-y"} + args);
    return process.waitForFinished(60000) && process.exitCode() == 0;
}

// What the program hands to the desktop to open.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    // Diverts file URLs opened by this process to open(), so no real player starts. The slot is
    // registered by name; renaming it means changing the string too.
    OpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // The registration is global to the process and must not outlast this object.
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

// Hidden windows are left out, so one that is closed but not yet deleted does not count.
template <typename T>
QList<T *> openWindows()
{
    QList<T *> found;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<T *>(w); window && window->isVisible())
            found << window;
    return found;
}

void closeOpenWindows()
{
    // The list is a copy and the deletions wait until the loop is over, so its pointers stay valid
    // while it runs.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<VideoTrimDialog *>(w) || qobject_cast<ImageViewerWindow *>(w)) {
            w->close();
            w->deleteLater();
        }
    }
    // Carries out the deferred deletions now. Otherwise they would wait for the event loop, and
    // the windows would still exist when this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Drags `urls` over `target` and drops them; whether the drag was accepted.
bool dragAndDrop(QWidget *target, const QList<QUrl> &urls)
{
    // The events keep a pointer to this object and do not own it, so it has to outlive all three.
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A refused enter ends the drag, as on a desktop: neither a move nor a drop is sent after it.
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // Copy and move were both on offer. The drop has to end as a copy, since a move tells the
    // source that it may remove its file.
    return move.isAccepted() && drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
}

QString config(const char *key)
{
    return JsonConfigManager::instance()->value(QLatin1String(key)).toString();
}

// Changes the one settings object of the process, so the value stays in force for later tests
// until it is set again.
void setConfig(const char *key, const QVariant &value)
{
    JsonConfigManager::instance()->setValue(QLatin1String(key), value);
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot with a matching _data
// function runs once for each row, with init() and cleanup() around every run.
class TestMainWindowFiles : public QObject
{
    Q_OBJECT

private:
    // Deleted with its contents when the test object goes. File names in the data rows are
    // relative to it.
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // A failed check here keeps the test functions from running at all.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // The upper-case suffix is deliberate: the drop test opens this file only if suffixes are
        // compared without regard to case.
        QVERIFY(image.save(path("shot.PNG"), "PNG"));
        // Needs Qt's TIFF plugin; without it the save fails and the run stops here.
        QVERIFY(image.save(path("scan.tiff"), "TIFF"));
        QFile text(path("notes.txt"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("text");
        text.close();
        // Plain text under a document's suffix, so that loading it as a picture fails.
        QVERIFY(QFile::copy(path("notes.txt"), path("report.docx")));
        QCOMPARE(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
        // By its suffix this is a picture, but whoever opens it gets the FIFO behind the link.
        QVERIFY(QFile::link(path("fifo"), path("pipe.png")));
        QVERIFY(ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440", "-t", "1", path("voice.wav")}));
        // Three seconds at 10 frames a second, so 30 frames. -g 1 makes each a key frame, so a cut
        // can start at any of them. -f names the container instead of leaving the choice to the
        // suffix.
        QVERIFY(ffmpeg({"-f", "lavfi", "-i", "testsrc=size=160x90:rate=10", "-t", "3", "-c:v", "libx264", "-g", "1",
                        "-f", "mp4", path("clip.m4v")}));
        // The program's folders, not the real desktop: the home folder is the test's.
        qputenv("HOME", path("home").toLocal8Bit());
        // Just the home folder, without a Desktop inside it: clipboardFallbackFolders() starts
        // from that state.
        QVERIFY(QDir().mkpath(path("home")));
    }

    // Runs before the test creates its MainWindow, so that window's hotkeys go to the fake. The
    // filter takes ownership.
    void init() { GlobalHotkeyFilter::instance()->setGrabber(std::make_unique<FakeKeyGrabber>()); }
    // Also runs after a failed check, which leaves the test function early with its answers still
    // pending and its windows open.
    void cleanup()
    {
        DialogAnswerer::cancelPending();
        closeOpenWindows();
        // clipboardImageGoesIntoAFolder() registers an object on its own stack; the pointer has to
        // be gone before the next test.
        FolderUnderCursor::setInstance(nullptr);
    }

    void kindsBySuffix_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("kind");
        // Two separate rules are compared side by side: `kind` comes from MediaFiles::kindOf(),
        // `imageFile` from the window's isImageFile().
        QTest::addColumn<bool>("imageFile");
        using K = MediaFiles::Kind;
        QTest::newRow("PNG upper case") << "a.PNG" << int(K::Image) << true;
        // The two rules differ here: SVG and APNG have the kind Image, yet isImageFile() says no.
        QTest::newRow("svg") << "a.svg" << int(K::Image) << false;
        QTest::newRow("apng") << "a.apng" << int(K::Image) << false;
        // The reverse of SVG: an image file to the window, but an unsupported kind.
        QTest::newRow("TIFF") << "a.TIFF" << int(K::Unsupported) << true;
        QTest::newRow("m4v") << "a.m4v" << int(K::Video) << false;
        QTest::newRow("wma") << "a.wma" << int(K::Audio) << false;
        // What follows the last dot decides, so this is a txt file and not a video.
        QTest::newRow("last dot") << "a.mp4.txt" << int(K::Unsupported) << false;
        // Without a dot there is no suffix, even if the whole name reads like one.
        QTest::newRow("no suffix") << "mp4" << int(K::Unsupported) << false;
    }

    // Works on names alone; none of these files exists.
    void kindsBySuffix()
    {
        QFETCH(QString, file);
        QFETCH(int, kind);
        QFETCH(bool, imageFile);
        QCOMPARE(int(MediaFiles::kindOf(file)), kind);
        MainWindow window;
        bool isImage = false;
        // Called by name through the meta-object. The call returns false if no such invokable
        // method is found, so a rename fails here and does not pass as "not an image".
        QVERIFY(QMetaObject::invokeMethod(&window, "isImageFile", Q_RETURN_ARG(bool, isImage), Q_ARG(QString, file)));
        QCOMPARE(isImage, imageFile);
    }

    void dropOpensTheFirstSupportedFile_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("viewers");
        QTest::addColumn<int>("editors");
        // The text file is skipped, the PNG opens one viewer, and the WAV after it is left alone:
        // 1 viewer, 0 editors.
        QTest::newRow("text, PNG, WAV") << QStringList{"notes.txt", "shot.PNG", "voice.wav"} << true << 1 << 0;
        // Sound opens in the same trim editor as video.
        QTest::newRow("WAV") << QStringList{"voice.wav"} << true << 0 << 1;
        QTest::newRow("M4V") << QStringList{"clip.m4v"} << true << 0 << 1;
        // A TIFF is refused when dropped, although the open button loads it (see
        // openButtonAndItsWarnings).
        QTest::newRow("only unsupported") << QStringList{"notes.txt", "scan.tiff"} << false << 0 << 0;
        // Refused although its suffix is that of a picture: the URL is not a local file.
        QTest::newRow("remote") << QStringList{"https://example.com/a.png"} << false << 0 << 0;
    }

    void dropOpensTheFirstSupportedFile()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, accepted);
        QFETCH(int, viewers);
        QFETCH(int, editors);
        QList<QUrl> urls;
        for (const QString &file : files)
            urls << (file.contains(QLatin1String("://")) ? QUrl(file) : QUrl::fromLocalFile(path(file)));
        MainWindow window;
        // Nothing here calls show(): the window shows itself, and the check waits for that.
        QTRY_VERIFY(window.isVisible());
        QCOMPARE(dragAndDrop(&window, urls), accepted);
        QCOMPARE(openWindows<ImageViewerWindow>().size(), viewers);
        QCOMPARE(openWindows<VideoTrimDialog>().size(), editors);
        // The one row that expects a viewer drops shot.PNG. The condition also keeps first() away
        // from an empty list.
        if (viewers)
            QVERIFY(openWindows<ImageViewerWindow>().first()->windowTitle().contains(QStringLiteral("shot.PNG")));
    }

    void dropOnAButtonOpensWithoutClicking()
    {
        MainWindow window;
        QTRY_VERIFY(window.isVisible());
        const QList<QPushButton *> buttons = window.findChildren<QPushButton *>();
        // Pins the number of buttons, so that one added later is noticed and the loop does not run
        // over an incomplete set.
        QCOMPARE(buttons.size(), 4);
        for (QPushButton *button : buttons) {
            // Counts clicks while the file is dropped; the drop must not set off the button's own
            // command.
            QSignalSpy clicked(button, &QPushButton::clicked);
            QVERIFY(dragAndDrop(button, {QUrl::fromLocalFile(path("shot.PNG"))}));
            QCOMPARE(openWindows<ImageViewerWindow>().size(), 1);
            QCOMPARE(clicked.count(), 0);
            QVERIFY(window.isVisible());
            // Without this the viewer would stay open and the next button would find 2 windows
            // where 1 is expected.
            closeOpenWindows();
            // A text file is refused there too.
            QVERIFY(!dragAndDrop(button, {QUrl::fromLocalFile(path("notes.txt"))}));
        }
    }

    void openButtonAndItsWarnings_data()
    {
        QTest::addColumn<QString>("file");
        // Title and text of the expected box, joined by "|", with %1 for the full path. Empty
        // means that no box is expected.
        QTest::addColumn<QString>("warning");
        QTest::addColumn<int>("viewers");
        QTest::newRow("TIFF through all files") << "scan.tiff" << QString() << 1;
        QTest::newRow("a document") << "report.docx" << QStringLiteral("错误|无法加载图片：\n%1") << 0;
        // Refused at once: a reader of the FIFO would wait for a writer for ever.
        QTest::newRow("a link to a FIFO") << "pipe.png" << QStringLiteral("错误|无法加载图片：\n%1") << 0;
        // The open dialog itself refuses a missing file; a path can still vanish before it opens.
        QTest::newRow("missing") << "gone.png" << QStringLiteral("错误|文件不存在：\n%1") << 0;
    }

    void openButtonAndItsWarnings()
    {
        QFETCH(QString, file);
        QFETCH(QString, warning);
        QFETCH(int, viewers);
        MainWindow window;
        SeenDialog chooser, box;
        // Armed before the file is opened, because the box may come up inside that call.
        if (!warning.isEmpty())
            DialogAnswerer::answerMessageBox(QStringLiteral("OK"), &box);
        // exists() follows links, so pipe.png goes through the dialog as well; gone.png is handed
        // to openFile() directly.
        if (QFile::exists(path(file))) {
            DialogAnswerer::answerFileDialog(path(file), &chooser);
            MainWindowTestAccess::openButton(window);
            QTRY_VERIFY(chooser.shown);
            QCOMPARE(chooser.title, QStringLiteral("选择图片或视频"));
        } else {
            window.openFile(path(file));
        }
        QCOMPARE(openWindows<ImageViewerWindow>().size(), viewers);
        if (!warning.isEmpty()) {
            QTRY_VERIFY(box.shown);
            QCOMPARE(box.title + QLatin1Char('|') + box.text, warning.arg(path(file)));
        }
    }

    void trimmedVideoIsOfferedAfterAccept_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }

    void trimmedVideoIsOfferedAfterAccept()
    {
        QFETCH(bool, accept);
        MainWindow window;
        OpenedUrls opened;
        window.openFile(path("clip.m4v"));
        QCOMPARE(openWindows<VideoTrimDialog>().size(), 1);
        // Becomes null when the editor is deleted, which the last check waits for.
        QPointer<VideoTrimDialog> editor = openWindows<VideoTrimDialog>().first();
        // A bool is formatted as a number, giving trimmed-1.mp4 and trimmed-0.mp4, so the two rows
        // do not write the same file.
        const QString trimmed = path(QStringLiteral("trimmed-%1.mp4").arg(accept));
        // Trimming first asks for a target file and then reports success, so both answers are
        // arranged before it starts.
        DialogAnswerer::answerFileDialog(trimmed);
        SeenDialog success;
        DialogAnswerer::answerMessageBox(QStringLiteral("确定"), &success);
        QVERIFY(QMetaObject::invokeMethod(editor, "onTrimVideo"));
        QTRY_VERIFY(success.shown);
        QVERIFY(editor->trimSucceeded());

        SeenDialog question;
        // Armed for the cancelled row too, so a question raised by mistake would be recorded.
        // There it stays pending until cleanup() removes it.
        DialogAnswerer::answerMessageBox(QStringLiteral("Yes"), &question);
        if (accept)
            editor->accept();
        else
            editor->reject();
        if (accept) {
            QTRY_VERIFY(question.shown);
            QCOMPARE(question.title + QLatin1Char('|') + question.text, QStringLiteral("播放视频|是否播放裁剪后的视频？"));
            QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(trimmed)});
        } else {
            // That something does not appear cannot be polled for, so a wrongly asked question
            // gets 200 ms to show up.
            QTest::qWait(200);
            QVERIFY(!question.shown);
            QVERIFY(opened.urls.isEmpty());
        }
        // The finished editor is released.
        QTRY_VERIFY(editor.isNull());
    }

    void openAndCopyPutsTheFileOnTheClipboard()
    {
        MainWindow window;
        OpenedUrls opened;
        // Stands in for the dialog that offered the file. Its result starts as Rejected, so
        // Accepted at the end shows that the call closed it.
        QDialog asking;
        asking.show();
        window.openFileAndCopy(path("clip.m4v"), &asking);
        QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(path("clip.m4v"))});
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->urls(), QList<QUrl>{QUrl::fromLocalFile(path("clip.m4v"))});
        QCOMPARE(asking.result(), int(QDialog::Accepted));
    }

    void clipboardImageGoesIntoAFolder()
    {
        const QString last = path("last saves");
        const QString shown = path("shown by the file manager");
        QVERIFY(QDir().mkpath(last));
        QVERIFY(QDir().mkpath(shown));
        setConfig("screenshot/lastSaveDirectory", last);
        // The surrounding spaces are dropped: with "-" as separator the name becomes clip-, the
        // time stamp and .jpg.
        setConfig("image/fileNamePrefix", QStringLiteral("  clip "));
        setConfig("image/dateTimeSeparator", QStringLiteral("-"));
        setConfig("image/defaultFormat", QStringLiteral("jpg"));
        MainWindow window;

        // Text only: nothing at all.
        QGuiApplication::clipboard()->setText(QStringLiteral("words"));
        MainWindowTestAccess::clipboardSaveToFolder(window);
        QVERIFY(QDir(last).isEmpty());

        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        QGuiApplication::clipboard()->setImage(image);
        MainWindowTestAccess::clipboardSaveToFolder(window);
        const QStringList written = QDir(last).entryList(QDir::Files);
        QCOMPARE(written.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^clip-\\d{8}_\\d{6}\\.jpg$")).match(written.first()).hasMatch(),
                 qPrintable(written.first()));
        // The format is found by reading the file, so a PNG merely named .jpg would fail here.
        QCOMPARE(QImageReader(QDir(last).filePath(written.first())).format(), QByteArray("jpeg"));
        // The last save folder is the command's, not changed by it.
        QCOMPARE(config("screenshot/lastSaveDirectory"), last);

        // A folder shown under the cursor wins.
        FakeFolderUnderCursor underCursor(shown);
        // Just the pointer is registered; the object has to live until the last save of this test.
        FolderUnderCursor::setInstance(&underCursor);
        MainWindowTestAccess::clipboardSaveToFolder(window);
        QCOMPARE(QDir(shown).entryList(QDir::Files).size(), 1);

        // Saves within the time stamp's precision never take each other's place.
        const QString dateFormat = config("image/dateFormat");
        // Cuts the stamp down to the year, so the three saves below want the same name.
        setConfig("image/dateFormat", QStringLiteral("yyyy"));
        const QString year = QDate::currentDate().toString(QStringLiteral("yyyy"));
        // A different colour for each save shows afterwards which picture ended up in which file.
        for (const QColor &colour : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) {
            image.fill(colour);
            QGuiApplication::clipboard()->setImage(image);
            MainWindowTestAccess::clipboardSaveToFolder(window);
        }
        // The file saved here earlier has month and day right after the year, so the pattern
        // leaves it out.
        const QStringList sameStamp = QDir(shown).entryList(QDir::Files).filter(
            QRegularExpression(QStringLiteral("^clip-%1(_\\d+)?\\.jpg$").arg(year)));
        // Numbering starts at 2 for the second file. The plain name is listed first because "."
        // sorts before "_".
        QCOMPARE(sameStamp, QStringList({QStringLiteral("clip-%1.jpg").arg(year), QStringLiteral("clip-%1_2.jpg").arg(year),
                                         QStringLiteral("clip-%1_3.jpg").arg(year)}));
        // The first file still has to be the red one. JPEG is lossy, hence a threshold and not an
        // exact 255.
        QCOMPARE(QImage(QDir(shown).filePath(sameStamp.first())).pixelColor(5, 5).red() > 200, true);
        setConfig("image/dateFormat", dateFormat);
    }

    void clipboardFallbackFolders()
    {
        setConfig("screenshot/lastSaveDirectory", QString());
        setConfig("image/fileNamePrefix", QString());
        setConfig("image/defaultFormat", QStringLiteral("png"));
        setConfig("image/dateTimeSeparator", QStringLiteral("_"));
        // No desktop folder: the home folder.
        const QString home = path("home");
        QVERIFY(MainWindow::clipboardSavePath(QString()).startsWith(home + QStringLiteral("/Skarbo_screenshot_")));
        // Created between two calls: the folder is looked up for each save, not remembered from
        // the first.
        QVERIFY(QDir().mkpath(home + QStringLiteral("/Desktop")));
        QVERIFY(MainWindow::clipboardSavePath(QString()).startsWith(home + QStringLiteral("/Desktop/Skarbo_screenshot_")));
        QVERIFY(MainWindow::clipboardSavePath(QString()).endsWith(QStringLiteral(".png")));
        // Leaves the home folder as initTestCase() made it.
        QVERIFY(QDir(home + QStringLiteral("/Desktop")).removeRecursively());
    }

    void failedClipboardWriteIsReported()
    {
        // The folder is not created for the user; saving into it has to fail.
        setConfig("screenshot/lastSaveDirectory", path("no such folder"));
        MainWindow window;
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QGuiApplication::clipboard()->setImage(image);
        SeenDialog box;
        DialogAnswerer::answerMessageBox(QStringLiteral("OK"), &box);
        // Accepts a warning with any text, but one has to come: Qt Test fails the function if an
        // expected message is missing.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
        MainWindowTestAccess::clipboardSaveToFolder(window);
        QTRY_VERIFY(box.shown);
        QCOMPARE(box.title, QStringLiteral("保存失败"));
        QVERIFY(box.text.contains(path("no such folder")));
    }

    void saveDialogOfAnEditedImage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        // Either the format name that QImageReader reports or, when it starts with "%", the first
        // bytes of the file.
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("jpg by suffix") << "edited.jpg" << "edited.jpg" << QByteArray("jpeg");
        // The suffix is matched without regard to case, and the file keeps the name as typed.
        QTest::newRow("bmp") << "edited.BMP" << "edited.BMP" << QByteArray("bmp");
        QTest::newRow("pdf through the writer") << "edited.pdf" << "edited.pdf" << QByteArray("%PDF");
        // A dot inside the name does not name a format: the first filter's suffix is added.
        QTest::newRow("dotted name") << "edited v1.2" << "edited v1.2.png" << QByteArray("png");
    }

    void saveDialogOfAnEditedImage()
    {
        QFETCH(QString, name);
        QFETCH(QString, written);
        QFETCH(QByteArray, format);
        const QString last = path("dialog saves");
        const QString chosen = path("chosen");
        QVERIFY(QDir().mkpath(last));
        QVERIFY(QDir().mkpath(chosen));
        setConfig("screenshot/lastSaveDirectory", last);
        // Set to jpg so that the .png proposed below shows the setting has no part in it.
        setConfig("image/defaultFormat", QStringLiteral("jpg"));
        MainWindow window;
        QPixmap image(50, 20);
        image.fill(Qt::green);
        SeenDialog dialog;
        DialogAnswerer::answerFileDialog(chosen + QLatin1Char('/') + name, &dialog);
        window.saveEditedScreenshot(image, &window);
        // No waiting needed: saveEditedScreenshot() returns after the dialog has been answered.
        QCOMPARE(dialog.title, QStringLiteral("保存截图"));
        // The proposal ignores the format and prefix settings.
        QVERIFY2(QRegularExpression(QStringLiteral("^%1/Skarbo_screenshot_\\d{8}_\\d{6}\\.png$")
                                        .arg(QRegularExpression::escape(last)))
                     .match(dialog.proposedPath)
                     .hasMatch(),
                 qPrintable(dialog.proposedPath));
        const QString writtenPath = chosen + QLatin1Char('/') + written;
        if (format.startsWith('%')) {
            QFile pdf(writtenPath);
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            QCOMPARE(pdf.read(4), format);
        } else {
            QCOMPARE(QImageReader(writtenPath).format(), format);
        }
        // Unlike the clipboard command, a save through the dialog makes the chosen folder the last
        // one.
        QCOMPARE(config("screenshot/lastSaveDirectory"), chosen);
    }

    void saveDialogReportsAFailure()
    {
        MainWindow window;
        QPixmap image(50, 20);
        image.fill(Qt::green);
        setConfig("screenshot/lastSaveDirectory", path("dialog saves"));
        // The box says why; the dialog comes back with the same name (the editor closes after it).
        SeenDialog box, again;
        // Each answer arms the next from its callback, in the order the dialogs come up: the save
        // dialog, the failure box, then the save dialog again, which gets an empty path.
        DialogAnswerer::answerFileDialog(path("missing folder/x.png"), nullptr, [&] {
            DialogAnswerer::answerMessageBox(QStringLiteral("OK"), &box, false,
                                             [&] { DialogAnswerer::answerFileDialog(QString(), &again); });
        });
        window.saveEditedScreenshot(image, &window);
        QTRY_VERIFY(box.shown);
        QCOMPARE(box.title + QLatin1Char('|') + box.text, QStringLiteral("保存失败|无法保存截图到指定位置"));
        QVERIFY2(box.informativeText.contains(QStringLiteral("这个文件夹不存在。")), qPrintable(box.informativeText));
        QCOMPARE(QFileInfo(again.proposedPath).fileName(), QStringLiteral("x.png")); // the folder is missing
        // A failed save leaves the remembered folder as it was.
        QCOMPARE(config("screenshot/lastSaveDirectory"), path("dialog saves"));
    }
};

// The .moc include below is needed because classes with Q_OBJECT are defined in this source file.
SKARBO_TEST_MAIN(TestMainWindowFiles)
#include "test_mainwindow_files.moc"
