// The results server on a real socket of 127.0.0.1, in a thread of its own
// as in the program's event loop: what it serves, what it refuses (hostile
// paths, oversized requests, other methods, idle connections, too many
// connections), and that it keeps answering others meanwhile; the event
// stream hears of a new document at once.

#include "publishing/ErgebnisServer.h"
#include "publishing/Ergebnisseite.h"
#include "tests/publishing/ServerThread.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QElapsedTimer>
#include <QThread>

namespace {

int verbinden(quint16 port) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    // A server that stops reading must not hold the test up.
    const timeval warten{2, 0};
    ::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &warten, sizeof warten);
    if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(s);
        return -1;
    }
    return s;
}

// What the server sends until a whole response is there (head and
// Content-Length bytes), it closes, or it stays silent for ms.
QByteArray lesen(int s, int ms) {
    QByteArray alles;
    char puffer[65536];
    pollfd p{s, POLLIN, 0};
    // Stops on a poll timeout, on close or error from recv, or once the response is complete,
    // checked again after every read.
    while (::poll(&p, 1, ms) > 0) {
        const ssize_t n = ::recv(s, puffer, sizeof puffer, 0);
        if (n <= 0)
            break;
        alles.append(puffer, qsizetype(n));
        const qsizetype kopf = alles.indexOf("\r\n\r\n");
        const qsizetype laenge = alles.indexOf("Content-Length: ");
        // Complete when a Content-Length header lies before the blank line and the bytes after
        // that line reach its value: a head ending at offset 100 with length 30 stops at 134
        // bytes. Without that header, as in an event stream, reading ends only after ms of
        // silence.
        if (kopf >= 0 && laenge >= 0 && laenge < kopf &&
            alles.size() >= kopf + 4 + alles.mid(laenge + 16, alles.indexOf('\r', laenge) - laenge - 16).toLongLong())
            break;
    }
    return alles;
}

// Sends the bytes (as far as the server takes them) and returns the answer.
QByteArray anfrage(quint16 port, const QByteArray& roh, int ms = 1500) {
    // The text "keine Verbindung" makes a status comparison fail readably.
    const int s = verbinden(port);
    if (s < 0)
        return "keine Verbindung";
    for (qsizetype gesendet = 0; gesendet < roh.size();) {
        // MSG_NOSIGNAL keeps a server that has closed from raising SIGPIPE; when sending fails the
        // answer is still read, which is how an oversized request gets its 414 or 431.
        const ssize_t n = ::send(s, roh.constData() + gesendet, size_t(roh.size() - gesendet), MSG_NOSIGNAL);
        if (n <= 0)
            break;
        gesendet += n;
    }
    const QByteArray antwort = lesen(s, ms);
    ::close(s);
    return antwort;
}

QByteArray statuszeile(const QByteArray& antwort) {
    // Everything before the first CRLF; an empty answer gives an empty status.
    return antwort.left(antwort.indexOf("\r\n"));
}

QByteArray inhalt(const QByteArray& antwort) {
    const qsizetype i = antwort.indexOf("\r\n\r\n");
    return i < 0 ? QByteArray() : antwort.mid(i + 4);
}

QByteArray kopfwert(const QByteArray& antwort, const QByteArray& name) {
    // Only head lines are searched, names match in any case, and trimming also drops the CR that
    // splitting at LF leaves.
    for (const QByteArray& z : antwort.left(antwort.indexOf("\r\n\r\n")).split('\n'))
        if (z.toLower().startsWith(QByteArray(name.toLower() + ':')))
            return z.mid(name.size() + 1).trimmed();
    return {};
}

QByteArray get(const QByteArray& pfad, const QByteArray& methode = "GET", const QByteArray& kopf = {}) {
    // Extra header lines in kopf must end in CRLF themselves; the final CRLF ends the head, with
    // no body.
    return methode + ' ' + pfad + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + kopf + "\r\n";
}

}  // namespace

TEST(ErgebnisServer, LiefertNurSeineSeitenUndDaten) {
    tServerThread t;
    ASSERT_NE(t.port(), 0);
    QByteArray a = anfrage(t.port(), get("/daten.json"));
    EXPECT_EQ(statuszeile(a), "HTTP/1.1 200 OK");
    // The document the server thread starts with.
    EXPECT_EQ(inhalt(a), R"({"Turnier":"Cup","Gruppen":[]})");
    EXPECT_EQ(kopfwert(a, "Cache-Control"), "no-cache");
    EXPECT_TRUE(kopfwert(a, "Content-Type").startsWith("application/json"));
    const QByteArray etag = kopfwert(a, "ETag");
    ASSERT_FALSE(etag.isEmpty());
    // Sending the ETag back as If-None-Match gets 304 with no body.
    a = anfrage(t.port(), get("/daten.json", "GET", "If-None-Match: " + etag + "\r\n"));
    EXPECT_EQ(statuszeile(a), "HTTP/1.1 304 Not Modified");
    EXPECT_TRUE(inhalt(a).isEmpty());
    // a new document: a new tag, the full answer again
    t.tun([](TErgebnisServer& s) { s.DokumentSetzen(R"({"Turnier":"Cup 2","Gruppen":[]})"); });
    a = anfrage(t.port(), get("/daten.json", "GET", "If-None-Match: " + etag + "\r\n"));
    EXPECT_EQ(statuszeile(a), "HTTP/1.1 200 OK");
    EXPECT_NE(kopfwert(a, "ETag"), etag);

    // Only 300 ms: a HEAD response announces a length but sends no body, so lesen waits out its
    // timeout.
    a = anfrage(t.port(), get("/daten.json", "HEAD"), 300);
    EXPECT_EQ(statuszeile(a), "HTTP/1.1 200 OK");
    EXPECT_EQ(kopfwert(a, "Content-Length"),
              QByteArray::number(qsizetype(strlen(R"({"Turnier":"Cup 2","Gruppen":[]})"))));
    EXPECT_TRUE(inhalt(a).isEmpty());

    // The root redirects to the results page, naming the data file and live mode in the query.
    a = anfrage(t.port(), get("/"));
    EXPECT_EQ(statuszeile(a), "HTTP/1.1 302 Found");
    EXPECT_EQ(kopfwert(a, "Location"), "/index.html?jsondatei=daten.json&live=1");
    a = anfrage(t.port(), get("/index.html?jsondatei=daten.json&live=1"));
    EXPECT_EQ(inhalt(a), ErgebnisseiteDatei(cErgebnisseite));
    a = anfrage(t.port(), get("/anzeige"));
    EXPECT_EQ(inhalt(a), ErgebnisseiteDatei(cAnzeigeSeite));
    a = anfrage(t.port(), get("/qr.png"));
    EXPECT_TRUE(inhalt(a).startsWith("\x89PNG")) << statuszeile(a).constData();
}

TEST(ErgebnisServer, FeindlicheAnfragen) {
    TServerGrenzen g;
    // With an 8 KB head limit, both the 64 KB address and the 1 MB header are over it.
    g.KopfBytes = 8 * 1024;
    tServerThread t(g);
    const struct {
        const char* name;
        QByteArray roh;
        QByteArray status;
        bool darfSchliessen = false;  // oversized: cutting the connection short is as good
    } faelle[] = {
        {"../", get("/../../etc/passwd"), "HTTP/1.1 404 Not Found"},
        {"kodiert", get("/%2e%2e%2f%2e%2e%2fetc%2fpasswd"), "HTTP/1.1 404 Not Found"},
        {"doppelter Schrägstrich", get("//etc/passwd"), "HTTP/1.1 404 Not Found"},
        {"Datei neben der Seite", get("/loadJson.php"), "HTTP/1.1 404 Not Found"},
        {"Quelltext", get("/resources/internet/index.html"), "HTTP/1.1 404 Not Found"},
        {"Ordner", get("/internet/"), "HTTP/1.1 404 Not Found"},
        {"absolute Adresse", get("http://127.0.0.1/daten.json"), "HTTP/1.1 400 Bad Request"},
        {"Dateipfad", get("C:/Windows/win.ini"), "HTTP/1.1 400 Bad Request"},
        {"NUL", get(QByteArray("/daten.json\0.html", 17)), "HTTP/1.1 400 Bad Request"},
        {"NUL kodiert", get("/daten.json%00.html"), "HTTP/1.1 400 Bad Request"},
        {"Steuerzeichen im Kopf", get("/daten.json", "GET", "X: a\x01z\r\n"), "HTTP/1.1 400 Bad Request"},
        {"64 KB Adresse", get('/' + QByteArray(64 * 1024, 'a')), "HTTP/1.1 414 URI Too Long", true},
        {"1 MB Kopf", get("/daten.json", "GET", "X-Gross: " + QByteArray(1024 * 1024, 'b') + "\r\n"),
         "HTTP/1.1 431 Request Header Fields Too Large", true},
        {"POST", get("/daten.json", "POST", "Content-Length: 3\r\n") + "abc", "HTTP/1.1 405 Method Not Allowed"},
        {"PUT", get("/daten.json", "PUT", "Content-Length: 0\r\n"), "HTTP/1.1 405 Method Not Allowed"},
        {"DELETE", get("/daten.json", "DELETE"), "HTTP/1.1 405 Method Not Allowed"},
        {"Unsinn", "Hallo Server\r\n\r\n", "HTTP/1.1 400 Bad Request"},
    };
    for (const auto& f : faelle) {
        const QByteArray a = anfrage(t.port(), f.roh);
        // An oversized request may get no answer at all; only then is the status not checked.
        if (!(f.darfSchliessen && a.isEmpty())) {
            EXPECT_EQ(statuszeile(a), f.status) << f.name << ": " << a.left(200).constData();
        }
        // nothing of this machine's files, ever
        EXPECT_FALSE(a.contains("root:")) << f.name;
        EXPECT_FALSE(a.contains("<?php")) << f.name;
        if (f.status.contains("405")) {
            EXPECT_EQ(kopfwert(a, "Allow"), "GET, HEAD") << f.name;
        }
        // and the others are still served
        EXPECT_EQ(statuszeile(anfrage(t.port(), get("/daten.json"))), "HTTP/1.1 200 OK") << "nach " << f.name;
    }
}

TEST(ErgebnisServer, LeerlaufUndZuVieleVerbindungen) {
    TServerGrenzen g;
    g.Verbindungen = 3;
    // Three connections at most, closed after 400 ms without a complete request.
    g.LeerlaufMs = 400;
    tServerThread t(g);
    // a connection that never completes its request is told so and closed
    QElapsedTimer uhr;
    uhr.start();
    const int trage = verbinden(t.port());
    ASSERT_GE(trage, 0);
    ::send(trage, "GET /daten.json HTTP/1.1\r\n", 26, MSG_NOSIGNAL);
    // Only the 26-byte request line is sent, never the blank line that ends the head.
    EXPECT_EQ(statuszeile(lesen(trage, 3000)), "HTTP/1.1 408 Request Timeout");
    // Under 2.5 s: the server answers after its 400 ms idle limit rather than leaving lesen to
    // wait its 3 s.
    EXPECT_LT(uhr.elapsed(), 2500);
    ::close(trage);

    // three held open: the fourth is refused clearly, the others work on
    std::vector<int> offen;
    for (int i = 0; i < 3; ++i)
        offen.push_back(verbinden(t.port()));
    // Gives the server time to accept all three before the fourth arrives.
    QThread::msleep(100);
    const QByteArray a = anfrage(t.port(), get("/daten.json"));
    EXPECT_EQ(statuszeile(a), "HTTP/1.1 503 Service Unavailable");
    ::send(offen[0], get("/daten.json").constData(), size_t(get("/daten.json").size()), MSG_NOSIGNAL);
    // A held connection is still served when it finally sends its request.
    EXPECT_EQ(statuszeile(lesen(offen[0], 300)), "HTTP/1.1 200 OK");
    for (int s : offen)
        ::close(s);
    // once they are gone, new ones are served again
    QThread::msleep(100);
    EXPECT_EQ(statuszeile(anfrage(t.port(), get("/daten.json"))), "HTTP/1.1 200 OK");
}

TEST(ErgebnisServer, EreignisstromMeldetJedeAenderung) {
    tServerThread t;
    const int s = verbinden(t.port());
    ASSERT_GE(s, 0);
    const QByteArray a = get("/ereignisse");
    ::send(s, a.constData(), size_t(a.size()), MSG_NOSIGNAL);
    // A stream has no Content-Length, so this returns the head after 500 ms of silence.
    QByteArray kopf = lesen(s, 500);
    EXPECT_EQ(statuszeile(kopf), "HTTP/1.1 200 OK");
    EXPECT_TRUE(kopfwert(kopf, "Content-Type").startsWith("text/event-stream"));
    for (int i = 1; i <= 3; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        t.tun([i](TErgebnisServer& server) {
            server.DokumentSetzen(QByteArray(R"({"Gruppen":[],"n":)") + QByteArray::number(i) + '}');
        });
        // Each new document must push one "data: " event within a second.
        const QByteArray ereignis = lesen(s, 200);
        EXPECT_TRUE(ereignis.startsWith("data: ")) << ereignis.constData();
        EXPECT_LT(uhr.elapsed(), 1000);
    }
    // the same document again is no change
    t.tun([](TErgebnisServer& server) { server.DokumentSetzen(R"({"Gruppen":[],"n":3})"); });
    // The same bytes as the last document send no event within 200 ms.
    EXPECT_TRUE(lesen(s, 200).isEmpty());
    int stroeme = 0;
    t.tun([&stroeme](TErgebnisServer& server) { stroeme = server.Ereignisstroeme(); });
    // The one open stream is counted.
    EXPECT_EQ(stroeme, 1);
    ::close(s);
}
