#pragma once

#include <QList>
#include <QString>

// The microphones of the session: PulseAudio sources that are not monitors of an output.
// `id` is the source name that ffmpeg's "pulse" input takes; `description` is for people.
class MicrophoneSources
{
public:
    struct Source
    {
        QString id;
        QString description;
    };

    virtual ~MicrophoneSources() = default;
    virtual QList<Source> microphones() const = 0;

    // The process-wide list (the sound server's), or the one a test set.
    static MicrophoneSources *instance();
    // Replaces the process-wide list (not owned); null restores the sound server's.
    static void setInstance(MicrophoneSources *sources);
};

// A fixed list, for tests.
class FakeMicrophoneSources : public MicrophoneSources
{
public:
    explicit FakeMicrophoneSources(QList<Source> sources = {})
        : m_sources(std::move(sources))
    {
    }
    QList<Source> microphones() const override { return m_sources; }

private:
    QList<Source> m_sources;
};
