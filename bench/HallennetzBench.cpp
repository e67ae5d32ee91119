// The results server in the hall network under load, all on 127.0.0.1: the
// largest tournament (2 x 9 teams, final round) served by the program's own
// server while 200 clients poll /daten.json at once, round after round
// (bounded: RUNDEN rounds, 10,000 requests by default). Prints the answer
// times (median, 99th percentile, slowest), the resident memory after the
// first 1,000 requests and at the end, and how long an accepted result takes
// from the result list to a client of the event stream (the live data check
// twice a second included).
//   hallennetz_bench [RUNDEN]

#include "application/LiveDaten.h"
#include "bench/BenchTurnier.h"
#include "bench/BenchUmgebung.h"
#include "publishing/ErgebnisServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QFile>
#include <QTimer>
#include <atomic>
#include <thread>

namespace {

constexpr int cKlienten = 200;

long RssKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& z : f.readAll().split('\n'))
        if (z.startsWith("VmRSS:"))
            return z.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

int Verbinden(quint16 port) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(s);
        return -1;
    }
    return s;
}

// One response on a kept-alive connection: head, then Content-Length bytes.
bool AntwortLesen(int s, QByteArray& rest) {
    char puffer[65536];
    for (;;) {
        const qsizetype kopfEnde = rest.indexOf("\r\n\r\n");
        if (kopfEnde >= 0) {
            const qsizetype l = rest.indexOf("Content-Length: ");
            const qsizetype laenge = l >= 0 ? rest.mid(l + 16, rest.indexOf('\r', l) - l - 16).toLongLong() : 0;
            if (rest.size() >= kopfEnde + 4 + laenge) {
                rest.remove(0, kopfEnde + 4 + laenge);
                return true;
            }
        }
        pollfd p{s, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0)
            return false;
        const ssize_t n = ::recv(s, puffer, sizeof puffer, 0);
        if (n <= 0)
            return false;
        rest.append(puffer, qsizetype(n));
    }
}

struct tLast {
    std::vector<double> zeiten;
    long rssNach1000 = -1;
    bool ok = true;
};

// 200 connections; each round every one asks once, all at the same moment.
tLast Abfragen(quint16 port, int runden) {
    tLast l;
    std::vector<int> s(cKlienten);
    std::vector<QByteArray> rest(cKlienten);
    for (int& k : s)
        if ((k = Verbinden(port)) < 0)
            l.ok = false;
    const QByteArray anfrage = "GET /daten.json HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    int gezaehlt = 0;
    for (int r = 0; r < runden && l.ok; ++r) {
        std::vector<Uhr::time_point> start(cKlienten);
        for (int k = 0; k < cKlienten; ++k) {
            start[size_t(k)] = Uhr::now();
            ::send(s[size_t(k)], anfrage.constData(), size_t(anfrage.size()), MSG_NOSIGNAL);
        }
        // Answers are read as they come, in whatever order.
        std::vector<bool> fertig(cKlienten, false);
        for (int offen = cKlienten; offen > 0 && l.ok;) {
            std::vector<pollfd> p;
            for (int k = 0; k < cKlienten; ++k)
                if (!fertig[size_t(k)])
                    p.push_back({s[size_t(k)], POLLIN, 0});
            if (::poll(p.data(), p.size(), 5000) <= 0) {
                l.ok = false;
                break;
            }
            for (const pollfd& f : p) {
                if (!(f.revents & POLLIN))
                    continue;
                const auto k = size_t(std::find(s.begin(), s.end(), f.fd) - s.begin());
                if (!AntwortLesen(f.fd, rest[k])) {
                    l.ok = false;
                    break;
                }
                fertig[k] = true;
                --offen;
                l.zeiten.push_back(ms(start[k]));
                if (++gezaehlt == 1000)
                    l.rssNach1000 = RssKb();
            }
        }
    }
    for (int k : s)
        ::close(k);
    return l;
}

}  // namespace

int main(int argc, char** argv) {
    const TBenchGui gui(argc, argv);
    const int runden = Laeufe(argc, argv, 50);
    TKopflosePlattform plattform;
    TAnwendung app(plattform);
    if (!GrossesTurnierAnlegen(app, gui.pfad(QStringLiteral("Bench Turnier.qvo")))) {
        std::fprintf(stderr, "Das Turnier konnte nicht angelegt werden.\n");
        return 1;
    }
    TErgebnisServer server;
    TServerGrenzen grenzen;
    grenzen.LeerlaufMs = 60000;
    server.setGrenzen(grenzen);
    QString fehler;
    if (!server.Starten(QStringLiteral("127.0.0.1"), 0, &fehler)) {
        std::fprintf(stderr, "%s\n", qPrintable(fehler));
        return 1;
    }
    TLiveDaten& live = *app.Live;
    QObject::connect(&live, &TLiveDaten::geaendert, &server, [&] { server.DokumentSetzen(live.Dokument()); });
    live.Starten(500);
    const quint16 port = server.Port();
    std::printf("Ergebnisserver: %d Klienten fragen /daten.json (%lld Bytes) in %d Runden ab\n", cKlienten,
                static_cast<long long>(live.Dokument().size()), runden);

    // The load, from a thread of its own; the server answers in this one.
    tLast last;
    std::atomic<bool> lastFertig{false};
    std::thread lastThread([&] {
        last = Abfragen(port, runden);
        lastFertig = true;
    });
    while (!lastFertig)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    lastThread.join();
    const long rssEnde = RssKb();
    if (!last.ok) {
        std::fprintf(stderr, "Abfragen fehlgeschlagen.\n");
        return 1;
    }
    std::vector<double> zeiten = last.zeiten;
    std::sort(zeiten.begin(), zeiten.end());
    const auto quantil = [&zeiten](double q) { return zeiten[size_t(q * double(zeiten.size() - 1))]; };
    std::printf("  Antwortzeit /daten.json (%zu Anfragen)     Median %7.2f ms  99 %% %7.2f ms  Maximum %7.2f ms\n",
                zeiten.size(), quantil(0.5), quantil(0.99), zeiten.back());
    std::printf("  Speicher (RSS)                             nach 1000 Anfragen %ld kB, am Ende %ld kB\n",
                last.rssNach1000, rssEnde);

    // An accepted result on its way to a page: result list → live data → event stream.
    const int strom = Verbinden(port);
    const QByteArray anfrage = "GET /ereignisse HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    ::send(strom, anfrage.constData(), size_t(anfrage.size()), MSG_NOSIGNAL);
    std::vector<double> wege;
    TErgebnisListeDlg& liste = *app.ErgebnisListeDlg;
    for (int i = 0; i < 10; ++i) {
        // whatever the stream said before
        QCoreApplication::processEvents();
        char puffer[4096];
        while (::recv(strom, puffer, sizeof puffer, MSG_DONTWAIT) > 0) {
        }
        const auto start = Uhr::now();
        liste.ErgebnisseDerGruppe.setCells(cErgebnisListeErgebnis, 1, QStringLiteral("%1 : 0").arg(i + 5));
        liste.CloseBtnClick();
        QByteArray empfangen;
        while (!empfangen.contains("data: ") && ms(start) < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            const ssize_t n = ::recv(strom, puffer, sizeof puffer, MSG_DONTWAIT);
            if (n > 0)
                empfangen.append(puffer, qsizetype(n));
        }
        if (!empfangen.contains("data: ")) {
            std::fprintf(stderr, "Kein Ereignis nach einem Ergebnis.\n");
            return 1;
        }
        wege.push_back(ms(start));
    }
    ::close(strom);
    zeigen("Ergebnis bis Ereignisstrom (ms)", wege);
    server.Anhalten();
    app.Beenden();
    return 0;
}
