// The results server in the hall network under load, all on 127.0.0.1: the
// largest tournament (2 x 9 teams, final round) served by the program's own
// server. Three parts:
//  - polling: 200 clients, each on its own connection, ask for /daten.json
//    every 1 to 2 s (random interval and phase, If-None-Match with the last
//    ETag, as a browser does) for SEKUNDEN seconds while the document changes
//    every 5 s: the answer times a spectator's phone meets;
//  - burst: all 200 ask at the same moment, round after round (RUNDEN rounds,
//    10,000 requests by default): the worst case, and the resident memory
//    after 1,000, 5,000 and 10,000 requests;
//  - how long an accepted result takes from the result list to a client of
//    the event stream (the live data check twice a second included), with
//    the final round not yet played.
//   hallennetz_bench [RUNDEN [SEKUNDEN]]

#include "application/LiveDaten.h"
#include "bench/BenchTurnier.h"
#include "bench/BenchUmgebung.h"
#include "publishing/ErgebnisServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <atomic>
#include <random>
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
// kopf: the response's head.
bool AntwortLesen(int s, QByteArray& rest, QByteArray* kopf = nullptr) {
    char puffer[65536];
    for (;;) {
        const qsizetype kopfEnde = rest.indexOf("\r\n\r\n");
        if (kopfEnde >= 0) {
            const qsizetype l = rest.indexOf("Content-Length: ");
            const qsizetype laenge =
                l >= 0 && l < kopfEnde ? rest.mid(l + 16, rest.indexOf('\r', l) - l - 16).toLongLong() : 0;
            if (rest.size() >= kopfEnde + 4 + laenge) {
                if (kopf)
                    *kopf = rest.left(kopfEnde);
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

QByteArray KopfWert(const QByteArray& kopf, const QByteArray& name) {
    const qsizetype i = kopf.indexOf(QByteArray("\r\n" + name + ": "));
    if (i < 0)
        return QByteArray();
    const qsizetype anfang = i + 4 + name.size();
    const qsizetype ende = kopf.indexOf('\r', anfang);
    return kopf.mid(anfang, ende < 0 ? -1 : ende - anfang);
}

double Quantil(std::vector<double> werte, double q) {
    std::sort(werte.begin(), werte.end());
    return werte.empty() ? 0.0 : werte[size_t(q * double(werte.size() - 1))];
}

void ZeitenZeigen(const char* was, const std::vector<double>& zeiten) {
    std::printf("  %-44s Median %7.2f ms  99 %% %7.2f ms  Maximum %7.2f ms\n", was, Quantil(zeiten, 0.5),
                Quantil(zeiten, 0.99), Quantil(zeiten, 1.0));
}

struct tAbfrage {
    std::vector<double> zeiten;
    int unveraendert = 0;  // 304
    bool ok = true;
};

// 200 polling clients for the given time.
tAbfrage Pollen(quint16 port, int sekunden) {
    struct tKlient {
        int s = -1;
        QByteArray rest;
        QByteArray etag;
        Uhr::time_point naechste;
        Uhr::time_point gesendet;
        std::chrono::milliseconds abstand{};
        bool wartet = false;
    };
    tAbfrage a;
    std::mt19937 zufall(27);
    std::uniform_int_distribution<int> abstaende(1000, 2000);
    std::vector<tKlient> k(cKlienten);
    for (tKlient& c : k)
        if ((c.s = Verbinden(port)) < 0)
            a.ok = false;
    // The clock starts once all are connected: a connection that waits for
    // the server's accept would otherwise start its client late and in step with others.
    const auto beginn = Uhr::now();
    const auto ende = beginn + std::chrono::seconds(sekunden);
    for (tKlient& c : k) {
        c.abstand = std::chrono::milliseconds(abstaende(zufall));
        c.naechste =
            beginn + std::chrono::milliseconds(std::uniform_int_distribution<int>(0, int(c.abstand.count()))(zufall));
    }
    while (a.ok) {
        const auto jetzt = Uhr::now();
        bool offen = false;
        auto warten = std::chrono::milliseconds(50);
        for (tKlient& c : k) {
            if (!c.wartet && c.naechste <= jetzt && jetzt < ende) {
                QByteArray anfrage = "GET /daten.json HTTP/1.1\r\nHost: 127.0.0.1\r\n";
                if (!c.etag.isEmpty())
                    anfrage += "If-None-Match: " + c.etag + "\r\n";
                anfrage += "\r\n";
                c.gesendet = Uhr::now();
                ::send(c.s, anfrage.constData(), size_t(anfrage.size()), MSG_NOSIGNAL);
                c.wartet = true;
                c.naechste += c.abstand;
            }
            offen = offen || c.wartet;
            if (!c.wartet && jetzt < ende)
                warten = std::min(warten, std::chrono::duration_cast<std::chrono::milliseconds>(c.naechste - jetzt));
        }
        if (!offen && jetzt >= ende)
            break;
        std::vector<pollfd> p;
        std::vector<tKlient*> wer;
        for (tKlient& c : k)
            if (c.wartet) {
                p.push_back({c.s, POLLIN, 0});
                wer.push_back(&c);
            }
        if (::poll(p.data(), p.size(), int(std::max<long long>(0, warten.count()))) < 0)
            break;
        for (size_t i = 0; i < p.size(); ++i) {
            if (!(p[i].revents & POLLIN))
                continue;
            tKlient& c = *wer[i];
            QByteArray kopf;
            if (!AntwortLesen(c.s, c.rest, &kopf)) {
                a.ok = false;
                break;
            }
            a.zeiten.push_back(ms(c.gesendet));
            c.wartet = false;
            if (kopf.startsWith("HTTP/1.1 304"))
                ++a.unveraendert;
            else if (const QByteArray etag = KopfWert(kopf, "ETag"); !etag.isEmpty())
                c.etag = etag;
        }
        // A client whose answer never came: the whole run is void.
        for (const tKlient& c : k)
            if (c.wartet && ms(c.gesendet) > 5000)
                a.ok = false;
    }
    for (const tKlient& c : k)
        ::close(c.s);
    return a;
}

struct tLast {
    std::vector<double> zeiten;
    std::vector<std::pair<int, long>> rss;  // after so many requests, kB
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
    // The bench's own figures must not count as the server's memory.
    l.zeiten.reserve(size_t(runden) * cKlienten);
    l.rss.reserve(size_t(runden) * cKlienten / 5000 + 2);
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
                if (++gezaehlt == 1000 || gezaehlt % 5000 == 0)
                    l.rss.emplace_back(gezaehlt, RssKb());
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
    const int sekunden = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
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
    std::printf("Ergebnisserver: %d Klienten, /daten.json hat %lld Bytes\n", cKlienten,
                static_cast<long long>(live.Dokument().size()));

    // The load comes from a thread of its own; the server answers in this one.
    // The load comes from a thread of its own; the server answers in this one,
    // in a real event loop (a loop of processEvents would spin and take the
    // second core from the clients). nebenbei runs every 5 s meanwhile.
    const auto nebenher = [](const std::function<void()>& arbeit, const std::function<void()>& nebenbei = {}) {
        std::atomic<bool> fertig{false};
        std::thread t([&] {
            arbeit();
            fertig = true;
        });
        QEventLoop schleife;
        QTimer pruefen;
        QObject::connect(&pruefen, &QTimer::timeout, &schleife, [&] {
            if (fertig)
                schleife.quit();
        });
        pruefen.start(10);
        QTimer takt;
        if (nebenbei) {
            QObject::connect(&takt, &QTimer::timeout, &schleife, nebenbei);
            takt.start(5000);
        }
        schleife.exec();
        t.join();
    };

    // Polling: a result every 5 s makes the document new (a blank more or less).
    tAbfrage pollen;
    const QByteArray dokument = live.Dokument();
    int aenderungen = 0;
    live.Anhalten();
    nebenher([&] { pollen = Pollen(port, sekunden); },
             [&] {
                 ++aenderungen;
                 server.DokumentSetzen(aenderungen % 2 ? dokument + ' ' : dokument);
             });
    server.DokumentSetzen(dokument);
    if (!pollen.ok) {
        std::fprintf(stderr, "Pollen fehlgeschlagen.\n");
        return 1;
    }
    std::printf("Pollen: jeder Klient alle 1–2 s, %d s lang, %d Änderungen\n", sekunden, aenderungen);
    ZeitenZeigen(
        qPrintable(
            QStringLiteral("Antwortzeit (%1 Anfragen, %2 × 304)").arg(pollen.zeiten.size()).arg(pollen.unveraendert)),
        pollen.zeiten);

    // Burst: all at the same moment.
    tLast last;
    const long rssVorher = RssKb();
    nebenher([&] { last = Abfragen(port, runden); });
    if (!last.ok) {
        std::fprintf(stderr, "Abfragen fehlgeschlagen.\n");
        return 1;
    }
    std::printf("Ansturm: alle %d Klienten fragen im selben Augenblick, %d Runden\n", cKlienten, runden);
    ZeitenZeigen(qPrintable(QStringLiteral("Antwortzeit (%1 Anfragen)").arg(last.zeiten.size())), last.zeiten);
    std::printf("  Speicher (RSS)                               vorher %ld kB", rssVorher);
    for (const auto& [n, kb] : last.rss)
        std::printf(", nach %d: %ld kB", n, kb);
    std::printf("\n");

    // An accepted result on its way to a page: result list → live data → event
    // stream. Without results in the final round, so that no result is asked about.
    TEndrundenDlg& endrunde = *app.EndrundenDlg;
    for (TStringGrid* g : endrunde.Gitter())
        for (int r = 1; g->Visible() && r < g->RowCount(); ++r)
            g->setCells(cEndrundeErgebnis, r, QString());
    endrunde.BtnOkClick();
    live.Starten(500);
    const int strom = Verbinden(port);
    const QByteArray anfrage = "GET /ereignisse HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    ::send(strom, anfrage.constData(), size_t(anfrage.size()), MSG_NOSIGNAL);
    std::vector<double> wege;
    TErgebnisListeDlg& liste = *app.ErgebnisListeDlg;
    for (int i = 0; i < 10; ++i) {
        // whatever the stream said before
        const auto ruhe = Uhr::now();
        while (ms(ruhe) < 600)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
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
