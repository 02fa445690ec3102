/*
 * Sends the memo's lines one by one to a line printer, in the memo's font with the screen scaling
 * taken out.
 */
#include "report/report_printing.h"

#include "platform/line_printer.h"
#include "platform/text_scale.h"
#include "report/memo.h"

QFont reportPrintFont(const Memo& memo) {
    QFont font = memo.font();
    // A font sized in points reports a pixel size of -1 and is left as it is.
    if (font.pixelSize() > 0)
        font.setPixelSize(TextScale::of(memo).unscaled(font.pixelSize()));
    return font;
}

ErrorMessage printReport(QPagedPaintDevice& device, const Memo& memo) {
    LinePrinter printer(device, reportPrintFont(memo), memo.palette().color(QPalette::Text));
    if (printer.openError())
        return printer.openError();
    const QStringList lines = memo.lines();
    for (const QString& line : lines) {
        printer.write(line);
        printer.newLine();
    }
    return printer.close();
}
