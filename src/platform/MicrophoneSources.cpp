#include "platform/MicrophoneSources.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace {

// Qt's PulseAudio backend names each input by its source name and leaves out monitors.
class PulseMicrophoneSources : public MicrophoneSources
{
public:
    QList<Source> microphones() const override
    {
        QList<Source> list;
        for (const QAudioDevice &device : QMediaDevices::audioInputs())
            list.append({QString::fromUtf8(device.id()), device.description()});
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
