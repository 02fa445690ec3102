#pragma once

// Disks of a test's own (small tmpfs disks to fill up or make read-only), mounted in a mount
// namespace of the test process's own so that they show nowhere else and vanish with it.

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace PrivateMounts {
// Takes this process into a mount namespace of its own; false where it may not (without root).
// Call it before any thread starts: a thread shares the namespace and would forbid a new one.
bool enter();
// Whether enter() succeeded; the tests that mount skip without it (fail under CI).
bool available();
} // namespace PrivateMounts

// Tmpfs disks mounted for one test; all are unmounted by unmountAll() or when it goes.
class TmpfsMounts {
public:
    TmpfsMounts() = default;
    ~TmpfsMounts() { unmountAll(); }
    TmpfsMounts(const TmpfsMounts&) = delete;
    TmpfsMounts& operator=(const TmpfsMounts&) = delete;

    // Mounts a tmpfs with options such as "size=64k" on folder mountPoint, made if missing;
    // returns mountPoint, or an empty string (and a warning saying why) when it cannot.
    QString mount(const QString& mountPoint, const QByteArray& options);
    void unmountAll();

private:
    QStringList m_mountPoints;
};

// Writes file path until the disk that holds it is full; false if it cannot write the file.
bool fillDisk(const QString& path);

// The main() of a test that mounts: the mount namespace is entered before QApplication starts
// any thread, and settings go to a folder of the run's own.
#define PRIVATE_MOUNTS_TEST_MAIN(TestObject)                                                                 \
    int main(int argc, char** argv) {                                                                        \
        PrivateMounts::enter();                                                                              \
        QTemporaryDir configHome;                                                                            \
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));                                    \
        QApplication app(argc, argv);                                                                        \
        TestObject test;                                                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
