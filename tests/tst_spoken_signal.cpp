// The spoken signal: the word said for each lamp in each of the program's languages and the voice
// chosen for it; a language the speech service has no voice for spoken in English; the voice made
// only when the option is first switched on; the lamp already lit then not spoken, one lit while the
// voice starts spoken once it is ready; a voice that fails turns the option off and says why.

#include "app/translations.h"
#include "platform/voice_engine.h"
#include "spoken_signal/spoken_signal.h"
#include "spoken_signal/spoken_words.h"

#include <QTranslator>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {
// What the program asked of the voice, in order: "locale de_DE", "say Grün".
struct FakeVoice {
    // One log for every engine of a test. Tests compare the whole list, so an extra, missing or
    // misplaced call fails them.
    QStringList calls;
    // Counted by the factory in make(), as an engine that is made but never started leaves nothing
    // in the log.
    int made = 0;
    bool startAnswered = false;
};

// Only writes down what it is asked and never answers: start() emits nothing, so a test emits
// ready or failed itself and can light lamps in the time between.
class FakeEngine : public VoiceEngine {
public:
    explicit FakeEngine(FakeVoice* voice)
        : m_voice(voice) {}
    void start() override { m_voice->calls << u"start"_s; }
    void setLocale(const QLocale& locale) override { m_voice->calls << u"locale "_s + locale.name(); }
    void say(const QString& text) override { m_voice->calls << u"say "_s + text; }

private:
    // Borrowed from the test object, so the log can still be read whatever becomes of the engine.
    FakeVoice* m_voice;
};

// The locales espeak-ng's voices give through speech-dispatcher, as far as these languages go:
// no Chinese of the mainland or Taiwan (Cantonese is another language).
const QList<QLocale> espeakLocales = {
    QLocale(u"ar_EG"_s), QLocale(u"ar_MR"_s),  QLocale(u"de_DE"_s), QLocale(u"en_GB"_s), QLocale(u"en_US"_s),
    QLocale(u"es_ES"_s), QLocale(u"es_419"_s), QLocale(u"fr_BE"_s), QLocale(u"fr_CH"_s), QLocale(u"fr_FR"_s),
    QLocale(u"ja_JP"_s), QLocale(u"pt_BR"_s),  QLocale(u"yue_HK"_s)};
} // namespace

// Each test drives a SpokenSignal through setOn() and signalLit(), answers for its engine with
// ready or failed, then reads the log in m_voice.
class TestSpokenSignal : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void speaksEachLampInTheProgramsLanguage_data();
    void speaksEachLampInTheProgramsLanguage();
    void voiceLocaleForALanguage_data();
    void voiceLocaleForALanguage();
    void voiceMadeOnlyWhenFirstSwitchedOn();
    void lampAlreadyLitIsNotSpoken();
    void lampLitWhileTheVoiceStartsIsSpokenOnceReady();
    void switchedOffItSpeaksNothing();
    void failedVoiceTurnsTheOptionOffAndSaysWhy();
    void missingVoiceLeavesTheOptionUnavailable();

private:
    std::unique_ptr<SpokenSignal> make(const QString& missingReason = {});
    FakeEngine* engine() const;

    // Declared before m_spoken and so destroyed after it: the engines hold a pointer to this log.
    FakeVoice m_voice;
    std::unique_ptr<SpokenSignal> m_spoken;
    // Not owned: the factory hands each engine over to its caller, and these pointers only let a
    // test emit the engine's signals.
    QList<FakeEngine*> m_engines;
    QList<QTranslator*> m_translators;
};

// An empty reason means that a voice can be had. The factory captures this test object and runs
// only when the SpokenSignal asks for an engine.
std::unique_ptr<SpokenSignal> TestSpokenSignal::make(const QString& missingReason) {
    return std::make_unique<SpokenSignal>(
        [this]() -> std::unique_ptr<VoiceEngine> {
            ++m_voice.made;
            auto engine = std::make_unique<FakeEngine>(&m_voice);
            // Noted before the return, which moves the ownership away.
            m_engines << engine.get();
            return engine;
        },
        [missingReason] { return missingReason; });
}

// The engine made last, or nullptr before the first one, so a test has to switch the option on
// before it emits through this.
FakeEngine* TestSpokenSignal::engine() const {
    return m_engines.isEmpty() ? nullptr : m_engines.last();
}

// Qt Test runs this before every test function and data row; one test also calls it halfway for a
// fresh start. The log is emptied in place, so its address stays good for engines made earlier.
void TestSpokenSignal::init() {
    m_voice = {};
    m_engines.clear();
    m_spoken = make();
}

void TestSpokenSignal::cleanup() {
    // The SpokenSignal goes before the translators, so it does not live through the change of
    // language.
    m_spoken.reset();
    for (QTranslator* translator : std::as_const(m_translators)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    // The pointers are dangling by now; left in the list, they would be deleted again at the next
    // cleanup.
    m_translators.clear();
}

void TestSpokenSignal::speaksEachLampInTheProgramsLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("calls");
    // Builds the whole expected log from the voice's locale and the three words: German gives
    // start, locale de_DE, say Grün, say Gelb, say Rot.
    const auto row = [](const char* name, const QString& language, const QString& voice,
                        const QStringList& words) {
        QStringList calls{u"start"_s, u"locale "_s + voice};
        for (const QString& word : words)
            calls << u"say "_s + word;
        QTest::newRow(name) << language << calls;
    };
    row("English", u"en"_s, u"en_US"_s, {u"Green"_s, u"Yellow"_s, u"Red"_s});
    row("German", u"de"_s, u"de_DE"_s, {u"Grün"_s, u"Gelb"_s, u"Rot"_s});
    row("French", u"fr"_s, u"fr_FR"_s, {u"Vert"_s, u"Jaune"_s, u"Rouge"_s});
    row("Spanish", u"es"_s, u"es_ES"_s, {u"Verde"_s, u"Amarillo"_s, u"Rojo"_s});
    row("Portuguese of Brazil", u"pt_BR"_s, u"pt_BR"_s, {u"Verde"_s, u"Amarelo"_s, u"Vermelho"_s});
    row("Arabic", u"ar"_s, u"ar_EG"_s, {u"أخضر"_s, u"أصفر"_s, u"أحمر"_s});
    // The words expected here are in kana, unlike the written name 赤 in the speaker view's test.
    row("Japanese", u"ja"_s, u"ja_JP"_s, {u"みどり"_s, u"きいろ"_s, u"あか"_s});
    // No voice for Chinese: English, and the English words, rather than letters the voice cannot say.
    row("Chinese of the mainland", u"zh_CN"_s, u"en_US"_s, {u"Green"_s, u"Yellow"_s, u"Red"_s});
    row("Chinese of Taiwan", u"zh_TW"_s, u"en_US"_s, {u"Green"_s, u"Yellow"_s, u"Red"_s});
}

void TestSpokenSignal::speaksEachLampInTheProgramsLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, calls);
    // Installed before the voice is switched on and ready, so that both the locale and the words
    // follow this language.
    m_translators = installTranslations({language});
    m_spoken->setOn(true);
    emit engine()->ready(espeakLocales);
    // The lamp goes out between two colours. None adds no call, so five signals give three words.
    for (TimerSignal signal :
         {TimerSignal::Green, TimerSignal::None, TimerSignal::Yellow, TimerSignal::None, TimerSignal::Red}) {
        m_spoken->signalLit(signal);
    }
    QCOMPARE(m_voice.calls, calls);
}

// An empty name in the last column stands for no voice found.
void TestSpokenSignal::voiceLocaleForALanguage_data() {
    QTest::addColumn<QLocale>("language");
    QTest::addColumn<QList<QLocale>>("available");
    QTest::addColumn<QString>("voice");
    QTest::newRow("its own country") << QLocale(u"fr_CH"_s) << espeakLocales << u"fr_CH"_s;
    // fr_BE and fr_CH come earlier in the list, yet fr_FR is taken: the order of the list does not
    // decide.
    QTest::newRow("the language's own country") << QLocale(u"fr_CA"_s) << espeakLocales << u"fr_FR"_s;
    QTest::newRow("Spanish of Spain before Latin America's")
        << QLocale(u"es_MX"_s) << espeakLocales << u"es_ES"_s;
    QTest::newRow("Portuguese of Portugal takes Brazil's")
        << QLocale(u"pt_PT"_s) << espeakLocales << u"pt_BR"_s;
    // Neither de_AT nor de_DE is there. de_CH is listed first, but de_BE comes first by name, so
    // the choice does not hang on the order in which a service lists its voices.
    QTest::newRow("another country's alone, by name")
        << QLocale(u"de_AT"_s) << QList<QLocale>{QLocale(u"de_CH"_s), QLocale(u"de_BE"_s)} << u"de_BE"_s;
    QTest::newRow("Mandarin is not Cantonese") << QLocale(u"zh_TW"_s) << espeakLocales << QString();
    QTest::newRow("Chinese of the mainland for Taiwan's")
        << QLocale(u"zh_TW"_s) << QList<QLocale>{QLocale(u"zh_CN"_s)} << u"zh_CN"_s;
    QTest::newRow("none at all") << QLocale(u"ja_JP"_s) << QList<QLocale>{} << QString();
}

void TestSpokenSignal::voiceLocaleForALanguage() {
    QFETCH(QLocale, language);
    QFETCH(QList<QLocale>, available);
    QFETCH(QString, voice);
    const std::optional<QLocale> chosen = voiceLocaleFor(language, available);
    QCOMPARE(chosen ? chosen->name() : QString(), voice);
}

// A lamp lit while the option is off makes no engine, and switching off and on again keeps the
// first: one made, one start in the log.
void TestSpokenSignal::voiceMadeOnlyWhenFirstSwitchedOn() {
    m_spoken->signalLit(TimerSignal::Green);
    QCOMPARE(m_voice.made, 0);
    m_spoken->setOn(true);
    QVERIFY(m_spoken->isOn());
    m_spoken->setOn(false);
    m_spoken->setOn(true);
    QCOMPARE(m_voice.made, 1);
    QCOMPARE(m_voice.calls, QStringList{u"start"_s});
}

void TestSpokenSignal::lampAlreadyLitIsNotSpoken() {
    m_spoken->signalLit(TimerSignal::Yellow);
    m_spoken->setOn(true);
    emit engine()->ready(espeakLocales);
    // The yellow lit beforehand stays unspoken even when the voice gets ready; the next lamp to
    // light is the first one said.
    m_spoken->signalLit(TimerSignal::None);
    m_spoken->signalLit(TimerSignal::Red);
    QCOMPARE(m_voice.calls, (QStringList{u"start"_s, u"locale en_US"_s, u"say Red"_s}));
}

// Only the lamp lit at the moment of ready counts: after Green, None, Yellow the log gets Yellow
// alone, not a backlog of words.
void TestSpokenSignal::lampLitWhileTheVoiceStartsIsSpokenOnceReady() {
    m_spoken->setOn(true);
    m_spoken->signalLit(TimerSignal::Green);
    m_spoken->signalLit(TimerSignal::None);
    m_spoken->signalLit(TimerSignal::Yellow);
    QCOMPARE(m_voice.calls, QStringList{u"start"_s});
    emit engine()->ready(espeakLocales);
    QCOMPARE(m_voice.calls, (QStringList{u"start"_s, u"locale en_US"_s, u"say Yellow"_s}));

    // Put out before the voice was ready: nothing to say.
    init();
    m_spoken->setOn(true);
    m_spoken->signalLit(TimerSignal::Green);
    m_spoken->signalLit(TimerSignal::None);
    emit engine()->ready(espeakLocales);
    QCOMPARE(m_voice.calls, (QStringList{u"start"_s, u"locale en_US"_s}));
}

void TestSpokenSignal::switchedOffItSpeaksNothing() {
    m_spoken->setOn(true);
    m_spoken->signalLit(TimerSignal::Green);
    m_spoken->setOn(false);
    // The voice may get ready after the option was switched off. Its locale is still set, but the
    // green lit earlier is not said.
    emit engine()->ready(espeakLocales);
    m_spoken->signalLit(TimerSignal::Yellow);
    QCOMPARE(m_voice.calls, (QStringList{u"start"_s, u"locale en_US"_s}));
    // No second ready is emitted: the engine kept from before speaks the next lamp straight away.
    m_spoken->setOn(true);
    m_spoken->signalLit(TimerSignal::Red);
    QCOMPARE(m_voice.calls.last(), u"say Red"_s);
}

void TestSpokenSignal::failedVoiceTurnsTheOptionOffAndSaysWhy() {
    QSignalSpy changed(m_spoken.get(), &SpokenSignal::changed);
    QVERIFY(m_spoken->isAvailable());
    m_spoken->setOn(true);
    // Has to be set up before the failure is emitted. It also makes the test fail if the warning
    // never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"no voice: .*no speech service"_s));
    emit engine()->failed(u"no speech service"_s);
    QVERIFY(!m_spoken->isOn());
    QVERIFY(!m_spoken->isAvailable());
    QCOMPARE(m_spoken->unavailableReason(), u"no speech service"_s);
    // One change for switching on, one for the failure, which turns the option off and makes it
    // unavailable in a single step.
    QCOMPARE(changed.count(), 2);
    // Not again: a second try would wait on the service again for nothing.
    m_spoken->setOn(true);
    QVERIFY(!m_spoken->isOn());
    QCOMPARE(m_voice.made, 1);
}

// With a reason given from the start, the option refuses to switch on and the factory is never
// called.
void TestSpokenSignal::missingVoiceLeavesTheOptionUnavailable() {
    m_spoken = make(u"no voice in this build"_s);
    QVERIFY(!m_spoken->isAvailable());
    QCOMPARE(m_spoken->unavailableReason(), u"no voice in this build"_s);
    m_spoken->setOn(true);
    QVERIFY(!m_spoken->isOn());
    QCOMPARE(m_voice.made, 0);
}

// Runs on a QCoreApplication, enough for signals and translators, so no display is needed; widgets
// could not be made here.
QTEST_GUILESS_MAIN(TestSpokenSignal)
#include "tst_spoken_signal.moc"
