// bench_meeting: three hours of a club meeting on the fake clock, run as fast as the machine goes,
// on the real windows of the program (as start-up builds them) and its real cue player: thirty
// speeches over every range, some started by the count-down, each stopped and recorded under a
// speaker's name, lamp tests, the report saved and printed to PDF (its print dialog opened and
// cancelled where there is a default printer), the window resized. It prints its resident memory at
// the start and every simulated half hour, how long each opening of the report window and its
// dialogs took from the click to the window painted, and the resident memory by mapping (heap,
// other anonymous memory, each file's code and data) at the start and at the end:
//   "meeting t=<hours>h rss_kb=... hwm_kb=... report_lines=..."
//   "meeting opening window=report|save|print first_ms=... second_ms=... later_median_ms=... openings=..."
//   "meeting memory at=start|end rss_kb=... heap_kb=... anonymous_kb=... code_kb=... data_kb=..."
//   "meeting map kind=... start_kb=... end_kb=... change_kb=... name=..."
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
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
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

// Times the openings of one kind of window: from the click that opens it to its first frame painted
// (the last of the window's widgets to paint in it).
class OpeningTimer : public QObject {
public:
    OpeningTimer(const char* name, std::function<bool(QWidget*)> isWindow)
        : m_name(name)
        , m_isWindow(std::move(isWindow)) {
        qApp->installEventFilter(this);
    }

    // The click is about to happen.
    void clicked() {
        m_clock.start();
        m_waiting = true;
        m_inFrame = false;
    }

    // Waits (up to 5 s) until the window opened since clicked() has been painted, so that its
    // answer does not close it first.
    void waitUntilPainted() {
        QElapsedTimer deadline;
        deadline.start();
        while (m_waiting && deadline.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (m_waiting)
            qFatal("the %s window was not painted within 5 s", m_name);
    }

    void print() const {
        std::vector<double> later(m_openings.size() > 2 ? m_openings.begin() + 2 : m_openings.end(),
                                  m_openings.end());
        std::sort(later.begin(), later.end());
        const auto at = [this](size_t i) { return i < m_openings.size() ? m_openings[i] : -1.0; };
        std::printf(
            "meeting opening window=%s first_ms=%.1f second_ms=%.1f later_median_ms=%.1f openings=%zu\n",
            m_name, at(0), at(1), later.empty() ? -1.0 : later[later.size() / 2], m_openings.size());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_waiting)
            return false;
        // The window and its children paint one after the other in one go; the first event of any
        // other kind after them ends the frame.
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            m_isWindow(static_cast<QWidget*>(watched)->window())) {
            m_lastPaintMs = m_clock.nsecsElapsed() / 1e6;
            m_inFrame = true;
        } else if (m_inFrame) {
            m_openings.push_back(m_lastPaintMs);
            m_waiting = false;
            m_inFrame = false;
        }
        return false;
    }

private:
    const char* m_name;
    std::function<bool(QWidget*)> m_isWindow;
    QElapsedTimer m_clock;
    bool m_waiting = false;
    bool m_inFrame = false;
    double m_lastPaintMs = 0;
    std::vector<double> m_openings;
};

// Resident memory by mapping, summed by kind and kept by name, for the table of what grew.
struct MemoryMap {
    static MemoryMap read() {
        MemoryMap map;
        for (const ProcStats::Mapping& mapping : ProcStats::residentByMapping(getpid())) {
            map.byName[mapping.kind + ' ' + mapping.name] = mapping.rssKb;
            map.total += mapping.rssKb;
            if (mapping.name == "[heap]")
                map.heap += mapping.rssKb;
            else if (mapping.kind == "memory")
                map.anonymous += mapping.rssKb;
            else if (mapping.kind == "code")
                map.code += mapping.rssKb;
            else
                map.data += mapping.rssKb;
        }
        return map;
    }

    void print(const char* at) const {
        std::printf("meeting memory at=%s rss_kb=%ld heap_kb=%ld anonymous_kb=%ld code_kb=%ld data_kb=%ld\n",
                    at, total, heap, anonymous, code, data);
    }

    // Every mapping of at least 64 kB at either end, largest at the end first.
    static void printChanges(const MemoryMap& start, const MemoryMap& end) {
        std::map<std::string, std::pair<long, long>> both;
        for (const auto& [name, kb] : start.byName)
            both[name].first = kb;
        for (const auto& [name, kb] : end.byName)
            both[name].second = kb;
        std::vector<std::pair<std::string, std::pair<long, long>>> rows(both.begin(), both.end());
        std::sort(rows.begin(), rows.end(),
                  [](const auto& a, const auto& b) { return a.second.second > b.second.second; });
        for (const auto& [key, kb] : rows) {
            if (std::max(kb.first, kb.second) < 64)
                continue;
            const auto blank = key.find(' ');
            std::printf("meeting map kind=%s start_kb=%ld end_kb=%ld change_kb=%ld name=%s\n",
                        key.substr(0, blank).c_str(), kb.first, kb.second, kb.second - kb.first,
                        key.substr(blank + 1).c_str());
        }
    }

    std::map<std::string, long> byName;
    long total = 0;
    long heap = 0;
    long anonymous = 0;
    long code = 0;
    long data = 0;
};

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

        // Start-up is over once the main window has been shown and painted.
        if (!QTest::qWaitForWindowExposed(&m_form))
            qFatal("the main window was not shown");
        QCoreApplication::processEvents();
        reportMemory();
        const MemoryMap start = MemoryMap::read();
        for (int i = 0; i < speechCount; ++i) {
            between(i, gap);
            speech(i);
        }
        while (m_seconds < meetingSeconds)
            second();
        std::printf("meeting done speeches=%d saves=%d prints=%d print_dialogs=%d resizes=%d lamp_tests=%d "
                    "report_lines=%d\n",
                    speechCount, m_saves, m_prints, m_printDialogs, m_resizes, m_lampTests,
                    Form2->Memo1->lineCount());
        for (const OpeningTimer* timer : {&m_reportOpening, &m_saveOpening, &m_printOpening})
            timer->print();
        const MemoryMap end = MemoryMap::read();
        start.print("start");
        end.print("end");
        MemoryMap::printChanges(start, end);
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
            .then<TForm2>([this](TForm2* report) {
                m_reportOpening.waitUntilPainted();
                m_saveOpening.clicked();
                report->Button4->click();
                report->Button2->click();
            })
            .then<SaveDialog>([this, path](SaveDialog* dialog) {
                m_saveOpening.waitUntilPainted();
                // Typed into the name field, as a user does: the dialog may still be settling its own
                // proposal.
                dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
                // QFileDialog hides accept(); through QDialog it is still its own, which takes the typed
                // name.
                static_cast<QDialog*>(dialog)->accept();
            });
        m_reportOpening.clicked();
        m_form.Button2->click();
        second();
    }

    // T-Report, Print, the print dialog cancelled, Close; then the report printed as Print does
    // once the print dialog is accepted, to a PDF file. Without a default printer Print opens no
    // dialog, and only the PDF is printed.
    void printReport() {
        if (!QPrinterInfo::defaultPrinter().isNull()) {
            ModalScript printAndClose;
            printAndClose
                .then<TForm2>([this](TForm2* report) {
                    m_reportOpening.waitUntilPainted();
                    m_printOpening.clicked();
                    report->Button1->click();
                    report->Button2->click();
                })
                .then<QPrintDialog>([this](QPrintDialog* dialog) {
                    m_printOpening.waitUntilPainted();
                    dialog->reject();
                    ++m_printDialogs;
                });
            m_reportOpening.clicked();
            m_form.Button2->click();
        }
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
    int m_printDialogs = 0;
    OpeningTimer m_reportOpening{"report",
                                 [](QWidget* window) { return qobject_cast<TForm2*>(window) != nullptr; }};
    OpeningTimer m_saveOpening{"save",
                               [](QWidget* window) { return qobject_cast<SaveDialog*>(window) != nullptr; }};
    OpeningTimer m_printOpening{
        "print", [](QWidget* window) { return qobject_cast<QPrintDialog*>(window) != nullptr; }};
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
