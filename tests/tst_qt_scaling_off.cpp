// Qt's scaling switched off for the program while its application object is made, and the user's
// scale settings put back exactly afterwards, for the programs it starts.
#include "platform/qt_scaling_off.h"

#include <QtTest>

#include <optional>

using Env = QMap<QByteArray, std::optional<QByteArray>>;
// Lets QtTest carry an Env in a data column and hand it back through QFETCH. The alias also keeps
// the comma of the map type out of the macros.
Q_DECLARE_METATYPE(Env)

namespace {
const QByteArrayList names{"QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"};

// Sets all three variables at once: a name missing from env yields an empty optional and is unset,
// so setEnvironment({}) clears them. An optional holding an empty QByteArray is different: it sets
// the variable to nothing.
void setEnvironment(const Env& env) {
    for (const QByteArray& name : names) {
        const auto value = env.value(name);
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
}

// Asks first whether the variable is set, because QByteArray compares a null value and an empty
// one as equal and qgetenv() alone would not tell unset from set to nothing.
std::optional<QByteArray> valueOf(const QByteArray& name) {
    if (!qEnvironmentVariableIsSet(name.constData()))
        return std::nullopt;
    return qgetenv(name.constData());
}
} // namespace

class TestQtScalingOff : public QObject {
    Q_OBJECT
private slots:
    void switchesOffThenPutsBackTheUsersValues_data();
    void switchesOffThenPutsBackTheUsersValues();
    void endingWithoutRestoringPutsBackToo();
    void otherVariablesAreLeftAlone();
};

void TestQtScalingOff::switchesOffThenPutsBackTheUsersValues_data() {
    QTest::addColumn<Env>("user");
    QTest::newRow("none set") << Env{};
    QTest::newRow("KDE's screen factors")
        << Env{{"QT_SCREEN_SCALE_FACTORS", QByteArray("eDP-1=1.5;HDMI-1=1;")}};
    QTest::newRow("scaling on and a factor")
        << Env{{"QT_ENABLE_HIGHDPI_SCALING", QByteArray("1")}, {"QT_SCALE_FACTOR", QByteArray("1.5")}};
    QTest::newRow("scaling off already") << Env{{"QT_ENABLE_HIGHDPI_SCALING", QByteArray("0")}};
#ifndef Q_OS_WIN
    // Windows has no variable set to nothing: setting one so removes it.
    QTest::newRow("set to nothing") << Env{{"QT_ENABLE_HIGHDPI_SCALING", QByteArray()},
                                           {"QT_SCALE_FACTOR", QByteArray()},
                                           {"QT_SCREEN_SCALE_FACTORS", QByteArray()}};
#endif
}

void TestQtScalingOff::switchesOffThenPutsBackTheUsersValues() {
    QFETCH(Env, user);
    setEnvironment(user);
    // Made only after the user's values are in place, since these are what it has to put back.
    QtScalingOff off;
    QCOMPARE(valueOf("QT_ENABLE_HIGHDPI_SCALING"), std::optional<QByteArray>("0"));
    QCOMPARE(valueOf("QT_SCALE_FACTOR"), std::nullopt);
    QCOMPARE(valueOf("QT_SCREEN_SCALE_FACTORS"), std::nullopt);
    off.restoreUserSettings();
    for (const QByteArray& name : names)
        QCOMPARE(valueOf(name), user.value(name));
    // A second restore changes nothing the program set since.
    qputenv("QT_SCALE_FACTOR", "3");
    off.restoreUserSettings();
    QCOMPARE(valueOf("QT_SCALE_FACTOR"), std::optional<QByteArray>("3"));
    // The environment belongs to the process, so what a test sets would otherwise reach the next
    // one.
    setEnvironment({});
}

// The inner block ends the object's life without a call to restoreUserSettings(), so the
// destructor alone has to put the values back.
void TestQtScalingOff::endingWithoutRestoringPutsBackToo() {
    setEnvironment({{"QT_SCREEN_SCALE_FACTORS", QByteArray("2")}});
    { QtScalingOff off; }
    QCOMPARE(valueOf("QT_SCREEN_SCALE_FACTORS"), std::optional<QByteArray>("2"));
    // The user had not set this one, so putting back means removing it, not leaving the "0"
    // behind.
    QCOMPARE(valueOf("QT_ENABLE_HIGHDPI_SCALING"), std::nullopt);
    setEnvironment({});
}

void TestQtScalingOff::otherVariablesAreLeftAlone() {
    // The text's resolution is the user's choice for the program too.
    qputenv("QT_FONT_DPI", "144");
    {
        QtScalingOff off;
        QCOMPARE(qgetenv("QT_FONT_DPI"), QByteArray("144"));
    }
    QCOMPARE(qgetenv("QT_FONT_DPI"), QByteArray("144"));
    qunsetenv("QT_FONT_DPI");
}

// No application object is made, so the variables change with no Qt application running.
QTEST_APPLESS_MAIN(TestQtScalingOff)
#include "tst_qt_scaling_off.moc"
