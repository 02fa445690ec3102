// bench_meeting_floor: the floor of the meeting's memory. A bare Qt Widgets window of the main
// window's size, centred like it (bench_bare_window), that has then done once what a meeting does
// that a window alone does not: printed (the print dialog opened on the default printer and
// cancelled, where there is one, as the meeting does, and a page of text printed to a PDF file) and
// played one sound through the sound server's client library, whose connection it keeps, as the
// cue player does. It then prints its resident memory, in total and by mapping, as bench_meeting
// does at the meeting's end, and ends:
//   "floor rss_kb=... hwm_kb=... printed=0|1 print_dialog=0|1 sound=0|1"
//   "floor memory rss_kb=... heap_kb=... anonymous_kb=... code_kb=... data_kb=..."
//   "floor map kind=... kb=... name=..."
//   bench_meeting_floor OUTPUT_FOLDER
#include "proc_stats.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <pulse/pulseaudio.h>

#include <cmath>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>
#include <vector>

#include "platform/window_placement.h"

namespace {
// One second of a 1 kHz tone, 8-bit at 8000 Hz (the cues' own format), handed to the sound server
// whole on a stream of its own, and played out; the connection stays, as the cue player's does.
class OneSound {
public:
    // Whether the sound was played out (false without a sound server).
    bool play() {
        m_loop = pa_threaded_mainloop_new();
        if (!m_loop || pa_threaded_mainloop_start(m_loop) < 0)
            return false;
        pa_threaded_mainloop_lock(m_loop);
        m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "bench_meeting_floor");
        pa_context_set_state_callback(m_context, &OneSound::signal, m_loop);
        bool played = false;
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0 && waitUntilReady())
            played = playTone();
        pa_threaded_mainloop_unlock(m_loop);
        return played;
    }

    ~OneSound() {
        if (!m_loop)
            return;
        pa_threaded_mainloop_stop(m_loop);
        if (m_context) {
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
        pa_threaded_mainloop_free(m_loop);
    }

private:
    static void signal(pa_context*, void* loop) {
        pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
    }
    static void drained(pa_stream*, int, void* done) { *static_cast<bool*>(done) = true; }

    bool waitUntilReady() {
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(m_context);
            if (state == PA_CONTEXT_READY)
                return true;
            if (!PA_CONTEXT_IS_GOOD(state))
                return false;
            pa_threaded_mainloop_wait(m_loop);
        }
    }

    bool playTone() {
        constexpr int rate = 8000;
        std::vector<uint8_t> samples(rate);
        for (int i = 0; i < rate; ++i)
            samples[size_t(i)] = uint8_t(128 + 60 * std::sin(2 * M_PI * 1000 * i / rate));
        const pa_sample_spec format{PA_SAMPLE_U8, rate, 1};
        pa_stream* stream = pa_stream_new(m_context, "tone", &format, nullptr);
        pa_stream_set_state_callback(
            stream,
            [](pa_stream*, void* loop) {
                pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
            },
            m_loop);
        pa_buffer_attr buffer{};
        buffer.maxlength = buffer.tlength = buffer.prebuf = uint32_t(samples.size());
        buffer.minreq = buffer.fragsize = uint32_t(-1);
        bool played = false;
        if (pa_stream_connect_playback(stream, nullptr, &buffer, PA_STREAM_NOFLAGS, nullptr, nullptr) >= 0) {
            while (pa_stream_get_state(stream) == PA_STREAM_CREATING)
                pa_threaded_mainloop_wait(m_loop);
            if (pa_stream_get_state(stream) == PA_STREAM_READY &&
                pa_stream_write(stream, samples.data(), samples.size(), nullptr, 0, PA_SEEK_RELATIVE) == 0) {
                bool done = false;
                pa_operation* drain = pa_stream_drain(stream, &OneSound::drained, &done);
                // The drain's answer comes on the loop's thread; it wakes this one through the loop.
                while (drain && pa_operation_get_state(drain) == PA_OPERATION_RUNNING) {
                    pa_threaded_mainloop_unlock(m_loop);
                    usleep(5000);
                    pa_threaded_mainloop_lock(m_loop);
                }
                if (drain)
                    pa_operation_unref(drain);
                played = done;
            }
            pa_stream_disconnect(stream);
        }
        pa_stream_unref(stream);
        return played;
    }

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
};

// The print dialog on the default printer, opened, painted and cancelled, as the meeting's Print is.
bool openAndCancelPrintDialog(QWidget* owner) {
    if (QPrinterInfo::defaultPrinter().isNull())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    auto* dialog = new QPrintDialog(&printer, owner);
    QTimer::singleShot(0, dialog, [dialog] {
        if (QTest::qWaitForWindowExposed(dialog))
            QCoreApplication::processEvents();
        dialog->reject();
    });
    dialog->exec();
    delete dialog;
    return true;
}

// A page of text printed to a PDF file, as the report's Print does once its dialog is accepted.
bool printPage(const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 10));
    const int line = painter.fontMetrics().lineSpacing();
    for (int i = 0; i < 60; ++i)
        painter.drawText(0, line * (i + 1),
                         QStringLiteral("%1  Speaker %2  05 : 12  [green]").arg(i + 1).arg(i));
    return painter.end();
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    QDir().mkpath(folder);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(902, 509);
    centreOnScreen(&window);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window was not shown");

    const bool dialog = openAndCancelPrintDialog(&window);
    const bool printed = printPage(QDir(folder).filePath(QStringLiteral("floor.pdf")));
    OneSound sound;
    const bool played = sound.play();
    // What the program does once a dialog has gone (platform/release_memory.cpp).
    QCoreApplication::processEvents();
    malloc_trim(0);
    QTest::qWait(500);

    const ProcStats::Memory memory = ProcStats::memory(getpid());
    std::printf("floor rss_kb=%ld hwm_kb=%ld printed=%d print_dialog=%d sound=%d\n", memory.rssKb,
                memory.hwmKb, printed, dialog, played);
    long heap = 0, anonymous = 0, code = 0, data = 0, total = 0;
    const std::vector<ProcStats::Mapping> mappings = ProcStats::residentByMapping(getpid());
    for (const ProcStats::Mapping& mapping : mappings) {
        total += mapping.rssKb;
        if (mapping.name == "[heap]")
            heap += mapping.rssKb;
        else if (mapping.kind == "memory")
            anonymous += mapping.rssKb;
        else if (mapping.kind == "code")
            code += mapping.rssKb;
        else
            data += mapping.rssKb;
    }
    std::printf("floor memory rss_kb=%ld heap_kb=%ld anonymous_kb=%ld code_kb=%ld data_kb=%ld\n", total, heap,
                anonymous, code, data);
    for (const ProcStats::Mapping& mapping : mappings)
        if (mapping.rssKb >= 64)
            std::printf("floor map kind=%s kb=%ld name=%s\n", mapping.kind.c_str(), mapping.rssKb,
                        mapping.name.c_str());
    return 0;
}
