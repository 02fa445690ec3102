#pragma once

#include <QList>
#include <QLocale>
#include <QLoggingCategory>
#include <QObject>
#include <QString>

#include <memory>

// What the voice does and why it does not: its start, the locale it takes, a language it has no
// voice for.
Q_DECLARE_LOGGING_CATEGORY(lcVoice)

// A voice of the system's that speaks short texts on the sound output the cues take, in the
// background: nothing it does waits on the speech service, whose start can take a second or more
// (speech-dispatcher is started on demand). start() is answered once, by ready() with the locales
// it has voices for or by failed(); setLocale() and say() take effect after ready().
class VoiceEngine : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start() = 0;
    // The voice of locale, one that ready() named; before any call, the service's default voice.
    virtual void setLocale(const QLocale& locale) = 0;
    // Speaks text, cutting off what is still being spoken.
    virtual void say(const QString& text) = 0;

signals:
    void ready(const QList<QLocale>& locales);
    void failed(const QString& reason);
};

// The system's voice, or nullptr where the program is built without one: why, then, in
// voiceMissingReason().
std::unique_ptr<VoiceEngine> makeSystemVoice();
// Why the system gives no voice, said to the user; empty where it may (start() then tells).
QString voiceMissingReason();
// Why a build without a voice (the Windows one) has none.
QString voiceNotBuiltReason();
