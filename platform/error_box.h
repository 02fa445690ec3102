#pragma once

#include "platform/error_message.h"

#include <QString>

// The error box's text: the message, with a full stop added when its last character sorts after
// the full stop (a letter or a digit, for instance).
QString errorBoxText(const QString& message);

// Shows the error box: a critical message box titled "Lecternlamp" with an OK button.
void showErrorBox(const QString& message);

// Shows the error box when there is an error; returns whether there was one, so that the handler
// can end there.
bool showErrorBoxIfAny(const ErrorMessage& error);
