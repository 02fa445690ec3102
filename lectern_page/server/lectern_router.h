#pragma once

#include "lectern_page/server/lectern_secrets.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Who holds the key a request came with.
enum class LecternRole { None, View, Control };

enum class LecternMethod { Get, Head, Post, Other };

// What the server does with one request.
struct LecternRoute {
    enum class Answer {
        File,             // serve `file` from the pages
        Socket,           // the WebSocket, for `role`
        Forbidden,        // 403: no key of this run, or a view key on the control page
        NotFound,         // 404: a key, but no such page
        MethodNotAllowed, // 405: neither GET nor HEAD
        PayloadTooLarge,  // 413: the request carries a body
        Command,          // run `command`, a button's POST with the control key
    };
    Answer answer = Answer::Forbidden;
    LecternRole role = LecternRole::None;
    QString file;
    // The command's name for Command; for MethodNotAllowed, set when the path is a command's (whose
    // method is POST alone).
    QByteArray command;

    friend bool operator==(const LecternRoute&, const LecternRoute&) = default;
};

// Maps a request to its answer: the first segment of the path must be one of the run's keys
// (compared in constant time), the second names the page. The view, overlay and control pages are
// "<page>.html" among the files; any other file of the pages that is not HTML is served under its
// own name. Anything after the second segment, or a query's absence, changes nothing but the page.
// "/{control key}/command/NAME" is a button's command: POST alone, a small body allowed (the web
// server checks its size), a view key refused.
class LecternRouter {
public:
    LecternRouter(LecternKeys keys, QStringList files);

    // `path` as it came, percent-encoded, without the query.
    LecternRoute route(LecternMethod method, QByteArrayView path, bool hasBody) const;

    // Whose key the path's first segment is.
    LecternRole roleOf(QByteArrayView path) const;

    // "text/html; charset=utf-8" and the like, by the file name's extension.
    static QByteArray contentType(const QString& file);

private:
    LecternKeys m_keys;
    QStringList m_files;
};
