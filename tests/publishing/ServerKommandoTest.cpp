// turnier --serve as the organiser runs it on the hall laptop: the real
// program on 127.0.0.1, the tournament file changed on disk while it runs,
// ended by SIGTERM; and the calls it refuses.

#include "tests/common/KommandoLauf.h"
#include "tests/common/TestUmgebung.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QThread>

namespace {

// Shorthand for turning a UTF-8 literal into a QString.
QString u8(const char* s) {
    return QString::fromUtf8(s);
}

// The body of GET pfad, empty when there is no answer.
QByteArray holen(int port, const char* pfad) {
    QTcpSocket s;
    s.connectToHost(QStringLiteral("127.0.0.1"), quint16(port));
    // With no connection after 2 s, the result is empty.
    if (!s.waitForConnected(2000))
        return {};
    s.write(QByteArray("GET ") + pfad + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    QByteArray antwort;
    // Reads until the server has been silent for 2 s. Connection: close lets it end the stream
    // once it has answered.
    while (s.waitForReadyRead(2000))
        antwort += s.readAll();
    return antwort.mid(antwort.indexOf("\r\n\r\n") + 4);
}

// Appends the program's stdout to ausgabe until text appears, ms run out or the process stops,
// polling every 100 ms. ausgabe grows across calls, so a later wait also matches text that was
// printed earlier.
bool warten(QProcess& p, QByteArray& ausgabe, const char* text, int ms) {
    QElapsedTimer uhr;
    uhr.start();
    while (!ausgabe.contains(text) && uhr.elapsed() < ms && p.state() == QProcess::Running) {
        p.waitForReadyRead(100);
        ausgabe += p.readAllStandardOutput();
    }
    return ausgabe.contains(text);
}

class ServerKommando : public TTestMitHome {};

}  // namespace

// Starts the real program on a free loopback port and checks its data and QR picture. It then
// swaps the file on disk and expects the new result, and finally ends the program with SIGTERM.
TEST_F(ServerKommando, ZeigtDasTurnierUndFolgtDerDatei) {
    const QString turnier = datei(u8("Hallen Cup.qvo"));
    ASSERT_TRUE(QFile::copy(TestDaten(u8("json_zwei_gruppen.qvo")), turnier));
    const int port = FreierPort();
    QProcess p;
    p.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    p.start(QStringLiteral(TURNIER_PROGRAMM),
            {u8("--serve"), turnier, u8("--port"), QString::number(port), u8("--adresse"), u8("127.0.0.1")});
    ASSERT_TRUE(p.waitForStarted(10000));
    QByteArray ausgabe;
    // The banner line shows that the server is ready. Startup may take up to 30 s.
    ASSERT_TRUE(warten(p, ausgabe, "Quorvel im Hallennetz", 30000))
        << ausgabe.constData() << p.readAllStandardError().constData();
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("http://127.0.0.1:%1/").arg(port).toUtf8())) << ausgabe.constData();
    QByteArray daten = holen(port, "/daten.json");
    EXPECT_TRUE(daten.contains("\"Turnier\":\"Frühjahrsturnier E-Jugend\"")) << daten.left(300).constData();
    // Before the change, the result that is added later must be absent.
    EXPECT_FALSE(daten.contains("\"Ergebnis\":\"9 : 9\""));
    // The QR picture is served as PNG, recognised by its signature.
    EXPECT_TRUE(holen(port, "/qr.png").startsWith("\x89PNG"));

    // saved anew elsewhere and copied over: the server reads it again
    QByteArray qvo = DateiLesen(turnier);
    ASSERT_TRUE(qvo.contains("PlatzAEndrundenErgebnis2=\r\n"));
    qvo.replace("PlatzAEndrundenErgebnis2=\r\n", "PlatzAEndrundenErgebnis2=9 : 9\r\n");
    // Waiting over a second makes the modification time differ even where it has whole-second
    // resolution.
    QThread::msleep(1100);  // a new modification time
    ASSERT_TRUE(DateiSchreiben(turnier + u8(".neu"), qvo));
    // Writing a sibling file and renaming it over the original replaces the file as a whole. The
    // server must pick up a new file, not an in-place write.
    ASSERT_TRUE(::rename(QFile::encodeName(turnier + u8(".neu")).constData(), QFile::encodeName(turnier).constData()) ==
                0);
    EXPECT_TRUE(warten(p, ausgabe, "Neu gelesen", 10000)) << ausgabe.constData();
    daten = holen(port, "/daten.json");
    EXPECT_TRUE(daten.contains("\"Ergebnis\":\"9 : 9\"")) << daten.left(300).constData();

    // SIGTERM must lead to a normal exit with code 0 and the closing message.
    p.terminate();  // SIGTERM
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    ausgabe += p.readAllStandardOutput();
    EXPECT_TRUE(ausgabe.contains("Ergebnisserver beendet.")) << ausgabe.constData();
    // the file itself was never written by the server
    EXPECT_EQ(DateiLesen(turnier), qvo);
}

// Every faulty call must exit with 2, write one line to stderr and nothing to stdout.
TEST_F(ServerKommando, FalscheAufrufeEndenMitZwei) {
    const QString turnier = datei(u8("Cup.qvo"));
    ASSERT_TRUE(QFile::copy(TestDaten(u8("json_zwei_gruppen.qvo")), turnier));
    // a port that is taken
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t laenge = sizeof a;
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::listen(s, 1), 0);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &laenge);
    const QString port = QString::number(ntohs(a.sin_port));
    // The calls are: no file, a file that does not exist, a port that is not a number, a port
    // above 65535, an address that is a host name, --port without a value, and the occupied port.
    for (const QStringList& aufruf :
         {QStringList{u8("--serve")}, QStringList{u8("--serve"), home() + u8("/fehlt.qvo")},
          QStringList{u8("--serve"), turnier, u8("--port"), u8("achtzig")},
          QStringList{u8("--serve"), turnier, u8("--port"), u8("70000")},
          QStringList{u8("--serve"), turnier, u8("--adresse"), u8("halle.local")},
          QStringList{u8("--serve"), turnier, u8("--port")},
          QStringList{u8("--serve"), turnier, u8("--port"), port, u8("--adresse"), u8("127.0.0.1")}}) {
        const tLauf l = KommandoStarten(aufruf);
        EXPECT_EQ(l.exitCode, 2) << aufruf.join(u' ').toStdString();
        EXPECT_EQ(l.fehler.count('\n'), 1) << aufruf.join(u' ').toStdString() << l.fehler.constData();
        EXPECT_TRUE(l.ausgabe.isEmpty()) << l.ausgabe.constData();
    }
    ::close(s);
}
