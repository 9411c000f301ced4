/*
 * Drives the capture controller through whole captures of a window with a known colour and follows
 * the image to the clipboard, the history, files, the editor or pinned notes. A test usually
 * starts a region selection, then reports a rectangle through the access class or emits one of the
 * selector's signals. Dialogs block inside that call, so their answers are queued before it.
 * Configuration, history and clipboard are shared between tests: init sets two settings back,
 * cleanup empties the clipboard and deletes notes, and history is compared as a difference in
 * rows.
 */
#include "ScreenshotToolTestAccess.h"
#include "capture/RegionSelector.h"
#include "capture/ScreenshotTool.h"
#include "config/JsonConfigManager.h"
#include "editor/ScreenshotEditWindow.h"
#include "editor/ScreenshotToolbar.h"
#include "history/HistoryDatabase.h"
#include "viewer/StickyNoteWindow.h"

#include "support/DialogAnswerer.h"
#include "support/FailingWrites.h"
#include "support/MessageBoxAnswerer.h"
#include "support/TestMain.h"
#include "support/TestWindowProcess.h"
#include "support/TmpfsMount.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QMultiHash>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

// A finished selection with its toolbar shown, as after a drag.
class RegionSelectorTestAccess
{
public:
    // Writes the selector's private members instead of simulating a drag. State and rectangle are
    // set before showToolbar, so that it runs on a finished selection.
    static void showToolbarAt(RegionSelector *selector, const QRect &rect)
    {
        selector->m_state = RegionSelector::StateSelected;
        selector->m_selection = rect;
        selector->showToolbar();
    }
};

namespace {

const QRect kWindowRect(200, 150, 400, 300);
const QColor kWindowColor(20, 160, 60);

JsonConfigManager *config()
{
    return JsonConfigManager::instance();
}

// The tests use this as a difference between two calls, so rows left by earlier tests do not
// matter.
int historyCount()
{
    return HistoryDatabase::instance()->totalCount(QString(), QString(), false, QString());
}

// A 320x220 image is read at (160, 110). A null image yields an invalid colour, which reads as
// black and so does not match the window's green.
QColor centreColor(const QImage &image)
{
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

bool sameColor(const QColor &a, const QColor &b)
{
    // Allows 2 steps per channel: (22, 158, 61) passes for (20, 160, 60), (23, 160, 60) does not.
    // Alpha is not compared.
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
}

// Hidden notes are included, so that cleanup deletes those as well.
QList<StickyNoteWindow *> stickyNotes()
{
    QList<StickyNoteWindow *> notes;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *note = qobject_cast<StickyNoteWindow *>(w))
            notes << note;
    return notes;
}

void deleteStickyNotes()
{
    qDeleteAll(stickyNotes());
}

// Answers the next save dialog with `path` (empty: cancel).
void answerSaveDialog(const QString &path, QString *proposed = nullptr)
{
    // The dialog runs its own event loop inside the call that opens it, and the timer keeps firing
    // there. It polls until a file dialog is the active modal widget, answers that one and then
    // removes itself.
    auto *timer = new QTimer;
    timer->setInterval(50);
    QObject::connect(timer, &QTimer::timeout, [timer, path, proposed] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Read before the answer below changes the name.
        if (proposed && !dialog->selectedFiles().isEmpty())
            *proposed = dialog->selectedFiles().constFirst();
        if (path.isEmpty()) {
            dialog->reject();
        } else {
            // Typed into the name field, as a user would.
            auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            // Qt's own file dialog has a line edit of this name; without it the path goes through
            // selectFile.
            if (nameEdit)
                nameEdit->setText(path);
            else
                dialog->selectFile(path);
            // QFileDialog makes accept protected, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        }
        timer->deleteLater();
    });
    timer->start();
}

QByteArray fileBytes(const QString &path)
{
    // A file that cannot be opened reads as empty, so comparing with known bytes also fails when
    // the file is missing.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A folder where writes fail: a full disk of either kind (FailingWrites), or a read-only
// mount. The old file is put there first.
class BrokenFolder
{
public:
    // The first two values equal those of FailingWrites::Kind, which lets the constructor cast a
    // Kind straight across. ReadOnly has no counterpart there and is handled before the cast.
    enum Kind { FullTmpfs = skarbo::test::FailingWrites::FullTmpfs, FileSizeLimit = skarbo::test::FailingWrites::FileSizeLimit, ReadOnly };

    // Prepares the folder while it can still be written to; writes begin to fail at start(). An
    // early return leaves m_ready false, and the caller must then skip its test, because the mount
    // or disk is not usable.
    BrokenFolder(Kind kind, const QString &folder, const QString &oldFile, const QByteArray &oldBytes)
    {
        if (kind == ReadOnly) {
            m_mount = std::make_unique<skarbo::test::TmpfsMount>(folder, QStringLiteral("size=1m"));
            if (!m_mount->isMounted())
                return;
        } else {
            m_disk = std::make_unique<skarbo::test::FailingWrites>(skarbo::test::FailingWrites::Kind(kind), folder);
            if (!m_disk->unavailable().isEmpty())
                return;
        }
        QFile file(oldFile);
        // Ready means that the old file was opened and took all its bytes, so a test can later
        // tell "kept" from "never there".
        m_ready = file.open(QIODevice::WriteOnly) && file.write(oldBytes) == oldBytes.size();
    }
    bool ready() const { return m_ready; }
    // Makes writes fail from here on. Call it only when ready() is true: without m_disk it relies
    // on m_mount being mounted.
    void start()
    {
        if (m_disk)
            m_disk->start();
        else
            remount(QStringLiteral("remount,ro"));
    }
    // The test calls this twice: in the answer chain, before the second save, and again after the
    // emit, in case the chain did not get that far.
    void stop()
    {
        if (m_disk)
            m_disk->stop();
        else
            remount(QStringLiteral("remount,rw"));
    }

private:
    void remount(const QString &options)
    {
        // execute waits for the mount command to end, so the new mode is in force before the test
        // goes on.
        QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), options, m_mount->path()});
    }

    // The constructor creates one of these two, depending on the kind; start() and stop() choose
    // by whether m_disk is set.
    std::unique_ptr<skarbo::test::FailingWrites> m_disk;
    std::unique_ptr<skarbo::test::TmpfsMount> m_mount;
    bool m_ready = false;
};

// Every time one of our top-level windows is shown (and as which kind: outside the window
// manager or not) or hidden, in order.
class TopLevelLog : public QObject
{
public:
    // A filter on the application object sees the events of its widgets without being installed on
    // each window. Qt drops it when the log is destroyed.
    TopLevelLog() { qApp->installEventFilter(this); }
    int hides(const QWidget *window) const { return m_hides.count(window); }
    // For every show of `window`, whether it stood outside the window manager.
    QList<bool> shows(const QWidget *window) const { return m_shows.values(window); }
    // The flags are read at the moment of the show, because the same window may be shown again
    // later as the other kind. Child widgets are skipped. Returning false passes the event on, so
    // logging changes nothing.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = watched->isWidgetType() ? static_cast<QWidget *>(watched) : nullptr;
        if (window && window->isWindow() && event->type() == QEvent::Show)
            m_shows.insert(window, window->windowFlags().testFlag(Qt::BypassWindowManagerHint));
        else if (window && window->isWindow() && event->type() == QEvent::Hide)
            m_hides.append(window);
        return false;
    }

private:
    // The pointers serve as keys and are not dereferenced, so entries of deleted windows do no
    // harm. The multi-hash keeps one value per show of the same window.
    QMultiHash<const QWidget *, bool> m_shows;
    QList<const QWidget *> m_hides;
};

// Looks the popover up by class name, which needs no declaration of its type here. Gives null
// while none is visible.
QWidget *shownStylePopover()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->inherits("StylePopover") && window->isVisible())
            return window;
    }
    return nullptr;
}

// The X windows of this process, shown or not.
int ourWindowCount()
{
    // Asks the X server through xdotool, which also finds windows that Qt's widget list would not
    // show. It prints one id per line, and skipping empty parts drops the end of the output. If
    // the tool cannot run, the result is 0.
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("search"), QStringLiteral("--pid"), QString::number(QCoreApplication::applicationPid())});
    xdotool.waitForFinished(10000);
    return QString::fromLatin1(xdotool.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size();
}

} // namespace

class TestScreenshotTool : public QObject
{
    Q_OBJECT

    std::unique_ptr<skarbo::test::TestWindowProcess> m_window;
    // Made anew in init and released in cleanup, unlike m_window, which serves the whole run.
    std::unique_ptr<ScreenshotTool> m_tool;

    // Stays 40 px inside the target window, so that a capture holds nothing but its colour. For a
    // 400x300 window this is 320x220.
    QRect inner() const { return m_window->rect().adjusted(40, 40, -40, -40); }

private slots:
    // A failed check here makes Qt Test skip the test functions, which could not work without the
    // history or the target window. The wait gives the window time to be drawn before the first
    // capture.
    void initTestCase()
    {
        QVERIFY(HistoryDatabase::instance()->initialize());
        m_window = std::make_unique<skarbo::test::TestWindowProcess>(kWindowRect, kWindowColor.name(), "target");
        QVERIFY(!m_window->rect().isNull());
        QTest::qWait(300);
    }

    // Tests change both settings, so they are set back before each test and before the controller
    // is built.
    void init()
    {
        config()->setValue("screenshot/copyAndExit", true);
        config()->setValue("screenshot/watermark/enabled", false);
        m_tool = std::make_unique<ScreenshotTool>();
    }

    // The capture is closed while its controller still exists, then the controller goes, then the
    // notes left over. The wait at the end lets deferred deletions run before the next test
    // starts.
    void cleanup()
    {
        m_tool->closeSelectorAndEditWindow();
        m_tool.reset();
        deleteStickyNotes();
        QApplication::clipboard()->clear();
        QTest::qWait(50);
    }

    // Expected outcome for each tool index the selector can report here: -1 is the copy, 0 opens
    // the editor without a tool, 3 is a drawing tool, and the other negative values are actions.
    // For -1 the copyAndExit setting decides between ending with a history row and going on to the
    // editor without one.
    void dispatchByToolIndex_data()
    {
        QTest::addColumn<int>("toolIndex");
        QTest::addColumn<bool>("copyAndExit");
        QTest::addColumn<bool>("editorOpens");
        QTest::addColumn<int>("editorTool");
        QTest::addColumn<bool>("clipboardHasImage");
        QTest::addColumn<int>("historyRows");
        QTest::addColumn<bool>("selectorVisible");
        QTest::newRow("copy and exit") << -1 << true << false << 0 << true << 1 << false;
        QTest::newRow("copy, then editor") << -1 << false << true << 0 << true << 0 << false;
        QTest::newRow("editor without tool") << 0 << true << true << 0 << false << 0 << false;
        QTest::newRow("annotation tool keeps the selector") << 3 << true << true << 3 << false << 0 << true;
        QTest::newRow("crop borders action") << -9 << true << true << 0 << false << 0 << false;
        QTest::newRow("unknown action") << -12 << true << true << 0 << false << 0 << false;
    }
    void dispatchByToolIndex()
    {
        QFETCH(int, toolIndex);
        QFETCH(bool, copyAndExit);
        QFETCH(bool, editorOpens);
        QFETCH(int, editorTool);
        QFETCH(bool, clipboardHasImage);
        QFETCH(int, historyRows);
        QFETCH(bool, selectorVisible);
        config()->setValue("screenshot/copyAndExit", copyAndExit);
        const int rowsBefore = historyCount();
        QSignalSpy captured(m_tool.get(), &ScreenshotTool::screenshotCaptured);

        m_tool->startRegionSelection(0);
        // A QPointer, because some rows let the selector go, and its later use must then see null.
        QPointer<RegionSelector> selector = m_tool->regionSelector();
        QVERIFY(selector);
        const QRect rect = inner();
        ScreenshotToolTestAccess::regionSelected(*m_tool, rect, toolIndex);

        QCOMPARE(captured.count(), 1);
        QCOMPARE(bool(m_tool->editWindow()), editorOpens);
        if (editorOpens) {
            ScreenshotEditWindow *editor = m_tool->editWindow();
            QTRY_COMPARE(editor->currentTool(), editorTool); // the tool is switched once the editor is up
            QCOMPARE(editor->captureRect(), rect);
            // The crop action may change the picture, so its size and colour are not compared.
            if (toolIndex != -9) {
                const QImage shown = editor->screenshot().toImage();
                // The pixmap is counted in device pixels, the selection in logical ones: 320x220
                // at a ratio of 2 is 640x440.
                QCOMPARE(shown.size(), rect.size() * editor->screenshot().devicePixelRatio());
                QVERIFY(sameColor(centreColor(shown), kWindowColor));
            }
        }
        const QImage clip = QApplication::clipboard()->image();
        QCOMPARE(!clip.isNull(), clipboardHasImage);
        if (clipboardHasImage)
            QVERIFY(sameColor(centreColor(clip), kWindowColor));
        QCOMPARE(historyCount() - rowsBefore, historyRows);
        // Gives a selector that closes through the event loop time to go before its visibility is
        // read.
        QTest::qWait(20);
        // A deleted selector counts as not visible.
        QCOMPARE(selector && selector->isVisible(), selectorVisible);
        // The selector stays on the screen behind the editor here and must let the mouse through
        // to it.
        if (selectorVisible)
            QVERIFY(selector->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    // The selector's toolbar goes to the editor as it stands on the screen. Over the frozen
    // selector the bar and its style popover stay outside the window manager: a window shown again
    // as the other kind while the manager still handles it is lost (unmapped, or mapped in a frame
    // the manager takes away). Beside a managed editor the bar becomes managed, once.
    void selectorBarIsHandedOverAsItStands_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("overSelector");
        QTest::newRow("rectangle tool") << QStringLiteral("rectButton") << true;
        QTest::newRow("copy, then editor") << QStringLiteral("copyButton") << false;
    }
    void selectorBarIsHandedOverAsItStands()
    {
        QFETCH(QString, button);
        QFETCH(bool, overSelector);
        config()->setValue("screenshot/copyAndExit", false);
        m_tool->startRegionSelection(0);
        RegionSelectorTestAccess::showToolbarAt(m_tool->regionSelector(), inner());
        QPointer<ScreenshotToolbar> bar = m_tool->regionSelector()->toolbar();
        QVERIFY(bar);
        // The bar's first show has to be over before the log starts, or it would be counted as
        // part of the handover.
        QVERIFY(QTest::qWaitForWindowExposed(bar));

        TopLevelLog log;
        bar->findChild<QPushButton *>(button)->click();
        ScreenshotEditWindow *editor = m_tool->editWindow();
        QVERIFY(editor);
        // The editor must take over the very same toolbar object and not build a second one.
        QCOMPARE(editor->toolbar(), bar.data());
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        QTRY_VERIFY(bar->isVisible());
        QCOMPARE(bar->windowFlags().testFlag(Qt::BypassWindowManagerHint), overSelector);
        if (overSelector) {
            // No hide at all means that the bar was never taken off the screen during the
            // handover.
            QCOMPARE(log.hides(bar), 0);
            QTRY_VERIFY(shownStylePopover());
            // Hidden and shown again by the editor, never as a managed window.
            QWidget *popover = shownStylePopover();
            QVERIFY(!log.shows(popover).isEmpty());
            QVERIFY(!log.shows(popover).contains(false));
        } else {
            // Changing window flags hides a window, which then has to be shown again. One hide and
            // one show, the latter as a managed window, prove that the change happened just once.
            QCOMPARE(log.hides(bar), 1);
            QCOMPARE(log.shows(bar), QList<bool>{false});
        }
    }

    // A closed editor takes its toolbar and style popover with it, whether the toolbar was the
    // selector's or its own: the program lives in the tray for weeks.
    void closedEditorsFreeTheirWindows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("rectangle tool") << QStringLiteral("rectButton");
        QTest::newRow("copy, then editor") << QStringLiteral("copyButton");
    }
    void closedEditorsFreeTheirWindows()
    {
        QFETCH(QString, button);
        config()->setValue("screenshot/copyAndExit", false);
        // Windows the controller keeps for every capture exist from the first one on.
        m_tool->startRegionSelection(0);
        m_tool->closeSelectorAndEditWindow();
        // The selector is deleted through the event loop; counting earlier would include windows
        // that are about to go.
        QTRY_VERIFY(!m_tool->regionSelector());
        const int before = ourWindowCount();
        // Guards the comparison at the end: if xdotool failed, both counts would be 0 and would
        // match without testing anything.
        QVERIFY(before > 0);
        // Repeating the capture makes a leak add up: one window lost per round would end at before
        // + 3.
        for (int i = 0; i < 3; ++i) {
            m_tool->startRegionSelection(0);
            RegionSelectorTestAccess::showToolbarAt(m_tool->regionSelector(), inner());
            m_tool->regionSelector()->toolbar()->findChild<QPushButton *>(button)->click();
            // The QPointer shows below when the editor is really deleted, and not merely hidden.
            QPointer<ScreenshotEditWindow> editor = m_tool->editWindow();
            QVERIFY(editor);
            QVERIFY(QTest::qWaitForWindowExposed(editor));
            m_tool->closeSelectorAndEditWindow();
            QTRY_VERIFY(!editor);
            QTRY_VERIFY(!m_tool->regionSelector());
        }
        // Polled, because the windows may disappear from the server a little after their widgets
        // are gone.
        QTRY_COMPARE(ourWindowCount(), before);
    }

    void tooSmallSelectionIsIgnored()
    {
        QSignalSpy captured(m_tool.get(), &ScreenshotTool::screenshotCaptured);
        m_tool->startRegionSelection(0);
        // 9 px wide but 200 px high: one short side is enough for a refusal. No signal is sent, no
        // editor opens and the selector stays up for another try.
        ScreenshotToolTestAccess::regionSelected(*m_tool, QRect(300, 200, 9, 200), 0);
        QCOMPARE(captured.count(), 0);
        QVERIFY(!m_tool->editWindow());
        QVERIFY(m_tool->regionSelector()->isVisible());
    }

    // init has switched the watermark off, so finding it on at the end is the work of action -7.
    void watermarkActionTurnsTheWatermarkOn()
    {
        config()->setValue("screenshot/watermark/text", "Skarbo");
        m_tool->startRegionSelection(0);
        ScreenshotToolTestAccess::regionSelected(*m_tool, inner(), -7);
        QVERIFY(m_tool->editWindow());
        QVERIFY(config()->value("screenshot/watermark/enabled").toBool());
    }

    void pendingActions()
    {
        // Set while the selector is open: the direct action runs instead of the editor (here it
        // refuses, no service being chosen); the action and the released selector each end the
        // capture.
        config()->setValue("aiServices/useCustomService", false);
        config()->setValue("aiServices/useSkabroAI", false);
        config()->setValue("aiServices/useLocalOnly", false);
        m_tool->startRegionSelection(0);
        QSignalSpy closed(m_tool.get(), &ScreenshotTool::editWindowClosed);
        m_tool->setPendingAIAction(3);
        {
            // Has to exist before regionSelected, which shows the message box and waits for it.
            // The inner scope ends the answering before the next part.
            skarbo::test::MessageBoxAnswerer answerer;
            ScreenshotToolTestAccess::regionSelected(*m_tool, inner(), 0);
            QCOMPARE(answerer.seen.size(), 1);
            QVERIFY(answerer.seen[0].startsWith(QString::fromUtf8("功能不可用|翻译功能")));
        }
        QVERIFY(!m_tool->editWindow());
        // The action is used up by the selection, even though it was refused, so the next capture
        // starts without one.
        QCOMPARE(m_tool->pendingAIAction(), 0);
        QTRY_VERIFY(!m_tool->regionSelector());
        QTRY_COMPARE(closed.count(), 2);

        // With a drawing tool the editor opens and the action stays pending.
        m_tool->startRegionSelection(0);
        m_tool->setPendingAIAction(3);
        ScreenshotToolTestAccess::regionSelected(*m_tool, inner(), 2);
        QVERIFY(m_tool->editWindow());
        // Not reset by a drawing tool; this 3 is what the last part of the test hands on.
        QCOMPARE(m_tool->pendingAIAction(), 3);
        m_tool->closeSelectorAndEditWindow();

        // Set before the selection starts: handed to the selector.
        m_tool->startRegionSelection(0);
        // No new setPendingAIAction call comes before this: the 3 is left from the part above. It
        // moves to the selector, and the controller's own value returns to 0, so that it is held
        // in one place.
        QCOMPARE(m_tool->regionSelector()->pendingAIAction(), 3);
        QCOMPARE(m_tool->pendingAIAction(), 0);
    }

    // With an editor already open, a request with a tool keeps that editor and switches its tool,
    // while a request with tool 0 replaces it. The contents of the 50x50 pixmaps are undefined and
    // play no part.
    void secondEditorRequest()
    {
        m_tool->startRegionSelection(0);
        ScreenshotToolTestAccess::regionSelected(*m_tool, inner(), 0);
        ScreenshotEditWindow *first = m_tool->editWindow();
        QVERIFY(first);
        m_tool->showEditWindow(QPixmap(50, 50), QPoint(10, 10), 3);
        QCOMPARE(m_tool->editWindow(), first);
        QCOMPARE(first->currentTool(), 3);
        m_tool->showEditWindow(QPixmap(50, 50), QPoint(10, 10), 0);
        QVERIFY(m_tool->editWindow() != first);
    }

    void quickConfirmCopiesForOtherProcesses()
    {
        m_tool->startRegionSelection(0);
        QSignalSpy closed(m_tool.get(), &ScreenshotTool::editWindowClosed);
        const int rowsBefore = historyCount();
        emit m_tool->regionSelector()->quickConfirmRequested(inner());
        // At least one, because the released selector may report the end as well, as
        // pendingActions shows with its count of two.
        QVERIFY(closed.count() >= 1);
        QCOMPARE(historyCount() - rowsBefore, 1);
        QTRY_VERIFY(!m_tool->regionSelector());

        // Another process reads the clipboard while this one serves it.
        QProcess xclip;
        xclip.start("xclip", {"-selection", "clipboard", "-t", "image/png", "-o"});
        QVERIFY(xclip.waitForStarted());
        // xclip gets the image from this process, so the event loop has to keep running meanwhile.
        // A blocking waitForFinished would leave its request unanswered until the timeout.
        QTRY_VERIFY_WITH_TIMEOUT(xclip.state() == QProcess::NotRunning, 10000);
        QImage png;
        QVERIFY(png.loadFromData(xclip.readAllStandardOutput(), "PNG"));
        QCOMPARE(png.size(), inner().size());
        QVERIFY(sameColor(centreColor(png), kWindowColor));
    }

    // With copyAndExit off, a copy from the selector fills the clipboard and nothing else: the
    // selector stays visible and no end of the capture is reported.
    void copyFromSelectorWithoutExitKeepsSelecting()
    {
        config()->setValue("screenshot/copyAndExit", false);
        m_tool->startRegionSelection(0);
        QSignalSpy closed(m_tool.get(), &ScreenshotTool::editWindowClosed);
        emit m_tool->regionSelector()->copyRequested(inner());
        QVERIFY(sameColor(centreColor(QApplication::clipboard()->image()), kWindowColor));
        QVERIFY(m_tool->regionSelector()->isVisible());
        QCOMPARE(closed.count(), 0);
    }

    void saveFromSelectorThroughTheDialog()
    {
        const QString folder = QDir::tempPath() + "/saved";
        QDir().mkpath(folder);
        config()->setValue("screenshot/lastSaveDirectory", folder);
        config()->setValue("image/defaultFormat", "jpeg");

        // Cancel: nothing written, the capture still ends.
        m_tool->startRegionSelection(0);
        QSignalSpy closed(m_tool.get(), &ScreenshotTool::editWindowClosed);
        QString proposed;
        answerSaveDialog(QString(), &proposed);
        emit m_tool->regionSelector()->saveRequested(inner());
        // The emit returns once the dialog is closed, so the signal and the empty folder can be
        // checked directly.
        QCOMPARE(closed.count(), 1);
        QVERIFY(QDir(folder).isEmpty());
        // The dialog may put the selected filter's suffix on the proposed name.
        QVERIFY2(QRegularExpression("/saved/Skarbo_screenshot_\\d{8}_\\d{6}\\.(jpeg|png)$").match(proposed).hasMatch(),
                 qPrintable(proposed));

        // Save: the suffix decides the format; the folder is remembered.
        const QString target = QDir::tempPath() + "/elsewhere/shot.png";
        QDir().mkpath(QDir::tempPath() + "/elsewhere");
        // The cancelled save ended the first capture, so the second needs a selection of its own.
        m_tool->startRegionSelection(0);
        answerSaveDialog(target);
        emit m_tool->regionSelector()->saveRequested(inner());
        // The default format is jpeg while the target ends in .png. Reading it strictly as PNG
        // fails if the default had won over the suffix.
        QImage written(target, "PNG");
        QCOMPARE(written.size(), inner().size());
        QVERIFY(sameColor(centreColor(written), kWindowColor));
        QCOMPARE(config()->value("screenshot/lastSaveDirectory").toString(), QDir::tempPath() + "/elsewhere");
    }

    // A save from the selector that cannot be written keeps the capture: the box says why, the
    // dialog comes back at the same name, and another folder gets the image. The file that
    // was to be replaced keeps its bytes.
    void failedSelectorSaveKeepsTheCapture_data()
    {
        // The kind travels as an int, which needs no metatype registration, and is cast back in
        // the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QByteArray>("format"); // as QImageReader names it; "pdf" for a PDF
        const QString full = QStringLiteral("磁盘空间已满。");
        const QString tooLarge = QStringLiteral("文件超过了这个位置允许的大小。");
        QTest::newRow("full disk, png") << int(BrokenFolder::FullTmpfs) << "shot.png" << full << QByteArray("png");
        QTest::newRow("full disk, webp") << int(BrokenFolder::FullTmpfs) << "shot.webp" << full << QByteArray("webp");
        QTest::newRow("file size limit, jpg") << int(BrokenFolder::FileSizeLimit) << "shot.jpg" << tooLarge << QByteArray("jpeg");
        QTest::newRow("file size limit, bmp") << int(BrokenFolder::FileSizeLimit) << "shot.bmp" << tooLarge << QByteArray("bmp");
        QTest::newRow("read-only folder, pdf") << int(BrokenFolder::ReadOnly) << "shot.pdf"
                                               << QStringLiteral("这个位置是只读的（只读的磁盘或挂载），不能写入文件。") << QByteArray("pdf");
    }

    void failedSelectorSaveKeepsTheCapture()
    {
        using skarbo::test::DialogAnswerer;
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QFETCH(QByteArray, format);
        const auto answerNoMore = qScopeGuard([] { DialogAnswerer::cancelPending(); });
        QTemporaryDir dir;
        // The failing folder is a subfolder of the temporary one; the second save goes beside it,
        // where writing works.
        const QString target = dir.filePath(QStringLiteral("disk/") + name);
        const QByteArray old = "the user's earlier picture";
        BrokenFolder folder(BrokenFolder::Kind(kind), dir.filePath(QStringLiteral("disk")), target, old);
        // Left out instead of failed, since the machine may not allow such a mount or limit.
        if (!folder.ready())
            QSKIP("this kind of failing folder needs root");
        const QString elsewhere = dir.filePath(name);

        m_tool->startRegionSelection(0);
        const int rowsBefore = historyCount();
        QSignalSpy closed(m_tool.get(), &ScreenshotTool::editWindowClosed);
        skarbo::test::SeenDialog failure, again;
        // Runs inside the emit below, each step queueing the next: choose the existing file, agree
        // to replace it, close the error box, make writing possible again, then choose the other
        // folder.
        DialogAnswerer::answerFileDialog(target, nullptr, [&] {
            DialogAnswerer::answerMessageBox(QStringLiteral("Yes"), nullptr, false, [&] { // replace the old file
                DialogAnswerer::answerMessageBox(QStringLiteral("OK"), &failure, false, [&] {
                    folder.stop();
                    DialogAnswerer::answerFileDialog(elsewhere, &again);
                });
            });
        });
        // Started as late as possible, so that only the save itself meets the failure; the old
        // file and the answers are already in place.
        folder.start();
        emit m_tool->regionSelector()->saveRequested(inner());
        folder.stop();

        QCOMPARE(failure.title, QStringLiteral("错误"));
        QCOMPARE(failure.text, QStringLiteral("保存截图失败！"));
        QVERIFY2(failure.informativeText.contains(reason), qPrintable(failure.informativeText));
        QVERIFY2(failure.informativeText.contains(target), qPrintable(failure.informativeText));
        QCOMPARE(again.proposedPath, target);
        QCOMPARE(fileBytes(target), old);
        // Just the old file may remain. Hidden files are listed too, so a half-written temporary
        // file would show.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("disk"))).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        // A PDF is recognised by its first bytes, the image formats by what QImageReader finds in
        // the file.
        if (format == "pdf") {
            QVERIFY(fileBytes(elsewhere).startsWith("%PDF"));
        } else {
            QCOMPARE(QImageReader(elsewhere).format(), format);
            const QColor centre = centreColor(QImage(elsewhere)); // lossy formats come close
            // The differences of the three channels are added up: (24, 155, 66) is 4 + 5 + 6 = 15
            // away and passes. The 2 steps of sameColor would be too strict after lossy
            // compression.
            QVERIFY(qAbs(centre.red() - kWindowColor.red()) + qAbs(centre.green() - kWindowColor.green())
                        + qAbs(centre.blue() - kWindowColor.blue()) < 24);
        }
        // The folder of the save that worked is remembered, not the one that failed.
        QCOMPARE(config()->value("screenshot/lastSaveDirectory").toString(), dir.path());
        // Once, although the dialog was shown twice: the failed attempt does not end the capture.
        QCOMPARE(closed.count(), 1);
        QCOMPARE(historyCount(), rowsBefore); // the selector's save stores nothing
    }

    // The editor's save after a failed write: the dialog again; saved there, the image goes
    // to the history too; cancelled, it ends as a cancel does.
    void failedEditorSaveShowsTheDialogAgain()
    {
        using skarbo::test::DialogAnswerer;
        const auto answerNoMore = qScopeGuard([] { DialogAnswerer::cancelPending(); });
        QTemporaryDir dir;
        SKARBO_FAILING_WRITES(disk, skarbo::test::FailingWrites::FileSizeLimit, dir.filePath(QStringLiteral("disk")));
        const QString elsewhere = dir.filePath(QStringLiteral("edited.png"));
        // The cancelled round comes first, because it checks that the file elsewhere does not
        // exist, and the second round creates it.
        for (const bool saveElsewhere : {false, true}) {
            m_tool->startRegionSelection(0);
            ScreenshotToolTestAccess::regionSelected(*m_tool, inner(), 0);
            QPointer<ScreenshotEditWindow> editor = m_tool->editWindow();
            QVERIFY(editor);
            const int rowsBefore = historyCount();
            // No file stands at this name, so the chain below has no question about replacing,
            // unlike the selector's test.
            const QString target = disk.folder() + QStringLiteral("/edited.png");
            skarbo::test::SeenDialog again;
            DialogAnswerer::answerFileDialog(target, nullptr, [&] {
                DialogAnswerer::answerMessageBox(QStringLiteral("OK"), nullptr, false, [&] {
                    disk.stop();
                    // An empty path cancels the second dialog.
                    DialogAnswerer::answerFileDialog(saveElsewhere ? elsewhere : QString(), &again);
                });
            });
            disk.start();
            emit editor->saveRequested(editor->renderFinalImage());
            disk.stop();
            QCOMPARE(again.proposedPath, target);
            // The failed write must not leave a partial file under the chosen name.
            QVERIFY(!QFile::exists(target));
            QCOMPARE(QFile::exists(elsewhere), saveElsewhere);
            // A history row is added when the image was finally written, and none after a cancel.
            QCOMPARE(historyCount() - rowsBefore, saveElsewhere ? 1 : 0);
            QVERIFY(!m_tool->editWindow()); // the editor closes itself after its dialog
            editor->deleteLater();
            m_tool->closeSelectorAndEditWindow();
            QTRY_VERIFY(!editor);
        }
    }

    void escapeClosesTheSaveDialogNotTheCapture()
    {
        m_tool->startRegionSelection(0);
        QPointer<RegionSelector> selector = m_tool->regionSelector();
        bool stillOpenAfterEscape = false;
        auto *timer = new QTimer;
        timer->setInterval(50);
        int attempts = 0;
        // The first tick that finds the dialog sends Escape. A further tick finds a dialog only if
        // Escape did not close it; it then notes that and rejects the dialog, so that the emit
        // returns and the test fails instead of hanging.
        connect(timer, &QTimer::timeout, [&, timer] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (attempts++ == 0) {
                // The key goes to the focused widget, as from a real keyboard, or to the dialog if
                // nothing has the focus.
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_Escape);
                return;
            }
            stillOpenAfterEscape = true;
            dialog->reject();
            timer->deleteLater();
        });
        timer->start();
        emit selector->saveRequested(inner());
        // If Escape worked, the second branch never ran and the timer is still alive. In the other
        // case deleteLater is already under way, and deleting it here as well would be wrong.
        if (!stillOpenAfterEscape)
            delete timer;
        QVERIFY(!stillOpenAfterEscape);
    }

    void pinFromSelector()
    {
        m_tool->startRegionSelection(0);
        const int rowsBefore = historyCount();
        emit m_tool->regionSelector()->stickyNoteRequested(inner());
        // The note is there as soon as the emit returns; the clipboard and the history are polled
        // for below.
        const QList<StickyNoteWindow *> notes = stickyNotes();
        QCOMPARE(notes.size(), 1);
        QVERIFY(sameColor(centreColor(notes.first()->getPixmap().toImage()), kWindowColor));
        // The clipboard and the history follow on the next turn of the event loop.
        QTRY_VERIFY(!QApplication::clipboard()->image().isNull());
        QTRY_COMPARE(historyCount() - rowsBefore, 1);
    }

    void editorCopyWithExitEndsTheCapture()
    {
        m_tool->startRegionSelection(0);
        ScreenshotToolTestAccess::regionSelected(*m_tool, inner(), 0);
        QPointer<ScreenshotEditWindow> editor = m_tool->editWindow();
        QSignalSpy closed(m_tool.get(), &ScreenshotTool::editWindowClosed);
        emit editor->copyRequested(editor->renderFinalImage());
        // The controller gives up the editor at once, while the object itself is deleted later,
        // hence the polling on the QPointer.
        QVERIFY(!m_tool->editWindow());
        QCOMPARE(closed.count(), 1);
        QTRY_VERIFY(!editor);
        QTRY_VERIFY(!m_tool->regionSelector());
    }

    void annotationsFollowAResizedSelection()
    {
        const QRect first = inner();
        m_tool->startRegionSelection(0);
        ScreenshotToolTestAccess::regionSelected(*m_tool, first, 0);
        // The item's points are relative to the captured rectangle, which is why they have to
        // change when the selection moves.
        DrawItem item;
        item.toolType = int(ToolType::Rect);
        item.startPoint = QPoint(10, 10);
        item.endPoint = QPoint(60, 40);
        m_tool->editWindow()->addDrawItem(item, false, false);
        // The counter is static and shared by the editors, so it has to survive the closing for a
        // resize together with the items.
        ScreenshotEditWindow::s_numberCounter = 4;

        emit m_tool->regionSelector()->closeEditWindowForResize();
        QVERIFY(!m_tool->editWindow());
        // Overwritten on purpose: the 4 found at the end must come from the preserved state and
        // not from a value nobody touched.
        ScreenshotEditWindow::s_numberCounter = 0;
        const QRect moved = first.translated(40, 0);
        ScreenshotToolTestAccess::regionSelected(*m_tool, moved, 0);
        QVERIFY(m_tool->editWindow());
        const QList<DrawItem> items = m_tool->editWindow()->drawItems();
        QCOMPARE(items.size(), 1);
        // The selection moved 40 px to the right, so the item moves 40 px to the left within it:
        // 10 - 40 = -30.
        QCOMPARE(items.first().startPoint, QPoint(-30, 10)); // same place on the screen
        QCOMPARE(ScreenshotEditWindow::s_numberCounter, 4);
        // The preserved items are handed over once; left in place, they could turn up in a later
        // capture.
        QVERIFY(ScreenshotTool::preservedDrawItems().isEmpty());
    }

    // The editor is opened directly, without a selection. Closing it must not report the end of a
    // capture, since none was started.
    void closeWithoutSelectorEmitsNothing()
    {
        m_tool->showEditWindow(QPixmap(40, 40), QPoint(0, 0), 0);
        QPointer<ScreenshotEditWindow> editor = m_tool->editWindow();
        QSignalSpy closed(m_tool.get(), &ScreenshotTool::editWindowClosed);
        m_tool->closeSelectorAndEditWindow();
        QVERIFY(!m_tool->editWindow());
        QCOMPARE(closed.count(), 0);
        QTRY_VERIFY(!editor);
    }

    void cropBordersOfKnownWidth_data()
    {
        QTest::addColumn<QMargins>("borders");
        QTest::addColumn<bool>("cropped");
        QTest::newRow("even") << QMargins(12, 12, 12, 12) << true;
        // Four different widths would reveal mixed-up sides. The image is 3 + 120 + 31 = 154 wide
        // and 20 + 80 + 7 = 107 high.
        QTest::newRow("uneven") << QMargins(3, 20, 31, 7) << true;
        QTest::newRow("uniform image") << QMargins(0, 0, 0, 0) << false;
    }
    void cropBordersOfKnownWidth()
    {
        QFETCH(QMargins, borders);
        QFETCH(bool, cropped);
        // Any padding would be left around the content, and the result could not be compared with
        // its exact size.
        config()->setValue("crop/padding", 0);
        const QSize content(120, 80);
        QImage image(content.grownBy(borders), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        // Without borders this covers the whole image with one colour, so there is no edge to crop
        // at.
        p.fillRect(QRect(QPoint(borders.left(), borders.top()), content), QColor(30, 60, 200));
        // A marker at (10, 10) within the content. Pixel (12, 12) of the result lies inside it if
        // the right part was kept; the size alone would not show that.
        if (cropped)
            p.fillRect(QRect(QPoint(borders.left() + 10, borders.top() + 10), QSize(20, 20)), Qt::yellow);
        // The painter must let go of the image before it is converted to a pixmap.
        p.end();
        m_tool->showEditWindow(QPixmap::fromImage(image), QPoint(0, 0), 0);
        m_tool->editWindow()->triggerCropBorders();
        // A cropped capture is pinned; an image without borders stays in the editor.
        const QList<StickyNoteWindow *> notes = stickyNotes();
        QCOMPARE(notes.size(), cropped ? 1 : 0);
        QCOMPARE(bool(m_tool->editWindow()), !cropped);
        // Takes the picture from where it ended up: the note after a crop, the editor otherwise.
        const QImage result = cropped ? notes.first()->getPixmap().toImage() : m_tool->editWindow()->screenshot().toImage();
        QCOMPARE(result.size(), cropped ? content : image.size());
        if (cropped)
            QCOMPARE(result.pixelColor(12, 12), QColor(Qt::yellow));
    }
};

SKARBO_TEST_MAIN(TestScreenshotTool)
#include "tst_screenshottool.moc"
