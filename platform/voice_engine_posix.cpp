#include "platform/voice_engine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextToSpeech>
#include <QThread>

namespace {
// How long the program's end waits for a speech service that does not answer.
constexpr int stopWaitMs = 3000;

// Qt's text-to-speech (speech-dispatcher's plugin) on a thread of its own: making it starts the
// service and waits for its answer, which took 1.4 s here, and every call to it is a round trip
// to the service, so neither falls on the thread that ticks the clock and plays the cues.
class ThreadedVoiceEngine : public VoiceEngine {
public:
    ThreadedVoiceEngine() {
        m_thread->setObjectName(QStringLiteral("voice"));
        m_context->moveToThread(m_thread);
    }

    ~ThreadedVoiceEngine() override {
        if (!m_thread->isRunning()) {
            delete m_context;
            delete m_thread;
            return;
        }
        // The voice is ended on its own thread, which then stops; a service that hangs keeps it.
        QMetaObject::invokeMethod(m_context, [context = m_context] {
            delete context;
            QThread::currentThread()->quit();
        });
        if (m_thread->wait(stopWaitMs))
            delete m_thread;
        else
            qCWarning(lcVoice) << "the speech service did not let its voice go; left running";
    }

    void start() override {
        m_thread->start();
        QMetaObject::invokeMethod(m_context, [this] {
            QElapsedTimer made;
            made.start();
            m_textToSpeech = new QTextToSpeech(m_context);
            qCInfo(lcVoice) << "voice" << m_textToSpeech->state() << "after" << made.elapsed() << "ms";
            if (m_textToSpeech->state() == QTextToSpeech::Error) {
                qCWarning(lcVoice) << "the speech service:" << m_textToSpeech->errorString();
                emit failed(QCoreApplication::translate(
                    "SpokenSignal", "The speech service does not answer: speech-dispatcher and a voice "
                                    "for it (espeak-ng) are needed."));
            } else {
                emit ready(m_textToSpeech->availableLocales());
            }
        });
    }

    void setLocale(const QLocale& locale) override {
        QMetaObject::invokeMethod(m_context, [this, locale] {
            if (m_textToSpeech)
                m_textToSpeech->setLocale(locale);
        });
    }

    void say(const QString& text) override {
        QMetaObject::invokeMethod(m_context, [this, text] {
            if (!m_textToSpeech)
                return;
            if (m_textToSpeech->state() == QTextToSpeech::Speaking)
                m_textToSpeech->stop();
            m_textToSpeech->say(text);
        });
    }

private:
    QThread* m_thread = new QThread;
    QObject* m_context = new QObject;
    // Made, used and deleted on the thread only.
    QTextToSpeech* m_textToSpeech = nullptr;
};
} // namespace

std::unique_ptr<VoiceEngine> makeSystemVoice() {
    if (QTextToSpeech::availableEngines().isEmpty())
        return nullptr;
    return std::make_unique<ThreadedVoiceEngine>();
}

QString voiceMissingReason() {
    if (QTextToSpeech::availableEngines().isEmpty())
        return QCoreApplication::translate(
            "SpokenSignal", "Qt's speech plugin is not installed (qt6-speech-speechd-plugin).");
    return {};
}
