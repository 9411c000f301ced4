// The windows around a recording: countdown, corner markers, status frame, hotkey hint and
// the control bar's displays and tools; and the file rules of saving a recording.
#include "RecorderTestSupport.h"
#include "support/DialogAnswerer.h"
#include "support/ShownText.h"
#include "support/SpokenNames.h"
#include "support/TmpfsMount.h"
#include "support/TestMain.h"

#include "config/JsonConfigManager.h"
#include "recording/CountdownWindow.h"
#include "recording/RecorderControlWindow.h"
#include "recording/RecordingBorderWindow.h"
#include "recording/RecordingFiles.h"
#include "recording/RecordingFinishedDialog.h"
#include "recording/RecordingHotkeyHintWindow.h"
#include "recording/RecordingSave.h"
#include "recording/RecordingStatusOverlay.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTimer>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <functional>
#include <sys/stat.h>

class RecordingWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    void countdownFinishesOnceOrIsCancelled();
    void cornerMarkersStayOutsideTheArea();
    void statusFrameFollowsTheRecorder();
    void hotkeyHintTextSizeAndPlace();
    void durationText_data();
    void durationText();
    void frameRateIndicator_data();
    void frameRateIndicator();
    void longStatusWidensTheBarInPlace();
    void toolButtonsAreExclusive();
    void everyButtonHasASpokenName();
    void chosenNameGetsTheExtension_data();
    void chosenNameGetsTheExtension();
    void moveReplacesOnlyOnceTheNewFileIsThere();
    void moveWithoutReplacingLeavesAnExistingFile_data();
    void moveWithoutReplacingLeavesAnExistingFile();
    void saveReplacesOnlyTheNameTheUserConfirmed_data();
    void saveReplacesOnlyTheNameTheUserConfirmed();
    void quitWhileTheSaveDialogWaitsKeepsTheRecording();
    void whyASaveFails_data();
    void whyASaveFails();
    void savedRecordingTakesTheUmaskMode_data();
    void savedRecordingTakesTheUmaskMode();
    void offeredNames();
    void finishedDialogShowsThePathAsWritten();
    void processingDialogGoneWhileItWaits();
    void barGoesWithARecordingThatEndsInAnError();
};

void RecordingWindowsTest::countdownFinishesOnceOrIsCancelled()
{
    QPointer<CountdownWindow> one = new CountdownWindow(1);
    QSignalSpy finished(one.data(), &CountdownWindow::countdownFinished);
    one->show();
    one->startCountdown();
    QCOMPARE(one->remainingSeconds(), 1);
    QVERIFY(finished.wait(3000));
    QCOMPARE(finished.count(), 1);
    QTRY_VERIFY(!one); // closed and deleted

    QPointer<CountdownWindow> cancelled = new CountdownWindow(3);
    QSignalSpy never(cancelled.data(), &CountdownWindow::countdownFinished);
    cancelled->show();
    cancelled->startCountdown();
    QTest::qWait(1200);
    QCOMPARE(cancelled->remainingSeconds(), 2);
    cancelled->startCountdown(); // starts again from the top
    QCOMPARE(cancelled->remainingSeconds(), 3);
    cancelled->close();
    QTRY_VERIFY(!cancelled);
    QCOMPARE(never.count(), 0);
}

void RecordingWindowsTest::cornerMarkersStayOutsideTheArea()
{
    const QRect area(200, 150, 100, 100);
    RecordingBorderWindow border(area);
    QCOMPARE(border.geometry(), QRect(167, 117, 166, 166));
    const QRegion visible = border.mask().translated(border.geometry().topLeft());
    QVERIFY(!visible.intersects(area));
    QVERIFY(!visible.intersects(area.adjusted(-8, -8, 8, 8))); // 8 px clear all round
    // Four Ls of 25 x 4 bars: 4 x (100 + 100 - 16) pixels.
    int pixels = 0;
    for (const QRect &r : visible)
        pixels += r.width() * r.height();
    QCOMPARE(pixels, 4 * (100 + 100 - 16));
    QCOMPARE(border.markerColor(), QColor(102, 204, 102, 220));
    border.setRecordingActive(true);
    QTRY_COMPARE_WITH_TIMEOUT(border.markerColor(), QColor(255, 50, 50, 180), 2000);
    QTRY_COMPARE_WITH_TIMEOUT(border.markerColor(), QColor(255, 50, 50, 255), 2000);
    border.setRecordingActive(false);
    QCOMPARE(border.markerColor(), QColor(102, 204, 102, 220));
}

void RecordingWindowsTest::statusFrameFollowsTheRecorder()
{
    ScreenRecorder recorder;
    ScreenRecorderTestAccess access(&recorder);
    RecordingStatusOverlay overlay(&recorder, QRect(0, 0, 800, 600));
    overlay.setScreenGeometry(QRect(0, 0, 800, 600));
    QVERIFY(!overlay.frameColor().isValid()); // idle: nothing drawn
    access.setState(RecorderState::Recording);
    QTRY_COMPARE_WITH_TIMEOUT(overlay.frameColor(), QColor(255, 68, 68, 255), 2000);
    QTRY_COMPARE_WITH_TIMEOUT(overlay.frameColor(), QColor(255, 68, 68, 100), 2000);
    access.setState(RecorderState::Paused);
    QCOMPARE(overlay.frameColor(), QColor(102, 204, 102, 255));
    access.setState(RecorderState::Stopped);
    QVERIFY(!overlay.frameColor().isValid());
    access.setState(RecorderState::Idle);
    // Around a whole recorded screen the frame would stand in the recording (X11 cannot leave it
    // out): it never shows, not even for a moment; around a smaller area it does.
    overlay.showOutsideRecording();
    QVERIFY(!overlay.isVisible());
    RecordingStatusOverlay aside(&recorder, QRect(100, 100, 400, 300));
    aside.setScreenGeometry(QRect(0, 0, 800, 600));
    aside.showOutsideRecording();
    QVERIFY(aside.isVisible());
}

void RecordingWindowsTest::hotkeyHintTextSizeAndPlace()
{
    RecordingHotkeyHintWindow hint;
    for (const char *text : {">F3</span> 停止", ">F4</span> 暂停", ">Alt+I</span> 直线", ">Alt+J</span> 箭头",
                             ">Alt+O</span> 圆形", ">Alt+K</span> 矩形", ">Alt+Esc</span> 穿透", ">Esc</span> 退出标注"})
        QVERIFY2(hint.hintText().contains(QString::fromUtf8(text)), text);
    QCOMPARE(hint.height(), 130);
    // The width follows the widest "key label" line, measured in the hint's own font (13 px,
    // bold), plus 50 px of margins. Which line is the widest depends on the fonts installed, so
    // the expected widths are measured here rather than assumed.
    const auto widthFor = [&hint](const QStringList &keys) {
        QFont font = hint.font();
        font.setPixelSize(13);
        font.setWeight(QFont::Bold);
        const QFontMetrics metrics(font);
        const QStringList labels{"停止", "暂停", "直线", "箭头", "圆形", "矩形", "穿透", "退出标注"};
        int widest = 0;
        for (int i = 0; i < labels.size(); ++i)
            widest = qMax(widest, metrics.horizontalAdvance(keys[i] + QLatin1Char(' ') + labels[i]));
        return qBound(100, widest + 50, 450);
    };
    const int defaults = hint.width();
    QCOMPARE(defaults, widthFor({"F3", "F4", "Alt+I", "Alt+J", "Alt+O", "Alt+K", "Alt+Esc", "Esc"}));
    QVERIFY(defaults > 100 && defaults < 450);
    hint.setHotkeys("A", "B", "C", "D", "E", "F", "G"); // shorter keys: never wider
    QCOMPARE(hint.width(), widthFor({"A", "B", "C", "D", "E", "F", "G", "Esc"}));
    QVERIFY(hint.width() <= defaults);
    hint.setHotkeys(QString(60, QLatin1Char('W')), "%2", "C", "D", "E", "F", "G");
    QCOMPARE(hint.width(), 450);
    QVERIFY(hint.hintText().contains(QStringLiteral(">%2</span> 暂停"))); // filled in one pass
    hint.showAtBottomLeft(nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(hint.pos(), QPoint(screen.left() + 30, screen.bottom() - 130 - 30));
    const QPoint before = hint.pos();
    QTest::mousePress(&hint, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mouseMove(&hint, QPoint(60, 60));
    QCOMPARE(hint.pos(), before);
}

void RecordingWindowsTest::durationText_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("low");
    QTest::newRow("start") << qint64(0) << 0 << "00:00:00" << false;
    QTest::newRow("an hour and more") << qint64(3725000) << 100000 << "01:02:05" << false;
    QTest::newRow("100 hours") << qint64(360000000) << 0 << "100:00:00" << false;
    QTest::newRow("60 frames at 20 fps: no note") << qint64(3000) << 60 << "00:00:03" << false;
    QTest::newRow("61 frames at 20 fps") << qint64(3050) << 61 << "00:00:03 ⚠️20.0fps" << true;
    QTest::newRow("25 fps is fine") << qint64(4000) << 100 << "00:00:04" << false;
}

void RecordingWindowsTest::durationText()
{
    QFETCH(qint64, ms);
    QFETCH(int, frames);
    QFETCH(QString, text);
    QFETCH(bool, low);
    bool isLow = !low;
    QCOMPARE(RecorderControlWindow::durationText(ms, frames, &isLow), text);
    QCOMPARE(isLow, low);
}

void RecordingWindowsTest::frameRateIndicator_data()
{
    QTest::addColumn<double>("actual");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("tipStart");
    QTest::newRow("0.95 exactly") << 28.5 << 30 << "#4CAF50" << "性能：优秀";
    QTest::newRow("0.85 exactly") << 25.5 << 30 << "#FFC107" << "性能：良好";
    QTest::newRow("0.7 exactly") << 21.0 << 30 << "#FF9800" << "性能：一般";
    QTest::newRow("below 0.7") << 20.9 << 30 << "#F44336" << "性能：较差";
    QTest::newRow("target 0") << 10.0 << 0 << "#4CAF50" << "性能：优秀";
}

void RecordingWindowsTest::frameRateIndicator()
{
    QFETCH(double, actual);
    QFETCH(int, target);
    QFETCH(QString, color);
    QFETCH(QString, tipStart);
    ScreenRecorder *recorder = new ScreenRecorder;
    RecorderControlWindow bar(recorder, nullptr);
    QVERIFY(bar.fpsLabel()->isHidden());
    emit recorder->performanceUpdate(actual, target);
    QVERIFY(!bar.fpsLabel()->isHidden());
    QVERIFY(bar.fpsLabel()->styleSheet().contains(color));
    QVERIFY(bar.fpsLabel()->toolTip().startsWith(tipStart));
    if (target == 30)
        QCOMPARE(bar.fpsLabel()->text(), QStringLiteral("FPS: %1/30 (%2%)").arg(actual, 0, 'f', 1).arg(actual / 30 * 100, 0, 'f', 0));
}

void RecordingWindowsTest::longStatusWidensTheBarInPlace()
{
    ScreenRecorder *recorder = new ScreenRecorder;
    RecorderControlWindow bar(recorder, nullptr);
    bar.move(600, 400);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    const int right = bar.geometry().right();
    const int top = bar.geometry().top();
    emit recorder->performanceUpdate(13.0, 15);
    // The whole text shows, bracket and all, and the bar keeps its right edge.
    QCOMPARE(bar.fpsLabel()->text(), QStringLiteral("FPS: 13.0/15 (87%)"));
    QTRY_VERIFY2(bar.fpsLabel()->width() >= bar.fpsLabel()->sizeHint().width(),
                 qPrintable(QStringLiteral("%1 of %2").arg(bar.fpsLabel()->width()).arg(bar.fpsLabel()->sizeHint().width())));
    QVERIFY(bar.width() >= 280);
    QCOMPARE(bar.geometry().right(), right);
    QCOMPARE(bar.geometry().top(), top);
}

// The bar's icon buttons, its "✕" and its "🎨" are read aloud by their words.
void RecordingWindowsTest::everyButtonHasASpokenName()
{
    ScreenRecorder *recorder = new ScreenRecorder;
    RecorderControlWindow bar(recorder, nullptr);
    const QStringList unnamed = skarbo::test::unnamedControls(&bar);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
}

void RecordingWindowsTest::toolButtonsAreExclusive()
{
    JsonConfigManager::instance()->setValue(QStringLiteral("hotkeys/pauseResume"), QString());
    ScreenRecorder *recorder = new ScreenRecorder;
    RecorderControlWindow bar(recorder, nullptr);
    QCOMPARE(bar.pauseButton()->toolTip(), QStringLiteral("暂停录制 (无)"));
    JsonConfigManager::instance()->setValue(QStringLiteral("hotkeys/pauseResume"), QStringLiteral("F4"));
    bar.toolButton(1)->click();
    bar.toolButton(2)->click();
    QCOMPARE(bar.currentTool(), 2);
    for (int t = 1; t <= 5; ++t)
        QCOMPARE(bar.toolButton(t)->isChecked(), t == 2);
    bar.toolButton(2)->click(); // again: no tool
    QCOMPARE(bar.currentTool(), 0);
    for (int t = 1; t <= 5; ++t)
        QVERIFY(!bar.toolButton(t)->isChecked());
}

namespace {

unsigned modeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & 0777) : 0u;
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(data), data.size());
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A writable folder on another file system than `path`, where a rename to `path` cannot go.
QString folderOnAnotherFileSystem(const QString &path)
{
    struct stat here {};
    if (::stat(QFile::encodeName(path).constData(), &here) != 0)
        return QString();
    for (const QString &candidate : {QStringLiteral("/dev/shm"), QStringLiteral("/run/shm"), QStringLiteral("/tmp"),
                                     QStringLiteral("/var/tmp"), QStringLiteral("/run/user/%1").arg(::getuid())}) {
        struct stat there {};
        if (::stat(QFile::encodeName(candidate).constData(), &there) == 0 && S_ISDIR(there.st_mode)
            && there.st_dev != here.st_dev && ::access(QFile::encodeName(candidate).constData(), W_OK) == 0)
            return candidate;
    }
    return QString();
}

// Where a test's temporary recording is made: the temporary folder, or a folder on another file
// system than `saveFolder` (empty when there is none).
QString temporaryBaseFor(const QString &saveFolder, bool acrossFileSystems)
{
    return acrossFileSystems ? folderOnAnotherFileSystem(saveFolder) : QDir::tempPath();
}

const char *const kNoSecondFileSystem =
    "no writable folder on a second file system (tried /dev/shm, /run/shm, /tmp, /var/tmp, /run/user)";

// Runs `action`, accepting every message box it shows meanwhile; returns how many there were.
int acceptBoxesDuring(const std::function<void()> &action)
{
    int boxes = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&boxes] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++boxes;
            box->accept();
        }
    });
    closer.start(20);
    action();
    return boxes;
}

} // namespace

void RecordingWindowsTest::chosenNameGetsTheExtension_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("target");
    QTest::newRow("no suffix") << "/v/clip" << ".mp4" << "/v/clip.mp4";
    QTest::newRow("other video suffix") << "/v/clip.avi" << ".mp4" << "/v/clip.mp4";
    QTest::newRow("capitals kept") << "/v/CLIP.MP4" << ".mp4" << "/v/CLIP.MP4";
    QTest::newRow("trailing dot") << "/v/clip." << ".mp4" << "/v/clip.mp4";
    // A dot inside a name does not start a format: the whole name stays.
    QTest::newRow("dot and words") << "/v/Meeting 1.5 final" << ".mp4" << "/v/Meeting 1.5 final.mp4";
    QTest::newRow("version") << "/v/v1.2" << ".mp4" << "/v/v1.2.mp4";
    QTest::newRow("date") << "/v/2026.12.17" << ".mp4" << "/v/2026.12.17.mp4";
    QTest::newRow("word after the dot") << "/v/draft.final" << ".mp4" << "/v/draft.final.mp4";
    QTest::newRow("dotted folder") << "/v/my.videos/clip" << ".mp4" << "/v/my.videos/clip.mp4";
    QTest::newRow("gif from mp4") << "/v/anim.mp4" << ".gif" << "/v/anim.gif";
    QTest::newRow("gif, dotted name") << "/v/v1.2" << ".gif" << "/v/v1.2.gif";
    QTest::newRow("mkv from mp4") << "/v/take.Mp4" << ".mkv" << "/v/take.mkv";
    QTest::newRow("mkv, dotted name") << "/v/take 2.5" << ".mkv" << "/v/take 2.5.mkv";
}

void RecordingWindowsTest::chosenNameGetsTheExtension()
{
    QFETCH(QString, chosen);
    QFETCH(QString, extension);
    QFETCH(QString, target);
    QCOMPARE(RecordingFiles::withExtension(chosen, extension), target);
}

void RecordingWindowsTest::moveReplacesOnlyOnceTheNewFileIsThere()
{
    QTemporaryDir dir;
    const QString temp = dir.path() + QStringLiteral("/Skarbo_temp.mp4");
    const QString target = dir.path() + QStringLiteral("/old.mp4");
    writeFile(temp, "new recording");
    writeFile(target, "older recording");
    QVERIFY(RecordingFiles::moveReplacing(temp, target));
    QCOMPARE(readFile(target), QByteArray("new recording"));
    QVERIFY(!QFile::exists(temp));

    // A target that cannot be written: nothing is removed, neither side.
    writeFile(temp, "second recording");
    const QString blocker = dir.path() + QStringLiteral("/file");
    writeFile(blocker, "x");
    QVERIFY(!RecordingFiles::moveReplacing(temp, blocker + QStringLiteral("/inside.mp4")));
    QCOMPARE(readFile(temp), QByteArray("second recording"));
    QCOMPARE(readFile(target), QByteArray("new recording"));
    // The same file: nothing to do.
    QVERIFY(RecordingFiles::moveReplacing(temp, temp));
    QCOMPARE(readFile(temp), QByteArray("second recording"));
}

// Why a recording could not be saved, as the user is told: a small read-only file system is
// read-only, not full; a file system without room is full; a folder that is not there is named.
void RecordingWindowsTest::whyASaveFails_data()
{
    QTest::addColumn<QString>("mountOptions"); // empty: no file system of its own
    QTest::addColumn<QString>("targetFolder"); // below the test's folder
    QTest::addColumn<int>("failure");
    QTest::newRow("read-only") << QStringLiteral("ro,size=1m") << QStringLiteral("mount") << int(RecordingFiles::SaveFailure::ReadOnly);
    QTest::newRow("full") << QStringLiteral("size=1m") << QStringLiteral("mount") << int(RecordingFiles::SaveFailure::DiskFull);
    QTest::newRow("no folder") << QString() << QStringLiteral("gone/away") << int(RecordingFiles::SaveFailure::NoFolder);
}

void RecordingWindowsTest::whyASaveFails()
{
    QFETCH(QString, mountOptions);
    QFETCH(QString, targetFolder);
    QFETCH(int, failure);
    QTemporaryDir dir;
    std::unique_ptr<skarbo::test::TmpfsMount> mount;
    if (!mountOptions.isEmpty()) {
        mount = std::make_unique<skarbo::test::TmpfsMount>(dir.path() + QStringLiteral("/mount"), mountOptions);
        if (!mount->isMounted())
            QSKIP("mounting a file system needs root");
    }
    // Larger than the room on the small file systems.
    const QString temp = dir.path() + QStringLiteral("/Skarbo_temp.mp4");
    QFile file(temp);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(QByteArray(2 << 20, 'x')) == 2 << 20);
    file.close();
    const QString target = dir.path() + QLatin1Char('/') + targetFolder + QStringLiteral("/saved.mp4");
    int error = 0;
    QVERIFY(!RecordingFiles::moveReplacing(temp, target, &error));
    QCOMPARE(QFileInfo(temp).size(), qint64(2 << 20)); // the recording is still there
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(int(RecordingFiles::saveFailure(target, QFileInfo(temp).size(), error)), failure);
}


// A saved recording is as private as the user's umask says, whatever the mode of the temporary
// file: moved by a rename, or copied from the temporary folder on another file system.
void RecordingWindowsTest::savedRecordingTakesTheUmaskMode_data()
{
    QTest::addColumn<bool>("acrossFileSystems");
    QTest::addColumn<unsigned>("umask");
    QTest::addColumn<unsigned>("temporaryMode");
    QTest::addColumn<unsigned>("savedMode");
    for (const bool across : {false, true}) {
        const char *road = across ? "copy" : "rename";
        QTest::addRow("%s, umask 077", road) << across << 077u << 0644u << 0600u;
        QTest::addRow("%s, umask 022", road) << across << 022u << 0600u << 0644u;
        QTest::addRow("%s, umask 027", road) << across << 027u << 0600u << 0640u;
    }
}

void RecordingWindowsTest::savedRecordingTakesTheUmaskMode()
{
    QFETCH(bool, acrossFileSystems);
    QFETCH(unsigned, umask);
    QFETCH(unsigned, temporaryMode);
    QFETCH(unsigned, savedMode);
    QTemporaryDir saveFolder;
    QVERIFY(saveFolder.isValid());
    const QString temporaryBase = temporaryBaseFor(saveFolder.path(), acrossFileSystems);
    if (temporaryBase.isEmpty())
        QSKIP(kNoSecondFileSystem);
    QTemporaryDir temporaryFolder(temporaryBase + QStringLiteral("/skarbo-mode-XXXXXX"));
    QVERIFY(temporaryFolder.isValid());

    const mode_t previous = ::umask(mode_t(umask));
    const auto restore = qScopeGuard([previous] { ::umask(previous); });
    const QString temp = temporaryFolder.path() + QStringLiteral("/Skarbo_temp.mp4");
    QFile file(temp);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write("recording"), qint64(9));
    file.close();
    QVERIFY(::chmod(QFile::encodeName(temp).constData(), mode_t(temporaryMode)) == 0);

    const QString saved = saveFolder.path() + QStringLiteral("/saved.mp4");
    QVERIFY(RecordingFiles::moveReplacing(temp, saved));
    QVERIFY(!QFile::exists(temp));
    QCOMPARE(QString::number(modeOf(saved), 8), QString::number(savedMode, 8));
}

// A move that may not replace leaves a file at the target as it is, by a rename and by a copy
// from another file system, and moves to a free name.
void RecordingWindowsTest::moveWithoutReplacingLeavesAnExistingFile_data()
{
    QTest::addColumn<bool>("acrossFileSystems");
    QTest::newRow("rename") << false;
    QTest::newRow("copy") << true;
}

void RecordingWindowsTest::moveWithoutReplacingLeavesAnExistingFile()
{
    QFETCH(bool, acrossFileSystems);
    QTemporaryDir saveFolder;
    const QString temporaryBase = temporaryBaseFor(saveFolder.path(), acrossFileSystems);
    if (temporaryBase.isEmpty())
        QSKIP(kNoSecondFileSystem);
    QTemporaryDir temporaryFolder(temporaryBase + QStringLiteral("/skarbo-noreplace-XXXXXX"));
    QVERIFY(temporaryFolder.isValid());
    const QString temp = temporaryFolder.path() + QStringLiteral("/Skarbo_temp.mp4");
    writeFile(temp, "new recording");
    const QString taken = saveFolder.path() + QStringLiteral("/Meeting 1.mp4");
    writeFile(taken, "earlier video");

    int error = 0;
    QVERIFY(!RecordingFiles::moveWithoutReplacing(temp, taken, &error));
    QCOMPARE(error, EEXIST);
    QCOMPARE(readFile(taken), QByteArray("earlier video"));
    QCOMPARE(readFile(temp), QByteArray("new recording"));
    QCOMPARE(QDir(saveFolder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Meeting 1.mp4")});

    const QString free = saveFolder.path() + QStringLiteral("/Meeting 2.mp4");
    QVERIFY(RecordingFiles::moveWithoutReplacing(temp, free, &error));
    QCOMPARE(readFile(free), QByteArray("new recording"));
    QVERIFY(!QFileInfo::exists(temp));
}

// The save of a recording completes the typed name and replaces a file only when the user said
// yes to replacing that very name: the save dialog asked for the name it returned; a file at a
// completed name gets a question of its own, whose "no" shows the dialog again.
void RecordingWindowsTest::saveReplacesOnlyTheNameTheUserConfirmed_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("existing");     // a file already in the folder
    QTest::addColumn<QString>("boxAnswer");    // empty: no question expected
    QTest::addColumn<QString>("typedAgain");   // empty: the dialog is not expected again
    QTest::addColumn<QString>("saved");
    QTest::newRow("dotted name beside another video")
        << "Meeting 1.5 final" << "Meeting 1.mp4" << "" << "" << "Meeting 1.5 final.mp4";
    QTest::newRow("version beside another video") << "v1.2" << "v1.mp4" << "" << "" << "v1.2.mp4";
    QTest::newRow("completed name taken, choose again")
        << "clip" << "clip.mp4" << "另选文件名" << "clip 2" << "clip 2.mp4";
    QTest::newRow("completed name taken, replace") << "clip" << "clip.mp4" << "替换" << "" << "clip.mp4";
    QTest::newRow("swapped suffix taken, choose again")
        << "clip.avi" << "clip.mp4" << "另选文件名" << "other" << "other.mp4";
    // The dialog itself asked before returning this name.
    QTest::newRow("the name the dialog returned") << "clip.mp4" << "clip.mp4" << "" << "" << "clip.mp4";
}

void RecordingWindowsTest::saveReplacesOnlyTheNameTheUserConfirmed()
{
    using skarbo::test::DialogAnswerer;
    QFETCH(QString, typed);
    QFETCH(QString, existing);
    QFETCH(QString, boxAnswer);
    QFETCH(QString, typedAgain);
    QFETCH(QString, saved);
    const auto answerNoMore = qScopeGuard([] { DialogAnswerer::cancelPending(); });
    QTemporaryDir folder;
    QTemporaryDir temporary;
    const QString temp = temporary.path() + QStringLiteral("/Skarbo_temp.mp4");
    writeFile(temp, "new recording");
    writeFile(folder.filePath(existing), "earlier video");

    skarbo::test::SeenDialog box;
    if (!boxAnswer.isEmpty())
        DialogAnswerer::answerMessageBox(boxAnswer, &box);
    QStringList proposedAgain;
    RecordingSave save(temp, QString(), nullptr, [&](const QString &proposed) {
        proposedAgain << proposed;
        return typedAgain.isEmpty() ? QString() : folder.filePath(typedAgain);
    });
    const RecordingSave::Result result = save.finish(folder.filePath(typed));

    QCOMPARE(int(result.outcome), int(RecordingSave::Outcome::Saved));
    QCOMPARE(result.path, folder.filePath(saved));
    QCOMPARE(readFile(result.path), QByteArray("new recording"));
    QVERIFY(!QFileInfo::exists(temp));
    if (saved != existing)
        QCOMPARE(readFile(folder.filePath(existing)), QByteArray("earlier video"));
    QCOMPARE(box.shown, !boxAnswer.isEmpty());
    if (box.shown) {
        QCOMPARE(box.title, QStringLiteral("确认替换"));
        QCOMPARE(box.text, QStringLiteral("“%1”已存在。\n要替换它吗？").arg(existing));
    }
    // "No" offers the dialog again with the name that was taken.
    QCOMPARE(proposedAgain, typedAgain.isEmpty() ? QStringList() : QStringList{folder.filePath(existing)});
}

// A save dialog that the program's quit closes (a logout, the quit command) was not answered:
// the recording stays for the next start; a dialog the user cancels still discards it.
void RecordingWindowsTest::quitWhileTheSaveDialogWaitsKeepsTheRecording()
{
    RecordingSave::watchForQuit();
    QTemporaryDir temporary;
    const QString temp = temporary.path() + QStringLiteral("/Skarbo_temp.mp4");
    writeFile(temp, "new recording");
    const auto noMoreDialogs = [](const QString &) { return QString(); };

    // What the quit command and a logout send before the dialogs close.
    QObject receiver;
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(&receiver, &quit);
    RecordingSave::Result result = RecordingSave(temp, QString(), nullptr, noMoreDialogs).finish(QString());
    QCOMPARE(int(result.outcome), int(RecordingSave::Outcome::LeftForLater));
    QCOMPARE(result.path, temp);
    QCOMPARE(readFile(temp), QByteArray("new recording"));

    // The program went on (the quit did not happen): a cancel is a cancel again.
    QTRY_VERIFY(RecordingSave(temp, QString(), nullptr, noMoreDialogs).finish(QString()).outcome
                == RecordingSave::Outcome::Discarded);
    QVERIFY(!QFileInfo::exists(temp));
}

void RecordingWindowsTest::offeredNames()
{
    JsonConfigManager *config = JsonConfigManager::instance();
    config->setValue(QStringLiteral("video/dateFormat"), QStringLiteral("yyyy"));
    const QString year = QDate::currentDate().toString(QStringLiteral("yyyy"));
    config->setValue(QStringLiteral("video/fileNamePrefix"), QStringLiteral("  Demo "));
    QCOMPARE(RecordingFiles::offeredName(".mkv", QString()), QStringLiteral("Demo_%1.mkv").arg(year));
    config->setValue(QStringLiteral("video/fileNamePrefix"), QStringLiteral("   "));
    QCOMPARE(RecordingFiles::offeredName(".mp4", QString()), QStringLiteral("%1.mp4").arg(year));
    QCOMPARE(RecordingFiles::offeredName(".mp4", QStringLiteral("Skarbo_录屏")), QStringLiteral("Skarbo_录屏_%1.mp4").arg(year));
    // A remembered folder that is gone is not offered.
    config->setValue(QStringLiteral("screenshot/lastSaveDirectory"), QStringLiteral("/nonexistent/folder"));
    QVERIFY(QFileInfo(RecordingFiles::offeredFolder()).isDir());
}

// A saved file's name is shown as it is written, also when it holds something shaped like markup.
void RecordingWindowsTest::finishedDialogShowsThePathAsWritten()
{
    const QString path = QDir::tempPath() + QStringLiteral("/<b>clip</b> & <i>more.mp4");
    RecordingFinishedDialog dialog(path, false, false);
    const auto *label = dialog.findChild<QLabel *>(QStringLiteral("savedPathLabel"));
    QVERIFY(label);
    QCOMPARE(skarbo::test::shownText(label), path);
}

// The processing dialog handles pending events while it takes a new value: a failure that
// arrives while the recording's error is still waiting finds the dialog closed when setValue
// returns, and carries on without it.
void RecordingWindowsTest::processingDialogGoneWhileItWaits()
{
    auto *recorder = new ScreenRecorder;
    QPointer<RecorderControlWindow> bar = new RecorderControlWindow(recorder, nullptr);
    emit recorder->audioVideoMixingProgress(0, QStringLiteral("正在处理音视频..."));
    emit recorder->audioVideoMixingProgress(40, QStringLiteral("处理中: 2/5秒"));
    QTimer::singleShot(0, recorder, [recorder] { emit recorder->recordingError(QStringLiteral("视频处理失败")); });
    const int boxes = acceptBoxesDuring(
        [recorder] { emit recorder->audioVideoMixingProgress(-1, QStringLiteral("视频处理失败")); });
    QCOMPARE(boxes, 1);
    QVERIFY(bar);
    auto processingShown = [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.cbegin(), windows.cend(),
                           [](QWidget *w) { return qobject_cast<QProgressDialog *>(w) && w->isVisible(); });
    };
    QTRY_VERIFY(!processingShown());
    delete bar;
}

// The bar leaves the screen as its recording stops; when the stop ends in an error instead of
// a file, the bar closes once the error is shown, and the recorder goes with it (left hidden,
// it would hold the recording's state for ever).
void RecordingWindowsTest::barGoesWithARecordingThatEndsInAnError()
{
    auto *recorder = new ScreenRecorder;
    QPointer<ScreenRecorder> guarded = recorder;
    QPointer<RecorderControlWindow> bar = new RecorderControlWindow(recorder, nullptr);
    bar->setAttribute(Qt::WA_DeleteOnClose);
    bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(bar));
    ScreenRecorderTestAccess(recorder).setState(RecorderState::Stopped);
    emit recorder->recordingStopping();
    QVERIFY(!bar->isVisible());
    QCOMPARE(acceptBoxesDuring([recorder] { emit recorder->recordingError(QStringLiteral("视频处理失败")); }), 1);
    QTRY_VERIFY(!bar);
    QTRY_VERIFY(!guarded);
}

SKARBO_TEST_MAIN(RecordingWindowsTest)
#include "tst_recordingwindows.moc"
