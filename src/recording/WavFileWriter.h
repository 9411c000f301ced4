#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A WAV file written as sound arrives: the 44-byte header first with both sizes 0, the
// samples appended unchanged, and the sizes filled in by finish(). The 32-bit size fields
// stop at their maximum, so a file beyond 4 GiB stays readable to its end.
class WavFileWriter
{
public:
    enum SampleFormat { Pcm = 1, IeeeFloat = 3 };

    bool open(const QString &path, SampleFormat format, int channels, int sampleRate, int bitsPerSample);
    bool write(const char *data, qint64 bytes);
    // Completes the header and closes the file.
    bool finish();
    bool isOpen() const { return m_file.isOpen(); }
    quint64 dataBytes() const { return m_dataBytes; }
    QString errorString() const { return m_file.errorString(); }

    static QByteArray header(SampleFormat format, int channels, int sampleRate, int bitsPerSample, quint64 dataBytes);

private:
    QFile m_file;
    quint64 m_dataBytes = 0;
};
