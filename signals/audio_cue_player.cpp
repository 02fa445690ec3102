#include "signals/audio_cue_player.h"

#include "signals/cue_wave.h"

#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>

namespace {
// The sound server's target buffer. Qt 6.4 shrinks it on every restart unless it is set again.
constexpr int sinkBufferMs = 100;
} // namespace

AudioCuePlayer::AudioCuePlayer() {
    for (const QString& name :
         {QStringLiteral("1k"), QStringLiteral("2k"), QStringLiteral("klaxon"), QStringLiteral("applause")}) {
        QFile file(QStringLiteral(":/cues/%1.wav").arg(name));
        if (file.open(QIODevice::ReadOnly))
            m_cues.insert(name, CueWave::toOutput(CueWave::parse(file.readAll())));
    }
    // Meets the sound server now rather than on the first cue, which would wait for it.
    prepareSink();
}

AudioCuePlayer::~AudioCuePlayer() {
    if (m_sink)
        m_sink->stop();
}

QByteArray AudioCuePlayer::output(const QString& name) const {
    return m_cues.value(name.toLower());
}

// The whole cue is handed to the sound server at once ("push" mode). Qt 6.4's pull mode feeds the
// server in whole 20 ms periods and stalls for good when the server's prebuffer is no multiple of
// that period.
void AudioCuePlayer::play(const QString& name) {
    const QByteArray cue = output(name);
    if (cue.isEmpty() || !prepareSink())
        return;
    m_cueWritten = false;
    m_sink->stop();
    m_sink->setBufferSize(CueWave::outputFormat().bytesForDuration(sinkBufferMs * 1000));
    if (QIODevice* server = m_sink->start()) {
        server->write(cue);
        m_cueWritten = true;
    }
}

// Follows the user's default output, which may come and go while the program runs. Never waits
// for the sink's state: with no sound server it may never settle.
bool AudioCuePlayer::prepareSink() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    if (m_sink && device == m_device)
        return true;
    if (m_sink)
        m_sink->stop();
    m_sink = std::make_unique<QAudioSink>(device, CueWave::outputFormat());
    m_device = device;
    QObject::connect(m_sink.get(), &QAudioSink::stateChanged, m_sink.get(),
                     [this] { finishWhenPlayedOut(); });
    return true;
}

// Lets go of the server's stream once the cue has been played out, silence and all. The state
// change can arrive late, from the server's thread: by then a newer cue may be playing.
void AudioCuePlayer::finishWhenPlayedOut() {
    if (m_cueWritten && m_sink->state() == QAudio::IdleState) {
        m_cueWritten = false;
        m_sink->stop();
    }
}
