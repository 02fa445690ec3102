// Where the program's file dialogs start in a run: the first, whichever window opens it, in the
// user's Documents folder on Windows and in the working folder elsewhere; every later one where
// Qt's dialogs and the windows remember. The run's first dialog comes once per process, so the
// whole run is one test.

#include "agenda/agenda_switch.h"
#include "agenda/agenda_window.h"
#include "report/save_dialog.h"
#include "support/modal_script.h"
#include "support/program_fixture.h"

#include <QDir>
#include <QFileDialog>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_WIN
#include <shlobj.h>
#include <windows.h>
#endif

namespace {

// The folder the run's first dialog must start in, as the system names it.
QString expectedFirstFolder() {
#ifdef Q_OS_WIN
    // The shell's own name for the user's documents, not Qt's.
    wchar_t path[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, path)))
        return QString();
    return QDir::fromNativeSeparators(QString::fromWCharArray(path));
#else
    return QDir::currentPath();
#endif
}

// Notes the folder a file dialog shows as it opens, moves it to another and cancels it, as a
// user who looked elsewhere and changed their mind.
std::function<void(QFileDialog*)> noteAndLeaveIn(QString* shown, const QString& elsewhere) {
    return [shown, elsewhere](QFileDialog* dialog) {
        *shown = dialog->directory().absolutePath();
        dialog->setDirectory(elsewhere);
        dialog->reject();
    };
}

bool sameFolder(const QString& a, const QString& b) {
    return !a.isEmpty() && !b.isEmpty() && QDir(a) == QDir(b);
}

} // namespace

class TestFileDialogStart : public QObject {
    Q_OBJECT
private slots:
    void firstDialogStartsInTheUsersFolderAndLaterOnesWhereRemembered();
};

void TestFileDialogStart::firstDialogStartsInTheUsersFolderAndLaterOnesWhereRemembered() {
    // A working folder of the test's own, which no other folder of the run is.
    QTemporaryDir working;
    QTemporaryDir elsewhere;
    QTemporaryDir third;
    QVERIFY(working.isValid() && elsewhere.isValid() && third.isValid());
    const auto back = qScopeGuard([before = QDir::currentPath()] { QDir::setCurrent(before); });
    QVERIFY(QDir::setCurrent(working.path()));
    const QString first = expectedFirstFolder();
    QVERIFY2(QDir(first).exists(), qPrintable(first));
#ifdef Q_OS_WIN
    QVERIFY(!sameFolder(first, working.path()));
#endif

    ProgramFixture program;
    TForm1& form = program.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // The report's Save is the run's first file dialog.
    QString shown;
    {
        ModalScript script;
        script.then<SaveDialog>(noteAndLeaveIn(&shown, elsewhere.path()));
        Form2->Button4Click();
        QCOMPARE(script.answered(), 1);
    }
    QVERIFY2(sameFolder(shown, first), qPrintable(shown + QStringLiteral(" is not ") + first));

    // The agenda's Export starts where the report's dialog was left, as Qt remembers it.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(form.windowHandle(), Qt::Key_F7);
    auto* agendaSwitch = form.findChild<AgendaSwitch*>();
    QVERIFY(agendaSwitch && agendaSwitch->window());
    AgendaWindow* agenda = agendaSwitch->window();
    {
        ModalScript script;
        script.then<QFileDialog>(noteAndLeaveIn(&shown, third.path()));
        agenda->exportTimedMeeting();
        QCOMPARE(script.answered(), 1);
    }
    QVERIFY2(sameFolder(shown, elsewhere.path()), qPrintable(shown));

    // The agenda's Open starts where its Export was left; the report's Save where the report's
    // own dialog was left, which it remembers itself.
    {
        ModalScript script;
        script.then<QFileDialog>(noteAndLeaveIn(&shown, elsewhere.path()));
        agenda->openAgenda();
        QCOMPARE(script.answered(), 1);
    }
    QVERIFY2(sameFolder(shown, third.path()), qPrintable(shown));
    {
        ModalScript script;
        script.then<SaveDialog>(noteAndLeaveIn(&shown, third.path()));
        Form2->Button4Click();
        QCOMPARE(script.answered(), 1);
    }
    QVERIFY2(sameFolder(shown, elsewhere.path()), qPrintable(shown));
}

QTEST_MAIN(TestFileDialogStart)
#include "tst_file_dialog_start.moc"
