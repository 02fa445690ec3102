#pragma once

#include "lectern_page/server/lectern_router.h"

#include <QByteArray>
#include <QHash>
#include <QString>

// The pages of one run as they are served: each file of the pages by name, the HTML ones with the
// program's words in, made once on the GUI thread when the server starts and only read after.
using LecternPageFiles = QHash<QString, QByteArray>;

// Whole HTTP answers, status line to body, each with the headers that keep the pages out of
// caches, frames and other sites. A HEAD gets the head a GET would, its length included, and no
// body; `close` adds "Connection: close" for an answer after which the connection ends.
QByteArray lecternAnswer(const LecternRoute& route, bool headOnly, bool close, const LecternPageFiles& files);
// 503 with `page`, the busy page in the program's language, when there is no room for one more.
QByteArray lecternBusyAnswer(const QByteArray& page, bool headOnly);
// What a button's command is answered: its status and JSON body, `{"ok":true,"command":…}` or
// `{"ok":false,"error":…}`; a 429 says when to try again.
struct LecternCommandAnswer {
    int status = 503;
    QByteArray json;
    int retryAfterSeconds = 0;
};
// The whole HTTP answer of `command`, always closing the connection after a refusal.
QByteArray lecternCommandAnswer(const LecternCommandAnswer& command, bool headOnly);
// `{"ok":false,"error":ERROR}` with `status`.
LecternCommandAnswer lecternCommandRefusal(int status, QByteArrayView error);

// 403 "Forbidden", for a Host or an Origin that is none of this server's.
QByteArray lecternForbiddenAnswer(bool headOnly);
