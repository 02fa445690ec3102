#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QtPlugin>

#include <functional>
#include <optional>

// The lectern page's server as the program sees it: a web server on the room's network that
// shows the timer's signal on phones and streaming tools and lets a phone run the timer. It lives
// in a plugin of its own (lectern_page/server/), loaded the first time the page is opened, so that
// a program that never shares starts and runs without the network libraries. The plugin knows
// nothing of the windows: it is given the timer's state as a message and hands back the function
// keys the control page sends. All on the GUI thread.
class LecternService {
public:
    virtual ~LecternService() = default;

    // Why the program did not show a message a page or a button sent: a short name, as the protocol
    // gives it ("too long"), and the reason in the program's language.
    struct MessageRefusal {
        QString error;
        QString reason;
    };
    // Why the program did not run a command: the same, "busy" while one of its modal windows waits
    // for an answer.
    using CommandRefusal = MessageRefusal;

    // What the server tells the program, each on the GUI thread as it happens.
    struct Events {
        // A control page asked for F1, F2, F3 or F4 (a Qt::Key), or a button's command by HTTP for
        // one of those, F8 or Ctrl+Up / Ctrl+Down (a Qt key combination, toCombined()); a repeat of
        // a command already run, or one beyond the rate, never comes here. Nothing when it ran (or
        // is no command of the program's), else why not.
        std::function<std::optional<CommandRefusal>(int key)> command;
        // A page connected or went away.
        std::function<void()> devicesChanged;
        // A control page or a button asked for a message to the speaker: a ready one by its name
        // (`ready`: wrap-up, time, louder, slow-down), or, with `ready` empty, `text` of the
        // timer's own; nothing when it is shown, else why not. Within the commands' rate.
        std::function<std::optional<MessageRefusal>(const QString& ready, const QString& text)> message;
        // The same asked for the message's clearing.
        std::function<void()> clearMessage;
    };

    // Makes new secrets and listens on every interface on `port`, or on the next free one of the
    // following `portsToTry` - 1. Returns the reason, for the user, when no port could be bound;
    // an earlier start is stopped first.
    [[nodiscard]] virtual std::optional<QString> start(quint16 port, int portsToTry, Events events) = 0;
    // Closes every connection and stops listening; nothing listens afterwards.
    virtual void stop() = 0;
    virtual bool isListening() const = 0;
    virtual quint16 port() const = 0;

    // The paths of the pages, with this run's secrets: the view page and the overlay show the
    // signal, the control page runs the timer too. Empty while not listening.
    virtual QString viewPath() const = 0;
    virtual QString overlayPath() const = 0;
    virtual QString controlPath() const = 0;

    // The addresses other devices can reach this machine at (IPv4 first, loopback left out), as
    // they go in a URL's host part.
    virtual QStringList networkAddresses() const = 0;
    // The pages connected now (view, overlay and control).
    virtual int deviceCount() const = 0;

    // Sends the timer's state (a JSON object, see lectern_page/PROTOCOL.md) to every page at once,
    // and to each page that connects later.
    virtual void publish(const QByteArray& stateJson) = 0;

    // A QR code of `text`, black modules on white with the standard quiet zone, one pixel per
    // module; null if the text does not fit.
    virtual QImage qrCode(const QString& text) const = 0;
};

#define LecternService_iid "org.lecternlamp.LecternService/3"
Q_DECLARE_INTERFACE(LecternService, LecternService_iid)
