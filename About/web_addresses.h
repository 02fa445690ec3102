#pragma once

#include <QString>

// The maker's web address: the about window's link, line 66 of the help text and the report's
// first line.
QString makerWebAddress();
// The organisation's web address, opened by the main window's organisation button.
QString organisationWebAddress();
