/*
 * Exercises trimming, cutting out segments, the range history, keyboard handling and the previews
 * of a video dialog on generated clips. Tests set a range on the timeline or fill the cut list,
 * then export through onTrimVideo or Ctrl+Enter, while TestDialog answers the save dialog and
 * ModalCatcher records and presses the message boxes. An empty cut list exports the kept range; a
 * filled one removes its segments and ignores that range. Results are compared by frame hashes
 * where frames can be copied unchanged, and by picture similarity where cuts fall between
 * keyframes. The shared clips must stay intact, so the test that ruins its source works on a copy.
 */
#include "support/TestMain.h"

#include "VideoTestSupport.h"
#include "platform/PrivateTempDir.h"
#include "recording/RecorderTestSupport.h"
#include "recording/RecordingCommands.h"
#include "support/RecorderFeed.h"
#include "videoeditor/VideoTimelineWidget.h"
#include "videoeditor/VideoTrimDialog.h"

#include <QCryptographicHash>
#include <QLabel>
#include <QListWidget>
#include <QMediaPlayer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedLayout>
#include <QTabWidget>
#include <QVideoWidget>

namespace {

using videotest::TestDialog;

// A file that cannot be opened gives an empty array. That differs from the 16 bytes MD5 yields for
// any readable file, even an empty one, so a source that vanished does not compare equal to its
// earlier hash.
QByteArray fileHash(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5);
}

// Looks only into the private temp folder. The recording made below as segment_000.mp4 matches the
// pattern too, but it lies in m_dir and is not counted.
QStringList leftoverTempFiles()
{
    return QDir(PrivateTempDir::path())
        .entryList({QStringLiteral("segment_*"), QStringLiteral("concat_*")}, QDir::Files);
}

// Mean difference of two pictures of one size over their colour channels: 0 same, 1 opposite.
double pictureDifference(const QImage &first, const QImage &second)
{
    // A frame that could not be read counts as fully different. A null second picture is caught by
    // the size comparison, since the first is known to be valid by then.
    if (first.isNull() || first.size() != second.size())
        return 1.0;
    // RGB32 stores one QRgb per pixel, which the casts of the scan lines below rely on.
    const QImage a = first.convertToFormat(QImage::Format_RGB32);
    const QImage b = second.convertToFormat(QImage::Format_RGB32);
    // One pixel adds up to 765. At 320x180 that is 44 million at most, but a 3840x2160 pair could
    // reach 6.3 billion, beyond 32 bits.
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            sum += qAbs(qRed(pa[x]) - qRed(pb[x])) + qAbs(qGreen(pa[x]) - qGreen(pb[x])) + qAbs(qBlue(pa[x]) - qBlue(pb[x]));
    }
    // Divides by the largest possible sum, 3 channels of 255 for every pixel, which puts the
    // result between 0 and 1.
    return double(sum) / (3.0 * 255.0 * a.width() * a.height());
}

// Whether frame `outputIndex` of `output` shows frame `sourceIndex` of `source` (both 320x180):
// it is nearer to that frame than to the frame before and the frame after (an encoded copy is
// not identical). `why` tells the three differences.
bool showsFrame(const QString &output, int outputIndex, const QString &source, int sourceIndex, QString *why)
{
    const QSize size(320, 180);
    const QImage shown = recordertest::frameAt(output, outputIndex, size);
    const double before = pictureDifference(shown, recordertest::frameAt(source, sourceIndex - 1, size));
    const double same = pictureDifference(shown, recordertest::frameAt(source, sourceIndex, size));
    const double after = pictureDifference(shown, recordertest::frameAt(source, sourceIndex + 1, size));
    *why = QStringLiteral("difference to the frame before %1, to the frame %2, to the frame after %3")
               .arg(before)
               .arg(same)
               .arg(after);
    // Both comparisons are strict, so a source that stands still gives a tie and false. The source
    // has to change from frame to frame for this test to mean anything.
    return same < before && same < after;
}

} // namespace

// The clip paths are set in initTestCase and shared by the later slots, which run in declared
// order. Each test has a dialog of its own, so ranges, cut segments and history do not carry over.
class VideoTrimDialogTest : public QObject
{
    Q_OBJECT

private:
    QString m_dir;
    QString m_clip;   // 10 s, 10 fps, every frame a keyframe, with sound
    QString m_silent; // 3 s without sound

    QString out(const QString &name) const { return m_dir + QLatin1Char('/') + name; }

private slots:
    void initTestCase()
    {
        m_dir = QDir::tempPath() + QStringLiteral("/videos");
        QVERIFY(QDir().mkpath(m_dir));
        m_clip = out(QStringLiteral("clip.mp4"));
        m_silent = out(QStringLiteral("silent.mp4"));
        QVERIFY(videotest::makeClip(m_clip, 10.0));
        QVERIFY(videotest::makeClip(m_silent, 3.0, false));
    }

    void probing()
    {
        TestDialog dialog(m_clip);
        QVERIFY(qAbs(dialog.duration() - 10.0) < 0.05);
        // The history starts with the full range as its first entry, which is the point where undo
        // stops.
        QCOMPARE(dialog.m_rangeHistory.size(), 1);
        QVERIFY(dialog.probeAudioStreams(m_clip));
        QVERIFY(!dialog.probeAudioStreams(m_silent));
        // A file that ffprobe cannot read makes ffprobe talk, which counts as sound.
        const QString junk = out(QStringLiteral("junk.mp4"));
        QFile f(junk);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a video");
        f.close();
        QVERIFY(dialog.probeAudioStreams(junk));

        // An unreadable file opens with 10 s and the whole of it kept.
        TestDialog unreadable(junk);
        QCOMPARE(unreadable.duration(), 10.0);
        QCOMPARE(unreadable.timeline()->startTime(), 0.0);
        QCOMPARE(unreadable.timeline()->endTime(), 10.0);
        // Failed probing does not lock the dialog: export stays possible on the assumed 10 s.
        QVERIFY(unreadable.m_exportTrimButton->isEnabled());
        QCOMPARE(unreadable.m_exportTrimButton->text(), QStringLiteral(" 裁剪..."));
    }

    // The limit is 0.5 s. In doubles 0.7 - 0.2 comes out as 0.49999999999999994, so the second row
    // passes only if the check allows for rounding, while 0.499 s must still be refused.
    void trimKeepsTheRange_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<bool>("written");
        QTest::newRow("2 s to 5 s") << 2.0 << 5.0 << true;
        QTest::newRow("exactly 0.5 s") << 0.2 << 0.7 << true;
        QTest::newRow("0.499 s refused") << 2.0 << 2.499 << false;
    }
    void trimKeepsTheRange()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(bool, written);
        TestDialog dialog(m_clip);
        dialog.show();
        dialog.timeline()->setTrimRange(start, end);
        // The row's name goes into the file name. Otherwise a file from an earlier row would
        // satisfy the check for existence, or turn up in the refused row.
        dialog.answer = out(QStringLiteral("trim-%1.mp4").arg(QTest::currentDataTag()));
        videotest::ModalCatcher boxes;
        // Ctrl+Enter exports; Enter alone does nothing.
        QTest::keyClick(&dialog, Qt::Key_Return);
        QVERIFY(dialog.startPaths.isEmpty());
        QTest::keyClick(&dialog, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(dialog.trimSucceeded(), written);
        QCOMPARE(QFile::exists(dialog.answer), written);
        if (!written) {
            // The refusal comes before the save dialog, so the user is not asked for a name that
            // would go unused.
            QVERIFY(dialog.startPaths.isEmpty());
            QCOMPARE(boxes.texts, QStringList{QStringLiteral("裁剪后的视频太短（至少需要0.5秒）")});
            return;
        }
        QCOMPARE(dialog.trimmedFilePath(), dialog.answer);
        // At 10 fps one frame lasts 0.1 s, so the length must agree to within a single frame.
        QVERIFY(qAbs(videotest::probeDuration(dialog.answer) - (end - start)) < 0.1);
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("✅ 已保存裁剪")});
        // The two groups of six digits hold the start and the end of the range; the date and time
        // after them can only be matched by shape.
        const QRegularExpression name(QStringLiteral("/videos/clip_trim_(\\d{6})-(\\d{6})_\\d{8}_\\d{6}\\.mp4$"));
        const auto match = name.match(dialog.startPaths.first());
        QVERIFY2(match.hasMatch(), qPrintable(dialog.startPaths.first()));
        QCOMPARE(match.captured(1), VideoTrimDialog::formatTimeForFileName(start));
        // A finished export leaves the dialog open for further cuts.
        QVERIFY(dialog.isVisible());
    }

    void outputMayNotBeTheSource()
    {
        const QByteArray before = fileHash(m_clip);
        TestDialog dialog(m_clip);
        dialog.timeline()->setTrimRange(1, 4);
        // A detour through the parent folder: the same file as m_clip under a different string.
        dialog.answer = m_dir + QStringLiteral("/../videos/./clip.mp4");
        videotest::ModalCatcher boxes;
        dialog.onTrimVideo();
        QCOMPARE(boxes.titles, QStringList{QStringLiteral("错误")});
        QVERIFY(!dialog.trimSucceeded());
        QCOMPARE(fileHash(m_clip), before);
        // The same through a link to the source's folder, for the multi-cut too.
        const QString link = QDir::tempPath() + QStringLiteral("/linked");
        // Cleaning "." and ".." out of a path does not reveal a symbolic link. The source is
        // recognised here only if the links are resolved on disk.
        QVERIFY(QFile::link(m_dir, link));
        dialog.answer = link + QStringLiteral("/clip.mp4");
        // Filling the list directly switches onTrimVideo to the multi-cut branch, so the link is
        // tested there and not with the plain range.
        dialog.m_cutSegments = {{2, 3}};
        dialog.onTrimVideo();
        // Two boxes in total: the error from the plain trim above and the one from the multi-cut.
        QCOMPARE(boxes.titles.size(), 2);
        QCOMPARE(fileHash(m_clip), before);
    }

    void cutSegmentList()
    {
        TestDialog dialog(m_clip);
        videotest::ModalCatcher boxes;
        // The later segment is added first, so the order expected below shows that the list is
        // sorted by start time.
        dialog.timeline()->setTrimRange(7, 8);
        dialog.onAddCutSegment();
        dialog.timeline()->setTrimRange(2, 5);
        dialog.onAddCutSegment();
        // Overlapping and too short candidates leave the list as it is.
        dialog.timeline()->setTrimRange(4, 6);
        dialog.onAddCutSegment();
        // 0.09 s in a stretch that no segment covers, so the length alone is the reason for
        // refusing it.
        dialog.timeline()->setTrimRange(6, 6.09);
        dialog.onAddCutSegment();
        QCOMPARE(boxes.titles, (QStringList{QStringLiteral("范围重叠"), QStringLiteral("范围太小")}));
        QCOMPARE(dialog.m_cutSegments, (QList<QPair<double, double>>{{2, 5}, {7, 8}}));
        QCOMPARE(dialog.m_cutSegmentList->count(), 2);
        QCOMPARE(dialog.m_cutSegmentList->item(0)->text(), QStringLiteral("删除 00:02.0 - 00:05.0 (时长: 00:03.0)"));
        QVERIFY(dialog.m_clearCutsButton->isEnabled());
        // No row is selected yet. Clearing needs only a filled list, removing needs a selection as
        // well.
        QVERIFY(!dialog.m_removeCutButton->isEnabled());

        // Selecting a row enables removal and highlights the segment; removing row 0 drops 2-5 s.
        dialog.m_cutSegmentList->setCurrentRow(0);
        QVERIFY(dialog.m_removeCutButton->isEnabled());
        QCOMPARE(dialog.timeline()->selectedSegment(), 0);
        dialog.onRemoveCutSegment();
        QCOMPARE(dialog.m_cutSegments, (QList<QPair<double, double>>{{7, 8}}));
        // The highlight has to go with the removed row; index 0 would now point at 7-8 s, which
        // nobody selected.
        QCOMPARE(dialog.timeline()->selectedSegment(), -1);

        // Clearing asks first: No keeps the list, Yes empties it.
        boxes.pressButton = QStringLiteral("&No");
        // The ampersand is part of the button's text, as it marks the shortcut letter, so
        // pressButton has to contain it.
        dialog.onClearAllCutSegments();
        QCOMPARE(dialog.m_cutSegments.size(), 1);
        boxes.pressButton = QStringLiteral("&Yes");
        dialog.onClearAllCutSegments();
        QVERIFY(dialog.m_cutSegments.isEmpty());
        QCOMPARE(dialog.m_cutSegmentList->count(), 0);
        QVERIFY(!dialog.m_clearCutsButton->isEnabled());
    }

    void multiCutKeepsTheRightFrames()
    {
        TestDialog dialog(m_clip);
        videotest::ModalCatcher boxes;
        dialog.timeline()->setTrimRange(7, 8);
        dialog.onAddCutSegment();
        dialog.timeline()->setTrimRange(2, 5);
        dialog.onAddCutSegment();
        // With cut segments the kept range plays no part.
        dialog.timeline()->setTrimRange(1, 3);
        dialog.answer = out(QStringLiteral("multi.mp4"));
        dialog.onTrimVideo();
        QVERIFY2(dialog.trimSucceeded(), qPrintable(boxes.texts.join(QLatin1Char('|'))));
        QVERIFY(QRegularExpression(QStringLiteral("/clip_multiCut_\\d{8}_\\d{6}\\.mp4$"))
                    .match(dialog.startPaths.first())
                    .hasMatch());

        const QStringList source = videotest::frameHashes(m_clip);
        QCOMPARE(source.size(), 100);
        // At 10 fps cutting 2-5 s drops frames 20 to 49 and cutting 7-8 s drops 70 to 79. That
        // leaves 0-19, 50-69 and 80-99, 60 frames in all.
        const QStringList expected = source.mid(0, 20) + source.mid(50, 20) + source.mid(80, 20);
        // Equal hashes mean that the pictures decode identically, which a lossy encoding would not
        // give. This works since every frame of m_clip is a keyframe and a piece can start at any
        // of them.
        QCOMPARE(videotest::frameHashes(dialog.answer), expected);
        QVERIFY(leftoverTempFiles().isEmpty());
    }

    // The sources are made here, before the first row runs. With keyframes 10 s apart, the 5, 8,
    // 12 and 15 s used below all lie between two of them, where copying alone cannot start a piece
    // exactly.
    void cutsBetweenKeyframesAreExact_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("fps");
        const QString sparse = out(QStringLiteral("sparse.mp4"));
        QVERIFY(videotest::makeSparseKeyframeClip(sparse, 26.0));
        QTest::newRow("keyframes 10 s apart") << sparse << 30;

        // What the recorder's own command line writes of 26.3 s at 15 fps.
        RecordingCommands::EncoderSettings settings;
        settings.frameSize = QSize(320, 180);
        settings.fps = 15;
        // The encoder fills %03d with the number of the piece, so the first file is
        // segment_000.mp4, the one the second row opens.
        settings.segmentPattern = out(QStringLiteral("segment_%03d.mp4"));
        QVERIFY(skarbo::test::feedRecorderEncoder(RecordingCommands::encoderArguments(settings), settings.frameSize,
                                                  settings.fps, 26.3));
        QTest::newRow("a recording") << out(QStringLiteral("segment_000.mp4")) << 15;
    }
    void cutsBetweenKeyframesAreExact()
    {
        QFETCH(QString, source);
        QFETCH(int, fps);
        // One frame plus a millisecond for rounding: about 0.034 s at 30 fps and 0.068 s at 15
        // fps.
        const double frame = 1.0 / fps + 0.001;
        // Measured and not taken from the requested length, since the end of the multi-cut depends
        // on what was really encoded.
        const double duration = videotest::probeDuration(source);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        QString why;
        TestDialog dialog(source);
        videotest::ModalCatcher boxes;

        dialog.timeline()->setTrimRange(5.0, 15.0);
        dialog.answer = out(tag + QStringLiteral("-trim.mp4"));
        dialog.onTrimVideo();
        QVERIFY2(dialog.trimSucceeded(), qPrintable(boxes.texts.join(QLatin1Char('|'))));
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("✅ 已保存裁剪")});
        QVERIFY2(qAbs(videotest::probeDuration(dialog.answer) - 10.0) <= frame,
                 qPrintable(QString::number(videotest::probeDuration(dialog.answer))));
        // The first frame written must be the one at 5 s: number 150 at 30 fps, 75 at 15 fps.
        // Starting at the nearest keyframe would show frame 0 or another early one.
        QVERIFY2(showsFrame(dialog.answer, 0, source, 5 * fps, &why), qPrintable(why));

        // Cutting 8-12 s out keeps 0-8 s and 12 s to the end.
        dialog.timeline()->setTrimRange(8.0, 12.0);
        dialog.onAddCutSegment();
        dialog.answer = out(tag + QStringLiteral("-multi.mp4"));
        dialog.onTrimVideo();
        // trimSucceeded() was already true after the first export, so a second message is what
        // proves the second one. The count also shows that adding the segment raised no box.
        QCOMPARE(boxes.texts.size(), 2);
        QCOMPARE(boxes.texts.last(), QStringLiteral("✅ 已保存裁剪"));
        // 4 s were removed, so a source of 26 s must leave 22 s, give or take one frame.
        QVERIFY2(qAbs(videotest::probeDuration(dialog.answer) - (duration - 4.0)) <= frame,
                 qPrintable(QStringLiteral("%1 of %2").arg(videotest::probeDuration(dialog.answer)).arg(duration)));
        QVERIFY2(showsFrame(dialog.answer, 0, source, 0, &why), qPrintable(why));
        // Checks the joint: at 30 fps output frame 240 is the first after the cut and must show
        // source frame 360.
        QVERIFY2(showsFrame(dialog.answer, 8 * fps, source, 12 * fps, &why), qPrintable(why));
        QVERIFY(leftoverTempFiles().isEmpty());
    }

    void closingStopsTheThumbnails()
    {
        const QString longClip = out(QStringLiteral("long.mp4"));
        // A long clip with few keyframes makes each thumbnail costly to decode, so the work is
        // still going on when the dialog closes.
        QVERIFY(videotest::makeSparseKeyframeClip(longClip, 60.0, 900));
        TestDialog dialog(longClip);
        dialog.show();
        dialog.startThumbnailGeneration();
        // Waits until thumbnails are really pending. Closing before that would let the checks
        // below pass without anything having been stopped.
        QVERIFY(QTest::qWaitFor([&]() { return dialog.timeline()->thumbnailsPending(); }, 5000));
        dialog.reject();
        // Checked without waiting, so reject() itself must have stopped the work and removed its
        // temp entries by the time it returns.
        QVERIFY(!dialog.timeline()->thumbnailsPending());
        QVERIFY(QDir(PrivateTempDir::path()).entryList({QStringLiteral("Skarbo_timeline_*")}).isEmpty());
    }

    void multiCutCancelledOrFailedLeavesNothing()
    {
        // The second half of this test overwrites its source, and m_clip is still needed by the
        // tests that follow.
        const QString copy = out(QStringLiteral("copy.mp4"));
        QVERIFY(QFile::copy(m_clip, copy));
        TestDialog dialog(copy);
        videotest::ModalCatcher boxes;
        // Two cuts in 10 s leave three pieces: 0-2, 5-7 and 8-10 s.
        dialog.m_cutSegments = {{2, 5}, {7, 8}};
        dialog.answer = out(QStringLiteral("cancelled.mp4"));
        boxes.cancelProgress = true;
        dialog.onTrimVideo();
        // Makes sure that a progress dialog came up and could be cancelled. A run that ended
        // earlier would leave nothing behind either.
        QVERIFY(boxes.progressSeen > 0);
        QVERIFY(!QFile::exists(dialog.answer));
        QVERIFY(leftoverTempFiles().isEmpty());
        QVERIFY(boxes.texts.isEmpty());

        // The source turns unreadable after opening: the first piece fails and so does the cut.
        boxes.cancelProgress = false;
        QFile f(copy);
        // The dialog probed the copy when it was opened and keeps the duration, so the damage
        // first shows when a piece is extracted.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("garbage");
        f.close();
        dialog.answer = out(QStringLiteral("failed.mp4"));
        dialog.onTrimVideo();
        QCOMPARE(boxes.titles, QStringList{QStringLiteral("错误")});
        // The message counts pieces from 1, so this is the piece 0-2 s.
        QVERIFY(boxes.texts.first().startsWith(QStringLiteral("提取片段 1 失败")));
        QVERIFY(!QFile::exists(dialog.answer));
        QVERIFY(!dialog.trimSucceeded());
        QVERIFY(leftoverTempFiles().isEmpty());
    }

    // A plain key moves by 0.1 s, with Ctrl by 0.5 s: 2.0 becomes 1.5. Left and Right move the
    // start, Up and Down the end. 0.05 is held at 0 and 9.95 at 10, while a step that would bring
    // start and end together is not taken.
    void dialogKeys_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<double>("newStart");
        QTest::addColumn<double>("newEnd");
        QTest::newRow("Left stops at 0") << 0.05 << 5.0 << int(Qt::Key_Left) << 0 << 0.0 << 5.0;
        QTest::newRow("Ctrl+Left") << 2.0 << 5.0 << int(Qt::Key_Left) << int(Qt::ControlModifier) << 1.5 << 5.0;
        QTest::newRow("Right with one step left") << 4.9 << 5.0 << int(Qt::Key_Right) << 0 << 4.9 << 5.0;
        QTest::newRow("Down with one step left") << 4.9 << 5.0 << int(Qt::Key_Down) << 0 << 4.9 << 5.0;
        QTest::newRow("Up stops at the duration") << 2.0 << 9.95 << int(Qt::Key_Up) << 0 << 2.0 << 10.0;
    }
    void dialogKeys()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(int, key);
        QFETCH(int, mods);
        TestDialog dialog(m_silent);
        // Pretends a length of 10 s on the 3 s clip. The dialog and the timeline each hold a
        // duration, so both are set, and the range follows afterwards because it has to fit into
        // the new length.
        dialog.m_duration = 10.0;
        dialog.timeline()->setVideoInfo(QString(), 10.0);
        dialog.timeline()->setTrimRange(start, end);
        // Keys that reach the dialog itself (the timeline handles its own).
        QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(mods));
        QApplication::sendEvent(&dialog, &event);
        QFETCH(double, newStart);
        QFETCH(double, newEnd);
        QVERIFY2(qAbs(dialog.timeline()->startTime() - newStart) < 1e-9, qPrintable(QString::number(dialog.timeline()->startTime())));
        QVERIFY(qAbs(dialog.timeline()->endTime() - newEnd) < 1e-9);
        // The dialog keeps its own copy of the end, which must follow a change made by key.
        QCOMPARE(dialog.m_trimEnd, dialog.timeline()->endTime());
    }

    void escapeLeavesFullScreenFirst()
    {
        TestDialog dialog(m_silent);
        dialog.show();
        dialog.toggleFullScreen();
        QVERIFY(dialog.windowState() & Qt::WindowFullScreen);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // The first Escape is used up by leaving full screen; only the second one rejects the
        // dialog.
        QVERIFY(!(dialog.windowState() & Qt::WindowFullScreen));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("✂️ 编辑视频"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void rangeHistory()
    {
        TestDialog dialog(m_silent);
        const double d = dialog.duration();
        dialog.undoTrimRange();
        // Undo at the first entry does nothing, and the index must not drop below 0.
        QCOMPARE(dialog.m_rangeHistoryIndex, 0);
        dialog.timeline()->setTrimRange(1, 2);
        dialog.timeline()->setTrimRange(1, 2.5);
        // The history is now full range, 1-2, 1-2.5 with the index at 2. Undo goes to 1 and then
        // 0, redo back to 1. Setting the range during an undo must not add an entry, or there
        // would be nothing left to redo.
        dialog.undoTrimRange();
        QCOMPARE(dialog.timeline()->endTime(), 2.0);
        dialog.undoTrimRange();
        QCOMPARE(dialog.timeline()->endTime(), d);
        dialog.redoTrimRange();
        QCOMPARE(dialog.timeline()->endTime(), 2.0);
        QCOMPARE(dialog.m_trimEnd, 2.0);
        // A new change drops what could have been redone.
        dialog.timeline()->setTrimRange(0.5, 2.0);
        // The change was made at index 1, so 1-2.5 is dropped and 0.5-2 takes its place: full
        // range, 1-2, 0.5-2. The redo that follows finds nothing after it.
        QCOMPARE(dialog.m_rangeHistory.size(), 3);
        dialog.redoTrimRange();
        QCOMPARE(dialog.timeline()->startTime(), 0.5);
        QCOMPARE(dialog.m_rangeHistory.last(), qMakePair(0.5, 2.0));
    }

    void framePreviewAndRangePreview()
    {
        TestDialog dialog(m_clip);
        dialog.show();
        videotest::ModalCatcher boxes;
        // Resting on the timeline shows the frame under the pointer.
        dialog.onTimelineTimeHovered(64.5);
        // Follows at once on a time far beyond the 10 s clip. The label must show the later call.
        dialog.onTimelineTimeHovered(4.0);
        QCOMPARE(dialog.m_currentTimeLabel->text(), QStringLiteral("当前时间: 00:04.0"));
        // The picture arrives some time after the hover call has returned, so the label is polled
        // for up to 15 s.
        QVERIFY(QTest::qWaitFor([&]() { return !dialog.m_framePreviewLabel->pixmap().isNull(); }, 15000));

        dialog.timeline()->setTrimRange(3, 3.49);
        dialog.onPlayRangeClicked();
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("所选范围太短，至少 0.5 秒")});
        QVERIFY(!dialog.m_isPreviewPlaying);

        dialog.timeline()->setTrimRange(3, 5);
        dialog.onPlayRangeClicked();
        QVERIFY(dialog.m_isPreviewPlaying);
        // Keeps the path, since the test still needs it after the stop to see that the file is
        // gone.
        const QString clip = dialog.m_previewClipPath;
        QVERIFY(clip.startsWith(PrivateTempDir::path() + QStringLiteral("/Skarbo_preview_clip_")));
        QVERIFY(QFile::exists(clip));
        // The preview plays a separate clip holding just the range 3-5 s, hence 2 s.
        QVERIFY(qAbs(videotest::probeDuration(clip) - 2.0) < 0.15);
        QCOMPARE(dialog.m_playRangeButton->text(), QStringLiteral(" 停止播放"));
        // The second click stops it, removes the clip and shows the frame preview again.
        dialog.onPlayRangeClicked();
        QVERIFY(!dialog.m_isPreviewPlaying);
        QVERIFY(!QFile::exists(clip));
        QCOMPARE(dialog.m_playRangeButton->text(), QStringLiteral(" 播放选区"));
        QCOMPARE(dialog.m_playerStack->currentWidget(), dialog.m_framePreviewLabel);
    }

    void tabsMoveThePicture()
    {
        TestDialog dialog(m_clip);
        QCOMPARE(dialog.m_tabWidget->count(), 6);
        dialog.m_tabWidget->setCurrentIndex(4);
        // The player has one video output at a time, so a tab with its own picture has to take it
        // over, or its widget would stay blank.
        QCOMPARE(dialog.m_mediaPlayer->videoOutput(), dialog.m_dubbingVideoWidget);
        QCOMPARE(dialog.m_mediaPlayer->source(), QUrl::fromLocalFile(m_clip));
        dialog.m_tabWidget->setCurrentIndex(1);
        // Tab 1 does not claim the picture, so it stays with the widget that had it last until tab
        // 0 takes it back.
        QCOMPARE(dialog.m_mediaPlayer->videoOutput(), dialog.m_dubbingVideoWidget);
        dialog.m_tabWidget->setCurrentIndex(0);
        QCOMPARE(dialog.m_mediaPlayer->videoOutput(), dialog.m_videoWidget);
    }
};

// The moc output below contains the slot table of the class above and has to come after its
// declaration.
SKARBO_TEST_MAIN(VideoTrimDialogTest)
#include "tst_videotrimdialog.moc"
