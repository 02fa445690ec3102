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
// 403 "Forbidden", for a Host or an Origin that is none of this server's.
QByteArray lecternForbiddenAnswer(bool headOnly);
