// The sound server through libpulse: a short-lived context per question (listing, default
// output) on a private main loop with a deadline, and a threaded main loop per capture stream.
#include "platform/SoundServer.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

namespace {

// The limit covers one PulseQuery as a whole, connecting included, not each question asked through
// it.
constexpr int kQueryTimeoutMs = 3000;

// One connection to the server, driven until a question is answered or the deadline passes.
class PulseQuery
{
public:
    // Connects and runs the loop until the context is ready. Each early return leaves m_ready
    // false, and context() may then be null, so callers must test ready() before they ask
    // anything.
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
        // Started once and never restarted; iterate() measures the remaining time from here.
        m_deadline.start();
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(m_context);
            if (state == PA_CONTEXT_READY) {
                m_ready = true;
                return;
            }
            // The states on the way to READY count as good; a failed or terminated context ends
            // the attempt at once instead of using up the deadline.
            if (!PA_CONTEXT_IS_GOOD(state) || !iterate())
                return;
        }
    }

    // The context works through the loop's API, so it is let go before the loop is freed. Either
    // pointer is null when the constructor stopped early.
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
        // `done` is a reference to a flag that a callback sets. Callbacks run inside iterate() on
        // this same thread, so no lock is needed.
        while (!done) {
            if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context)) || !iterate())
                return false;
        }
        return true;
    }

private:
    // One turn of the loop: prepare with a time limit, poll, then dispatch the callbacks. A poll
    // that merely times out is no error; the next turn finds no time left and returns false.
    bool iterate()
    {
        const qint64 left = kQueryTimeoutMs - m_deadline.elapsed();
        if (left <= 0)
            return false;
        // The limit is in microseconds: after 1200 ms, 1800 ms are left and 1800000 is passed.
        // Even the full 3000 ms fits an int.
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

// libpulse calls this once for each source with `eol` 0, then a last time with a nonzero `eol`.
void onSourceInfo(pa_context *, const pa_source_info *info, int eol, void *userdata)
{
    auto *listing = static_cast<SourceListing *>(userdata);
    // Positive at the end of the list, negative on an error. Both end the wait, and `info` must
    // not be read then.
    if (eol != 0) {
        listing->done = true;
        return;
    }
    SoundSource source;
    source.name = QString::fromUtf8(info->name);
    source.description = QString::fromUtf8(info->description ? info->description : info->name);
    // Only the monitor of an output carries that output's index here; a microphone or line input
    // has PA_INVALID_INDEX.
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
    // Set even when no name came, so that the wait ends; defaultOutput() then stops at the empty
    // sinkName.
    query->serverDone = true;
}

void onSinkInfo(pa_context *, const pa_sink_info *info, int eol, void *userdata)
{
    auto *query = static_cast<DefaultSinkQuery *>(userdata);
    // For a sink the server doesn't know, this final call is the only one, which leaves `found`
    // false while `sinkDone` is true.
    if (eol != 0) {
        query->sinkDone = true;
        return;
    }
    query->found = true;
    query->output.description = QString::fromUtf8(info->description ? info->description : info->name);
    // A missing monitor becomes an empty name, which defaultOutput() treats as having no usable
    // output.
    query->output.monitorSource = QString::fromUtf8(info->monitor_source_name ? info->monitor_source_name : "");
    query->output.format.sampleRate = int(info->sample_spec.rate);
    query->output.format.channels = int(info->sample_spec.channels);
}

// A capture stream on libpulse's threaded main loop. Its latency is asked of the server each
// time (not interpolated from an older answer), and may be negative: a monitor source hands
// out what its output has not played yet.
class PulseCaptureStream : public SoundInputStream
{
public:
    // Stopping the loop's thread comes first, and without the lock, as the thread needs it to
    // finish. After that no callback can run, so the stream and the context can be released
    // unlocked, and the loop they use is freed last. The null checks let this also clean up after
    // an open() that failed halfway.
    ~PulseCaptureStream() override
    {
        if (m_loop)
            pa_threaded_mainloop_stop(m_loop);
        if (m_stream) {
            pa_stream_disconnect(m_stream);
            pa_stream_unref(m_stream);
        }
        if (m_context) {
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
        if (m_loop)
            pa_threaded_mainloop_free(m_loop);
    }

    // Connects the context, then the stream, and waits for each to become ready. On failure it
    // releases nothing itself: what was made stays in the members for the destructor.
    bool open(const QByteArray &appName, const QByteArray &device, const pa_sample_spec &spec, const pa_buffer_attr &attr,
              QString *error)
    {
        m_spec = spec;
        m_loop = pa_threaded_mainloop_new();
        if (!m_loop || pa_threaded_mainloop_start(m_loop) < 0)
            return fail(error, QStringLiteral("cannot start the sound server connection"));
        // The loop's thread is already running, so from here on the context and stream may be
        // touched only under its lock.
        Lock lock(m_loop);
        m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), appName.constData());
        if (!m_context)
            return fail(error, QStringLiteral("cannot create a sound server context"));
        // The callbacks only signal the loop; the waiting code below reads the state itself.
        pa_context_set_state_callback(m_context, &PulseCaptureStream::wake, m_loop);
        // Never start a server of our own: a desktop without one has no sound to record.
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return fail(error, QString::fromUtf8(pa_strerror(pa_context_errno(m_context))));
        // The state is tested before each wait, because it may already have changed and a signal
        // may announce just an intermediate state. The wait gives up the lock while it sleeps,
        // which lets the loop's thread go on, and holds it again on return.
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(m_context);
            if (state == PA_CONTEXT_READY)
                break;
            if (!PA_CONTEXT_IS_GOOD(state))
                return fail(error, QString::fromUtf8(pa_strerror(pa_context_errno(m_context))));
            pa_threaded_mainloop_wait(m_loop);
        }
        m_stream = pa_stream_new(m_context, "recording", &m_spec, nullptr);
        if (!m_stream)
            return fail(error, QString::fromUtf8(pa_strerror(pa_context_errno(m_context))));
        pa_stream_set_state_callback(m_stream, &PulseCaptureStream::wakeForStream, m_loop);
        pa_stream_set_read_callback(m_stream, &PulseCaptureStream::wakeForData, m_loop);
        // The first flag asks the server to fit the source's latency to the requested fragment
        // size; the second keeps timing information refreshed in between.
        const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE);
        // A null device name means the server's default source.
        if (pa_stream_connect_record(m_stream, device.isEmpty() ? nullptr : device.constData(), &attr, flags) < 0)
            return fail(error, QString::fromUtf8(pa_strerror(pa_context_errno(m_context))));
        for (;;) {
            const pa_stream_state_t state = pa_stream_get_state(m_stream);
            if (state == PA_STREAM_READY)
                return true;
            if (!PA_STREAM_IS_GOOD(state))
                return fail(error, QString::fromUtf8(pa_strerror(pa_context_errno(m_context))));
            pa_threaded_mainloop_wait(m_loop);
        }
    }

    // Blocks until `bytes` bytes are filled, from as many fragments as that takes. A fragment with
    // sound that is only partly used stays in m_fragment for the next call: from 1920 bytes, a
    // read of 1000 leaves 920, and the next read of 1000 takes those and 80 of the following
    // fragment.
    bool read(char *buffer, int bytes) override
    {
        Lock lock(m_loop);
        while (bytes > 0) {
            if (!m_fragment) {
                // Tested each time a new fragment is needed. An ended stream brings no more data,
                // so waiting for some would not return; wakeForStream() wakes a reader already
                // waiting when the state changes.
                if (pa_stream_get_state(m_stream) != PA_STREAM_READY) {
                    qWarning() << "[SoundServer] Read failed: the stream ended";
                    return false;
                }
                size_t length = 0;
                if (pa_stream_peek(m_stream, &m_fragment, &length) < 0) {
                    qWarning() << "[SoundServer] Read failed:" << pa_strerror(pa_context_errno(m_context));
                    return false;
                }
                // Nothing has arrived yet. There is no fragment to drop, so the loop sleeps until
                // the data or state callback signals, then peeks again.
                if (length == 0) {
                    m_fragment = nullptr;
                    pa_threaded_mainloop_wait(m_loop);
                    continue;
                }
                m_fragmentLength = length;
                m_fragmentRead = 0;
                m_hole = m_fragment == nullptr; // sound the server lost: silence of that length
            }
            const size_t take = qMin(size_t(bytes), m_fragmentLength - m_fragmentRead);
            if (m_hole)
                memset(buffer, 0, take);
            else
                memcpy(buffer, static_cast<const char *>(m_fragment) + m_fragmentRead, take);
            buffer += take;
            bytes -= int(take);
            m_fragmentRead += take;
            // The memory belongs to the stream and is valid until the drop, so the fragment is
            // given back only once all of it is copied.
            if (m_fragmentRead == m_fragmentLength) {
                pa_stream_drop(m_stream);
                m_fragment = nullptr;
                m_hole = false;
            }
        }
        return true;
    }

    // Asks the server for new timing information, waits for the answer and works out the latency
    // from it. If the request can't be made, the last known timing is used; -1 is returned when
    // libpulse has no latency to give.
    qint64 latencyUs() override
    {
        Lock lock(m_loop);
        if (pa_operation *update = pa_stream_update_timing_info(m_stream, &PulseCaptureStream::wakeForSuccess, m_loop)) {
            while (pa_operation_get_state(update) == PA_OPERATION_RUNNING)
                pa_threaded_mainloop_wait(m_loop);
            pa_operation_unref(update);
        }
        pa_usec_t usec = 0;
        // pa_usec_t is unsigned, so the sign comes separately.
        int negative = 0;
        if (pa_stream_get_latency(m_stream, &usec, &negative) < 0)
            return -1;
        // The latency counts the fragment being read whole; what was taken of it is read.
        qint64 latency = negative ? -qint64(usec) : qint64(usec);
        // With 48000 Hz stereo float, a frame is 8 bytes; 3840 bytes taken are 480 frames or 10000
        // µs, so a latency of 25000 becomes 15000.
        if (m_fragment || m_hole)
            latency -= qint64(pa_bytes_to_usec(m_fragmentRead, &m_spec));
        return latency;
    }

private:
    // The main loop's lock for the life of the object.
    struct Lock
    {
        // Not for use in the callbacks: they run on the loop's thread, which holds the lock
        // already.
        explicit Lock(pa_threaded_mainloop *loop) : m_loop(loop) { pa_threaded_mainloop_lock(m_loop); }
        ~Lock() { pa_threaded_mainloop_unlock(m_loop); }
        pa_threaded_mainloop *m_loop;
    };

    // Always returns false, so open() can report a reason and leave in one statement. `error` may
    // be null.
    static bool fail(QString *error, const QString &why)
    {
        if (error)
            *error = why;
        return false;
    }
    // The 0 means that the loop's thread doesn't wait for the woken thread to acknowledge the
    // signal.
    static void wake(pa_context *, void *loop) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(loop), 0); }
    static void wakeForStream(pa_stream *, void *loop) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(loop), 0); }
    static void wakeForData(pa_stream *, size_t, void *loop)
    {
        pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(loop), 0);
    }
    static void wakeForSuccess(pa_stream *, int, void *loop)
    {
        pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(loop), 0);
    }

    // Kept after open() because latencyUs() needs it to turn bytes into time.
    pa_sample_spec m_spec{};
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    const void *m_fragment = nullptr; // the fragment being read, peeked and not yet dropped
    size_t m_fragmentLength = 0;
    size_t m_fragmentRead = 0;
    // Marks a peeked fragment that has a length but no data; m_fragment is null then, just as when
    // nothing is peeked.
    bool m_hole = false;
};

class PulseSoundServer : public SoundServer
{
public:
    // Opens a connection of its own for each call and blocks until the answer or the deadline.
    // `sources` is written only on success.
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

    // Asks two questions over one connection, both within the same deadline: the server's
    // information gives the default sink's name, and that name gives the sink's details.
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
        // Refuses such things as a zero rate or no channels before any connection is made.
        if (!pa_sample_spec_valid(&spec)) {
            if (error)
                *error = QStringLiteral("invalid sample format %1 Hz, %2 channels").arg(format.sampleRate).arg(format.channels);
            return nullptr;
        }
        pa_buffer_attr attr;
        // The value -1 leaves the choice to the server. The three fields after this one concern
        // playback only.
        attr.maxlength = uint32_t(-1);
        attr.tlength = uint32_t(-1);
        attr.prebuf = uint32_t(-1);
        attr.minreq = uint32_t(-1);
        // 48000 Hz and 20 ms give 960 frames, turned into bytes by bytesPerFrame(). The division
        // rounds down, and qMax keeps at least one frame for very short fragments.
        attr.fragsize = uint32_t(qMax(1, format.sampleRate * fragmentMs / 1000) * format.bytesPerFrame());
        const QByteArray appName = QCoreApplication::applicationName().isEmpty()
                                       ? QByteArrayLiteral("Skarbo")
                                       : QCoreApplication::applicationName().toUtf8();
        auto stream = std::make_unique<PulseCaptureStream>();
        if (!stream->open(appName, source.toUtf8(), spec, attr, error))
            return nullptr;
        return stream;
    }
};

} // namespace

// Contacts no server yet: the object holds no connection, and each call on it makes its own.
std::shared_ptr<SoundServer> createSystemSoundServer()
{
    return std::make_shared<PulseSoundServer>();
}
