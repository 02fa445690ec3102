#pragma once

#include "platform/error_box.h"

class QPrinter;

// Checks that the print system took the job a printer has just ended. Qt hands the job to CUPS
// as its painter ends and drops CUPS's answer, so a print server that stopped after the print
// dialog closed would lose the report without a word. CUPS keeps the answer to the thread's last
// request; a refusal is returned as the error naming the printer and the server's reason. Output
// to a PDF file, and printing without CUPS, is taken as it is.
[[nodiscard]] ErrorMessage checkPrintJobTaken(const QPrinter& printer);
