#pragma once

#include <QByteArray>
#include <QTest>

// Whether the tests run under continuous integration (CI set to anything but "false" or "0"),
// where every test must run: there a test that cannot is a failure, not a skip.
inline bool runningUnderCi() {
    const QByteArray ci = qgetenv("CI").trimmed().toLower();
    return !ci.isEmpty() && ci != "false" && ci != "0";
}

// Skips the current test because what it needs (the C string `what`) is missing; under
// continuous integration it fails instead, naming what is missing.
#define skipOrFailInCi(what)                                                                                 \
    do {                                                                                                     \
        if (runningUnderCi())                                                                                \
            QFAIL(QByteArray(QByteArray("cannot run under CI: ") + (what)).constData());                     \
        QSKIP(what);                                                                                         \
    } while (false)
