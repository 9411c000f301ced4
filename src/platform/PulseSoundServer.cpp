// The sound server through libpulse: a short-lived context per question (listing, default
// output) on a private main loop with a deadline, and the simple API for capture streams.
#include "platform/SoundServer.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/simple.h>

namespace {

constexpr int kQueryTimeoutMs = 3000;

// One connection to the server, driven until a question is answered or the deadline passes.
class PulseQuery
{
public:
    PulseQuery()
    {
        m_loop = pa_mainloop_new();
        if (!m_loop)
            return;
        const QByteArray appName = QCoreApplication::applicationName().isEmpty()
                                       ? QByteArrayLiteral("Skarbo")
                                       : QCoreApplication::applicationName().toUtf8();
        m_context = pa_context_new(pa_mainloop_get_api(m_loop), appName.constData());
        if (!m_context)
            return;
        // Never start a server of our own: a desktop without one has no sound to record.
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return;
        m_deadline.start();
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(m_context);
            if (state == PA_CONTEXT_READY) {
                m_ready = true;
                return;
            }
            if (!PA_CONTEXT_IS_GOOD(state) || !iterate())
                return;
        }
    }

    ~PulseQuery()
    {
        if (m_context) {
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
        if (m_loop)
            pa_mainloop_free(m_loop);
    }

    bool ready() const { return m_ready; }
    pa_context *context() const { return m_context; }

    // Runs the loop until `done` is set; false on a broken connection or the deadline.
    bool waitFor(const bool &done)
    {
        while (!done) {
            if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context)) || !iterate())
                return false;
        }
        return true;
    }

private:
    bool iterate()
    {
        const qint64 left = kQueryTimeoutMs - m_deadline.elapsed();
        if (left <= 0)
            return false;
        if (pa_mainloop_prepare(m_loop, int(left) * 1000) < 0)
            return false;
        if (pa_mainloop_poll(m_loop) < 0)
            return false;
        return pa_mainloop_dispatch(m_loop) >= 0;
    }

    pa_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    QElapsedTimer m_deadline;
    bool m_ready = false;
};

struct SourceListing
{
    QList<SoundSource> sources;
    bool done = false;
};

void onSourceInfo(pa_context *, const pa_source_info *info, int eol, void *userdata)
{
    auto *listing = static_cast<SourceListing *>(userdata);
    if (eol != 0) {
        listing->done = true;
        return;
    }
    SoundSource source;
    source.name = QString::fromUtf8(info->name);
    source.description = QString::fromUtf8(info->description ? info->description : info->name);
    source.isMonitor = info->monitor_of_sink != PA_INVALID_INDEX;
    listing->sources.append(source);
}

struct DefaultSinkQuery
{
    QString sinkName;
    bool serverDone = false;
    bool sinkDone = false;
    bool found = false;
    SoundServer::DefaultOutput output;
};

void onServerInfo(pa_context *, const pa_server_info *info, void *userdata)
{
    auto *query = static_cast<DefaultSinkQuery *>(userdata);
    if (info && info->default_sink_name)
        query->sinkName = QString::fromUtf8(info->default_sink_name);
    query->serverDone = true;
}

void onSinkInfo(pa_context *, const pa_sink_info *info, int eol, void *userdata)
{
    auto *query = static_cast<DefaultSinkQuery *>(userdata);
    if (eol != 0) {
        query->sinkDone = true;
        return;
    }
    query->found = true;
    query->output.description = QString::fromUtf8(info->description ? info->description : info->name);
    query->output.monitorSource = QString::fromUtf8(info->monitor_source_name ? info->monitor_source_name : "");
    query->output.format.sampleRate = int(info->sample_spec.rate);
    query->output.format.channels = int(info->sample_spec.channels);
}

class PulseCaptureStream : public SoundInputStream
{
public:
    explicit PulseCaptureStream(pa_simple *stream) : m_stream(stream) {}
    ~PulseCaptureStream() override { pa_simple_free(m_stream); }

    bool read(char *buffer, int bytes) override
    {
        int error = 0;
        if (pa_simple_read(m_stream, buffer, size_t(bytes), &error) < 0) {
            qWarning() << "[SoundServer] Read failed:" << pa_strerror(error);
            return false;
        }
        return true;
    }

    qint64 latencyUs() override
    {
        int error = 0;
        const pa_usec_t latency = pa_simple_get_latency(m_stream, &error);
        return latency == pa_usec_t(-1) ? -1 : qint64(latency);
    }

private:
    pa_simple *m_stream;
};

class PulseSoundServer : public SoundServer
{
public:
    bool listSources(QList<SoundSource> *sources) override
    {
        PulseQuery query;
        if (!query.ready())
            return false;
        SourceListing listing;
        pa_operation *op = pa_context_get_source_info_list(query.context(), onSourceInfo, &listing);
        if (!op)
            return false;
        const bool ok = query.waitFor(listing.done);
        pa_operation_unref(op);
        if (ok)
            *sources = listing.sources;
        return ok;
    }

    bool defaultOutput(DefaultOutput *output) override
    {
        PulseQuery query;
        if (!query.ready())
            return false;
        DefaultSinkQuery state;
        pa_operation *op = pa_context_get_server_info(query.context(), onServerInfo, &state);
        if (!op)
            return false;
        bool ok = query.waitFor(state.serverDone);
        pa_operation_unref(op);
        if (!ok || state.sinkName.isEmpty())
            return false;
        const QByteArray sink = state.sinkName.toUtf8();
        op = pa_context_get_sink_info_by_name(query.context(), sink.constData(), onSinkInfo, &state);
        if (!op)
            return false;
        ok = query.waitFor(state.sinkDone);
        pa_operation_unref(op);
        if (!ok || !state.found || state.output.monitorSource.isEmpty())
            return false;
        *output = state.output;
        return true;
    }

    std::unique_ptr<SoundInputStream> openCapture(const QString &source, const SoundStreamFormat &format,
                                                  int fragmentMs, QString *error) override
    {
        pa_sample_spec spec;
        spec.format = PA_SAMPLE_FLOAT32LE;
        spec.rate = uint32_t(format.sampleRate);
        spec.channels = uint8_t(format.channels);
        if (!pa_sample_spec_valid(&spec)) {
            if (error)
                *error = QStringLiteral("invalid sample format %1 Hz, %2 channels").arg(format.sampleRate).arg(format.channels);
            return nullptr;
        }
        pa_buffer_attr attr;
        attr.maxlength = uint32_t(-1);
        attr.tlength = uint32_t(-1);
        attr.prebuf = uint32_t(-1);
        attr.minreq = uint32_t(-1);
        attr.fragsize = uint32_t(qMax(1, format.sampleRate * fragmentMs / 1000) * format.bytesPerFrame());
        const QByteArray appName = QCoreApplication::applicationName().isEmpty()
                                       ? QByteArrayLiteral("Skarbo")
                                       : QCoreApplication::applicationName().toUtf8();
        const QByteArray device = source.toUtf8();
        int code = 0;
        pa_simple *stream = pa_simple_new(nullptr, appName.constData(), PA_STREAM_RECORD, device.constData(),
                                          "recording", &spec, nullptr, &attr, &code);
        if (!stream) {
            if (error)
                *error = QString::fromUtf8(pa_strerror(code));
            return nullptr;
        }
        return std::make_unique<PulseCaptureStream>(stream);
    }
};

} // namespace

std::shared_ptr<SoundServer> createSystemSoundServer()
{
    return std::make_shared<PulseSoundServer>();
}
