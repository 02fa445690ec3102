#pragma once

#include <QByteArray>

// The two secrets of one run of the server: whoever knows the view key may watch the signal,
// whoever knows the control key may also run the timer. Each is the first segment of a page's path.
struct LecternKeys {
    QByteArray view;
    QByteArray control;

    // Two new secrets from the system's secure random source.
    static LecternKeys generate();
};

// 16 bytes from the system's secure random source in base64url without padding: 22 characters
// that need no escaping in a URL.
QByteArray makeLecternSecret();

// Whether `given` is `secret`, taking the same time whatever the bytes, so that the answer's timing
// does not tell how much of a guess was right. Only the lengths may show.
bool secretsEqual(QByteArrayView given, QByteArrayView secret);
