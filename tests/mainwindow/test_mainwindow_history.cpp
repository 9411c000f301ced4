// The history commands of the tray menu: the folder rule, moving the history to another
// folder, and clearing it with what it leaves alone.
#include "config/JsonConfigManager.h"
#include "hotkeys/GlobalHotkey.h"
#include "mainwindow/MainWindow.h"
#include "platform/DesktopFiles.h"
#include "platform/FakeKeyGrabber.h"
#include "platform/PrivateTempDir.h"
#include "recording/ScreenRecorder.h"
#include "support/MessageBoxAnswerer.h"
#include "support/TestMain.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using skarbo::test::MessageBoxAnswerer;

// Calls the three history handlers of a MainWindow directly and then compares the files on disk,
// the folder setting and the boxes that came up. The handlers that ask something block in modal
// dialogs, so a timer or a MessageBoxAnswerer has to be running before the call; it finds the
// dialog from within the dialog's own event loop. init() clears the folder setting and deletes the
// default image folder, so each test starts from an empty history. Some failures are forced with
// the immutable attribute, and the tests adapt where it cannot be set.
class MainWindowTestAccess
{
public:
    static void changePath(MainWindow &w) { w.onChangeHistoryPath(); }
    static void clear(MainWindow &w) { w.onClearHistory(); }
    static void openFolder(MainWindow &w) { w.onOpenHistoryFolder(); }
};

namespace {

// Creates missing parent folders and replaces an existing file. QVERIFY returns from this helper
// alone, so after a failure the calling test still runs on.
void writeFile(const QString &path, const QByteArray &content = "data")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The immutable attribute keeps even root from deleting a file or writing into a folder.
bool setImmutable(const QString &path, bool on)
{
    // False as well when chattr is missing or not permitted. Callers must check this and not
    // assume that the path is locked.
    return QProcess::execute(QStringLiteral("chattr"), {on ? QStringLiteral("+i") : QStringLiteral("-i"), path}) == 0;
}

// Sorted by name and without subfolders, so expected lists have to be in that order too.
QStringList names(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Answers the folder picker with `path` (an empty path cancels it).
void answerFolderPicker(const QString &path)
{
    // Returns before the dialog exists, so the timer lives on the heap, and the lambda copies the
    // pointer and the path.
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, path] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // Not open yet: try again at the next tick, 20 ms later.
        if (!dialog)
            return;
        // Deleted later because this code runs inside the timer's own signal.
        timer->deleteLater();
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->setDirectory(path);
        // This child exists in Qt's own file dialog, not in a native one.
        if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            edit->setText(path);
        // Queued, so that this handler has returned before the dialog closes. Calling by name also
        // gets past accept() being protected.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    timer->start();
}

} // namespace

class TestMainWindowHistory : public QObject
{
    Q_OBJECT

    QString defaultFolder() const { return JsonConfigManager::defaultHistoryFolder() + QStringLiteral("/images"); }
    QString setting() const
    {
        return JsonConfigManager::instance()->value(QStringLiteral("settings/historyFolderPath")).toString();
    }

private slots:
    void init()
    {
        GlobalHotkeyFilter::instance()->setGrabber(std::make_unique<FakeKeyGrabber>());
        JsonConfigManager::instance()->setValue(QStringLiteral("settings/historyFolderPath"), QString());
        // The folder may be missing afterwards; historyImageFolder() creates it again when asked.
        QDir(defaultFolder()).removeRecursively();
    }

    void folderRule()
    {
        QCOMPARE(MainWindow::historyImageFolder(), defaultFolder());
        QVERIFY(QFileInfo(defaultFolder()).isDir()); // created on demand
        QTemporaryDir chosen;
        JsonConfigManager::instance()->setValue(QStringLiteral("settings/historyFolderPath"), chosen.path());
        // A chosen folder is used as it is; "/images" belongs to the default one alone.
        QCOMPARE(MainWindow::historyImageFolder(), chosen.path());
        // A folder that does not exist is passed over in favour of the default, though the setting
        // still names it.
        JsonConfigManager::instance()->setValue(QStringLiteral("settings/historyFolderPath"),
                                                chosen.path() + QStringLiteral("/gone"));
        QCOMPARE(MainWindow::historyImageFolder(), defaultFolder());
    }

    // The folder goes to the desktop; when no file manager takes it, a box names the folder,
    // and its button copies the path.
    void openFolder_data()
    {
        QTest::addColumn<bool>("fileManager");
        QTest::newRow("file manager") << true;
        QTest::newRow("none") << false;
    }
    void openFolder()
    {
        QFETCH(bool, fileManager);
        QList<QUrl> opened;
        // The returned value tells the program whether a file manager took the folder: false leads
        // to the box.
        DesktopFiles::setAddressHandlerForTesting([&](const QUrl &url) {
            opened << url;
            return fileManager;
        });
        MainWindow window;
        MainWindowTestAccess::openFolder(window);
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(defaultFolder())});
        // Looks among all top-level widgets, so the box need not be modal. The cast at the end
        // gives both return statements the same type, which the lambda needs.
        auto box = [] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *found = qobject_cast<QMessageBox *>(widget); found && found->isVisible())
                    return found;
            return static_cast<QMessageBox *>(nullptr);
        };
        if (fileManager) {
            // Gives a box that was wrongly queued the chance to appear before its absence is
            // checked.
            QCoreApplication::processEvents();
            QVERIFY(!box());
        } else {
            QTRY_VERIFY(box());
            QCOMPARE(box()->windowTitle(), QStringLiteral("无法打开文件夹"));
            QVERIFY2(box()->text().endsWith(QStringLiteral("\n\n") + defaultFolder()), qPrintable(box()->text()));
            // The button is found by its object name, not its label. The click also closes the
            // box, which is checked below.
            box()->findChild<QPushButton *>(QStringLiteral("copyAddress"))->click();
            QCOMPARE(QGuiApplication::clipboard()->text(), defaultFolder());
            QTRY_VERIFY(!box());
        }
        // The handler refers to local variables of this function, so it has to go before they do.
        DesktopFiles::setAddressHandlerForTesting(nullptr);
    }

    void changePath_data()
    {
        QTest::addColumn<QStringList>("images");   // in the current folder
        QTest::addColumn<QStringList>("existing"); // already in the chosen folder
        QTest::addColumn<QString>("answer");       // of the question; empty: none expected
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QStringList>("copied"); // files of the chosen folder afterwards
        // Counts 3 although the folder also holds skipped.webp: that format is not part of the
        // history.
        const QString question = QStringLiteral("迁移历史截图|检测到历史截图文件夹有 3 张截图");
        const QStringList three{"a.png", "b.jpg", "c.bmp"};
        // The folder still holds skipped.webp here, and that alone does not raise the question.
        QTest::newRow("no images: no question") << QStringList() << QStringList() << QString() << QStringList()
                                                << true << QStringList();
        QTest::newRow("migrate") << three << QStringList() << "迁移" << QStringList{question} << true << three;
        // a.png and c.bmp are copied; b.jpg is not, since its name is taken. One failure is enough
        // for the warning, but the new folder is kept.
        QTest::newRow("migrate onto a name taken")
            << three << QStringList{"b.jpg"} << "迁移"
            << QStringList{question, QStringLiteral("警告|部分文件迁移失败，请检查新位置的权限。")} << true << three;
        QTest::newRow("do not migrate") << three << QStringList() << "不迁移" << QStringList{question} << true
                                        << QStringList();
        // Cancelling gives up the whole change, not just the copying.
        QTest::newRow("cancel") << three << QStringList() << "取消" << QStringList{question} << false << QStringList();
    }

    void changePath()
    {
        QFETCH(QStringList, images);
        QFETCH(QStringList, existing);
        QFETCH(QString, answer);
        QFETCH(QStringList, boxes);
        QFETCH(bool, changed);
        QFETCH(QStringList, copied);
        const QString current = MainWindow::historyImageFolder();
        for (const QString &name : images)
            writeFile(current + QLatin1Char('/') + name, name.toUtf8());
        writeFile(current + QStringLiteral("/skipped.webp"));
        QTemporaryDir target;
        for (const QString &name : existing)
            writeFile(target.filePath(name), "older");

        MainWindow w;
        // The question is answered with `answer`, every other box with OK.
        QStringList seen;
        // Keeps a box that is still open at the next tick from being recorded twice. It turns null
        // when the box is deleted, so a new box at the same address is not mistaken for the old
        // one.
        QPointer<QMessageBox> handled;
        auto *answerer = new QTimer(&w);
        answerer->setInterval(20);
        connect(answerer, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || box == handled)
                return;
            handled = box;
            seen << box->windowTitle() + QLatin1Char('|') + box->text();
            // Null for the question if it has no OK button; the loop then has to find the one
            // labelled `answer`.
            QAbstractButton *choice = box->button(QMessageBox::Ok);
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == answer)
                    choice = button;
            }
            // Queued, so that the box closes after this handler has returned.
            QMetaObject::invokeMethod(choice, "click", Qt::QueuedConnection);
        });
        answerer->start();
        // Both timers run side by side without conflict: this one reacts to a file dialog, the
        // other to a message box.
        answerFolderPicker(target.path());
        MainWindowTestAccess::changePath(w);
        answerer->stop();

        QCOMPARE(seen, boxes);
        QCOMPARE(setting() == target.path(), changed);
        QCOMPARE(names(target.path()), copied);
        if (!existing.isEmpty()) {
            QFile kept(target.filePath(existing.first()));
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), QByteArray("older")); // never overwritten
        }
        // Three images plus skipped.webp make 4 files, before and after.
        QCOMPARE(names(current).size(), images.size() + 1); // copied, not moved
    }

    void changePathRefusals()
    {
        MainWindow w;
        const QString current = MainWindow::historyImageFolder();
        {
            // The block ends this answerer before the second one starts, and the second begins
            // with an empty list.
            MessageBoxAnswerer boxes;
            answerFolderPicker(current);
            MainWindowTestAccess::changePath(w);
            QCOMPARE(boxes.seen, QStringList{"提示|您选择的路径与当前路径相同。"});
            QCOMPARE(setting(), QString());
        }
        QTemporaryDir locked;
        if (!setImmutable(locked.path(), true))
            QSKIP("the file system has no immutable attribute");
        MessageBoxAnswerer boxes;
        answerFolderPicker(locked.path());
        MainWindowTestAccess::changePath(w);
        // Comes before the comparisons, since a failed one leaves the function at once. A folder
        // still locked could not be deleted by QTemporaryDir.
        setImmutable(locked.path(), false);
        QCOMPARE(boxes.seen, QStringList{"错误|选择的文件夹不可写，请选择其他位置。"});
        QCOMPARE(setting(), QString());
    }

    // Clearing removes the images, thumbnails, old logs and temporary recordings, but not a
    // recording that is still in use nor the log this process writes.
    void clear()
    {
        const QString folder = MainWindow::historyImageFolder();
        MainWindow w;
        {
            MessageBoxAnswerer boxes;
            MainWindowTestAccess::clear(w);
            QCOMPARE(boxes.seen, QStringList{"提示|历史记录为空，无需清空。"});
        }
        for (const QString &name : QStringList{"a.png", "b.jpg", "c.png"})
            writeFile(folder + QLatin1Char('/') + name);
        // Neither counted nor deleted: the question below speaks of 3 images, and this file is
        // still there at the end.
        writeFile(folder + QStringLiteral("/kept.webp"));
        const QString thumbnails =
            QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/thumbnails");
        writeFile(thumbnails + QStringLiteral("/0123.jpg"));
        const QString logs =
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/logs");
        writeFile(logs + QStringLiteral("/Skarbo_old.log"));
        writeFile(logs + QStringLiteral("/Skarbo_current.log"));
        // Stays open until the function ends, which makes it a log this process is writing;
        // Skarbo_old.log is closed.
        QFile currentLog(logs + QStringLiteral("/Skarbo_current.log"));
        QVERIFY(currentLog.open(QIODevice::Append));
        writeFile(PrivateTempDir::filePath(QStringLiteral("Skarbo_temp_done.mp4")));
        const QString live = PrivateTempDir::filePath(QStringLiteral("Skarbo_temp_live.mp4"));
        writeFile(live);
        // No recording is started: setting the output path is enough to put the file in use. The
        // recorder has to live through the clearing.
        ScreenRecorder recorder;
        recorder.setOutputPath(live);
        // One of three images cannot be deleted, so 2 go and 1 fails. Where the attribute cannot
        // be set, all 3 go and the other branch below applies.
        const bool locked = setImmutable(folder + QStringLiteral("/b.jpg"), true);

        MessageBoxAnswerer boxes(QMessageBox::Yes);
        MainWindowTestAccess::clear(w);
        // Unlocked before the checks, so that a failed one does not leave a file behind that
        // init() cannot remove.
        if (locked)
            setImmutable(folder + QStringLiteral("/b.jpg"), false);
        // value() gives an empty string when there were fewer boxes, so the comparison fails
        // cleanly and does not index past the end.
        QCOMPARE(boxes.seen.value(0), QStringLiteral("确认清空|将删除 3 张历史截图"));
        if (locked) {
            QCOMPARE(boxes.seen.value(1), QStringLiteral("警告|删除了 2 张截图，1 张删除失败。"));
            QCOMPARE(names(folder), (QStringList{"b.jpg", "kept.webp"}));
        } else {
            QCOMPARE(boxes.seen.value(1), QStringLiteral("成功|已清空 3 张历史截图。"));
            QCOMPARE(names(folder), QStringList{"kept.webp"});
        }
        QCOMPARE(names(thumbnails), QStringList());
        QCOMPARE(names(logs), QStringList{"Skarbo_current.log"});
        // Filtered, because the private folder may hold other files of the program.
        QCOMPARE(names(PrivateTempDir::path()).filter(QStringLiteral("Skarbo_temp")),
                 QStringList{"Skarbo_temp_live.mp4"});
    }

    void clearAnsweredNoDeletesNothing()
    {
        const QString folder = MainWindow::historyImageFolder();
        writeFile(folder + QStringLiteral("/a.png"));
        MainWindow w;
        MessageBoxAnswerer boxes(QMessageBox::No);
        MainWindowTestAccess::clear(w);
        // Just the question: no result box follows a No.
        QCOMPARE(boxes.seen, QStringList{"确认清空|将删除 1 张历史截图"});
        QCOMPARE(names(folder), QStringList{"a.png"});
    }
};

SKARBO_TEST_MAIN(TestMainWindowHistory)
#include "test_mainwindow_history.moc"
