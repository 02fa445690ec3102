#pragma once

#include "platform/error_box.h"

class QPrinter;

// Checks that the print system took the job a printer has just ended. On Windows, Qt hands the
// job to the spooler and only warns when the spooler refuses it; the printer is looked at in the
// spooler afterwards, and one that is gone, offline or in error is reported with Windows' own
// words for it.
//
// On Linux, Qt hands the job to CUPS
// as its painter ends and drops CUPS's answer, so a print server that stopped after the print
// dialog closed would lose the report without a word. CUPS keeps the answer to the thread's last
// request; a refusal is returned as the error naming the printer and the server's reason. Output
// to a PDF file, and printing without CUPS, is taken as it is.
[[nodiscard]] ErrorMessage checkPrintJobTaken(const QPrinter& printer);
