#include "platform/print_job.h"

#include <QCoreApplication>
#include <QPrinter>

#include <dlfcn.h>

namespace {
// CUPS status codes from 0x0400 on are errors: the client's, the server's and CUPS's own.
constexpr int firstErrorStatus = 0x0400;
} // namespace

ErrorMessage checkPrintJobTaken(const QPrinter& printer) {
    if (printer.outputFormat() != QPrinter::NativeFormat)
        return std::nullopt;
    // Only ask CUPS if Qt's print support has loaded it; the program does not link it itself.
    void* cups = dlopen("libcups.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!cups)
        return std::nullopt;
    const auto lastError = reinterpret_cast<int (*)()>(dlsym(cups, "cupsLastError"));
    const auto lastErrorString = reinterpret_cast<const char* (*)()>(dlsym(cups, "cupsLastErrorString"));
    const int status = lastError ? lastError() : 0;
    const QString reason = lastErrorString ? QString::fromLocal8Bit(lastErrorString()) : QString();
    dlclose(cups);
    if (status >= firstErrorStatus)
        //: %1 is the printer's name, %2 what the print server answered.
        return QCoreApplication::translate("ErrorBox",
                                           "The print server did not take the report for printer \"%1\": %2")
            .arg(printer.printerName(), reason);
    return std::nullopt;
}
