// Which platform the program asks Qt for on each desktop: X through Xwayland on the Wayland
// sessions of GNOME and KDE Plasma, Qt's own choice elsewhere, and the user's whenever named.

#include "platform/desktop_platform.h"

#include <QtTest>

// Checks which Qt platform is chosen from four environment variables, and how that choice is put
// into the process environment and taken out again. The table-driven test builds a private
// environment for each row and compares the answer of DesktopPlatform::preferred, so the real
// session plays no part. The other test changes the process's own variables and creates
// DesktopPlatform objects, because their effect on QT_QPA_PLATFORM is what it checks.
class TestDesktopPlatform : public QObject {
    Q_OBJECT
private slots:
    void preferredPlatform_data();
    void preferredPlatform();
    void settingLastsUntilTheApplicationIsMade();
};

void TestDesktopPlatform::preferredPlatform_data() {
    QTest::addColumn<QString>("currentDesktop");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("userPlatform");
    // An empty value means there is nothing to set, and Qt is left to choose or to follow the
    // user's setting.
    QTest::addColumn<QByteArray>("expected");

    // Qt tries the platforms of such a list in order, so wayland is the fallback when xcb cannot
    // be loaded.
    const QByteArray x = "xcb;wayland";
    QTest::newRow("GNOME on Wayland") << "GNOME"
                                      << "wayland-0"
                                      << ":0"
                                      << "" << x;
    // The variable holds a list parted by colons; GNOME counts here although it is the second
    // entry.
    QTest::newRow("Ubuntu's GNOME") << "ubuntu:GNOME"
                                    << "wayland-0"
                                    << ":0"
                                    << "" << x;
    QTest::newRow("KDE Plasma on Wayland") << "KDE"
                                           << "wayland-0"
                                           << ":1"
                                           << "" << x;
    QTest::newRow("name in small letters") << "kde"
                                           << "wayland-0"
                                           << ":1"
                                           << "" << x;
    QTest::newRow("GNOME Classic") << "GNOME-Classic:GNOME"
                                   << "wayland-0"
                                   << ":0"
                                   << "" << x;
    // Both displays are present, as in the GNOME rows, so the desktop's name alone makes the
    // difference.
    QTest::newRow("sway") << "sway"
                          << "wayland-1"
                          << ":0"
                          << "" << QByteArray();
    QTest::newRow("no desktop named") << ""
                                      << "wayland-0"
                                      << ":0"
                                      << "" << QByteArray();
    // An entry has to match as a whole: a comparison of beginnings would wrongly give the X list
    // here.
    QTest::newRow("a name only beginning like GNOME") << "GNOMEish"
                                                      << "wayland-0"
                                                      << ":0"
                                                      << "" << QByteArray();
    // Without DISPLAY there is no X server to connect to, so X is not asked for even on GNOME.
    QTest::newRow("GNOME without Xwayland") << "GNOME"
                                            << "wayland-0"
                                            << ""
                                            << "" << QByteArray();
    QTest::newRow("GNOME on X11") << "GNOME"
                                  << ""
                                  << ":0"
                                  << "" << QByteArray();
    QTest::newRow("KDE on X11") << "KDE"
                                << ""
                                << ":0"
                                << "" << QByteArray();
    QTest::newRow("the user's Wayland") << "GNOME"
                                        << "wayland-0"
                                        << ":0"
                                        << "wayland" << QByteArray();
    // The answer is empty even though the user wants X too: the variable already says so and needs
    // no change.
    QTest::newRow("the user's X") << "KDE"
                                  << "wayland-0"
                                  << ":0"
                                  << "xcb" << QByteArray();
}

void TestDesktopPlatform::preferredPlatform() {
    QFETCH(QString, currentDesktop);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, display);
    QFETCH(QString, userPlatform);
    QFETCH(QByteArray, expected);

    // Starts empty rather than as a copy of the session's variables, so a row sees just what it
    // inserts.
    QProcessEnvironment environment;
    auto insert = [&](const char* name, const QString& value) {
        // An empty column stands for a variable that is not set at all, not for one set to an
        // empty string.
        if (!value.isEmpty())
            environment.insert(QLatin1String(name), value);
    };
    insert("XDG_CURRENT_DESKTOP", currentDesktop);
    insert("WAYLAND_DISPLAY", waylandDisplay);
    insert("DISPLAY", display);
    insert("QT_QPA_PLATFORM", userPlatform);
    QCOMPARE(DesktopPlatform::preferred(environment), expected);
}

void TestDesktopPlatform::settingLastsUntilTheApplicationIsMade() {
    const QByteArray saved[] = {qgetenv("XDG_CURRENT_DESKTOP"), qgetenv("WAYLAND_DISPLAY"),
                                qgetenv("DISPLAY"), qgetenv("QT_QPA_PLATFORM")};
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    qputenv("DISPLAY", ":0");
    // A value left from the session would count as the user's choice, and the object below would
    // then set nothing.
    qunsetenv("QT_QPA_PLATFORM");
    {
        DesktopPlatform platform;
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb;wayland"));
        // Called while the object still lives, so the check after it sees the work of this call
        // and not of the destructor.
        platform.restoreUserSetting();
        QVERIFY(!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    }
    // A platform the session names stays exactly as it was.
    qputenv("QT_QPA_PLATFORM", "wayland");
    {
        DesktopPlatform platform;
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("wayland"));
    }
    // Checked again after the block, once the destructor has run, since that too must leave the
    // user's value alone.
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("wayland"));
    qputenv("XDG_CURRENT_DESKTOP", saved[0]);
    qputenv("WAYLAND_DISPLAY", saved[1]);
    qputenv("DISPLAY", saved[2]);
    qputenv("QT_QPA_PLATFORM", saved[3]);
}

// Without a GUI application no platform plugin is loaded, so the test needs no display and its
// changes to QT_QPA_PLATFORM cannot affect its own start.
QTEST_GUILESS_MAIN(TestDesktopPlatform)
#include "tst_desktop_platform.moc"
