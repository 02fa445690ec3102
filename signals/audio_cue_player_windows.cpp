#include "signals/audio_cue_player.h"

#include <windows.h>

// (after windows.h, whose types it takes)
#include <mmsystem.h>

#include <condition_variable>
#include <mutex>
#include <thread>

// Plays cues through waveOut on a thread of its own, so that opening the device, which can take a
// while when the system's sound service is busy, never holds up the window. The newest cue asked
// for is the one played; one still sounding is cut off. The device is opened for each cue and
// closed once it has played out, so nothing holds it between cues and a device that has changed
// meanwhile is the one used.
class CueOutput {
public:
    CueOutput()
        : m_thread([this] { run(); }) {}
    ~CueOutput() {
        {
            const std::lock_guard lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    CueOutput(const CueOutput&) = delete;
    CueOutput& operator=(const CueOutput&) = delete;

    void play(const CueWave::Pcm8& cue) {
        {
            const std::lock_guard lock(m_mutex);
            m_next = cue;
            m_hasNext = true;
        }
        m_wake.notify_one();
    }

private:
    void run() {
        std::unique_lock lock(m_mutex);
        while (!m_quit) {
            // While a cue sounds, look every 50 ms whether it has played out.
            if (m_device)
                m_wake.wait_for(lock, std::chrono::milliseconds(50));
            else
                m_wake.wait(lock, [this] { return m_quit || m_hasNext; });
            if (m_hasNext) {
                const CueWave::Pcm8 cue = m_next;
                m_hasNext = false;
                lock.unlock();
                close();
                open(cue);
                lock.lock();
            } else if (m_device && (m_header.dwFlags & WHDR_DONE)) {
                lock.unlock();
                close();
                lock.lock();
            }
        }
        lock.unlock();
        close();
    }

    // With no device, or one that refuses the cue, the cue is not heard; the next one tries again.
    void open(const CueWave::Pcm8& cue) {
        WAVEFORMATEX format{};
        format.wFormatTag = WAVE_FORMAT_PCM;
        format.nChannels = 1;
        format.nSamplesPerSec = DWORD(cue.sampleRate);
        format.wBitsPerSample = 8;
        format.nBlockAlign = 1;
        format.nAvgBytesPerSec = DWORD(cue.sampleRate);
        if (waveOutOpen(&m_device, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
            m_device = nullptr;
            return;
        }
        m_samples = cue.samples;
        m_header = WAVEHDR{};
        m_header.lpData = m_samples.data();
        m_header.dwBufferLength = DWORD(m_samples.size());
        if (waveOutPrepareHeader(m_device, &m_header, sizeof m_header) != MMSYSERR_NOERROR) {
            waveOutClose(m_device);
            m_device = nullptr;
            return;
        }
        m_prepared = true;
        if (waveOutWrite(m_device, &m_header, sizeof m_header) != MMSYSERR_NOERROR)
            close();
    }

    void close() {
        if (!m_device)
            return;
        waveOutReset(m_device);
        if (m_prepared)
            waveOutUnprepareHeader(m_device, &m_header, sizeof m_header);
        m_prepared = false;
        waveOutClose(m_device);
        m_device = nullptr;
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    CueWave::Pcm8 m_next;
    bool m_hasNext = false;
    bool m_quit = false;
    // The thread's own.
    HWAVEOUT m_device = nullptr;
    WAVEHDR m_header{};
    bool m_prepared = false;
    QByteArray m_samples;
    std::thread m_thread; // last: it starts once everything above stands
};

AudioCuePlayer::AudioCuePlayer() = default;

AudioCuePlayer::~AudioCuePlayer() = default;

CueWave::Pcm8 AudioCuePlayer::output(const QString& name) const {
    return cues().value(name.toLower());
}

void AudioCuePlayer::play(const QString& name) {
    const CueWave::Pcm8 cue = cues().value(name.toLower());
    if (!cue.isValid())
        return;
    if (!m_output)
        m_output = std::make_unique<CueOutput>();
    m_output->play(cue);
}
