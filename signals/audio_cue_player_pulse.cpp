#include "signals/audio_cue_player.h"

#include "signals/pulse_library.h"

#include <algorithm>

namespace {
// Holds the main loop's lock for a scope.
class MainLoopLock {
public:
    MainLoopLock(const PulseLibrary& pa, pa_threaded_mainloop* loop)
        : m_pa(pa)
        , m_loop(loop) {
        m_pa.threaded_mainloop_lock(m_loop);
    }
    ~MainLoopLock() { m_pa.threaded_mainloop_unlock(m_loop); }
    MainLoopLock(const MainLoopLock&) = delete;
    MainLoopLock& operator=(const MainLoopLock&) = delete;

private:
    const PulseLibrary& m_pa;
    pa_threaded_mainloop* m_loop;
};

pa_proplist* properties(const PulseLibrary& pa, const char* key, const char* value) {
    pa_proplist* list = pa.proplist_new();
    pa.proplist_sets(list, key, value);
    return list;
}
} // namespace

// The sound server's side of the player: the client library, its main loop, the connection and the
// playing cue's stream, all made at the first cue.
class CueOutput {
public:
    explicit CueOutput(const QHash<QString, CueWave::Pcm8>& cues)
        : m_cues(cues) {}
    ~CueOutput();
    CueOutput(const CueOutput&) = delete;
    CueOutput& operator=(const CueOutput&) = delete;

    // Plays the cue named `cue` (lower case, one of the program's).
    void play(const QString& cue);

private:
    bool start();
    // These run with the main loop locked, on the caller's thread or the main loop's.
    void connectToServer();
    void dropConnection();
    void startCue(const QString& name);
    void endStream();
    static void contextStateChanged(pa_context* context, void* output);
    static void streamWritable(pa_stream* stream, size_t bytes, void* output);
    static void streamDrained(pa_stream* stream, int success, void* output);

    const QHash<QString, CueWave::Pcm8>& m_cues;
    const PulseLibrary* m_pa = nullptr;
    pa_threaded_mainloop* m_mainLoop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    QByteArray m_streamSamples; // the playing cue's samples
    qsizetype m_written = 0;    // how many of them its stream has been given
    QString m_waiting;          // a cue asked for while the connection is being made
};

AudioCuePlayer::AudioCuePlayer() = default;

AudioCuePlayer::~AudioCuePlayer() = default;

CueWave::Pcm8 AudioCuePlayer::output(const QString& name) const {
    return cues().value(name.toLower());
}

void AudioCuePlayer::play(const QString& name) {
    const QString cue = name.toLower();
    if (!cues().contains(cue))
        return;
    if (!m_output)
        m_output = std::make_unique<CueOutput>(cues());
    m_output->play(cue);
}

// Loads the client library and starts its main loop, at the first cue.
bool CueOutput::start() {
    m_pa = PulseLibrary::load();
    if (!m_pa)
        return false;
    m_mainLoop = m_pa->threaded_mainloop_new();
    if (m_mainLoop && m_pa->threaded_mainloop_start(m_mainLoop) < 0) {
        m_pa->threaded_mainloop_free(m_mainLoop);
        m_mainLoop = nullptr;
    }
    return m_mainLoop != nullptr;
}

CueOutput::~CueOutput() {
    if (!m_mainLoop)
        return;
    {
        const MainLoopLock lock(*m_pa, m_mainLoop);
        endStream();
        dropConnection();
    }
    m_pa->threaded_mainloop_stop(m_mainLoop);
    m_pa->threaded_mainloop_free(m_mainLoop);
}

void CueOutput::play(const QString& cue) {
    if (!m_mainLoop && !start())
        return;
    const MainLoopLock lock(*m_pa, m_mainLoop);
    const pa_context_state_t state = m_context ? m_pa->context_get_state(m_context) : PA_CONTEXT_FAILED;
    if (state == PA_CONTEXT_READY) {
        startCue(cue);
        return;
    }
    // Still connecting, or the server went away since: the cue sounds once the connection is made.
    m_waiting = cue;
    if (!PA_CONTEXT_IS_GOOD(state))
        connectToServer();
}

// Never starts a sound server of its own: that is the desktop session's business.
void CueOutput::connectToServer() {
    dropConnection();
    pa_proplist* names = properties(*m_pa, PA_PROP_APPLICATION_NAME, "Lecternlamp");
    m_context = m_pa->context_new_with_proplist(m_pa->threaded_mainloop_get_api(m_mainLoop), nullptr, names);
    m_pa->proplist_free(names);
    if (!m_context)
        return;
    m_pa->context_set_state_callback(m_context, &CueOutput::contextStateChanged, this);
    if (m_pa->context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        m_waiting.clear();
        dropConnection();
    }
}

void CueOutput::dropConnection() {
    if (!m_context)
        return;
    m_pa->context_set_state_callback(m_context, nullptr, nullptr);
    m_pa->context_disconnect(m_context);
    m_pa->context_unref(m_context);
    m_context = nullptr;
}

// Runs on the main loop's thread (or inside pa_context_connect on the caller's).
void CueOutput::contextStateChanged(pa_context* context, void* output) {
    auto* self = static_cast<CueOutput*>(output);
    const pa_context_state_t state = self->m_pa->context_get_state(context);
    if (state == PA_CONTEXT_READY && !self->m_waiting.isEmpty()) {
        self->startCue(self->m_waiting);
        self->m_waiting.clear();
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
        // The server is gone and its streams with it; the next cue connects anew.
        self->m_waiting.clear();
        self->endStream();
    }
}

// The whole cue goes to the server at once, so that nothing on this side has to keep up with
// the playback: the stream's buffer is the cue's size and playback starts once it is full.
void CueOutput::startCue(const QString& name) {
    endStream();
    const CueWave::Pcm8& cue = m_cues[name];
    const pa_sample_spec format{PA_SAMPLE_U8, uint32_t(cue.sampleRate), 1};
    pa_proplist* names = properties(*m_pa, PA_PROP_MEDIA_NAME, name.toUtf8().constData());
    m_stream = m_pa->stream_new_with_proplist(m_context, nullptr, &format, nullptr, names);
    m_pa->proplist_free(names);
    if (!m_stream)
        return;
    m_streamSamples = cue.samples;
    m_written = 0;
    const auto bytes = uint32_t(m_streamSamples.size());
    pa_buffer_attr buffer{};
    buffer.maxlength = bytes;
    buffer.tlength = bytes;
    buffer.prebuf = bytes;
    buffer.minreq = uint32_t(-1);
    buffer.fragsize = uint32_t(-1);
    m_pa->stream_set_write_callback(m_stream, &CueOutput::streamWritable, this);
    if (m_pa->stream_connect_playback(m_stream, nullptr, &buffer, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0)
        endStream();
}

void CueOutput::streamWritable(pa_stream* stream, size_t bytes, void* output) {
    auto* self = static_cast<CueOutput*>(output);
    if (stream != self->m_stream)
        return;
    const qsizetype count = std::min(qsizetype(bytes), self->m_streamSamples.size() - self->m_written);
    if (count > 0 && self->m_pa->stream_write(stream, self->m_streamSamples.constData() + self->m_written,
                                              size_t(count), nullptr, 0, PA_SEEK_RELATIVE) == 0)
        self->m_written += count;
    if (self->m_written == self->m_streamSamples.size()) {
        // Draining also starts a cue shorter than the server's smallest start-up buffer.
        self->m_pa->stream_set_write_callback(stream, nullptr, nullptr);
        if (pa_operation* drain = self->m_pa->stream_drain(stream, &CueOutput::streamDrained, output))
            self->m_pa->operation_unref(drain);
    }
}

// Lets go of the stream once the server has played the cue out, silence and all.
void CueOutput::streamDrained(pa_stream* stream, int, void* output) {
    auto* self = static_cast<CueOutput*>(output);
    if (stream == self->m_stream)
        self->endStream();
}

void CueOutput::endStream() {
    if (!m_stream)
        return;
    m_pa->stream_set_write_callback(m_stream, nullptr, nullptr);
    if (PA_STREAM_IS_GOOD(m_pa->stream_get_state(m_stream)))
        m_pa->stream_disconnect(m_stream);
    m_pa->stream_unref(m_stream);
    m_stream = nullptr;
}
