/*
 * Writes a WAV file whose length is unknown at the start. open() puts down a header for 0 data
 * bytes, write() appends and counts, and finish() seeks back to store the count, so the calls must
 * come in that order.
 */
#include "recording/WavFileWriter.h"

#include <QtEndian>

#include <limits>

namespace {
void put32(QByteArray &data, int offset, quint32 value)
{
    qToLittleEndian<quint32>(value, data.data() + offset);
}

void put16(QByteArray &data, int offset, quint16 value)
{
    qToLittleEndian<quint16>(value, data.data() + offset);
}

// A plain cast would wrap: 5,000,000,000 would become 705,032,704, while here it becomes
// 4,294,967,295.
quint32 clamp32(quint64 value)
{
    return value > std::numeric_limits<quint32>::max() ? std::numeric_limits<quint32>::max() : quint32(value);
}
} // namespace

QByteArray WavFileWriter::header(SampleFormat format, int channels, int sampleRate, int bitsPerSample, quint64 dataBytes)
{
    QByteArray h(44, '\0');
    const int blockAlign = channels * bitsPerSample / 8;
    memcpy(h.data(), "RIFF", 4);
    // The RIFF size leaves out its own id and size field: 44 header bytes less 8 give 36.
    put32(h, 4, clamp32(dataBytes + 36));
    memcpy(h.data() + 8, "WAVEfmt ", 8);
    put32(h, 16, 16);
    put16(h, 20, quint16(format));
    put16(h, 22, quint16(channels));
    put32(h, 24, quint32(sampleRate));
    put32(h, 28, quint32(sampleRate * blockAlign));
    put16(h, 32, quint16(blockAlign));
    put16(h, 34, quint16(bitsPerSample));
    memcpy(h.data() + 36, "data", 4);
    put32(h, 40, clamp32(dataBytes));
    return h;
}

bool WavFileWriter::open(const QString &path, SampleFormat format, int channels, int sampleRate, int bitsPerSample)
{
    m_file.setFileName(path);
    m_dataBytes = 0;
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray h = header(format, channels, sampleRate, bitsPerSample, 0);
    if (m_file.write(h) != h.size()) {
        m_file.close();
        return false;
    }
    return true;
}

bool WavFileWriter::write(const char *data, qint64 bytes)
{
    if (bytes <= 0)
        return true;
    // A short write counts as a failure and its bytes are not added.
    if (m_file.write(data, bytes) != bytes)
        return false;
    m_dataBytes += quint64(bytes);
    return true;
}

bool WavFileWriter::finish()
{
    if (!m_file.isOpen())
        return false;
    QByteArray sizes(4, '\0');
    // Offsets 4 and 40 are the two size fields laid out by header().
    bool ok = m_file.seek(4);
    put32(sizes, 0, clamp32(m_dataBytes + 36));
    ok = ok && m_file.write(sizes) == 4 && m_file.seek(40);
    put32(sizes, 0, clamp32(m_dataBytes));
    ok = ok && m_file.write(sizes) == 4;
    m_file.close();
    return ok;
}
