#pragma once

#include "About/web_addresses.h"

#include <QString>

// Opens a web address in the user's browser without waiting for it; the outcome is not reported.
void openWebAddress(const QString& address);
