// The H.264 encoder of the recordings: the hardware encoders ffmpeg was built with, each proven
// by a one-frame test encode, then the software encoder; the best that works is remembered under
// "recorder/cachedEncoder".

#include "settings/RecordingSettingsWidget.h"

#include "config/JsonConfigManager.h"
#include "platform/ChildProcessLifetime.h"
#include "platform/MediaToolLocator.h"
#include "platform/PrivateTempDir.h"
#include "ui/theme/ThemeManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>

#include <memory>

namespace {

// Finds out which H.264 encoder really runs on this machine and turns the answer into a setting
// and a status text. The names that ffmpeg lists pass one at a time through testEncode, and choose
// picks from those that worked. detectEncoders serves the button and tests afresh, while
// autoDetectEncoder returns a remembered encoder without testing. Both block the calling thread
// while ffmpeg runs. The tests share one output file, so they must run one after another. The
// order of the names here is the order of preference.
const QStringList kHardwareEncoders{QStringLiteral("h264_nvenc"), QStringLiteral("h264_qsv"),
                                    QStringLiteral("h264_amf")};
// This name is also a marker: testEncode adds a preset for it, and choose takes every other name
// for hardware.
const QString kSoftwareEncoder = QStringLiteral("libx264");
// The size goes into the -s argument and into the length of the frame that the callers build, and
// the two must agree: 320 x 240 pixels of rgb24 at 3 bytes each are 230400 bytes.
constexpr int kFrameWidth = 320;
constexpr int kFrameHeight = 240;

// The path can be empty; testEncode then gives up before it starts ffmpeg.
QString testFile()
{
    return PrivateTempDir::filePath(QStringLiteral("skarbo_encoder_test.mp4"));
}

// The hardware encoders that ffmpeg lists, in candidate order.
QStringList listedHardwareEncoders(const QString &ffmpeg)
{
    QProcess process;
    ChildProcessLifetime::endWithParent(process);
    process.start(ffmpeg, {QStringLiteral("-hide_banner"), QStringLiteral("-encoders")});
    QStringList found;
    // False covers an ffmpeg that could not start as well as one that ran past 5 seconds. The list
    // then stays empty, and a process still running is killed when the QProcess is destroyed.
    if (!process.waitForFinished(5000))
        return found;
    const QString text = QString::fromLocal8Bit(process.readAllStandardOutput());
    // Looping over the fixed names keeps the order of preference, whatever order ffmpeg prints. A
    // listed encoder is only compiled in; its hardware or driver may be absent, hence the later
    // test.
    for (const QString &name : kHardwareEncoders)
        if (text.contains(name))
            found << name;
    return found;
}

// The candidates: the hardware encoders that ffmpeg lists, in their fixed order, then the
// software encoder. `tag` starts the log line.
QStringList candidateEncoders(const QString &ffmpeg, const char *tag)
{
    QStringList candidates = listedHardwareEncoders(ffmpeg);
    qDebug() << tag << "Compiled HW encoders:" << candidates;
    // The software encoder is not looked up in ffmpeg's list, so a build without it shows up only
    // as a failed test.
    candidates << kSoftwareEncoder;
    return candidates;
}

enum class TestResult { Works, StartFailed, WriteFailed, TimedOut, Failed };

// Starts as Failed, so a path that sets nothing counts as a failure. The exit code and error
// output are filled when ffmpeg ended by itself; a missing temporary path also puts its reason
// into errorOutput.
struct TestRun
{
    TestResult result = TestResult::Failed;
    int exitCode = 0;
    QString errorOutput;
};

// Pipes one raw frame into ffmpeg and judges the encoder by the way the process ends and by the
// file it leaves. Each wait has its own limit, so a hanging encoder costs seconds instead of
// blocking the caller for good.
TestRun testEncode(const QString &ffmpeg, const QString &encoder, const QByteArray &frame)
{
    if (testFile().isEmpty()) {
        TestRun none;
        none.errorOutput = PrivateTempDir::unavailableReason();
        return none;
    }
    // A file left by the previous candidate would otherwise pass the check at the end for an
    // encoder that wrote nothing.
    QFile::remove(testFile());
    QStringList args{QStringLiteral("-f"),       QStringLiteral("rawvideo"),
                     QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"),
                     QStringLiteral("-s"),       QStringLiteral("%1x%2").arg(kFrameWidth).arg(kFrameHeight),
                     QStringLiteral("-r"),       QStringLiteral("1"),
                     QStringLiteral("-i"),       QStringLiteral("pipe:0"),
                     QStringLiteral("-c:v"),     encoder};
    if (encoder == kSoftwareEncoder)
        args << QStringLiteral("-preset") << QStringLiteral("ultrafast");
    args << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p") << QStringLiteral("-frames:v") << QStringLiteral("1")
         << QStringLiteral("-y") << testFile();

    TestRun run;
    auto process = std::make_unique<QProcess>();
    ChildProcessLifetime::endWithParent(*process);
    process->start(ffmpeg, args);
    if (!process->waitForStarted(2000)) {
        run.result = TestResult::StartFailed;
        return run;
    }
    // write only queues the bytes; the loop below pushes them into the pipe. The 5 seconds apply
    // to each wait, not to the whole frame. If ffmpeg exits early, the wait fails and the result
    // is WriteFailed.
    const qint64 written = process->write(frame);
    bool flushed = written == frame.size();
    while (flushed && process->bytesToWrite() > 0)
        flushed = process->waitForBytesWritten(5000);
    if (!flushed) {
        process->kill();
        process->waitForFinished(1000);
        run.result = TestResult::WriteFailed;
        return run;
    }
    // Closing the channel signals the end of input, so ffmpeg need not wait for more frames and
    // can complete the file.
    process->closeWriteChannel();
    if (!process->waitForFinished(5000)) {
        process->kill();
        process->waitForFinished(1000);
        run.result = TestResult::TimedOut;
        return run;
    }
    run.exitCode = process->exitCode();
    run.errorOutput = QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
    const QFileInfo output(testFile());
    // The exit code means nothing after a crash, so the exit status is checked too. Code 0 with a
    // missing or empty file stays Failed.
    if (process->exitStatus() == QProcess::NormalExit && run.exitCode == 0 && output.exists() && output.size() > 0)
        run.result = TestResult::Works;
    return run;
}

// The first working hardware encoder, else the software one when it works, else nothing.
QString choose(const QStringList &working)
{
    // The list keeps the candidate order: h264_qsv and libx264 give h264_qsv, libx264 alone gives
    // libx264, and an empty list gives an empty string.
    for (const QString &name : working)
        if (name != kSoftwareEncoder)
            return name;
    return working.contains(kSoftwareEncoder) ? kSoftwareEncoder : QString();
}

QStringList displayNames(const QStringList &names)
{
    QStringList shown;
    for (const QString &name : names)
        shown << RecordingSettingsWidget::encoderDisplayName(name);
    return shown;
}

} // namespace

QString RecordingSettingsWidget::findFFmpeg(const QString &name)
{
    return MediaToolLocator::locate(name).program;
}

// The static table holds untranslated texts marked by QT_TR_NOOP, and tr runs on each call, so the
// first use does not fix the language. An unknown name comes back unchanged.
QString RecordingSettingsWidget::encoderDisplayName(const QString &encoder)
{
    static const QList<QPair<QString, const char *>> names{
        {QStringLiteral("h264_nvenc"), QT_TR_NOOP("h264_nvenc（NVIDIA GPU加速）")},
        {QStringLiteral("h264_qsv"), QT_TR_NOOP("h264_qsv（Intel GPU加速）")},
        {QStringLiteral("h264_amf"), QT_TR_NOOP("h264_amf（AMD GPU加速）")},
        {QStringLiteral("libx264"), QT_TR_NOOP("libx264（CPU编码）")}};
    for (const auto &row : names)
        if (row.first == encoder)
            return tr(row.second);
    return encoder;
}

void RecordingSettingsWidget::detectEncoders()
{
    if (!m_encoderStatusLabel || !m_detectEncoderButton)
        return;
    ThemeManager *theme = ThemeManager::instance();
    // Disabled before events are processed, because a click handled there would start a second run
    // inside this one, on the same test file.
    m_detectEncoderButton->setEnabled(false);
    setEncoderStatus(tr("🔍 正在检测编码器..."), theme->primaryColor());
    QCoreApplication::processEvents();

    const QString ffmpeg = findFFmpeg(QStringLiteral("ffmpeg"));
    const QStringList candidates = candidateEncoders(ffmpeg, "[EncoderDetect]");

    const QByteArray frame(kFrameWidth * kFrameHeight * 3, '\0');
    QStringList working;
    for (const QString &name : candidates) {
        setEncoderStatus(tr("🔍 正在测试 %1 ...").arg(encoderDisplayName(name)), theme->primaryColor());
        // The test that follows blocks the event loop; without this call the label would not show
        // the new name in time.
        QCoreApplication::processEvents();
        const TestRun run = testEncode(ffmpeg, name, frame);
        switch (run.result) {
        case TestResult::StartFailed:
            qDebug() << "[EncoderDetect]" << name << "failed to start";
            break;
        case TestResult::WriteFailed:
            qDebug() << "[EncoderDetect]" << name << "test frame write failed";
            break;
        case TestResult::TimedOut:
            qDebug() << "[EncoderDetect]" << name << "timed out";
            break;
        case TestResult::Works:
            qDebug() << "[EncoderDetect] ✅" << name << "verified OK";
            working << name;
            break;
        case TestResult::Failed:
            qDebug() << "[EncoderDetect] ❌" << name << "failed, exitCode:" << run.exitCode;
            if (!run.errorOutput.isEmpty())
                qDebug() << "[EncoderDetect] stderr:" << run.errorOutput.left(500);
            break;
        }
    }
    QFile::remove(testFile());

    const QString best = choose(working);
    // An empty result is stored as well and replaces an earlier choice; autoDetectEncoder and
    // loadSettings take an empty value as not detected.
    JsonConfigManager::instance()->setValue(QStringLiteral("recorder/cachedEncoder"), best);
    qDebug() << "[EncoderDetect] Best encoder saved:" << best << "All verified:" << working;

    m_detectEncoderButton->setEnabled(true);
    const QString available =
        working.size() > 1 ? tr("\n可用：%1").arg(displayNames(working).join(QStringLiteral("、"))) : QString();
    if (best.isEmpty())
        setEncoderStatus(tr("❌ 未检测到任何可用编码器"), theme->dangerColor());
    else if (best != kSoftwareEncoder)
        setEncoderStatus(tr("✅ 推荐：%1").arg(encoderDisplayName(best)) + available, theme->successColor());
    else
        setEncoderStatus(tr("ℹ️ 硬件编码不可用，将使用 CPU编码") + available, theme->primaryColor());
}

// Gives an empty string when no encoder works. The silent flag holds back only the status label;
// the log is written either way.
QString RecordingSettingsWidget::autoDetectEncoder(bool silent)
{
    JsonConfigManager *config = JsonConfigManager::instance();
    const QString cached = config->value(QStringLiteral("recorder/cachedEncoder"), QString()).toString();
    // No test is made here, so a change of graphics hardware is noticed only when detectEncoders
    // runs.
    if (!cached.isEmpty()) {
        qDebug() << "[AutoDetectEncoder] Encoder already cached:" << cached;
        return cached;
    }
    qDebug() << "[AutoDetectEncoder] Starting automatic encoder detection...";
    const QString ffmpeg = findFFmpeg(QStringLiteral("ffmpeg"));
    const QStringList candidates = candidateEncoders(ffmpeg, "[AutoDetectEncoder]");

    const QByteArray frame(kFrameWidth * kFrameHeight * 3, '\0');
    QStringList working;
    for (const QString &name : candidates) {
        qDebug() << "[AutoDetectEncoder] Testing" << encoderDisplayName(name) << "...";
        const TestRun run = testEncode(ffmpeg, name, frame);
        if (run.result == TestResult::StartFailed) {
            qDebug() << "[AutoDetectEncoder]" << name << "failed to start";
        } else if (run.result == TestResult::Works) {
            qDebug() << "[AutoDetectEncoder] ✅" << name << "verified OK";
            working << name;
        } else if (run.result == TestResult::Failed) {
            qDebug() << "[AutoDetectEncoder] ❌" << name << "failed";
        }
    }
    QFile::remove(testFile());

    const QString best = choose(working);
    // Nothing is stored in this case, so the next call tests again.
    if (best.isEmpty()) {
        qWarning() << "[AutoDetectEncoder] No working encoder found!";
        return QString();
    }
    config->setValue(QStringLiteral("recorder/cachedEncoder"), best);
    qDebug() << "[AutoDetectEncoder] Best encoder saved:" << best << "All verified:" << working;
    if (!silent && m_encoderStatusLabel) {
        ThemeManager *theme = ThemeManager::instance();
        if (best != kSoftwareEncoder)
            setEncoderStatus(tr("✅ 当前：%1").arg(encoderDisplayName(best)), theme->successColor());
        else
            setEncoderStatus(tr("当前：%1").arg(encoderDisplayName(best)), theme->textSecondaryColor());
    }
    return best;
}
