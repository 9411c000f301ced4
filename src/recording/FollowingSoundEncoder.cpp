/*
 * Encodes a WAV file to AAC while another writer is still appending to it, so that little is left
 * to do at the end. A timer calls the feeding step, which opens the file, waits for a complete
 * header, starts ffmpeg and then pipes the new samples to it. Finishing runs the same step once
 * more up to the end of the sound, closes the pipe and checks the result. The count of bytes
 * already fed carries the position from one step to the next, and a failure is final: later steps
 * refuse to run and the output is removed.
 */
#include "recording/FollowingSoundEncoder.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QtEndian>

namespace {
constexpr int kPollMs = 250;
// What one poll hands over at most: a writer far ahead is caught up over several polls.
constexpr qint64 kMostBytesPerPoll = 8 * 1024 * 1024;
constexpr int kErrorTail = 4096;

quint32 le32(const QByteArray &data, qint64 at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}

quint16 le16(const QByteArray &data, qint64 at)
{
    return qFromLittleEndian<quint16>(data.constData() + at);
}

// Maps a WAV format tag (1 for integer PCM, 3 for floating point) and sample width to ffmpeg's raw
// format name. An empty result marks a combination that parseHeader rejects.
QString rawFormat(int tag, int bits)
{
    if (tag == 1) {
        switch (bits) {
        case 8: return QStringLiteral("u8");
        case 16: return QStringLiteral("s16le");
        case 24: return QStringLiteral("s24le");
        case 32: return QStringLiteral("s32le");
        default: return QString();
        }
    }
    if (tag == 3) {
        switch (bits) {
        case 32: return QStringLiteral("f32le");
        case 64: return QStringLiteral("f64le");
        default: return QString();
        }
    }
    return QString();
}
} // namespace

// Walks the RIFF chunks until "data", which must come after a valid "fmt ". A header that is still
// incomplete and one that is unsupported both give nullopt, so the caller can't tell them apart
// and simply tries again with more bytes.
std::optional<FollowingSoundEncoder::Format> FollowingSoundEncoder::parseHeader(const QByteArray &head)
{
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return std::nullopt;
    Format format;
    bool haveFormat = false;
    qint64 at = 12;
    while (at + 8 <= head.size()) {
        const QByteArray id = head.mid(at, 4);
        const quint32 size = le32(head, at + 4);
        const qint64 body = at + 8;
        if (id == "data") {
            if (!haveFormat)
                return std::nullopt;
            format.dataOffset = body;
            format.declaredSize = size;
            return format;
        }
        if (id == "fmt ") {
            if (size < 16 || body + size > head.size())
                return std::nullopt;
            int tag = le16(head, body);
            format.channels = le16(head, body + 2);
            format.sampleRate = int(le32(head, body + 4));
            format.blockAlign = le16(head, body + 12);
            const int bits = le16(head, body + 14);
            // WAVE_FORMAT_EXTENSIBLE: the real format is the first two bytes of the sub-format.
            if (tag == 0xFFFE && size >= 40)
                tag = le16(head, body + 24);
            format.sampleFormat = rawFormat(tag, bits);
            // Feeding cuts the stream at blockAlign, so it must match the packed layout ffmpeg is
            // told about: 2 channels of 16 bits need 2 * 16 / 8 = 4 bytes.
            if (format.sampleFormat.isEmpty() || format.channels < 1 || format.sampleRate < 1
                || format.blockAlign != format.channels * bits / 8)
                return std::nullopt;
            haveFormat = true;
        }
        // RIFF chunks are padded to an even length and the padding isn't counted in the size: a
        // chunk of 5 bytes moves on by 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

// Options before -i describe the headerless samples on the pipe, those after it the encoded file.
// This is why -ar appears twice: first the recording's own rate, then 48000 for the output.
QStringList FollowingSoundEncoder::encoderArguments(const Format &format, const QString &outputPath)
{
    return {QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
            QStringLiteral("error"), QStringLiteral("-f"), format.sampleFormat, QStringLiteral("-ar"),
            QString::number(format.sampleRate), QStringLiteral("-ac"), QString::number(format.channels),
            QStringLiteral("-i"), QStringLiteral("pipe:0"), QStringLiteral("-af"), QStringLiteral("aresample=resampler=swr"),
            QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-aac_coder"), QStringLiteral("fast"),
            QStringLiteral("-b:a"), QStringLiteral("192k"), QStringLiteral("-ar"), QStringLiteral("48000"),
            QStringLiteral("-f"), QStringLiteral("mp4"), QStringLiteral("-y"), outputPath};
}

FollowingSoundEncoder::FollowingSoundEncoder(const QString &ffmpeg, const QString &wavPath, const QString &outputPath,
                                             QObject *parent)
    : QObject(parent), m_ffmpeg(ffmpeg), m_wavPath(wavPath), m_outputPath(outputPath)
{
    m_timer.setInterval(kPollMs);
    connect(&m_timer, &QTimer::timeout, this, &FollowingSoundEncoder::poll);
}

FollowingSoundEncoder::~FollowingSoundEncoder()
{
    // Its output is a step on the way: once muxed (or given up) it has no use.
    discard();
}

void FollowingSoundEncoder::start()
{
    m_timer.start();
}

void FollowingSoundEncoder::poll()
{
    if (!feed(false)) {
        m_failed = true;
        m_timer.stop();
    }
}

// Returns false only for a failure that ends the encoding; "nothing to do yet" is true. With
// toTheEnd it loops until no whole block is left, and a file that can't be opened, or whose header
// can't be read, then counts as a failure.
bool FollowingSoundEncoder::feed(bool toTheEnd)
{
    if (m_failed)
        return false;
    if (!m_wav.isOpen()) {
        m_wav.setFileName(m_wavPath);
        // Unbuffered, so that each read goes to the file itself, which is still growing.
        if (!m_wav.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return !toTheEnd; // not written yet
    }
    if (!m_format) {
        // Earlier attempts may have read a partial header, so parsing starts again from the first
        // byte.
        m_wav.seek(0);
        m_format = parseHeader(m_wav.read(64 * 1024));
        if (!m_format)
            return !toTheEnd || m_wav.size() < 12; // an empty file has no sound to lose
        m_process = new QProcess(this);
        m_process->setStandardOutputFile(QProcess::nullDevice());
        connect(m_process, &QProcess::readyReadStandardError, this, [this] {
            m_errors = (m_errors + m_process->readAllStandardError()).right(kErrorTail);
        });
        m_process->start(m_ffmpeg, encoderArguments(*m_format, m_outputPath));
        if (!m_process->waitForStarted(3000)) {
            qWarning() << "[FollowingSoundEncoder] ffmpeg did not start:" << m_process->errorString();
            return false;
        }
    }
    // ffmpeg should run until its input is closed, so an exit at this point means that it gave up,
    // and its last error output is logged.
    if (m_process->state() != QProcess::Running) {
        qWarning().noquote() << "[FollowingSoundEncoder] ffmpeg ended early:" << QString::fromLocal8Bit(m_errors);
        return false;
    }
    const qint64 block = m_format->blockAlign;
    for (;;) {
        // m_fed counts sample bytes from dataOffset, so this is what the writer has added since
        // the last step.
        qint64 available = m_wav.size() - m_format->dataOffset - m_fed;
        if (toTheEnd) {
            // The finished header tells where the samples end, when it tells anything.
            m_wav.seek(0);
            // The header is read again because the sizes parsed at the start may date from before
            // the writer filled them in. A size of 0 or 0xFFFFFFFF is ignored and the file's
            // length decides; otherwise the limit keeps chunks that follow the samples from being
            // encoded as sound.
            const auto finished = parseHeader(m_wav.read(m_format->dataOffset));
            if (finished && finished->declaredSize > 0 && finished->declaredSize < 0xFFFFFFFFLL)
                available = qMin(available, finished->declaredSize - m_fed);
        }
        // A block half written stays for the next step; sending part of one would shift the
        // channels of everything after it.
        available -= available % block;
        if (!toTheEnd)
            available = qMin(available, kMostBytesPerPoll - kMostBytesPerPoll % block);
        if (available <= 0)
            return true;
        if (!m_wav.seek(m_format->dataOffset + m_fed))
            return false;
        const QByteArray samples = m_wav.read(available);
        if (samples.isEmpty())
            return true;
        // The read may return less than was asked for, so the length is cut to whole blocks again,
        // and m_fed advances only by what was handed over.
        const qint64 whole = samples.size() - samples.size() % block;
        if (m_process->write(samples.constData(), whole) != whole)
            return false;
        m_fed += whole;
        if (!toTheEnd)
            return true;
    }
}

// Blocks for up to timeoutMs while ffmpeg ends. It returns true only when a usable output exists;
// a recording without sound gives false as well, since no process was started. The output must be
// used before this object is destroyed, because the destructor deletes it.
bool FollowingSoundEncoder::finish(int timeoutMs)
{
    m_timer.stop();
    if (!feed(true))
        m_failed = true;
    if (m_failed || !m_process) {
        discard();
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    // The end of input is what makes ffmpeg flush its encoder and complete the file. QProcess
    // closes the pipe only after the data still buffered has been written.
    m_process->closeWriteChannel();
    if (!m_process->waitForFinished(timeoutMs)) {
        qWarning() << "[FollowingSoundEncoder] ffmpeg did not finish within" << timeoutMs << "ms";
        discard();
        return false;
    }
    m_errors = (m_errors + m_process->readAllStandardError()).right(kErrorTail);
    // Told to print errors only, ffmpeg prints nothing when all went well; an output it could
    // not finish (a full disk fails the close of the file) may still end with 0.
    if (m_process->exitStatus() != QProcess::NormalExit || m_process->exitCode() != 0
        || !m_errors.trimmed().isEmpty() || QFileInfo(m_outputPath).size() <= 0) {
        qWarning().noquote() << "[FollowingSoundEncoder] ffmpeg failed:" << m_process->exitCode()
                             << QString::fromLocal8Bit(m_errors);
        discard();
        return false;
    }
    qInfo() << "[FollowingSoundEncoder] Encoded" << m_fed << "bytes of sound; the last took" << waited.elapsed() << "ms";
    return true;
}

// Can be called repeatedly. Setting m_failed keeps a later feed from starting over, and the
// process is ended before the file is removed so that it no longer writes to it.
void FollowingSoundEncoder::discard()
{
    m_timer.stop();
    m_failed = true;
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(2000);
    }
    QFile::remove(m_outputPath);
}
