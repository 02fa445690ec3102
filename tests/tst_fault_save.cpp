// Saving the report where the file system stands in the way: a folder the user may not write to,
// a file another process holds open, a disk that fills up, a named pipe no one reads. Each time the program
// goes on, says what it should and loses nothing: the memo keeps its text, an old file keeps its content, no
// stray file is left behind, and a later save succeeds.
#include "About/web_links.h"
#include "report/memo.h"
#include "support/modal_script.h"
#include "support/private_mounts.h"
#include "support/program_fixture.h"
#include "support/skip_or_fail.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {
constexpr uid_t nobody = 65534;

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// The file permissions of this thread become an ordinary user's while it lives, so that root, who
// may write anywhere, meets a read-only folder as users do. Without root it changes nothing.
class AsOrdinaryUser {
public:
    AsOrdinaryUser() {
        if (geteuid() == 0) {
            setfsgid(nobody);
            setfsuid(nobody);
        }
    }
    ~AsOrdinaryUser() {
        if (geteuid() == 0) {
            setfsuid(0);
            setfsgid(0);
        }
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;
};

// Ends a wait that a save must never begin, so that the test fails instead of hanging: unless
// stopped within half a minute, it runs release on a thread of its own (a reader for the pipe, a
// hang-up of the terminal), which lets a save that waits go on.
class HangBreaker {
public:
    explicit HangBreaker(std::function<void()> release)
        : m_thread([this, release = std::move(release)] {
            std::unique_lock lock(m_mutex);
            if (!m_stop.wait_for(lock, std::chrono::seconds(30), [this] { return m_stopped; })) {
                m_released = true;
                release();
            }
        }) {}
    ~HangBreaker() { stop(); }
    HangBreaker(const HangBreaker&) = delete;
    HangBreaker& operator=(const HangBreaker&) = delete;

    // Stops the breaker; returns whether it had to release a waiting save.
    bool stop() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_stop.notify_one();
        if (m_thread.joinable())
            m_thread.join();
        return m_released;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_stop;
    bool m_stopped = false;
    bool m_released = false;
    std::thread m_thread; // last: it starts once the members it uses are made
};

// A file descriptor, closed with its holder.
class Handle {
public:
    ~Handle() { reset(); }
    void reset(int fd = -1) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    int get() const { return m_fd; }

private:
    int m_fd = -1;
};
} // namespace

class TestFaultSave : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readOnlyFolder_data();
    void readOnlyFolder();
    void fileHeldOpenByAnotherProcess_data();
    void fileHeldOpenByAnotherProcess();
    void fullDiskThenRoomAgain();
    void targetThatIsNoFile_data();
    void targetThatIsNoFile();

private:
    // Saves through the dialog: types path and accepts; then answers the message boxes that come,
    // up to two (Yes where offered, else OK), and returns the text of each.
    QStringList save(const QString& path);
    // The bytes Save must write for the memo as init() fills it, in CR LF lines and code page
    // 1252 (the ë is 0xEB), then the ASCII lines a test appended.
    static QByteArray expectedFile(const QByteArray& appendedLines = {}) {
        return QByteArray("Lecternlamp - https://lecternlamp.example.org/\r\n"
                          "  \r\n"
                          "  Zo\xeb  -->  05 : 42  [4/6]\r\n") +
               appendedLines;
    }

    std::unique_ptr<ProgramFixture> m_program;
    std::unique_ptr<QTemporaryDir> m_dir;
    TmpfsMounts m_mounts;
};

void TestFaultSave::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    // An ordinary user may pass through the test's folder.
    QFile::setPermissions(m_dir->path(),
                          QFile::permissions(m_dir->path()) | QFile::ExeOther | QFile::ReadOther);
    m_program = std::make_unique<ProgramFixture>();
    Form2->Memo1->appendLine(QStringLiteral("  "));
    Form2->Memo1->appendLine(QStringLiteral("  Zo\u00eb  -->  05 : 42  [4/6]"));
}

void TestFaultSave::cleanup() {
    m_program.reset();
    m_mounts.unmountAll();
    m_dir.reset();
}

QStringList TestFaultSave::save(const QString& path) {
    QStringList boxes;
    ModalScript script;
    script.then<QFileDialog>([path](QFileDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        static_cast<QDialog*>(dialog)->accept();
    });
    for (int i = 0; i < 2; ++i) {
        script.then<QMessageBox>([&boxes](QMessageBox* box) {
            boxes.append(box->text());
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            (yes ? yes : box->button(QMessageBox::Ok))->click();
        });
    }
    Form2->Button4Click();
    if (script.answered() == 0)
        boxes.append(QStringLiteral("(no save dialog came)"));
    return boxes;
}

void TestFaultSave::readOnlyFolder_data() {
    QTest::addColumn<bool>("fileExists");
    QTest::newRow("new file") << false;
    QTest::newRow("writable file in the folder") << true;
}

void TestFaultSave::readOnlyFolder() {
    QFETCH(bool, fileExists);
    const QString folder = m_dir->filePath(QStringLiteral("read-only"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/report.txt");
    if (fileExists) {
        QVERIFY(put(path, "old report"));
        QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOther));
    }
    QVERIFY(QFile::setPermissions(folder,
                                  QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    const QString memo = Form2->Memo1->text();

    QStringList boxes;
    {
        const AsOrdinaryUser user;
        boxes = save(path);
    }
    if (fileExists) {
        // The file itself may be written: the report replaces what it held, and nothing else
        // appears beside it.
        QCOMPARE(boxes.size(), 1); // the question before replacing
        QCOMPARE(contents(path), expectedFile());
    } else {
        QCOMPARE(boxes,
                 QStringList{QStringLiteral("Cannot create file \"%1\". Permission denied.").arg(path)});
    }
    QCOMPARE(entries(folder), fileExists ? QStringList{QStringLiteral("report.txt")} : QStringList());
    QCOMPARE(Form2->Memo1->text(), memo);

    // The program goes on: the same report saves in a folder it may write to.
    const QString elsewhere = m_dir->filePath(QStringLiteral("report.txt"));
    QCOMPARE(save(elsewhere), QStringList());
    QCOMPARE(contents(elsewhere), expectedFile());
}

void TestFaultSave::fileHeldOpenByAnotherProcess_data() {
    QTest::addColumn<QString>("holder");
    // Each holder opens the file, says "ready", waits for a line, then writes to what it holds.
    QTest::newRow("open for writing") << "exec 3<>\"$0\"; echo ready; read -r _; echo late >&3; echo done";
    QTest::newRow("locked for exclusive use")
        << "exec 3<>\"$0\"; flock -x 3; echo ready; read -r _; echo late >&3; echo done";
    QTest::newRow("open for appending") << "exec 3>>\"$0\"; echo ready; read -r _; echo late >&3; echo done";
}

void TestFaultSave::fileHeldOpenByAnotherProcess() {
    QFETCH(QString, holder);
    const QString path = m_dir->filePath(QStringLiteral("report.txt"));
    QVERIFY(put(path, QByteArray(4000, 'o')));
    QProcess other;
    other.start(QStringLiteral("bash"), {QStringLiteral("-c"), holder, path});
    QVERIFY(other.waitForReadyRead());
    QCOMPARE(other.readLine().trimmed(), QByteArray("ready"));

    QCOMPARE(save(path).size(), 1); // the question before replacing
    QCOMPARE(contents(path), expectedFile());

    // What the other process writes afterwards goes to the file it opened, not into the report.
    other.write("go\n");
    QVERIFY(other.waitForFinished());
    QCOMPARE(other.readAllStandardOutput().trimmed(), QByteArray("done"));
    QCOMPARE(contents(path), expectedFile());
    QCOMPARE(entries(m_dir->path()), QStringList{QStringLiteral("report.txt")});
}

void TestFaultSave::fullDiskThenRoomAgain() {
    if (!PrivateMounts::available())
        skipOrFailInCi("no mount namespace of our own (needs root and CAP_SYS_ADMIN)");
    const QString mountPoint = m_mounts.mount(m_dir->filePath(QStringLiteral("disk")), "size=1m");
    QVERIFY(!mountPoint.isEmpty());
    const QString path = mountPoint + QStringLiteral("/report.txt");
    const QByteArray old(100'000, 'o');
    QVERIFY(put(path, old));
    const QString filler = mountPoint + QStringLiteral("/filler");
    QVERIFY(fillDisk(filler));
    // A report of 400 kB: more than the disk has left, less than it holds.
    Form2->Memo1->appendLine(QString(400'000, u'x'));
    const QString memo = Form2->Memo1->text();

    QCOMPARE(save(path).value(1), QStringLiteral("Stream write error."));
    QCOMPARE(contents(path), old);
    QCOMPARE(entries(mountPoint), QStringList({QStringLiteral("filler"), QStringLiteral("report.txt")}));
    QCOMPARE(Form2->Memo1->text(), memo);

    // Once there is room again, the same Save writes the whole report.
    QVERIFY(QFile::remove(filler));
    QCOMPARE(save(path).size(), 1);
    QCOMPARE(contents(path), expectedFile(QByteArray(400'000, 'x') + "\r\n"));
    QCOMPARE(entries(mountPoint), QStringList{QStringLiteral("report.txt")});
}

void TestFaultSave::targetThatIsNoFile_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("error"); // %1: the path
    QTest::newRow("named pipe no one reads") << "pipe"
                                             << "Cannot create file \"%1\". It is a named pipe, not a file.";
    QTest::newRow("socket") << "socket"
                            << "Cannot create file \"%1\". It is a socket, not a file.";
    // A device is written as it is, but one that cannot take the report at once fails the save.
    QTest::newRow("terminal no one reads") << "terminal"
                                           << "Stream write error.";
}

void TestFaultSave::targetThatIsNoFile() {
    QFETCH(QString, target);
    QFETCH(QString, error);
    const QString path = m_dir->filePath(QStringLiteral("report.txt"));
    const QByteArray name = QFile::encodeName(path);
    Handle held; // the pipe's reader, the socket or the terminal's other end
    std::function<void()> release = [] {};
    if (target == QLatin1String("pipe")) {
        QCOMPARE(mkfifo(name.constData(), 0666), 0);
        release = [&] { held.reset(::open(name.constData(), O_RDWR | O_NONBLOCK)); };
    } else if (target == QLatin1String("socket")) {
        held.reset(::socket(AF_UNIX, SOCK_STREAM, 0));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(name.size()) < sizeof address.sun_path);
        std::copy(name.begin(), name.end(), address.sun_path);
        QCOMPARE(::bind(held.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    } else {
        held.reset(posix_openpt(O_RDWR | O_NOCTTY));
        if (held.get() < 0 || grantpt(held.get()) != 0 || unlockpt(held.get()) != 0)
            skipOrFailInCi("no terminal of our own (/dev/ptmx)");
        QVERIFY(QFile::link(QString::fromLocal8Bit(ptsname(held.get())), path));
        release = [&] { held.reset(); };
        // More than a terminal holds before someone reads it.
        Form2->Memo1->appendLine(QString(400'000, u'x'));
    }
    const QString memo = Form2->Memo1->text();

    HangBreaker breaker(release);
    const QStringList boxes = save(path);
    QVERIFY2(!breaker.stop(), "the save waited until the test let it go on");
    // The question before replacing, then the error.
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.last(), error.arg(path));
    QCOMPARE(entries(m_dir->path()), QStringList{QStringLiteral("report.txt")});
    QCOMPARE(Form2->Memo1->text(), memo);

    // The program goes on: the same report saves into a file.
    const QString elsewhere = m_dir->filePath(QStringLiteral("saved.txt"));
    QCOMPARE(save(elsewhere), QStringList());
    const bool terminal = target == QLatin1String("terminal");
    QCOMPARE(contents(elsewhere), expectedFile(terminal ? QByteArray(400'000, 'x') + "\r\n" : QByteArray()));
}

PRIVATE_MOUNTS_TEST_MAIN(TestFaultSave)

#include "tst_fault_save.moc"
