// bench_meeting: three hours of a club meeting on the fake clock, run as fast as the machine goes,
// on the real windows of the program (as start-up builds them) and its real cue player: thirty
// speeches over every range, some started by the count-down, each stopped and recorded under a
// speaker's name, lamp tests, the report saved and printed to PDF, the window resized. It prints
// its resident memory at the start and every simulated half hour:
//   "meeting t=<hours>h rss_kb=... hwm_kb=... report_lines=..."
//   bench_meeting OUTPUT_FOLDER
#include "About/taboutbox.h"
#include "TimerUnit_2_1/tform1.h"
#include "app/program.h"
#include "platform/clock.h"
#include "platform/error_box.h"
#include "platform/fonts.h"
#include "platform/no_settings.h"
#include "proc_stats.h"
#include "report/input_query.h"
#include "report/memo.h"
#include "report/report_printing.h"
#include "report/save_dialog.h"
#include "report/tform2.h"
#include "signals/audio_cue_player.h"
#include "support/modal_script.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPrinter>
#include <cstdio>
#include <iterator>
#include <unistd.h>

namespace {
constexpr int meetingSeconds = 3 * 3600;
constexpr int halfHour = 1800;

// One speech: the range (a preset button, or the manual one with its minutes) and how long it runs.
struct Speech {
    const char* range;
    int seconds;
    int manualMin = 0;
    int manualMax = 0;
};

// A meeting's worth: table topics and evaluations between prepared speeches, every range at least
// once, speeches stopped short of the minimum, between the lamps, past the maximum and past the
// applause, and manual ranges with coinciding and reversed thresholds.
const Speech speeches[] = {
    {"button0102", 75},        {"button0102", 130},      {"button0102", 140},      {"button0102", 50},
    {"button0203", 150},       {"button0203", 170},      {"button0203", 200},      {"button0406", 290},
    {"button0507", 400},       {"button0608", 430},      {"button0810", 560},      {"button1012", 690},
    {"button1215", 850},       {"button1520", 1100},     {"buttonman", 250, 3, 5}, {"button0102", 95},
    {"button0102", 118},       {"button0203", 160},      {"button0203", 185},      {"button0406", 380},
    {"button0406", 330},       {"buttonman", 305, 5, 5}, {"buttonman", 30, 0, 0},  {"button0102", 100},
    {"button0203", 140},       {"button0406", 250},      {"button0507", 330},      {"button0608", 500},
    {"buttonman", 620, 10, 5}, {"button0203", 175},
};
constexpr int speechCount = int(std::size(speeches));
constexpr int countDownSeconds = 12;

const QString names[] = {
    QStringLiteral("Ada"),    QStringLiteral("Zoë Müller"), QStringLiteral("Bartholomew"),
    QStringLiteral("Łukasz"), QStringLiteral("Guest"),      QStringLiteral("Chidi O."),
    QStringLiteral("")};

class Meeting {
public:
    Meeting(TForm1& form, FakeClock& clock, const QString& folder)
        : m_form(form)
        , m_clock(clock)
        , m_folder(folder) {}

    void run() {
        m_form.Recordtimes->setChecked(true);
        int speaking = 0;
        for (const Speech& speech : speeches)
            speaking += speech.seconds;
        const int countDowns = (speechCount + 2) / 3;
        const int gap = qMax(20, (meetingSeconds - speaking - countDowns * countDownSeconds) / speechCount);

        reportMemory();
        for (int i = 0; i < speechCount; ++i) {
            between(i, gap);
            speech(i);
        }
        while (m_seconds < meetingSeconds)
            second();
        std::printf("meeting done speeches=%d saves=%d prints=%d resizes=%d lamp_tests=%d report_lines=%d\n",
                    speechCount, m_saves, m_prints, m_resizes, m_lampTests, Form2->Memo1->lineCount());
    }

private:
    // One second of the meeting: the clock moves on and each running timer ticks, as in the event
    // loop, and the windows repaint.
    void second() {
        m_clock.advanceMs(1000);
        m_form.Timer1->fire();
        m_form.Timer2->fire();
        QCoreApplication::processEvents();
        ++m_seconds;
        if (m_seconds % halfHour == 0)
            reportMemory();
    }

    void seconds(int count) {
        for (int i = 0; i < count; ++i)
            second();
    }

    void reportMemory() {
        const ProcStats::Memory memory = ProcStats::memory(getpid());
        std::printf("meeting t=%.1fh rss_kb=%ld hwm_kb=%ld report_lines=%d\n", m_seconds / 3600.0,
                    memory.rssKb, memory.hwmKb, Form2->Memo1->lineCount());
        std::fflush(stdout);
    }

    // What happens between two speeches, the clock halted.
    void between(int index, int gap) {
        int used = 0;
        // Every kind of action comes round within the first half hour, so that growth after it
        // is growth, not a first use.
        if (index % 5 == 0) {
            lampTest(index);
            ++used;
        }
        if (index % 4 == 1) {
            resizeWindow(index);
            ++used;
        }
        if (index % 6 == 2) {
            saveReport();
            ++used;
        }
        if (index % 10 == 3) {
            printReport();
            ++used;
        }
        seconds(qMax(1, gap - used));
    }

    void speech(int index) {
        const Speech& speech = speeches[index];
        auto* range = m_form.findChild<QRadioButton*>(QLatin1String(speech.range));
        Q_ASSERT(range);
        range->click();
        if (range == m_form.buttonman) {
            m_form.manSpinEditmin->setValue(speech.manualMin);
            m_form.manSpinEditmax->setValue(speech.manualMax);
        }
        if (index % 3 == 0) {
            m_form.CDown->click();
            while (!m_form.Timer1->enabled())
                second();
        } else {
            m_form.StartB->click();
        }
        seconds(speech.seconds);

        // Stop freezes the time and asks for the speaker's name; now and then a second Stop resets.
        const QString name = names[index % int(std::size(names))];
        ModalScript answerName;
        answerName.then<InputQueryDialog>([name](InputQueryDialog* prompt) {
            prompt->setTextValue(name);
            prompt->accept();
        });
        m_form.StopB->click();
        second();
        if (index % 2 == 0)
            m_form.StopB->click();
    }

    void lampTest(int index) {
        Shape* lamps[] = {m_form.Shape1, m_form.Shape2, m_form.Shape3};
        Shape* lamp = lamps[index % 3];
        const QPoint at = lamp->rect().center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, lamp->mapToGlobal(at));
        QCoreApplication::sendEvent(lamp, &rightClick);
        second();
        ++m_lampTests;
    }

    void resizeWindow(int index) {
        const QSize sizes[] = {{1353, 509}, {1100, 700}, {700, 420}, {1280, 1000}};
        m_form.resize(sizes[index % 4]);
        QCoreApplication::processEvents();
        m_form.resize(TForm1::designClientSize);
        second();
        ++m_resizes;
    }

    // T-Report, Save under a new name, Close.
    void saveReport() {
        const QString path = QDir(m_folder).filePath(QStringLiteral("report-%1.txt").arg(++m_saves));
        ModalScript saveAndClose;
        saveAndClose
            .then<TForm2>([](TForm2* report) {
                report->Button4->click();
                report->Button2->click();
            })
            .then<SaveDialog>([path](SaveDialog* dialog) {
                // Typed into the name field, as a user does: the dialog may still be settling its own
                // proposal.
                dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
                // QFileDialog hides accept(); through QDialog it is still its own, which takes the typed
                // name.
                static_cast<QDialog*>(dialog)->accept();
            });
        m_form.Button2->click();
        second();
    }

    // The report printed as Print does once the print dialog is accepted, to a PDF file.
    void printReport() {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir(m_folder).filePath(QStringLiteral("report-%1.pdf").arg(++m_prints)));
        if (const ErrorMessage error = ::printReport(printer, *Form2->Memo1))
            qFatal("%s", qPrintable(*error));
        second();
    }

    TForm1& m_form;
    FakeClock& m_clock;
    QString m_folder;
    int m_seconds = 0;
    int m_saves = 0;
    int m_prints = 0;
    int m_resizes = 0;
    int m_lampTests = 0;
};
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    nameApplication();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    QDir().mkpath(folder);
    FakeClock clock;
    Clock::install(&clock);
    AudioCuePlayer cuePlayer;
    CuePlayer::install(&cuePlayer);

    {
        Program program;
        program.showMainWindow();
        QCoreApplication::processEvents();

        QElapsedTimer wall;
        wall.start();
        Meeting(program.mainWindow(), clock, folder).run();
        std::printf("meeting wall_s=%.1f\n", wall.elapsed() / 1000.0);
    }
    CuePlayer::install(nullptr);
    Clock::install(nullptr);
    return 0;
}
