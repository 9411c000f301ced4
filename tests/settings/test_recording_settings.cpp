// The recording settings page: the encoder detection against the real ffmpeg and a scripted one,
// loading and saving its keys, the reactions of its controls, the microphone choice and test
// recording, and the camera list.
#include "config/JsonConfigManager.h"
#include "platform/MicrophoneSources.h"
#include "platform/PrivateTempDir.h"
#include "settings/MicrophoneChoice.h"
#include "settings/RecordingSettingsWidget.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>

// Builds the recording page over prepared config values, works its controls or starts its
// detections, then compares status labels, widget states and stored keys. The access class reaches
// the page's private widgets and methods. Outside programs and devices are replaced by a scripted
// ffmpeg on the search path, a private sound server, a fake microphone list and a camera lister.
// Config, environment variables and installed fakes are shared by the whole process, so values are
// stored before the page is constructed and replacements are taken back afterwards.
class RecordingSettingsTestAccess
{
public:
    explicit RecordingSettingsTestAccess(RecordingSettingsWidget &page) : p(page) {}
    RecordingSettingsWidget &p;
    QString encoderStatus() const { return p.m_encoderStatusLabel->text(); }
    QString micStatus() const { return p.m_micStatusLabel->text(); }
    QString cameraStatus() const { return p.m_cameraStatusLabel->text(); }
    void detectEncoders() { p.detectEncoders(); }
    void detectMicrophone() { p.detectMicrophone(); }
    void testMicrophone() { p.testMicrophoneRecording(); }
    void detectCameras() { p.detectCameras(); }
    // Looks up a radio button by a short test name. An unlisted name gives a null pointer, which
    // the callers dereference at once, so a new name has to be added to this table first.
    QRadioButton *radio(const char *name) const
    {
        const QHash<QByteArray, QRadioButton *> radios{
            {"clear", p.m_qualityClearRadio}, {"balanced", p.m_qualityBalancedRadio},
            {"compressed", p.m_qualityCompressedRadio}, {"mute", p.m_audioNoneRadio}, {"system", p.m_audioSystemRadio},
            {"mic", p.m_audioMicRadio}, {"both", p.m_audioBothRadio}, {"mp4", p.m_formatMp4Radio},
            {"mkv", p.m_formatMkvRadio}, {"gif", p.m_formatGifRadio}, {"region", p.m_regionModeRadio},
            {"full", p.m_fullScreenModeRadio}};
        return radios.value(name);
    }
    QCheckBox *pip() const { return p.m_pipEnabledCheck; }
    QComboBox *fps() const { return p.m_fpsCombo; }
    QComboBox *cameras() const { return p.m_cameraCombo; }
    QWidget *gifOptions() const { return p.m_gifSettingsWidget; }
    QWidget *volumes() const { return p.m_volumeWidget; }
    QSlider *systemVolume() const { return p.m_systemVolumeSlider; }
    QLabel *systemVolumeLabel() const { return p.m_systemVolumeLabel; }
    QSpinBox *gifWidth() const { return p.m_gifMaxWidthSpin; }
    QPushButton *micTest() const { return p.m_micTestButton; }
    QPushButton *micPlay() const { return p.m_micPlayButton; }
    QPushButton *preview() const { return p.m_previewCameraButton; }
};
using Access = RecordingSettingsTestAccess;

namespace {

JsonConfigManager *config()
{
    return JsonConfigManager::instance();
}

// A stand-in ffmpeg first on the search path: answers "-encoders" with `listing` and, for a
// test encode, writes the output file (size `bytes`) and exits with `exitCode` per encoder;
// every run is appended to a log.
class ScriptedFfmpeg
{
public:
    // Turns each map entry into one shell case branch: h264_qsv with {0, 100} sets code=0 and
    // bytes=100. An encoder without an entry keeps the script's defaults, exit code 1 and no
    // output.
    ScriptedFfmpeg(const QString &listing, const QHash<QString, QPair<int, int>> &encoders)
    {
        m_oldPath = qgetenv("PATH");
        QString cases;
        for (auto it = encoders.cbegin(); it != encoders.cend(); ++it)
            cases += QStringLiteral("  *\"-c:v %1 \"*) code=%2; bytes=%3 ;;\n").arg(it.key()).arg(it->first).arg(it->second);
        // The listing request exits before stdin is read; other runs drain their input first, so
        // the caller can finish writing. The empty for loop leaves the last argument, the output
        // path, in `last`. The space after $* lets an encoder match even as the final argument.
        // The log path and the listing stand between single quotes, so neither may contain one.
        // One arg() call fills all three places, so a percent sign in a value is not taken for a
        // placeholder.
        const QString script = QStringLiteral(
                                   "#!/bin/sh\n"
                                   "echo \"$*\" >> '%1'\n"
                                   "case \"$*\" in *-encoders*) printf '%s\\n' '%2'; exit 0 ;; esac\n"
                                   "cat > /dev/null\n"
                                   "code=1; bytes=0\n"
                                   "case \"$* \" in\n%3esac\n"
                                   "for last; do :; done\n"
                                   "if [ \"$bytes\" -gt 0 ]; then head -c \"$bytes\" /dev/zero > \"$last\"; fi\n"
                                   "exit $code\n")
                                   .arg(log(), listing, cases);
        // The script has to be closed before it is started: until then its text may still sit in
        // the buffer, and Linux refuses to execute a file that is open for writing.
        QFile file(m_dir.filePath(QStringLiteral("ffmpeg")));
        file.open(QIODevice::WriteOnly);
        file.write(script.toUtf8());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The old path stays behind the new directory, as the script itself still needs cat and
        // head from there.
        qputenv("PATH", (m_dir.path() + QLatin1Char(':')).toUtf8() + m_oldPath);
    }
    // The destructor body runs before m_dir is destroyed, so the search path no longer names the
    // directory when it is deleted.
    ~ScriptedFfmpeg() { qputenv("PATH", m_oldPath); }
    QString log() const { return m_dir.filePath(QStringLiteral("runs.log")); }
    QStringList runs() const
    {
        QFile file(log());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The encoders that were test-encoded, in order.
    QStringList tested() const
    {
        QStringList names;
        for (const QString &run : runs()) {
            const int at = run.indexOf(QLatin1String("-c:v "));
            // A run such as "-i - -c:v h264_amf out.mp4" yields h264_amf: the 5 skips the marker
            // itself and section() cuts at the next space. Runs without the marker are left out.
            if (at >= 0)
                names << run.mid(at + 5).section(QLatin1Char(' '), 0, 0);
        }
        return names;
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};

// Has to name the same file as the page's test encode, or the checks that nothing is left behind
// would pass without looking at it.
QString encoderTestFile()
{
    return PrivateTempDir::filePath(QStringLiteral("skarbo_encoder_test.mp4"));
}

} // namespace

class TestRecordingSettings : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row. Without it an encoder stored by one test
    // could be taken from the cache by the next instead of being detected.
    void init()
    {
        config()->setValue(QStringLiteral("recorder/cachedEncoder"), QString());
    }

    // Expects the software encoder, so it holds only on a machine where ffmpeg can use no hardware
    // encoder. The status is compared by its beginning, which leaves room for text after it.
    void realFfmpegFindsTheSoftwareEncoder()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
            QSKIP("needs ffmpeg");
        RecordingSettingsWidget page;
        Access(page).detectEncoders();
        QCOMPARE(config()->value(QStringLiteral("recorder/cachedEncoder")).toString(), QStringLiteral("libx264"));
        QVERIFY(!QFile::exists(encoderTestFile()));
        QVERIFY(Access(page).encoderStatus().startsWith(QStringLiteral("ℹ️ 硬件编码不可用，将使用 CPU编码")));
    }

    // The listing decides which hardware encoders are tried (in their fixed order), a test
    // encode counts only with exit code 0 and a non-empty file, and the first working hardware
    // encoder wins over the software one.
    void detectionOverAScriptedFfmpeg_data()
    {
        QTest::addColumn<QString>("listing");
        QTest::addColumn<QStringList>("working"); // encoders that exit 0 with a file
        QTest::addColumn<QStringList>("emptyOutput"); // exit 0 but an empty file
        QTest::addColumn<QStringList>("tested");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("status");
        QTest::newRow("no hardware listed")
            << QStringLiteral(" V..... libx264") << QStringList{"libx264"} << QStringList{}
            << QStringList{"libx264"} << QStringLiteral("libx264") << QStringLiteral("ℹ️ 硬件编码不可用，将使用 CPU编码");
        // AMF stands first in the listing, yet NVENC is tested first and recommended. The search
        // does not stop there: the others are tested as well, and the status names all three.
        QTest::newRow("listed out of order, two work")
            << QStringLiteral(" V h264_amf\n V h264_nvenc\n V libx264") << QStringList{"h264_nvenc", "h264_amf", "libx264"}
            << QStringList{} << QStringList{"h264_nvenc", "h264_amf", "libx264"} << QStringLiteral("h264_nvenc")
            << QStringLiteral("✅ 推荐：h264_nvenc（NVIDIA GPU加速）\n可用：h264_nvenc（NVIDIA GPU加速）、h264_amf（AMD GPU加速）、"
                              "libx264（CPU编码）");
        QTest::newRow("hardware leaves an empty file")
            << QStringLiteral(" V h264_qsv") << QStringList{"libx264"} << QStringList{"h264_qsv"}
            << QStringList{"h264_qsv", "libx264"} << QStringLiteral("libx264")
            << QStringLiteral("ℹ️ 硬件编码不可用，将使用 CPU编码");
        // Even an empty listing leaves libx264 to be tested; it is the last try, and its failure
        // gives an empty choice.
        QTest::newRow("nothing works") << QString() << QStringList{} << QStringList{} << QStringList{"libx264"}
                                       << QString() << QStringLiteral("❌ 未检测到任何可用编码器");
    }
    void detectionOverAScriptedFfmpeg()
    {
        QFETCH(QString, listing);
        QFETCH(QStringList, working);
        QFETCH(QStringList, emptyOutput);
        QFETCH(QStringList, tested);
        QFETCH(QString, chosen);
        QFETCH(QString, status);
        QHash<QString, QPair<int, int>> encoders;
        for (const QString &name : working)
            encoders.insert(name, {0, 2000});
        // With 0 bytes the script skips its write, so success is reported by the exit code alone.
        for (const QString &name : emptyOutput)
            encoders.insert(name, {0, 0});
        ScriptedFfmpeg ffmpeg(listing, encoders);
        // An older choice is replaced, also by nothing.
        config()->setValue(QStringLiteral("recorder/cachedEncoder"), QStringLiteral("h264_old"));
        RecordingSettingsWidget page;
        Access(page).detectEncoders();
        QCOMPARE(ffmpeg.tested(), tested);
        QCOMPARE(config()->value(QStringLiteral("recorder/cachedEncoder")).toString(), chosen);
        QCOMPARE(Access(page).encoderStatus(), status);
        QVERIFY(!QFile::exists(encoderTestFile()));
    }

    void silentDetection()
    {
        {
            // A cached encoder runs nothing.
            ScriptedFfmpeg ffmpeg(QStringLiteral("h264_nvenc"), {{QStringLiteral("h264_nvenc"), {0, 100}}});
            // The stored encoder differs from the only one the script would accept, so getting
            // libx264 back shows that it is neither tested nor replaced.
            config()->setValue(QStringLiteral("recorder/cachedEncoder"), QStringLiteral("libx264"));
            RecordingSettingsWidget page;
            QCOMPARE(page.autoDetectEncoder(true), QStringLiteral("libx264"));
            QVERIFY(ffmpeg.runs().isEmpty());
        }
        {
            // Nothing works: nothing is stored (the recorder falls back by itself).
            ScriptedFfmpeg ffmpeg(QString(), {});
            config()->setValue(QStringLiteral("recorder/cachedEncoder"), QString());
            RecordingSettingsWidget page;
            // Has to be announced before the call. Qt Test also fails the test if the warning
            // never comes.
            QTest::ignoreMessage(QtWarningMsg, "[AutoDetectEncoder] No working encoder found!");
            QCOMPARE(page.autoDetectEncoder(true), QString());
            QVERIFY(!config()->value(QStringLiteral("recorder/cachedEncoder")).isValid() ||
                    config()->value(QStringLiteral("recorder/cachedEncoder")).toString().isEmpty());
            QCOMPARE(ffmpeg.tested(), QStringList{QStringLiteral("libx264")});
        }
        {
            // Shown when not silent.
            ScriptedFfmpeg ffmpeg(QStringLiteral("h264_qsv"), {{QStringLiteral("h264_qsv"), {0, 100}}});
            // Depends on the block before leaving the cached encoder empty; with a value stored,
            // it would be returned and h264_qsv never tested.
            RecordingSettingsWidget page;
            QCOMPARE(page.autoDetectEncoder(false), QStringLiteral("h264_qsv"));
            QCOMPARE(Access(page).encoderStatus(), QStringLiteral("✅ 当前：h264_qsv（Intel GPU加速）"));
        }
        // Upper case is not recognised: the name comes back as given, without the description in
        // brackets that libx264 carries in the status text.
        QCOMPARE(RecordingSettingsWidget::encoderDisplayName(QStringLiteral("LIBX264")), QStringLiteral("LIBX264"));
    }

    // Every key the page owns survives a load and a save; stored values come back as stored.
    void loadAndSaveRoundTrip()
    {
        const QList<QPair<QString, QVariant>> stored{
            {"recorder/videoQuality", 2},         {"recorder/audioSource", 3},
            {"recorder/outputFormat", 1},         {"video/gifMaxWidth", 640},
            {"video/gifHighQualityPalette", false}, {"recorder/recordMode", 1},
            {"recorder/frameRate", 20},           {"recorder/disableAdaptiveFps", true},
            {"recorder/preferHardwareEncoding", false}, {"recorder/showMouseCursor", false},
            {"recorder/showMouseClicks", false},  {"recorder/showKeyPresses", true},
            {"recorder/showHotkeyHint", false},   {"recorder/showControlWindowInFullscreen", false},
            {"recorder/pipEnabled", true},        {"recorder/allowScreenshotDuringRecording", true},
            {"recorder/systemVolume", 321},       {"recorder/microphoneVolume", 45}};
        for (const auto &[key, value] : stored)
            config()->setValue(key, value);
        RecordingSettingsWidget page;
        // The keys are blanked between load and save, so a value found afterwards comes from the
        // page. A key that saveSettings() left out would read as an empty string and fail.
        for (const auto &[key, value] : stored)
            config()->setValue(key, QVariant());
        page.saveSettings();
        for (const auto &[key, value] : stored)
            QVERIFY2(config()->value(key).toString() == value.toString(), qPrintable(key));
        // The page is never shown, so isVisible() would be false for all its widgets;
        // isVisibleTo() tells whether this one would appear along with the page.
        QVERIFY(Access(page).volumes()->isVisibleTo(&page));
        QCOMPARE(Access(page).systemVolumeLabel()->text(), QStringLiteral("321%"));
    }

    void gifFormatLoadsMuteWithTheStoredRate()
    {
        // Format 2 is GIF, which is recorded mute, so the stored audio source 2 is overruled on
        // load and the later save writes 0 over it. The rate of 30 is kept, whereas choosing GIF
        // by hand in reactions() sets 6.
        config()->setValue(QStringLiteral("recorder/outputFormat"), 2);
        config()->setValue(QStringLiteral("recorder/frameRate"), 30);
        config()->setValue(QStringLiteral("recorder/audioSource"), 2);
        RecordingSettingsWidget page;
        Access a(page);
        QVERIFY(a.radio("gif")->isChecked());
        QVERIFY(a.radio("mute")->isChecked());
        QVERIFY(!a.radio("system")->isEnabled());
        QVERIFY(!a.radio("both")->isEnabled());
        QVERIFY(a.gifOptions()->isVisibleTo(&page));
        QCOMPARE(a.fps()->currentData().toInt(), 30);
        page.saveSettings();
        QCOMPARE(config()->value(QStringLiteral("recorder/audioSource")).toInt(), 0);
        QCOMPARE(a.gifWidth()->specialValueText(), QStringLiteral("不限制"));
        // Qt Test runs the slots in the order they are declared. reactions() sets only the record
        // mode and picture-in-picture, and starts from the format, rate and source left here.
        config()->setValue(QStringLiteral("recorder/outputFormat"), 0);
        config()->setValue(QStringLiteral("recorder/frameRate"), 15);
        config()->setValue(QStringLiteral("recorder/audioSource"), 1);
    }

    // setChecked() emits toggled() but not clicked(), so the reactions below are seen only if the
    // page listens to the former.
    void reactions()
    {
        config()->setValue(QStringLiteral("recorder/recordMode"), 0);
        config()->setValue(QStringLiteral("recorder/pipEnabled"), false);
        RecordingSettingsWidget page;
        Access a(page);
        // GIF: mute, the other sources disabled, 6 fps, the options shown; MP4 again undoes it.
        a.radio("gif")->setChecked(true);
        QVERIFY(a.radio("mute")->isChecked() && !a.radio("mic")->isEnabled());
        QCOMPARE(a.fps()->currentData().toInt(), 6);
        QVERIFY(a.gifOptions()->isVisibleTo(&page));
        a.radio("mp4")->setChecked(true);
        QVERIFY(a.radio("system")->isChecked() && a.radio("mic")->isEnabled());
        QCOMPARE(a.fps()->currentData().toInt(), 15);
        QVERIFY(!a.gifOptions()->isVisibleTo(&page));
        // MP4 to MKV with the microphone chosen: system sound again.
        a.radio("mic")->setChecked(true);
        a.radio("mkv")->setChecked(true);
        QVERIFY(a.radio("system")->isChecked());
        // The volumes only for system sound plus microphone.
        QVERIFY(!a.volumes()->isVisibleTo(&page));
        a.radio("both")->setChecked(true);
        QVERIFY(a.volumes()->isVisibleTo(&page));
        a.systemVolume()->setValue(500);
        QCOMPARE(a.systemVolumeLabel()->text(), QStringLiteral("500%"));
        a.radio("mic")->setChecked(true);
        QVERIFY(!a.volumes()->isVisibleTo(&page));
        // Picture-in-picture switches to full screen and enables the camera list; region mode
        // takes it back.
        QVERIFY(a.pip()->isEnabled());
        a.pip()->setChecked(true);
        QVERIFY(a.radio("full")->isChecked());
        QVERIFY(a.cameras()->isEnabled());
        a.radio("region")->setChecked(true);
        QVERIFY(!a.pip()->isChecked() && !a.pip()->isEnabled());
        QVERIFY(!a.cameras()->isEnabled());
    }

    void microphoneChoice_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("diagnostics");
        QTest::addColumn<int>("chosen"); // -1: none, -2: permission denied
        // Each number is an index into the names as given. The second name is taken here, past the
        // stereo mix, which carries the computer's own sound.
        QTest::newRow("array before stereo mix") << QStringList{"Stereo Mix (Realtek Audio)", "Microphone Array (Realtek Audio)"}
                                                << QString() << 1;
        QTest::newRow("only a virtual cable") << QStringList{"CABLE Output (VB-Audio Virtual Cable)"} << QString() << 0;
        // Both names hold a microphone word, but "Virtual" rules out the first, so the result is
        // 1.
        QTest::newRow("excluded word wins") << QStringList{"Virtual Microphone", "Headset Mic"} << QString() << 1;
        QTest::newRow("nothing qualifies: the first") << QStringList{"Headset (USB Audio)", "Line 1"} << QString() << 0;
        QTest::newRow("case ignored") << QStringList{"Line 1", "microphone (usb)"} << QString() << 1;
        QTest::newRow("permission wins") << QStringList{"Microphone"} << QStringLiteral("pulse: Permission denied") << -2;
        QTest::newRow("no device") << QStringList{} << QString() << -1;
    }
    void microphoneChoice()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, diagnostics);
        QFETCH(int, chosen);
        const MicrophoneChoice choice = chooseMicrophone(names, diagnostics);
        if (chosen == -2)
            QCOMPARE(choice.outcome, MicrophoneChoice::Outcome::PermissionDenied);
        else if (chosen == -1)
            QCOMPARE(choice.outcome, MicrophoneChoice::Outcome::NoDevice);
        else
            QCOMPARE(choice.index, chosen);
    }

    // A 2 s test recording from a sine source of a private sound server.
    void microphoneTestRecording()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty())
            QSKIP("needs pulseaudio");
        QTemporaryDir runtime;
        QFile script(runtime.filePath(QStringLiteral("server.pa")));
        script.open(QIODevice::WriteOnly);
        // The protocol module opens the socket, and the sine source carries the name that the fake
        // list below gives for the microphone; a change to one needs the other.
        script.write("load-module module-native-protocol-unix\n"
                     "load-module module-null-sink sink_name=speakers\n"
                     "load-module module-sine-source source_name=testmic frequency=440\n");
        script.close();
        const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        // Server and clients meet at a socket under this directory, so a temporary one keeps the
        // test away from the user's own sound server. It has to be set before the start, when the
        // child process takes over the environment.
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        QProcess server;
        // Without a daemon the server stays a child of this process, which terminate() can reach.
        // The idle time of -1 keeps it running with no client, and -n with -F loads this script
        // instead of the default one.
        server.start(QStringLiteral("pulseaudio"), {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                                                    QStringLiteral("-n"), QStringLiteral("-F"), script.fileName()});
        QVERIFY(server.waitForStarted());
        // waitForStarted() only tells that the process runs; the socket appears once the script is
        // being loaded, so it is polled for.
        QTRY_VERIFY(QFile::exists(runtime.filePath(QStringLiteral("pulse/native"))));

        // The first entry does not exist on the server and has no microphone word in its label, so
        // a choice by position instead of by label would fail the test.
        FakeMicrophoneSources sources({{QStringLiteral("speakers.monitor-not-listed"), QStringLiteral("Monitor")},
                                       {QStringLiteral("testmic"), QStringLiteral("Test Microphone")}});
        // Takes a pointer to a local object, so it has to be replaced or reset before `sources`
        // goes out of scope.
        MicrophoneSources::setInstance(&sources);
        RecordingSettingsWidget page;
        Access a(page);
        a.detectMicrophone();
        QCOMPARE(a.micStatus(), QStringLiteral("✅ 已检测到：Test Microphone"));
        QVERIFY(a.micTest()->isVisibleTo(&page));
        // The result is compared right after the call, so the method has to block until the
        // recording has ended and been judged.
        a.testMicrophone();
        QCOMPARE(a.micStatus(), QStringLiteral("✅ 录音正常"));
        QVERIFY(a.micPlay()->isVisibleTo(&page));
        // The file gone, the play button hides itself.
        QFile::remove(PrivateTempDir::filePath(QStringLiteral("Skarbo_mic_test.wav")));
        a.micPlay()->click();
        QVERIFY(!a.micPlay()->isVisibleTo(&page));

        // A source name that ffmpeg would read as an option never reaches it.
        FakeMicrophoneSources hostile({{QStringLiteral("-filter_complex"), QStringLiteral("Evil Microphone")}});
        MicrophoneSources::setInstance(&hostile);
        QTest::ignoreMessage(QtWarningMsg, "[RecordingSettings] Refused microphone source name: \"-filter_complex\"");
        a.testMicrophone();
        QCOMPARE(a.micStatus(), QStringLiteral("❌ 录音测试启动失败"));

        // The reset comes before the fakes are destroyed at the end of the function. The server
        // gets up to 3 s to end, so that it can be gone before its runtime directory is deleted.
        MicrophoneSources::setInstance(nullptr);
        server.terminate();
        server.waitForFinished(3000);
        qputenv("XDG_RUNTIME_DIR", oldRuntime);
    }

    void cameraList()
    {
        RecordingSettingsWidget page;
        Access a(page);
        // The lister is static and so shared by all pages; it stays in force until it is set back
        // to nullptr below.
        RecordingSettingsWidget::setCameraLister([] { return QList<RecordingSettingsWidget::CameraDevice>{}; });
        a.detectCameras();
        QCOMPARE(a.cameraStatus(), QStringLiteral("❌ 未检测到摄像头"));
        QCOMPARE(a.cameras()->count(), 1);
        QVERIFY(!a.preview()->isEnabled());

        RecordingSettingsWidget::setCameraLister([] {
            return QList<RecordingSettingsWidget::CameraDevice>{
                {QStringLiteral("Integrated Webcam"), "/dev/video0"},
                {QStringLiteral("OBS Virtual Camera"), "/dev/video4"},
                {QStringLiteral("Auxiliary IR Camera"), "/dev/video2"}};
        });
        a.detectCameras();
        // The status counts all three devices, but the list holds two entries, no camera and
        // /dev/video0: the virtual and the infrared camera are filtered out.
        QCOMPARE(a.cameraStatus(), QStringLiteral("✅ 检测到 3 个摄像头"));
        QCOMPARE(a.cameras()->count(), 2);
        QCOMPARE(a.cameras()->itemText(0), QStringLiteral("不使用摄像头"));
        QCOMPARE(a.cameras()->itemData(1).toString(), QStringLiteral("/dev/video0"));
        QVERIFY(a.preview()->isEnabled());
        RecordingSettingsWidget::setCameraLister(nullptr);

        // A save keeps the chosen camera; one without a listing in this page keeps the stored one.
        a.cameras()->setCurrentIndex(1);
        page.saveSettings();
        QCOMPARE(config()->value(QStringLiteral("recorder/cameraDeviceId")).toString(), QStringLiteral("/dev/video0"));
        RecordingSettingsWidget other;
        other.saveSettings();
        QCOMPARE(config()->value(QStringLiteral("recorder/cameraDeviceId")).toString(), QStringLiteral("/dev/video0"));
    }
};

SKARBO_TEST_MAIN(TestRecordingSettings)
#include "test_recording_settings.moc"
