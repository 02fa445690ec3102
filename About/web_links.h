#pragma once

#include <QString>

// The maker's web address: the about window's link, line 66 of the help text and the report's
// first line.
QString makerWebAddress();
// The organisation's web address, opened by the main window's organisation button.
QString organisationWebAddress();
// Opens a web address in the user's browser without waiting for it; the outcome is not reported.
void openWebAddress(const QString& address);
