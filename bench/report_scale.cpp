// bench_report_scale: Save and Print of a long timer report on the real report window. The memo is
// filled with the header and ENTRIES recorded speeches (a line of two spaces and a record line
// each); then Save is pressed SAVE_RUNS times, its dialog answered at once, and the report printed
// PRINT_RUNS times to a PDF file as Print does once its dialog is accepted. Save is timed from the
// moment the dialog closes to the end of the handler (the file written and in place), Print over
// the whole print job. One line per run:
//   "save_ms=... bytes=..."  and  "print_ms=..."
//   bench_report_scale OUTPUT_FOLDER [ENTRIES [SAVE_RUNS [PRINT_RUNS]]]
#include "TimerUnit_2_1/speech_ranges.h"
#include "platform/error_box.h"
#include "platform/fonts.h"
#include "platform/no_settings.h"
#include "report/memo.h"
#include "report/recording.h"
#include "report/report_printing.h"
#include "report/report_text.h"
#include "report/save_dialog.h"
#include "report/tform2.h"
#include "support/modal_script.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <cstdio>

namespace {
QString reportOf(int entries) {
    const QString names[] = {QStringLiteral("Ada Lovelace"), QStringLiteral("Zoë Müller"),
                             QStringLiteral("Guest"), QStringLiteral("Bartholomew Featherstonehaugh")};
    QString text = reportHeaderLine() + u'\n';
    text.reserve(entries * 64);
    for (int i = 0; i < entries; ++i) {
        const int minutes = 1 + i % 15;
        text += QStringLiteral("  \n");
        text += recordLine(names[i % 4] + QLatin1Char(' ') + QString::number(i + 1),
                           elapsedClockText(40 + (i * 37) % 1200), minutes * 60, (minutes + 2) * 60);
        text += u'\n';
    }
    return text;
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lecternlamp"));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    const int entries = argc > 2 ? QByteArray(argv[2]).toInt() : 10000;
    const int saveRuns = argc > 3 ? QByteArray(argv[3]).toInt() : 5;
    const int printRuns = argc > 4 ? QByteArray(argv[4]).toInt() : 3;
    QDir().mkpath(folder);
    keepNothingBetweenRuns();
    registerProgramFonts();

    Form2.makeWith([] { return new TForm2; });
    Form2->Memo1->setPlainText(reportOf(entries));
    std::printf("report lines=%d\n", Form2->Memo1->lineCount());

    QElapsedTimer clock;
    clock.start();
    qint64 dialogClosedNs = 0;
    for (int run = 1; run <= saveRuns; ++run) {
        const QString path = QDir(folder).filePath(QStringLiteral("scale-%1.txt").arg(run));
        QFile::remove(path);
        // The dialog Save is about to show: each Save may make a new one.
        QObject::connect(Form2->saveDialog(), &QDialog::finished,
                         [&] { dialogClosedNs = clock.nsecsElapsed(); });
        ModalScript answerSave;
        answerSave.then<SaveDialog>([path](SaveDialog* dialog) {
            // Typed into the name field, as a user does: the dialog may still be settling its own proposal.
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            // QFileDialog hides accept(); through QDialog it is still its own, which takes the typed name.
            static_cast<QDialog*>(dialog)->accept();
        });
        Form2->Button4Click();
        const qint64 doneNs = clock.nsecsElapsed();
        std::printf("save_ms=%.2f bytes=%lld\n", (doneNs - dialogClosedNs) / 1e6, QFileInfo(path).size());
        std::fflush(stdout);
    }
    for (int run = 1; run <= printRuns; ++run) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir(folder).filePath(QStringLiteral("scale-%1.pdf").arg(run)));
        const qint64 startNs = clock.nsecsElapsed();
        if (const ErrorMessage error = printReport(printer, *Form2->Memo1))
            qFatal("%s", qPrintable(*error));
        std::printf("print_ms=%.2f\n", (clock.nsecsElapsed() - startNs) / 1e6);
        std::fflush(stdout);
    }
    Form2.forget();
    return 0;
}
