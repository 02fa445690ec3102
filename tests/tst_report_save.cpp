// Saving the report: the bytes in the locale's code page, the save dialog's proposals and memory,
// replacing a file, and the failures (no such folder, read-only disk, full disk, a failing device)
// that must leave an old file as it was.
#include "About/web_links.h"
#include "platform/error_box.h"
#include "report/memo.h"
#include "report/report_file.h"
#include "report/save_dialog.h"
#include "support/modal_script.h"
#include "support/private_mounts.h"
#include "support/program_fixture.h"
#include "support/skip_or_fail.h"

#include <QComboBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {
// The first line of a fresh report, without its line break. It takes the address from
// makerWebAddress(), as the report's text does, so the expected bytes follow a change of address.
QByteArray header() {
    return (QStringLiteral("Lecternlamp - ") + makerWebAddress()).toLatin1();
}

// The marker keeps a file that is missing or cannot be opened apart from one saved empty, which is
// a valid result for an emptied memo.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// A failed check here marks the running test as failed but returns only from this helper, so the
// caller goes on to its next line.
void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// QDir::System is needed for the device node in the failing device test, which is neither a file
// nor a folder to QDir. The names come sorted, so tests can compare the whole list and notice an
// extra file.
QStringList entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
}
} // namespace

// Most tests go through save(), which drives the real dialog and gathers the messages. Two call
// writeReportFile() directly, where the working folder or the user id is changed around the call
// and no window should open meanwhile.
class TestReportSave : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writesTheMemoInTheLocalesCodePage_data();
    void writesTheMemoInTheLocalesCodePage();
    void dialogProposesTimerReportAsTextAndCancelWritesNothing();
    void nameWithoutExtensionGetsTheTypesExtension_data();
    void nameWithoutExtensionGetsTheTypesExtension();
    void offersTheLastNameAndTypeForTheRunOnly();
    void closedDialogGoesAndTheNextOffersTheFolderAndViewItWasLeftIn();
    void replacesAnExistingFileOnlyWhenConfirmed_data();
    void replacesAnExistingFileOnlyWhenConfirmed();
    void fileUnderAMissingFolderCannotBeCreated();
    void fileThatCannotBeCreatedNamesPathAndReason_data();
    void fileThatCannotBeCreatedNamesPathAndReason();
    void readOnlyMountKeepsTheOldFile();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void failingDeviceGivesAStreamWriteError();
    void fileInAFolderClosedToNewFilesIsOverwrittenInPlace_data();
    void fileInAFolderClosedToNewFilesIsOverwrittenInPlace();

private:
    // Saves through the dialog: types name into its file name field and accepts; then answers
    // as many message boxes (Yes where offered, else OK) and returns "title|text" of each.
    QStringList save(const QString& name, int messageBoxes = 0, const QString& type = QString());
    // A tmpfs disk with options such as "size=64k" on folder name of the test's folder.
    QString mountTmpfs(const QString& name, const QByteArray& options) {
        // Each caller checks that the returned path is not empty before using it, so that nothing
        // is written outside the small disk.
        return m_mounts.mount(m_dir->filePath(name), options);
    }

    std::unique_ptr<ProgramFixture> m_program;
    std::unique_ptr<QTemporaryDir> m_dir;
    TmpfsMounts m_mounts;
    // LC_ALL as it was before the test, put back by cleanup() because the locale rows change it
    // for the whole process.
    QByteArray m_lcAll;
};

// The folder has to exist before the dialog is pointed at it, and LC_ALL has to be read before a
// test body changes it.
void TestReportSave::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_lcAll = qgetenv("LC_ALL");
    m_program = std::make_unique<ProgramFixture>();
    // Qt's file dialogs start where the last one left off; each test starts in a folder of its own.
    Form2->saveDialog()->setDirectory(m_dir->path());
}

// Runs after failed and skipped tests too. The order matters: the program goes first, then the
// disks are unmounted, and the folder last, because a folder with a disk still mounted on it
// cannot be removed.
void TestReportSave::cleanup() {
    m_program.reset();
    m_mounts.unmountAll();
    qputenv("LC_ALL", m_lcAll);
    m_dir.reset();
}

// Button4Click() does not return until its modal windows are closed, so every answer is queued
// before the call. An empty result means that the save went through without a message box.
QStringList TestReportSave::save(const QString& name, int messageBoxes, const QString& type) {
    QStringList boxes;
    ModalScript script;
    script.then<QFileDialog>([name, type](QFileDialog* dialog) {
        // The type is chosen before the name is put in, so the name stands as given when the
        // dialog is accepted. An empty type leaves the one the dialog offers.
        if (!type.isEmpty())
            dialog->selectNameFilter(type);
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // cast still reaches the dialog's own version.
        static_cast<QDialog*>(dialog)->accept();
    });
    // With two boxes, the first is usually the question before replacing, answered Yes, and the
    // second the error, which has no Yes and is closed with OK.
    for (int i = 0; i < messageBoxes; ++i) {
        script.then<QMessageBox>([&boxes](QMessageBox* box) {
            boxes.append(box->windowTitle() + u'|' + box->text());
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            (yes ? yes : box->button(QMessageBox::Ok))->click();
        });
    }
    Form2->Button4Click();
    // A window that never came is reported in the result instead of being lost: if two boxes were
    // expected and only the question appeared, "(2 of 3 windows came)" is added, and the caller's
    // comparison fails with that text.
    if (!script.finished())
        boxes.append(QStringLiteral("(%1 of %2 windows came)").arg(script.answered()).arg(messageBoxes + 1));
    return boxes;
}

void TestReportSave::writesTheMemoInTheLocalesCodePage_data() {
    QTest::addColumn<QString>("memo"); // null: the memo as start-up leaves it
    QTest::addColumn<bool>("clear");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("bytes");
    // A null string, unlike the empty "" of the emptied memo row, tells the test not to touch the
    // memo.
    const QString fresh;
    QTest::newRow("fresh report") << fresh << false << "C.UTF-8" << header() + "\r\n";
    // Clear leaves the first line and two lines of two spaces each, one more than the report has
    // at start-up once the first entry is still to come.
    QTest::newRow("after Clear") << fresh << true << "C.UTF-8" << header() + "\r\n  \r\n  \r\n";
    QTest::newRow("emptied memo") << "" << false << "C.UTF-8" << QByteArray();
    // Line breaks are turned into CR LF, but none is added after the last line.
    QTest::newRow("last line without a break")
        << "head\nnote" << false << "C.UTF-8" << QByteArray("head\r\nnote");
    // eb is ë and 96 the en dash. U+1D11E takes two UTF-16 units but must give a single "?" (3f),
    // as the Chinese character does.
    QTest::newRow("English") << QStringLiteral("Zo\u00eb \u2013 \U0001D11E \u4e2d\n") << false
                             << "en_GB.UTF-8" << QByteArray::fromHex("5a6feb2096203f203f0d0a");
    // a3 f3 64 9f is the first word. The œ is missing from this code page and becomes the two
    // letters "oe" (6f 65); only a character with no such likeness becomes "?".
    QTest::newRow("Polish") << QStringLiteral("\u0141\u00f3d\u017a \u0153 \u4e2d\n") << false << "pl_PL.UTF-8"
                            << QByteArray::fromHex("a3f3649f206f65203f0d0a");
    // The six Cyrillic letters take one byte each; ö falls back to "o" (6f) and ß to "ss" (73 73).
    QTest::newRow("Russian") << QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442 \u00f6 \u00df\n")
                             << false << "ru_RU.UTF-8" << QByteArray::fromHex("cff0e8e2e5f2206f2073730d0a");
    // The accented Greek letter has a byte of its own, de, while é falls back to a plain "e" (65).
    QTest::newRow("Greek") << QStringLiteral("\u0391\u03b8\u03ae\u03bd\u03b1 \u00e9\n") << false
                           << "el_GR.UTF-8" << QByteArray::fromHex("c1e8deede120650d0a");
}

void TestReportSave::writesTheMemoInTheLocalesCodePage() {
    QFETCH(QString, memo);
    QFETCH(bool, clear);
    QFETCH(QString, locale);
    QFETCH(QByteArray, bytes);
    if (!memo.isNull())
        Form2->Memo1->setPlainText(memo);
    if (clear)
        Form2->Button3->click();
    // Read before saving, to show that the substitutes written to the file do not find their way
    // back into the memo.
    const QString before = Form2->Memo1->text();
    // Set after the program was built, so these rows also require the code page to be looked up
    // when the report is saved, not at start-up.
    qputenv("LC_ALL", locale.toLatin1());
    const QString path = m_dir->filePath(QStringLiteral("report.txt"));

    QCOMPARE(save(path), QStringList());
    // Compared as spaced hex, so a failure shows the differing bytes whatever the code page.
    QCOMPARE(contents(path).toHex(' '), bytes.toHex(' '));
    QCOMPARE(Form2->Memo1->text(), before);
}

void TestReportSave::dialogProposesTimerReportAsTextAndCancelWritesNothing() {
    SaveDialog* dialog = nullptr;
    QString proposed;
    QStringList types;
    QString chosenType;
    ModalScript script;
    script.then<QFileDialog>([&](QFileDialog* shown) {
        dialog = qobject_cast<SaveDialog*>(shown);
        // Read before anything is typed, so this is the dialog's own proposal.
        proposed = shown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        auto* combo = shown->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        for (int i = 0; i < combo->count(); ++i)
            types.append(combo->itemText(i));
        chosenType = combo->currentText();
        shown->reject();
    });
    const QString before = Form2->Memo1->text();
    Form2->Button4Click();
    QCOMPARE(script.answered(), 1);
    QVERIFY(dialog);
    // The closed dialog is deleted only when its deferred deletion is delivered, so the pointer
    // taken in the callback can still be examined here.
    QCOMPARE(dialog, Form2->SaveDialog1);
    QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
    QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(dialog->nameFilters(),
             QStringList({QStringLiteral("Text (*.txt)"), QStringLiteral("Word (*.doc)")}));
    // The list shows the bare type names, while nameFilters() above keeps the patterns that go
    // with them.
    QCOMPARE(types, QStringList({QStringLiteral("Text"), QStringLiteral("Word")}));
    QCOMPARE(chosenType, QStringLiteral("Text"));
    QCOMPARE(dialog->defaultSuffix(), QStringLiteral("txt"));
    QCOMPARE(proposed, QStringLiteral("TimerReport"));

    QCOMPARE(entries(m_dir->path()), QStringList());
    QCOMPARE(Form2->Memo1->text(), before);
    QCOMPARE(Form2->SaveDialog1->fileName(), QStringLiteral("TimerReport"));
}

// An extension is added only to a name that has none, and then it is that of the chosen type:
// "minutes" with Word becomes "minutes.doc", but "minutes.log" and "minutes.doc" stay as typed
// while Text is chosen. An empty type means the one offered.
void TestReportSave::nameWithoutExtensionGetsTheTypesExtension_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("proposed name, Text") << ""
                                         << "TimerReport"
                                         << "TimerReport.txt";
    QTest::newRow("Word") << "Word (*.doc)"
                          << "minutes"
                          << "minutes.doc";
    QTest::newRow("own extension kept") << ""
                                        << "minutes.log"
                                        << "minutes.log";
    QTest::newRow("doc typed, Text chosen") << ""
                                            << "minutes.doc"
                                            << "minutes.doc";
}

void TestReportSave::nameWithoutExtensionGetsTheTypesExtension() {
    QFETCH(QString, type);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QCOMPARE(save(typed, 0, type), QStringList());
    // The whole folder is compared, so a second file under the name without its extension would be
    // noticed.
    QCOMPARE(entries(m_dir->path()), QStringList{written});
    // Either type writes the same plain text.
    QCOMPARE(contents(m_dir->filePath(written)), header() + "\r\n");
}

void TestReportSave::offersTheLastNameAndTypeForTheRunOnly() {
    QDir(m_dir->path()).mkdir(QStringLiteral("meetings"));
    const QString chosen = m_dir->filePath(QStringLiteral("meetings/club.doc"));
    // Saving into a subfolder with the second type makes all three remembered values differ from
    // those of a first dialog: the folder, the name and the type.
    QCOMPARE(save(chosen, 0, QStringLiteral("Word (*.doc)")), QStringList());

    QStringList offered;
    const auto recordAndCancel = [&offered](QFileDialog* dialog) {
        offered = {dialog->directory().absolutePath(),
                   dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
                   dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->currentText()};
        dialog->reject();
    };
    for (int time = 0; time < 2; ++time) { // a cancelled dialog changes nothing either
        ModalScript script;
        script.then<QFileDialog>(recordAndCancel);
        Form2->Button4Click();
        QCOMPARE(script.answered(), 1);
        // The name is offered without its folder, which the dialog shows by itself.
        QCOMPARE(offered, QStringList({m_dir->filePath(QStringLiteral("meetings")),
                                       QStringLiteral("club.doc"), QStringLiteral("Word")}));
    }

    // Nothing of it is written down for a later run.
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    // With the variable unset the search below would start from an empty path and prove nothing
    // about the settings folder.
    QVERIFY(!configHome.isEmpty());
    // Hidden files count too, since settings are often kept in files whose names start with a dot.
    QDirIterator written(configHome, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QVERIFY2(!written.hasNext(), qPrintable(written.hasNext() ? written.next() : QString()));
}

void TestReportSave::closedDialogGoesAndTheNextOffersTheFolderAndViewItWasLeftIn() {
    // The user goes into a folder, switches to the detailed list and cancels; the dialog is deleted
    // once closed, and the next Save must still start there, as the user left it, with the report
    // as it was.
    const QString folder = m_dir->filePath(QStringLiteral("meetings"));
    QDir(m_dir->path()).mkdir(QStringLiteral("meetings"));
    const QString before = Form2->Memo1->text();
    // QPointer turns null when the dialog is destroyed, which is how the deletion is seen below.
    QPointer<SaveDialog> first;
    ModalScript leaveIn;
    leaveIn.then<SaveDialog>([&](SaveDialog* dialog) {
        first = dialog;
        dialog->setDirectory(folder);
        dialog->setViewMode(QFileDialog::Detail);
        dialog->reject();
    });
    Form2->Button4Click();
    QCOMPARE(leaveIn.answered(), 1);
    // No event loop runs between these lines of the test, so the deferred deletion is delivered by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    // The window's own pointer has to be cleared as well; otherwise the next Save would reach for
    // a deleted dialog.
    QVERIFY(!Form2->SaveDialog1);

    QStringList offered;
    ModalScript record;
    record.then<SaveDialog>([&offered](SaveDialog* dialog) {
        offered = {dialog->directory().absolutePath(),
                   dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
                   dialog->viewMode() == QFileDialog::Detail ? QStringLiteral("details")
                                                             : QStringLiteral("list")};
        dialog->reject();
    });
    Form2->Button4Click();
    QCOMPARE(record.answered(), 1);
    // The second dialog is a new object, so the folder and the view come from what was kept when
    // the first one closed. The name is still the proposal, because cancelling chose none.
    QCOMPARE(offered, QStringList({folder, QStringLiteral("TimerReport"), QStringLiteral("details")}));
    QCOMPARE(Form2->Memo1->text(), before);
}

void TestReportSave::replacesAnExistingFileOnlyWhenConfirmed_data() {
    QTest::addColumn<bool>("confirm");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TestReportSave::replacesAnExistingFileOnlyWhenConfirmed() {
    QFETCH(bool, confirm);
    const QString path = m_dir->filePath(QStringLiteral("report.txt"));
    // Longer than the new report, so that a tail of old bytes would show if the file were
    // overwritten without being cut to its new length.
    const QByteArray old(5000, 'o');
    put(path, old);

    QString question;
    ModalScript script;
    script.then<QFileDialog>([path](QFileDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        static_cast<QDialog*>(dialog)->accept();
    });
    script.then<QMessageBox>([&question, confirm](QMessageBox* box) {
        question = box->text();
        box->button(confirm ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    // After No a third answer is needed, or Button4Click() would wait for the open dialog and not
    // return.
    if (!confirm) // back in the dialog, which stays open after No
        script.then<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    Form2->Button4Click();
    QVERIFY(script.finished());
    QVERIFY2(question.contains(QStringLiteral("report.txt")), qPrintable(question));
    QCOMPARE(contents(path), confirm ? header() + "\r\n" : old);
    // Neither answer may leave a temporary or backup file beside the report.
    QCOMPARE(entries(m_dir->path()), QStringList{QStringLiteral("report.txt")});
}

void TestReportSave::fileUnderAMissingFolderCannotBeCreated() {
    const QString path = m_dir->filePath(QStringLiteral("missing/report.txt"));
    const QString before = Form2->Memo1->text();
    // The message box closes the text with a full stop; writeReportFile() returns the same message
    // without it, as the next test expects.
    QCOMPARE(
        save(path, 1),
        QStringList{
            QStringLiteral("Lecternlamp|Cannot create file \"%1\". No such file or directory.").arg(path)});
    QCOMPARE(entries(m_dir->path()), QStringList());
    QCOMPARE(Form2->Memo1->text(), before);
}

// Each row fails for a different reason given by the system, and the message must pass that reason
// on. The test makes "folder" and "plain" for every row; "missing" is not made.
void TestReportSave::fileThatCannotBeCreatedNamesPathAndReason_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder standing where the file should be") << "folder"
                                                              << "Is a directory";
    QTest::newRow("missing folder") << "missing/report.txt"
                                    << "No such file or directory";
    QTest::newRow("file standing where a folder should be") << "plain/report.txt"
                                                            << "Not a directory";
}

void TestReportSave::fileThatCannotBeCreatedNamesPathAndReason() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QDir(m_dir->path()).mkdir(QStringLiteral("folder"));
    put(m_dir->filePath(QStringLiteral("plain")), "plain");
    // A relative name counts from the working folder; the message names the full path.
    const QString workingFolder = QDir::currentPath();
    // The working folder belongs to the whole process, so it is put back straight after the call,
    // before a comparison can leave the test early.
    QDir::setCurrent(m_dir->path());
    const ErrorMessage error = writeReportFile(name, "text");
    QDir::setCurrent(workingFolder);
    QCOMPARE(error.value_or(QString()),
             QStringLiteral("Cannot create file \"%1\". %2").arg(m_dir->filePath(name), reason));
    // What stood in the way must still be there: the folder a folder, and the plain file with its
    // content.
    QVERIFY(QFileInfo(m_dir->filePath(QStringLiteral("folder"))).isDir());
    QCOMPARE(contents(m_dir->filePath(QStringLiteral("plain"))), QByteArray("plain"));
}

void TestReportSave::readOnlyMountKeepsTheOldFile() {
    if (!PrivateMounts::available())
        skipOrFailInCi("no mount namespace of our own (needs root and CAP_SYS_ADMIN)");
    const QString mountPoint = mountTmpfs(QStringLiteral("ro"), "size=64k");
    QVERIFY(!mountPoint.isEmpty());
    const QString path = mountPoint + QStringLiteral("/report.txt");
    put(path, "old report");
    // The old report has to be written before this, while the disk still takes writes. MS_REMOUNT
    // changes the mounted disk in place, so the file stays on it.
    QCOMPARE(mount(nullptr, QFile::encodeName(mountPoint).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                   "size=64k"),
             0);

    const QStringList boxes = save(path, 2);
    QCOMPARE(boxes.size(), 2); // the question before replacing, then the error
    QCOMPARE(boxes.last(),
             QStringLiteral("Lecternlamp|Cannot create file \"%1\". Read-only file system.").arg(path));
    QCOMPARE(contents(path), QByteArray("old report"));
}

// The disk holds 64 KiB, or 65,536 bytes. The 100,000 bytes could not fit even on an empty one,
// while the 100 bytes fail only because no room is left.
void TestReportSave::fullDiskKeepsTheOldFile_data() {
    QTest::addColumn<int>("memoSize");
    QTest::newRow("a short report") << 100;
    QTest::newRow("a report larger than the disk") << 100'000;
}

void TestReportSave::fullDiskKeepsTheOldFile() {
    QFETCH(int, memoSize);
    if (!PrivateMounts::available())
        skipOrFailInCi("no mount namespace of our own (needs root and CAP_SYS_ADMIN)");
    const QString mountPoint = mountTmpfs(QStringLiteral("full"), "size=64k");
    QVERIFY(!mountPoint.isEmpty());
    const QString path = mountPoint + QStringLiteral("/report.txt");
    const QByteArray old(8192, 'o');
    put(path, old);
    // Filled after the old report is in place, so the old file is whole and there is no room for a
    // second one beside it.
    QVERIFY(fillDisk(mountPoint + QStringLiteral("/filler"))); // the rest of the disk
    Form2->Memo1->setPlainText(QString(memoSize, u'x'));

    const QStringList boxes = save(path, 2);
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.last(), QStringLiteral("Lecternlamp|Stream write error."));
    QCOMPARE(contents(path), old);
    // A new file begun and then given up must be gone again, leaving just the two that were there.
    QCOMPARE(entries(mountPoint), QStringList({QStringLiteral("filler"), QStringLiteral("report.txt")}));
}

void TestReportSave::failingDeviceGivesAStreamWriteError() {
    if (!PrivateMounts::available())
        skipOrFailInCi("no mount namespace of our own (needs root and CAP_SYS_ADMIN)");
    // A device like /dev/full of our own, on a disk of our own.
    const QString mountPoint = mountTmpfs(QStringLiteral("dev"), "size=64k");
    QVERIFY(!mountPoint.isEmpty());
    const QString path = mountPoint + QStringLiteral("/full.dev");
    if (mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        skipOrFailInCi("cannot make a device node (needs CAP_MKNOD)");

    // The node already exists, so the question before replacing comes first and the error second,
    // at index 1. value() gives an empty string when there is no second box, so the comparison
    // fails instead of reading past the list.
    QCOMPARE(save(path, 2).value(1), QStringLiteral("Lecternlamp|Stream write error."));
    struct stat status {};
    QCOMPARE(stat(QFile::encodeName(path).constData(), &status), 0);
    // The save must write to the device itself. Putting a finished new file in its place would
    // succeed and leave an ordinary file here.
    QVERIFY(S_ISCHR(status.st_mode));
    QCOMPARE(entries(mountPoint), QStringList{QStringLiteral("full.dev")});
}

void TestReportSave::fileInAFolderClosedToNewFilesIsOverwrittenInPlace_data() {
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("room for the text") << false;
    QTest::newRow("disk full") << true;
}

void TestReportSave::fileInAFolderClosedToNewFilesIsOverwrittenInPlace() {
    QFETCH(bool, diskFull);
    // Root is needed both to mount the disk and to switch the user id for file access below.
    if (!PrivateMounts::available() || geteuid() != 0)
        skipOrFailInCi("no mount namespace of our own, or not root to act as another user");
    // QTemporaryDir makes its folder for the owner alone; the other user needs execute permission
    // on it to reach the disk mounted inside.
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::permissions(m_dir->path()) | QFile::ExeOther));
    const QString mountPoint = mountTmpfs(QStringLiteral("disk"), "size=64k");
    QVERIFY(!mountPoint.isEmpty());
    // A folder where an ordinary user may change the report but make no new file.
    const QString folder = mountPoint + QStringLiteral("/closed");
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/report.txt");
    const QByteArray old(100, 'o');
    put(path, old);
    QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOther));
    // Without write permission on the folder no temporary file can be made next to the report, so
    // the report can only be changed by writing into the existing file, which the line above
    // opened to others.
    QVERIFY(QFile::setPermissions(folder,
                                  QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    // The filler lies beside the closed folder, not in it, so the folder's listing at the end
    // still holds the report alone.
    if (diskFull)
        QVERIFY(fillDisk(mountPoint + QStringLiteral("/filler")));
    // With blocks of 4096 bytes this takes five where the old text took one, so writing in place
    // needs room that the full disk does not have.
    const QByteArray report(20'000, 'r'); // more than the old file's one block

    // Only the ids used for file access change; the process stays root and can switch back.
    // Leaving user id 0 also drops root's power to ignore permissions, without which the closed
    // folder would not stop it.
    setfsgid(65534); // nobody, for this thread's file access
    setfsuid(65534);
    // Nothing that could return early stands between the switch and its undoing, so later tests
    // and cleanup() run with root's file access again.
    const ErrorMessage error = writeReportFile(path, report);
    setfsuid(0);
    setfsgid(0);
    QCOMPARE(error.value_or(QString()), diskFull ? QStringLiteral("Stream write error") : QString());
    // Even without a second file to fall back on, a save that fails for lack of room must leave
    // the old 100 bytes, neither cut short nor partly overwritten.
    QCOMPARE(contents(path), diskFull ? old : report);
    QCOMPARE(entries(folder), QStringList{QStringLiteral("report.txt")});
}

PRIVATE_MOUNTS_TEST_MAIN(TestReportSave)

#include "tst_report_save.moc"
