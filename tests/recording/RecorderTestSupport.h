/*
 * Reaches a ScreenRecorder's internal state and examines the files it writes.
 * ScreenRecorderTestAccess works on the recorder's fields directly, past its public calls. In
 * recordertest, startRecorder() blocks until recording runs, and probe() yields the frame size
 * that frameAt() needs to turn raw bytes into an image. near() can then compare a pixel of that
 * image with the colour showSolidWindow() put on screen.
 */
#pragma once

#include "recording/ScreenRecorder.h"
#include "support/RealPointer.h"

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

// Reaches into a recorder's state for tests.
class ScreenRecorderTestAccess
{
public:
    explicit ScreenRecorderTestAccess(ScreenRecorder *r) : m_r(r) {}
    int frameRate() const { return m_r->m_frameRate; }
    int systemVolume() const { return m_r->m_systemVolume; }
    int micVolume() const { return m_r->m_micVolume; }
    int framesSent() const { return m_r->m_framesSent; }
    qint64 recordedDurationMs() const { return m_r->m_recordedDurationMs; }
    void setRecordedDurationMs(qint64 ms) { m_r->m_recordedDurationMs = ms; }
    // Writes the field alone, so nothing that normally goes with a change of state happens.
    void setState(RecorderState s) { m_r->m_state = s; }
    void setShowOverlays(bool clicks, bool keys)
    {
        m_r->m_showMouseClicks = clicks;
        m_r->m_showKeyPresses = keys;
    }
    QList<KeyPressInfo> keyPresses() const
    {
        // The list is copied while the recorder's input mutex is held, so the caller can read its
        // copy without the lock.
        QMutexLocker lock(&m_r->m_inputMutex);
        return m_r->m_keyPresses;
    }
    QList<MouseClickInfo> mouseClicks() const
    {
        QMutexLocker lock(&m_r->m_inputMutex);
        return m_r->m_mouseClicks;
    }
    QString segmentDir() const { return m_r->m_segmentDir; }

    bool testAudioDevice(const QString &device) { return m_r->testAudioDevice(device); }
    QString detectMicrophone() { return m_r->detectMicrophoneDevice(); }
    QString detectSystemAudio() { return m_r->detectSystemAudioDevice(); }
    // Puts the recorder where a stop leaves it before the sound is mixed in, then mixes.
    bool mix(const QString &video, const QString &output, const QString &audio, const QString &system = QString(),
             const QString &mic = QString())
    {
        // All fields are set before the mix is started, as it works from the recorder's state
        // rather than from arguments. The numbers belong together: 3000 ms at 15 frames per second
        // stand for 45 frames. An empty system or mic path means there is no separate track of
        // that kind.
        m_r->m_tempVideoPath = video;
        m_r->m_outputPath = output;
        m_r->m_audioTempPath = audio;
        m_r->m_systemAudioTempPath = system;
        m_r->m_micAudioTempPath = mic;
        m_r->m_hasAudio = true;
        m_r->m_state = RecorderState::Stopped;
        m_r->m_isStopping = true;
        m_r->m_encoderInputFps = 15;
        m_r->m_actualFps = 15.0;
        m_r->m_recordedDurationMs = 3000;
        return m_r->mixAudioVideoAsync();
    }

private:
    // Not owned; the recorder has to outlive this object.
    ScreenRecorder *m_r;
};

namespace recordertest {

// Starts the recorder and waits until it records: a start without a preparation ahead prepares
// first, while events run. False when it does not get there.
inline bool startRecorder(ScreenRecorder *recorder, int timeoutMs = 60000)
{
    if (!recorder->startRecording())
        return false;
    // Starting can also end in failure, so the end of isStarting() is not enough and the state is
    // checked as well. qWaitFor() keeps events running meanwhile, which the preparation needs.
    return QTest::qWaitFor([recorder] { return !recorder->isStarting(); }, timeoutMs)
           && recorder->state() == RecorderState::Recording;
}

// Facts about a media file from ffprobe.
struct MediaInfo
{
    // What ffprobe does not report keeps its default: an invalid size, 0 or an empty string.
    QSize size;
    double fps = 0;
    // In seconds, taken from the container and not from the video stream.
    double duration = 0;
    QString codec;
    QString format;
};

// What ffmpeg reports while it decodes every stream of a file to its end: empty for a file that
// decodes cleanly.
inline QString decodeErrors(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                                       QStringLiteral("-map"), QStringLiteral("0"), QStringLiteral("-f"),
                                       QStringLiteral("null"), QStringLiteral("-")});
    // ffmpeg can meet damaged data and still exit with 0, so its messages are returned in that
    // case too. A failure gets a prefix, which keeps the result from being empty when ffmpeg
    // printed nothing.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("ffmpeg failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
    return QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
}

inline MediaInfo probe(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
             QStringLiteral("-show_entries"),
             QStringLiteral("stream=width,height,r_frame_rate,codec_name:format=duration,format_name"),
             QStringLiteral("-of"), QStringLiteral("default=nw=1"), path});
    p.waitForFinished(20000);
    MediaInfo info;
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        // Stream and container entries arrive as one flat run of key=value lines. The blank piece
        // after the last newline has no '=' and is skipped.
        const int eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray key = line.left(eq);
        const QByteArray value = line.mid(eq + 1).trimmed();
        if (key == "width")
            info.size.setWidth(value.toInt());
        else if (key == "height")
            info.size.setHeight(value.toInt());
        else if (key == "codec_name")
            info.codec = QString::fromLatin1(value);
        else if (key == "duration")
            info.duration = value.toDouble();
        else if (key == "format_name")
            info.format = QString::fromLatin1(value);
        else if (key == "r_frame_rate") {
            // The rate is a fraction: "30000/1001" gives about 29.97. A zero denominator, as in
            // "0/0", leaves fps at 0.
            const QList<QByteArray> parts = value.split('/');
            if (parts.size() == 2 && parts.at(1).toDouble() > 0)
                info.fps = parts.at(0).toDouble() / parts.at(1).toDouble();
        }
    }
    return info;
}

// One decoded frame (the n-th) as an RGB image.
inline QImage frameAt(const QString &path, int n, const QSize &size)
{
    QProcess p;
    // Frames count from 0. The comma is escaped because a bare one would end the filter in
    // ffmpeg's filter syntax.
    p.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                                       QStringLiteral("-vf"), QStringLiteral("select=eq(n\\,%1)").arg(n),
                                       QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-f"),
                                       QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"),
                                       QStringLiteral("-")});
    p.waitForFinished(20000);
    const QByteArray data = p.readAllStandardOutput();
    // Raw video has no header, so `size` has to be the video's real size: 400x300 takes 360000
    // bytes. An n past the last frame yields no data and thus a null image.
    if (data.size() < size.width() * size.height() * 3)
        return QImage();
    // The row length is given because the rows are packed. QImage would otherwise expect each to
    // fill a multiple of four bytes: 1204 instead of 1203 for a width of 401.
    QImage image(reinterpret_cast<const uchar *>(data.constData()), size.width(), size.height(), size.width() * 3,
                 QImage::Format_RGB888);
    // The image above only borrows the bytes of `data`, which go away on return, so a deep copy is
    // handed out.
    return image.copy();
}

// Whether two colours differ by at most `tolerance` in every channel.
inline bool near(QColor a, QColor b, int tolerance = 12)
{
    // The limit is inclusive: with 12, a channel of 20 matches 32 but not 33. Lossy encoding and
    // colour conversion shift values slightly.
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

// Shows `window` as a borderless window of one colour, out of the window manager's hands.
inline bool showSolidWindow(QWidget &window, const QColor &color, const QRect &geometry)
{
    // Set before show(), since changing the flags hides a window already shown. With no window
    // manager involved, nothing moves the window or frames it, so `geometry` holds to the pixel.
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, color);
    window.setPalette(pal);
    window.setAutoFillBackground(true);
    window.setGeometry(geometry);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

} // namespace recordertest
