#include "report/report_printing.h"

#include "platform/line_printer.h"
#include "report/memo.h"

ErrorMessage printReport(QPagedPaintDevice& device, const Memo& memo) {
    LinePrinter printer(device, memo.font(), memo.palette().color(QPalette::Text));
    if (printer.openError())
        return printer.openError();
    const QStringList lines = memo.lines();
    for (const QString& line : lines) {
        printer.write(line);
        printer.newLine();
    }
    return printer.close();
}
