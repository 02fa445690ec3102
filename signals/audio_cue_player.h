#pragma once

#include "signals/cue_player.h"

#include <QAudioDevice>
#include <QHash>
#include <memory>

class QAudioSink;

// Plays the program's four cues through the user's sound server with Qt Multimedia. The cues are
// read from the resources once, at construction, and converted to one output format, so a single
// audio sink serves them all: a new cue stops the sink and starts it again on the new cue, which
// cuts off the one still playing. With no audio output the player stays silent.
class AudioCuePlayer : public CuePlayer {
public:
    AudioCuePlayer();
    ~AudioCuePlayer() override;

    // Starts the cue and returns at once; a name that is no cue (names match regardless of case,
    // like resource names) plays nothing and leaves a playing cue alone.
    void play(const QString& name) override;

    // The samples the sink is given for a cue (see CueWave::toOutput); empty for a name that is no cue.
    QByteArray output(const QString& name) const;

private:
    bool prepareSink();
    void finishWhenPlayedOut();

    QHash<QString, QByteArray> m_cues;
    QAudioDevice m_device;
    std::unique_ptr<QAudioSink> m_sink;
    bool m_cueWritten = false;
};
