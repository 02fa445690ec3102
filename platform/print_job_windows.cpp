#include "platform/print_job.h"

#include <QCoreApplication>
#include <QPrinter>

#include <windows.h>

namespace {
// Windows' own words for a system error code, in the user's language.
QString systemMessage(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString message = length ? QString::fromWCharArray(text, int(length)).trimmed() : QString::number(code);
    LocalFree(text);
    return message;
}

// The error code that says why a printer of this spooler status takes no job, or 0.
DWORD refusal(DWORD status) {
    if (status & PRINTER_STATUS_PENDING_DELETION)
        return ERROR_PRINTER_DELETED;
    if (status & (PRINTER_STATUS_OFFLINE | PRINTER_STATUS_NOT_AVAILABLE | PRINTER_STATUS_SERVER_UNKNOWN))
        return ERROR_NOT_READY;
    if (status & PRINTER_STATUS_PAPER_OUT)
        return ERROR_OUT_OF_PAPER;
    if (status & PRINTER_STATUS_ERROR)
        return ERROR_PRINTER_NOT_FOUND;
    return 0;
}

// Why the spooler takes no job for the printer, or 0 when it does.
DWORD spoolerRefusal(const QString& printerName) {
    HANDLE printer = nullptr;
    std::wstring name = printerName.toStdWString();
    if (!OpenPrinterW(name.data(), &printer, nullptr))
        return GetLastError();
    DWORD needed = 0;
    GetPrinterW(printer, 2, nullptr, 0, &needed);
    QByteArray info(qsizetype(needed), Qt::Uninitialized);
    DWORD code = 0;
    if (needed && GetPrinterW(printer, 2, reinterpret_cast<BYTE*>(info.data()), needed, &needed))
        code = refusal(reinterpret_cast<const PRINTER_INFO_2W*>(info.constData())->Status);
    ClosePrinter(printer);
    return code;
}
} // namespace

ErrorMessage checkPrintJobTaken(const QPrinter& printer) {
    if (printer.outputFormat() != QPrinter::NativeFormat)
        return std::nullopt;
    const DWORD code = spoolerRefusal(printer.printerName());
    if (code == 0)
        return std::nullopt;
    //: %1 is the printer's name, %2 what the print server answered.
    return QCoreApplication::translate("ErrorBox",
                                       "The print server did not take the report for printer \"%1\": %2")
        .arg(printer.printerName(), systemMessage(code));
}
