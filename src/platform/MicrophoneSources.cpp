#include "platform/MicrophoneSources.h"

#include "platform/SoundServer.h"

namespace {

// The sound server's sources that are not monitors of an output, named as ffmpeg's "pulse"
// input takes them.
class PulseMicrophoneSources : public MicrophoneSources
{
public:
    QList<Source> microphones() const override
    {
        QList<SoundSource> sources;
        QList<Source> list;
        if (!SoundServer::instance()->listSources(&sources))
            return list;
        for (const SoundSource &source : std::as_const(sources)) {
            if (!source.isMonitor)
                list.append({source.name, source.description});
        }
        return list;
    }
};

MicrophoneSources *g_override = nullptr;

} // namespace

MicrophoneSources *MicrophoneSources::instance()
{
    static PulseMicrophoneSources pulse;
    return g_override ? g_override : &pulse;
}

void MicrophoneSources::setInstance(MicrophoneSources *sources)
{
    g_override = sources;
}
