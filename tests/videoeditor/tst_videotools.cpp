/*
 * Exercises compression, format conversion, speed change, audio splitting and dubbing in a video
 * dialog, with real media made by ffmpeg and results read back through ffprobe. initTestCase makes
 * the two source clips and starts a sound server once; the tests share these and write into one
 * folder. Each test builds its own TestDialog, presets the path its save dialog returns, calls a
 * slot directly and then inspects the written file, the proposed start paths and the message boxes
 * gathered by ModalCatcher. The real recording test depends on the server still running, and
 * cleanupTestCase ends it.
 */
#include "support/TestMain.h"

#include "VideoTestSupport.h"
#include "platform/MicrophoneSources.h"
#include "platform/PrivateTempDir.h"
#include "videoeditor/VideoTrimDialog.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QRadioButton>

#include <csignal>

namespace {

using videotest::TestDialog;

// Gives ffprobe's values as one string: a row per stream or format, rows joined with '|'. A clip
// with picture and sound asked for codec_name gives "h264|aac". With an empty select the stream
// filter is left out, so every stream is reported. If ffprobe prints nothing the result is empty,
// and the caller's comparison fails.
QString probe(const QString &path, const QString &entries, const QString &select = QString())
{
    QStringList args{QStringLiteral("-v"), QStringLiteral("error")};
    if (!select.isEmpty())
        args += {QStringLiteral("-select_streams"), select};
    // p=0 drops the section name that would start each CSV row, so the row holds values alone,
    // such as "854,480".
    args += {QStringLiteral("-show_entries"), entries, QStringLiteral("-of"), QStringLiteral("csv=p=0"), path};
    QProcess p;
    p.start(QStringLiteral("ffprobe"), args);
    p.waitForFinished(20000);
    // Trimming comes before the replacement: otherwise the final newline would turn into a
    // trailing '|' and no expected value would match.
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed().replace(QLatin1Char('\n'), QLatin1Char('|'));
}

// Hidden is needed because the names begin with a dot. Without it the list would be empty even
// with partial files present, and the checks built on it would prove nothing.
QStringList partialFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral(".skarbo-part-*")}, QDir::Files | QDir::Hidden);
}

// Compares seconds. Encoded durations end on whole frames and audio packets, so 4.12 s passes for
// 4.0 s while 4.2 s does not.
bool close(double a, double b, double tolerance = 0.15)
{
    return qAbs(a - b) <= tolerance;
}

} // namespace

// QtTest runs the private slots in declared order, and a slot ending in _data supplies the rows
// for the slot of the same name. The fields are filled in initTestCase and only read afterwards.
class VideoTrimDialogTest : public QObject
{
    Q_OBJECT

private:
    QString m_dir;
    QString m_clip;   // 4 s, 320x180, with sound
    QString m_silent; // 2 s without sound
    // Stays 0 until the server has started. kill() with pid 0 would signal the test's own process
    // group, hence the check for a positive value in cleanupTestCase.
    qint64 m_pulsePid = 0;

    QString path(const QString &name) const { return m_dir + QLatin1Char('/') + name; }

private slots:
    // A failing check here makes QtTest skip the test functions, so none of them has to verify
    // that the clips exist.
    void initTestCase()
    {
        m_dir = QDir::tempPath() + QStringLiteral("/media");
        QVERIFY(QDir().mkpath(m_dir));
        m_clip = path(QStringLiteral("clip.mp4"));
        m_silent = path(QStringLiteral("silent.mp4"));
        // 4 s at 25 fps are 100 frames. A group size of 5 puts a keyframe at least every 0.2 s.
        QVERIFY(videotest::ffmpeg({"-f", "lavfi", "-i", "testsrc=size=320x180:rate=25", "-f", "lavfi", "-i",
                                   "sine=frequency=440", "-t", "4", "-c:v", "libx264", "-g", "5", "-bf", "0", "-c:a",
                                   "aac", m_clip}));
        QVERIFY(videotest::makeClip(m_silent, 2.0, false));

        // A private sound server with a test tone as the only microphone.
        QProcess pulse;
        pulse.setProgram(QStringLiteral("pulseaudio"));
        // Without daemonizing, the pid from startDetached is the server itself and not a parent
        // that soon exits. -n skips the default script, so only the modules named here are loaded,
        // and the idle time of -1 keeps the server up while no client is connected.
        pulse.setArguments({"--daemonize=no", "--exit-idle-time=-1", "-n", "--load=module-native-protocol-unix",
                            "--load=module-null-sink sink_name=speakers",
                            "--load=module-sine-source source_name=testmic frequency=440"});
        pulse.setStandardOutputFile(QProcess::nullDevice());
        pulse.setStandardErrorFile(QProcess::nullDevice());
        QVERIFY(pulse.startDetached(&m_pulsePid));
        // startDetached returns once the process is launched, before the server accepts clients.
        // pactl is therefore repeated until it exits with 0, for up to 10 s.
        QVERIFY(QTest::qWaitFor([]() {
            QProcess info;
            info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
            return info.waitForFinished(2000) && info.exitCode() == 0;
        }, 10000));
    }

    void cleanupTestCase()
    {
        // A detached process does not end with its parent, so the server would outlive the test
        // run without this signal.
        if (m_pulsePid > 0)
            ::kill(pid_t(m_pulsePid), SIGTERM);
    }

    void compression()
    {
        TestDialog dialog(m_clip);
        videotest::ModalCatcher boxes;
        dialog.answer = path(QStringLiteral("small.mp4"));
        dialog.onCompressVideo();
        QVERIFY2(QFile::exists(dialog.answer), qPrintable(boxes.texts.join('|')));
        // The suggested name holds the date and time, which the test cannot know beforehand, so
        // only its shape of 8 and 6 digits is checked.
        QVERIFY(QRegularExpression(QStringLiteral("/clip_compressed_\\d{8}_\\d{6}\\.mp4$")).match(dialog.startPaths.first()).hasMatch());
        QCOMPARE(probe(dialog.answer, "stream=codec_name"), QStringLiteral("h264|aac"));
        QVERIFY(close(videotest::probeDuration(dialog.answer), 4.0));
        QVERIFY(boxes.texts.last().startsWith(QStringLiteral("✅ 视频压缩完成！")));

        // A height keeps the ratio: 320x180 at 480 lines is 854 wide (even).
        dialog.m_compressResolutionCombo->setCurrentIndex(1);
        dialog.m_compressFormatCombo->setCurrentIndex(3);
        dialog.answer = path(QStringLiteral("small480.mkv"));
        dialog.onCompressVideo();
        // 480 × 320 / 180 is 853.3. The usual 4:2:0 pixel format needs even sides, so the expected
        // width is 854 and not 853.
        QCOMPARE(probe(dialog.answer, "stream=width,height", "v:0"), QStringLiteral("854,480"));
        // The suggested name takes its ending from the selected format, independent of the name
        // answered by the test.
        QVERIFY(dialog.startPaths.last().endsWith(QStringLiteral(".mkv")));
        // Placed after the second run, so it covers the partial files of both compressions.
        QVERIFY(partialFiles(m_dir).isEmpty());
    }

    // A dot inside a typed name does not name a format: the filter's ".mp4" is added. A file at
    // a name so completed is asked about; "no" shows the dialog again with that name, and a
    // cancel there writes nothing.
    void outputNamesKeepTheirDots()
    {
        TestDialog dialog(m_clip);
        videotest::ModalCatcher boxes;
        dialog.answer = path(QStringLiteral("small v1.2"));
        dialog.onCompressVideo();
        const QString written = path(QStringLiteral("small v1.2.mp4"));
        QVERIFY2(QFile::exists(written), qPrintable(boxes.titles.join('|') + boxes.texts.join('|')));
        QCOMPARE(probe(written, "stream=codec_name"), QStringLiteral("h264|aac"));
        // The completed name was still free, so no titled box came up to ask about replacing a
        // file.
        QVERIFY(boxes.titles.isEmpty());

        const QString taken = path(QStringLiteral("taken.mp4"));
        QFile earlier(taken);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        // Known bytes in place of a real video make any overwriting show up in the comparison at
        // the end.
        earlier.write("the earlier video");
        earlier.close();
        boxes.pressButton = QStringLiteral("另选文件名");
        // The answers are used in turn. "taken" lacks an ending and becomes taken.mp4, which
        // exists; after "另选文件名" the save dialog comes back and gets the second answer, the cancel.
        dialog.answers = {path(QStringLiteral("taken")), QString()};
        dialog.onCompressVideo();
        QCOMPARE(boxes.titles, QStringList{QStringLiteral("确认替换")});
        // The repeated dialog starts at the completed name and not at the default suggestion with
        // its timestamp.
        QCOMPARE(dialog.startPaths.last(), taken);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("the earlier video"));
        QVERIFY(partialFiles(m_dir).isEmpty());
    }

    void compressionCancelledLeavesNothing()
    {
        // 60 s at 30 fps are 1800 frames, enough work for the encoder to be still busy when the
        // cancel arrives. The ultrafast preset keeps the making of the source itself short.
        const QString longer = path(QStringLiteral("long.mp4"));
        QVERIFY(videotest::ffmpeg({"-f", "lavfi", "-i", "testsrc=size=640x360:rate=30", "-t", "60", "-c:v", "libx264",
                                   "-preset", "ultrafast", longer}));
        TestDialog dialog(longer);
        videotest::ModalCatcher boxes;
        boxes.cancelProgress = true;
        boxes.cancelAtPercent = 1;
        dialog.answer = path(QStringLiteral("cancelled.mp4"));
        dialog.onCompressVideo();
        QVERIFY(!QFile::exists(dialog.answer));
        QVERIFY(partialFiles(m_dir).isEmpty());
        // A cancel is the user's own wish, so neither a success nor an error message may follow
        // it.
        QVERIFY(boxes.texts.isEmpty());
    }

    void outputMayNotBeTheSource()
    {
        TestDialog dialog(m_clip);
        videotest::ModalCatcher boxes;
        // Leads to the same file as m_clip, but the two strings differ. Comparing the paths as
        // plain text would miss it and let the output replace its own source.
        const QString sameFile = m_dir + QStringLiteral("/./../media/clip.mp4");
        dialog.answer = sameFile;
        const qint64 size = QFileInfo(m_clip).size();
        dialog.onCompressVideo();
        dialog.onConvertFormat();
        // A speed other than normal has to be chosen first: at normal speed onSpeedVideo stops
        // with a notice before it asks for a file name.
        dialog.m_speedCombo->setCurrentIndex(4);
        dialog.onSpeedVideo();
        // One error from each of the three actions, with no question about replacing the file
        // before it.
        QCOMPARE(boxes.titles, (QStringList{"错误", "错误", "错误"}));
        QCOMPARE(QFileInfo(m_clip).size(), size);
        QVERIFY(partialFiles(m_dir).isEmpty());
    }

    // index is the row in the format box, format and codecs are ffprobe's answers, and kind is the
    // complete text of the success message. ffprobe uses one format name for both Matroska and
    // WebM; it contains a comma, so the CSV output puts it in quotes.
    void conversions_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("codecs");
        QTest::addColumn<QString>("kind");
        QTest::newRow("gif") << 3 << "gif" << "gif" << "🎉 GIF 转换完成！";
        QTest::newRow("webm") << 4 << "\"matroska,webm\"" << "vp9|opus" << "🎉 视频 转换完成！";
        QTest::newRow("mp3") << 6 << "mp3" << "mp3" << "🎉 音频 转换完成！";
    }
    void conversions()
    {
        QFETCH(int, index);
        TestDialog dialog(m_clip);
        videotest::ModalCatcher boxes;
        boxes.pressButton = QStringLiteral("打开文件");
        dialog.m_convertFormatCombo->setCurrentIndex(index);
        // The entry's data doubles as the file ending: it completes both the answered name and the
        // expected suggestion below.
        const QString data = dialog.m_convertFormatCombo->currentData().toString();
        // isHidden() is used because the dialog is not shown here. isVisible() would be false for
        // the group with any format, as its window is not visible.
        QCOMPARE(!dialog.m_gifSettingsGroup->isHidden(), data == QLatin1String("gif"));
        dialog.answer = path(QStringLiteral("converted.") + data);
        dialog.onConvertFormat();
        QVERIFY2(QFile::exists(dialog.answer), qPrintable(boxes.texts.join('|')));
        QVERIFY(dialog.startPaths.first().endsWith(QStringLiteral("/clip_converted.") + data));
        // QTEST compares with the named column of the current row, so that column needs no QFETCH
        // of its own.
        QTEST(probe(dialog.answer, "format=format_name"), "format");
        QTEST(probe(dialog.answer, "stream=codec_name"), "codecs");
        QTEST(boxes.texts.last(), "kind");
        // Comparing the whole list also shows that the file was opened exactly once.
        QCOMPARE(dialog.opened, QList<QUrl>{QUrl::fromLocalFile(dialog.answer)});
        // The palette of a GIF is not left behind.
        QVERIFY(QDir(PrivateTempDir::path()).entryList({QStringLiteral("palette_*")}).isEmpty());
    }

    // The factor divides the length: the 4 s clip at 2.0 becomes 2 s, the 2 s clip at 0.5 becomes
    // 4 s. Together the rows cover a source with a sound stream and one without.
    void speedChange_data()
    {
        QTest::addColumn<bool>("withSound");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("factor");
        QTest::newRow("double speed with sound") << true << 4 << 2.0;
        QTest::newRow("half speed without sound") << false << 0 << 0.5;
    }
    void speedChange()
    {
        QFETCH(bool, withSound);
        QFETCH(int, index);
        QFETCH(double, factor);
        const QString source = withSound ? m_clip : m_silent;
        TestDialog dialog(source);
        videotest::ModalCatcher boxes;
        // Normal speed only says so.
        dialog.onSpeedVideo();
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("当前是正常速度（1.0倍速），无需变速处理")});
        // The notice comes before any save dialog. The list being empty here also means that
        // first() below belongs to the real speed change.
        QVERIFY(dialog.startPaths.isEmpty());

        dialog.m_speedCombo->setCurrentIndex(index);
        dialog.answer = path(QStringLiteral("speed-%1.mp4").arg(index));
        dialog.onSpeedVideo();
        QVERIFY2(QFile::exists(dialog.answer), qPrintable(boxes.texts.join('|')));
        // The factor goes into the name with two decimals and an underscore for the dot: 0.5 gives
        // "0_50".
        QVERIFY(dialog.startPaths.first().contains(
            QStringLiteral("_speed%1x_").arg(index == 0 ? QStringLiteral("0_50") : QStringLiteral("2_00"))));
        QVERIFY(close(videotest::probeDuration(dialog.answer), dialog.duration() / factor));
        QVERIFY(boxes.texts.last().startsWith(QStringLiteral("✅ 视频变速完成！")));
    }

    void audioSplit()
    {
        // A name with "%" in it, and a piece left over in the folder from an earlier run.
        const QString wav = path(QStringLiteral("100%d.wav"));
        // ffmpeg reads "%d" in a segment output name as the place for the piece number, so a
        // source name containing it must reach the folder unchanged. 5.5 s in steps of 2 s makes
        // pieces of 2, 2 and 1.5 s.
        QVERIFY(videotest::ffmpeg({"-f", "lavfi", "-i", "sine=frequency=330", "-t", "5.5", wav}));
        const QString folder = path(QStringLiteral("100%d_split"));
        QVERIFY(QDir().mkpath(folder));
        // Number 009 lies outside the 001 to 003 of this run but has the same name pattern, so
        // counting the files in the folder would give 4.
        QFile old(folder + QStringLiteral("/100%d_009.wav"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();

        TestDialog dialog(wav);
        QCOMPARE(dialog.m_splitInfoLabel->text(),
                 QStringLiteral("📊 预览信息：\n• 音频总时长：00:05.5\n• 每段时长：2 秒\n• 将生成：3 个文件\n"
                                "• 文件名：100%d_001.wav ~ 100%d_003.wav\n• 最后片段：1.5 秒"));
        videotest::ModalCatcher boxes;
        boxes.pressButton = QStringLiteral("打开文件夹");
        dialog.onSplitAudio();
        // arg() fills in "%1" and leaves "%d" alone, because its place markers need a digit after
        // the percent sign.
        for (const char *piece : {"001", "002", "003"})
            QVERIFY2(QFile::exists(folder + QStringLiteral("/100%d_%1.wav").arg(QLatin1String(piece))), piece);
        QVERIFY(!QFile::exists(folder + QStringLiteral("/100%d_004.wav")));
        // A tighter tolerance than the default suits WAV, whose plain samples carry no encoder
        // padding.
        QVERIFY(close(videotest::probeDuration(folder + QStringLiteral("/100%d_003.wav")), 1.5, 0.05));
        QCOMPARE(boxes.titles, QStringList{QStringLiteral("切分完成")});
        // Only this run's pieces count, not the one an earlier run left.
        QCOMPARE(boxes.informative, QStringList{QStringLiteral("已生成 3 个文件\n保存位置：") + folder});
        QCOMPARE(dialog.opened, QList<QUrl>{QUrl::fromLocalFile(folder)});

        // The custom length shows its box and feeds the preview.
        dialog.m_splitDurationCombo->setCurrentIndex(dialog.m_splitDurationCombo->count() - 1);
        // The last entry of the box is the custom length. The test leaves the spin box alone, so
        // the 5 seconds expected in the preview are its starting value.
        QVERIFY(!dialog.m_splitCustomSpin->isHidden());
        QVERIFY(dialog.m_splitInfoLabel->text().contains(QStringLiteral("每段时长：5 秒")));
        dialog.m_splitDurationCombo->setCurrentIndex(0);
        QVERIFY(dialog.m_splitCustomSpin->isHidden());
    }

    void dubbingMergeForms()
    {
        // The merge deletes this recording when it succeeds, as checked below, so makeVoice has to
        // write it again for the second merge.
        const QString wav = PrivateTempDir::filePath(QStringLiteral("voice.wav"));
        auto makeVoice = [&]() {
            return videotest::ffmpeg({"-f", "lavfi", "-i", "sine=frequency=880", "-t", "1", "-ac", "2", "-ar", "44100", wav});
        };
        QVERIFY(makeVoice());
        TestDialog dialog(m_clip);
        videotest::ModalCatcher boxes;
        boxes.pressButton = QStringLiteral("打开文件夹");
        // Mixed with the file's own sound: as long as the video.
        dialog.m_dubbingAudioPath = wav;
        // "<i>" and "&" would be swallowed or change the look if the message box read the name as
        // rich text.
        const QString mixed = path(QStringLiteral("<i>mixed & more.mp4"));
        dialog.mergeDubbedAudio(wav, mixed, false);
        QCOMPARE(boxes.titles, QStringList{QStringLiteral("配音完成")});
        QCOMPARE(boxes.informative, QStringList{mixed}); // the name as written
        QCOMPARE(probe(mixed, "stream=codec_name"), QStringLiteral("h264|aac"));
        // The voice lasts 1 s and the clip 4 s: mixing must not cut the video to the shorter
        // sound.
        QVERIFY(close(videotest::probeDuration(mixed), 4.0, 0.2));
        QVERIFY(!QFile::exists(wav));
        QCOMPARE(dialog.opened, QList<QUrl>{QUrl::fromLocalFile(m_dir)});

        // A file without sound is merged in the replace form: the recording is the only sound
        // and the shorter stream ends the file.
        QVERIFY(makeVoice());
        TestDialog silentDialog(m_silent);
        // Mixing is still selected, so the replace form used below follows from the source having
        // no sound and not from the user's choice.
        QVERIFY(silentDialog.m_mixAudioRadio->isChecked());
        const QString replaced = path(QStringLiteral("replaced.mp4"));
        silentDialog.mergeDubbedAudio(wav, replaced, false);
        QCOMPARE(probe(replaced, "stream=codec_name"), QStringLiteral("h264|aac"));
        // The video lasts 2 s and the voice 1 s, so the file ends at 1 s.
        QVERIFY(close(videotest::probeDuration(replaced), 1.0, 0.2));
    }

    void microphoneList()
    {
        // The fake is a local registered by address, so it has to outlive the dialog that asks it.
        // The inner blocks end each dialog before the source list is exchanged.
        FakeMicrophoneSources none;
        MicrophoneSources::setInstance(&none);
        {
            TestDialog dialog(m_clip);
            // With no microphone the box still has one row, so a count of 1 does not mean that a
            // device was found. The disabled controls and the tooltip tell the difference.
            QCOMPARE(dialog.m_micDeviceCombo->count(), 1);
            QVERIFY(!dialog.m_micDeviceCombo->isEnabled());
            QVERIFY(!dialog.m_startDubbingButton->isEnabled());
            QCOMPARE(dialog.m_startDubbingButton->toolTip(), QStringLiteral("未检测到麦克风设备"));
        }
        FakeMicrophoneSources two({{"alsa_input.a", "Mic A"}, {"alsa_input.b", "Mic B"}});
        MicrophoneSources::setInstance(&two);
        {
            TestDialog dialog(m_clip);
            QCOMPARE(dialog.m_micDeviceCombo->count(), 2);
            QCOMPARE(dialog.m_micDeviceCombo->itemText(1), QStringLiteral("Mic B"));
            // The text is for the reader, while the data keeps the source name by which the sound
            // server knows the device.
            QCOMPARE(dialog.m_micDeviceCombo->itemData(1).toString(), QStringLiteral("alsa_input.b"));
            QVERIFY(dialog.m_startDubbingButton->isEnabled());
            // Replace mode disables the volume controls.
            dialog.m_replaceAudioRadio->setChecked(true);
            QVERIFY(!dialog.m_originalVolumeSlider->isEnabled());
            dialog.m_mixAudioRadio->setChecked(true);
            QVERIFY(dialog.m_originalVolumeSlider->isEnabled());
        }
        // Takes back the address of a local before it goes out of scope. The next test looks for a
        // device of the real sound server and must not meet a fake.
        MicrophoneSources::setInstance(nullptr);
    }

    void realDubbingFromTheSoundServer()
    {
        TestDialog dialog(m_clip);
        dialog.show();
        videotest::ModalCatcher boxes;
        // Looks the device up by the source_name given to the server in initTestCase, which sits
        // in the item's data.
        const int mic = dialog.m_micDeviceCombo->findData(QStringLiteral("testmic"));
        QVERIFY2(mic >= 0, qPrintable(dialog.m_micDeviceCombo->itemText(0)));
        dialog.m_micDeviceCombo->setCurrentIndex(mic);
        dialog.m_replaceAudioRadio->setChecked(true);
        dialog.onStartDubbing();
        QVERIFY(dialog.m_isDubbing);
        QVERIFY(!dialog.m_startDubbingButton->isEnabled());
        QVERIFY(dialog.m_stopDubbingButton->isEnabled());
        // The sound server hands a recording client its sound in chunks of up to 2 s: stop once
        // half a second of sound has reached the file, however long that took.
        const QString recording = dialog.m_dubbingAudioPath;
        // The limit is 44 bytes of WAV header plus half of 44100 × 4 bytes per second: 44 + 88200
        // = 88244 bytes.
        QVERIFY(QTest::qWaitFor([&]() { return QFileInfo(recording).size() > 44 + 44100 * 4 / 2; }, 15000));
        // Has to be read while recording runs, since the meter is back at 0 after the stop.
        QVERIFY(dialog.m_volumeMeter->value() > 0);
        dialog.answer = path(QStringLiteral("dubbed.mp4"));
        dialog.onStopDubbing();
        QVERIFY2(QFile::exists(dialog.answer), qPrintable(boxes.texts.join('|')));
        QVERIFY(dialog.startPaths.first().contains(QStringLiteral("/clip_dubbed_")));
        QCOMPARE(probe(dialog.answer, "stream=codec_name"), QStringLiteral("h264|aac"));
        // The test tone source delivers faster than real time, so the recording's length says
        // nothing about the wall clock; the file holds at least what was recorded.
        const double length = videotest::probeDuration(dialog.answer);
        // In replace mode the shorter stream ends the file, so the 4 s clip caps the length; 4.3
        // leaves some slack.
        QVERIFY2(length > 0.8 && length < 4.3, qPrintable(QString::number(length)));
        QVERIFY(!QFile::exists(recording));
        QVERIFY(dialog.m_dubbingStatusLabel->text().contains(QStringLiteral("配音完成")));
        QVERIFY(dialog.m_startDubbingButton->isEnabled());
        QCOMPARE(dialog.m_volumeMeter->value(), 0);
    }
};

// The Q_OBJECT class is declared in this .cpp file, so the moc output has to be included after it
// for its slots to be found.
SKARBO_TEST_MAIN(VideoTrimDialogTest)
#include "tst_videotools.moc"
