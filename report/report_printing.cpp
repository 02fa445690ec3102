#include "report/report_printing.h"

#include "platform/line_printer.h"
#include "report/memo.h"

void printReport(QPagedPaintDevice& device, const Memo& memo) {
    LinePrinter printer(device, memo.font(), memo.palette().color(QPalette::Text));
    const QStringList lines = memo.lines();
    for (const QString& line : lines) {
        printer.write(line);
        printer.newLine();
    }
    printer.close();
}
