// bench_lectern_load: many phones following the lectern page at once. Opens N WebSockets on the
// view page's socket, as the page's own script does, and notes when each message arrives:
//   bench_lectern_load --url ws://127.0.0.1:PORT/KEY/socket [--clients N] [--seconds S]
//   -> "connected client=I at_us=... range=MIN-MAX" once a socket has had hello and its first state,
//      "all_connected at_us=..." once every one has,
//      "state client=I at_us=... clock=MM:SS signal=..." for each state (the clock text without
//      its blanks), and at the end one line
//      "summary clients=... connected=... states=... alive=... alive_min=... alive_max=...
//       other=... closed=... errors=..."
// It ends after S seconds (default 600) or at SIGTERM, closing every socket. at_us is
// CLOCK_MONOTONIC, the clock of the program's trace.
#include "proc_stats.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

int stopPipe[2] = {-1, -1};

void onTerm(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = write(stopPipe[1], &byte, 1);
}

struct Client {
    std::unique_ptr<QWebSocket> socket;
    bool helloSeen = false;
    bool stateSeen = false;
    long states = 0;
    long alive = 0;
    long other = 0;
    bool closed = false;
    bool error = false;
};

class Load : public QObject {
public:
    Load(const QUrl& url, int clients)
        : m_clients(static_cast<size_t>(clients)) {
        for (size_t i = 0; i < m_clients.size(); ++i) {
            Client& client = m_clients[i];
            client.socket = std::make_unique<QWebSocket>();
            QWebSocket* socket = client.socket.get();
            connect(socket, &QWebSocket::textMessageReceived, this,
                    [this, i](const QString& text) { received(i, text); });
            connect(socket, &QWebSocket::disconnected, this, [this, i] {
                if (!m_ending)
                    m_clients[i].closed = true;
            });
            // Qt 6.4 names the signal error(); errorOccurred() comes with 6.5.
            connect(socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this, [this, i] {
                if (!m_ending)
                    m_clients[i].error = true;
            });
            socket->open(url);
        }
    }

    void finish() {
        m_ending = true;
        long connected = 0, states = 0, alive = 0, other = 0, closed = 0, errors = 0;
        long aliveMin = -1, aliveMax = 0;
        for (Client& client : m_clients) {
            connected += client.stateSeen ? 1 : 0;
            states += client.states;
            alive += client.alive;
            other += client.other;
            closed += client.closed ? 1 : 0;
            errors += client.error ? 1 : 0;
            aliveMin = aliveMin < 0 ? client.alive : std::min(aliveMin, client.alive);
            aliveMax = std::max(aliveMax, client.alive);
            client.socket->close();
        }
        std::printf("summary clients=%zu connected=%ld states=%ld alive=%ld alive_min=%ld alive_max=%ld "
                    "other=%ld closed=%ld errors=%ld\n",
                    m_clients.size(), connected, states, alive, aliveMin, aliveMax, other, closed, errors);
        std::fflush(stdout);
    }

private:
    void received(size_t i, const QString& text) {
        const long long at = ProcStats::monotonicUs();
        Client& client = m_clients[i];
        const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
        const QString type = message.value(QStringLiteral("type")).toString();
        if (type == QStringLiteral("hello")) {
            client.helloSeen = true;
        } else if (type == QStringLiteral("state") && client.helloSeen) {
            ++client.states;
            QString clock = message.value(QStringLiteral("clock")).toString();
            clock.remove(QLatin1Char(' '));
            std::printf("state client=%zu at_us=%lld clock=%s signal=%s\n", i, at, qPrintable(clock),
                        qPrintable(message.value(QStringLiteral("signal")).toString()));
            if (!client.stateSeen) {
                client.stateSeen = true;
                const QJsonObject range = message.value(QStringLiteral("range")).toObject();
                std::printf("connected client=%zu at_us=%lld range=%d-%d\n", i, at,
                            range.value(QStringLiteral("min")).toInt(),
                            range.value(QStringLiteral("max")).toInt());
                if (++m_connected == static_cast<long>(m_clients.size()))
                    std::printf("all_connected at_us=%lld\n", at);
                std::fflush(stdout);
            }
        } else if (type == QStringLiteral("alive")) {
            ++client.alive;
        } else {
            ++client.other;
        }
    }

    std::vector<Client> m_clients;
    long m_connected = 0;
    bool m_ending = false;
};

int usage(const char* self) {
    std::fprintf(stderr, "usage: %s --url ws://HOST:PORT/KEY/socket [--clients N] [--seconds S]\n", self);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QUrl url;
    int clients = 50;
    int seconds = 600;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (i + 1 >= args.size())
            return usage(argv[0]);
        if (args[i] == QStringLiteral("--url"))
            url = QUrl(args[++i]);
        else if (args[i] == QStringLiteral("--clients"))
            clients = args[++i].toInt();
        else if (args[i] == QStringLiteral("--seconds"))
            seconds = args[++i].toInt();
        else
            return usage(argv[0]);
    }
    if (!url.isValid() || clients < 1 || seconds < 1)
        return usage(argv[0]);

    // SIGTERM ends the run in the event loop, so that the summary is printed.
    if (pipe(stopPipe) != 0)
        return 1;
    std::signal(SIGTERM, onTerm);
    QSocketNotifier stopNotifier(stopPipe[0], QSocketNotifier::Read);
    QObject::connect(&stopNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);

    Load load(url, clients);
    const int result = QCoreApplication::exec();
    load.finish();
    return result;
}
