// The program's own clock: elapsed time is the system's monotonic clock, which setting the
// computer's clock does not move, and the date and time of a Start is the local wall clock.

#include "platform/clock.h"
#include "support/skip_or_fail.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <ctime>

namespace {
qint64 monotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

qint64 wallMs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

// The argument with which this executable prints the system clock's two readings and ends.
constexpr char printClockArgument[] = "--print-system-clock";

// A shift of the monotonic clock far beyond anything a running test can take: about 11 days.
constexpr qint64 shiftSeconds = 1'000'000;
} // namespace

class TestSystemClock : public QObject {
    Q_OBJECT
private slots:
    void elapsedTimeIsTheMonotonicClock();
    void localTimeIsTheWallClock();
#ifndef Q_OS_WIN
    // A shifted monotonic clock is a Linux time namespace (unshare).
    void elapsedTimeFollowsAShiftedMonotonicClockNotTheWallClock();
#endif
};

void TestSystemClock::elapsedTimeIsTheMonotonicClock() {
    const SystemClock clock;
    for (int i = 0; i < 100; ++i) {
        const qint64 before = monotonicMs();
        const qint64 read = clock.monotonicMs();
        const qint64 after = monotonicMs();
        QVERIFY2(before <= read && read <= after,
                 qPrintable(QStringLiteral("%1 is not within %2 .. %3").arg(read).arg(before).arg(after)));
    }
    // The wall clock counts from 1970, the monotonic one from the machine's start: far apart.
    QVERIFY(qAbs(wallMs() - clock.monotonicMs()) > 86'400'000);
}

void TestSystemClock::localTimeIsTheWallClock() {
    const SystemClock clock;
    const qint64 before = wallMs();
    const QDateTime read = clock.localNow();
    const qint64 after = wallMs();
    QCOMPARE(read.timeSpec(), Qt::LocalTime);
    QVERIFY(before <= read.toMSecsSinceEpoch() && read.toMSecsSinceEpoch() <= after);
}

#ifndef Q_OS_WIN
// In a time namespace of its own, a child process sees the monotonic clock moved by an offset
// while the wall clock stays as it is: there the program's elapsed time must move by the same
// offset, which a clock that read the wall clock would not.
void TestSystemClock::elapsedTimeFollowsAShiftedMonotonicClockNotTheWallClock() {
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty())
        skipOrFailInCi("unshare (util-linux) is not installed");
    QProcess child;
    const qint64 before = monotonicMs();
    const qint64 wallBefore = wallMs();
    child.start(unshare, {QStringLiteral("--time"), QStringLiteral("--fork"),
                          QStringLiteral("--monotonic=%1").arg(shiftSeconds),
                          QCoreApplication::applicationFilePath(), QString::fromLatin1(printClockArgument)});
    QVERIFY(child.waitForFinished(60'000));
    const qint64 after = monotonicMs();
    const qint64 wallAfter = wallMs();
    if (child.exitCode() != 0)
        skipOrFailInCi("no time namespace of our own (unshare --time needs root and CAP_SYS_ADMIN)");
    const QList<QByteArray> read = child.readAllStandardOutput().trimmed().split(' ');
    QCOMPARE(read.size(), 2);
    const qint64 elapsed = read[0].toLongLong() - shiftSeconds * 1000;
    const qint64 local = read[1].toLongLong();
    QVERIFY2(
        before <= elapsed && elapsed <= after,
        qPrintable(
            QStringLiteral("shifted back, %1 is not within %2 .. %3").arg(elapsed).arg(before).arg(after)));
    QVERIFY2(
        wallBefore <= local && local <= wallAfter,
        qPrintable(QStringLiteral("%1 is not within %2 .. %3").arg(local).arg(wallBefore).arg(wallAfter)));
}
#endif

int main(int argc, char** argv) {
    if (argc == 2 && qstrcmp(argv[1], printClockArgument) == 0) {
        const SystemClock clock;
        std::printf("%lld %lld\n", static_cast<long long>(clock.monotonicMs()),
                    static_cast<long long>(clock.localNow().toMSecsSinceEpoch()));
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestSystemClock test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_system_clock.moc"
