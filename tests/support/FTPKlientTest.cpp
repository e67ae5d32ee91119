// The FTP client against real servers on 127.0.0.1: plain FTP, FTP that
// requires TLS on both connections, implicit FTPS and SFTP. What arrives on
// the server's disk is what counts.

#include "support/Curl.h"
#include "support/FTPKlient.h"
#include "tests/common/TestServer.h"
#include "tests/common/TestUmgebung.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Decodes test literals as UTF-8, since several hold umlauts or typographic quotes.
QString u8(const char* s) {
    return QString::fromUtf8(s);
}

// art picks the kind of test server to start and names the test. verbindungsart is the label
// Verbindungsart() must report once connected.
struct tServerFall {
    const char* art;
    const char* verbindungsart;
};

// Each TEST_P below runs once per tServerFall given to INSTANTIATE_TEST_SUITE_P.
class FTPKlient : public TTestMitHome, public ::testing::WithParamInterface<tServerFall> {};

}  // namespace

TEST(FTPServerfeld, LiestHostPortUndProtokoll) {
    struct tFall {
        const char* feld;
        tFTPArt art;
        const char* host;
        int port;
    };
    const tFall faelle[] = {
        {"ftp.verein.de", tFTPArt::FTP, "ftp.verein.de", 21},
        {"  ftp.verein.de:2121 ", tFTPArt::FTP, "ftp.verein.de", 2121},
        {"ftp://ftp.verein.de/", tFTPArt::FTP, "ftp.verein.de", 21},
        {"FTP://ftp.verein.de:21", tFTPArt::FTP, "ftp.verein.de", 21},
        {"ftps://ftp.verein.de", tFTPArt::FTPS, "ftp.verein.de", 990},
        {"ftps://ftp.verein.de:9990", tFTPArt::FTPS, "ftp.verein.de", 9990},
        {"sftp://ssh.verein.de", tFTPArt::SFTP, "ssh.verein.de", 22},
        {"sftp://ssh.verein.de:2222/", tFTPArt::SFTP, "ssh.verein.de", 2222},
        {"[::1]:2121", tFTPArt::FTP, "::1", 2121},
        {"sftp://[::1]", tFTPArt::SFTP, "::1", 22},
        {"::1", tFTPArt::FTP, "::1", 21},
    };
    for (const tFall& f : faelle) {
        QString fehler;
        const auto s = FTPServerLesen(u8(f.feld), &fehler);
        ASSERT_TRUE(s.has_value()) << f.feld << ": " << fehler.toStdString();
        EXPECT_EQ(s->Art, f.art) << f.feld;
        EXPECT_EQ(s->Host, u8(f.host)) << f.feld;
        EXPECT_EQ(s->Port, f.port) << f.feld;
    }
}

// Each rejected field must return no value and a reason containing the fragment. The fragment is
// matched as a substring, so the rest of the German text may change. The cases cover blank text,
// other schemes, a path, a user name, bad ports, an empty host, a space in the host and an
// unclosed bracket.
TEST(FTPServerfeld, LehntAbWasKeinServerIst) {
    struct tFall {
        const char* feld;
        const char* grund;
    };
    const tFall faelle[] = {
        {"", "kein FTP Server"},
        {"   ", "kein FTP Server"},
        {"http://www.verein.de", "unbekanntes Protokoll"},
        {"scp://ssh.verein.de", "unbekanntes Protokoll"},
        {"ftp://ftp.verein.de/turniere", "enthält ein Verzeichnis"},
        {"ftp.verein.de/turniere", "enthält ein Verzeichnis"},
        {"ftp://verein@ftp.verein.de", "Benutzername"},
        {"ftp.verein.de:", "Portnummer fehlt"},
        {"ftp.verein.de:0", "Portnummer „0“ ist ungültig"},
        {"ftp.verein.de:65536", "ungültig"},
        {"ftp.verein.de:21a", "ungültig"},
        {"ftp://", "ungültig"},
        {"ftp verein.de", "ungültig"},
        {"[::1", "unvollständig"},
    };
    for (const tFall& f : faelle) {
        QString fehler;
        EXPECT_FALSE(FTPServerLesen(u8(f.feld), &fehler).has_value()) << f.feld;
        EXPECT_TRUE(fehler.contains(u8(f.grund))) << f.feld << " → " << fehler.toStdString();
    }
}

// Skipped when this server kind is unavailable. Otherwise it creates nested folders with a space
// and an umlaut, stores the file twice and once in the parent, and checks that failures keep the
// session. At the end it compares the bytes that arrived on the server's disk.
TEST_P(FTPKlient, LegtVerzeichnisseAnUndSpeichertDateien) {
    const QString art = QString::fromLatin1(GetParam().art);
    if (const QString fehlt = TestServerFehlt(art); !fehlt.isEmpty())
        GTEST_SKIP() << fehlt.toStdString();
    tServerMitOrdner s(art);
    ASSERT_TRUE(s.server().laeuft()) << s.server().fehler().toStdString();
    const QString lokal = datei(QStringLiteral("Hallen Cup.qvo"));
    // The 200000 filler bytes make a transfer that stops early show up as a size mismatch at the
    // end.
    const QByteArray inhalt = "[Turnier]\r\nName=Hallen Cup\r\n" + QByteArray(200000, 'x');
    ASSERT_TRUE(DateiSchreiben(lokal, inhalt));

    TFTPKlient k;
    s.einrichten(k);
    ASSERT_TRUE(k.Connect()) << k.Meldung().toStdString();
    EXPECT_TRUE(k.Connected());
    EXPECT_EQ(k.Verbindungsart(), u8(GetParam().verbindungsart));
    EXPECT_EQ(k.RetrieveCurrentDir(), QStringLiteral("/"));

    EXPECT_TRUE(k.MakeDir(QStringLiteral("meine turniere"))) << k.Meldung().toStdString();
    // A folder that exists already: refused with the reason, connection kept.
    EXPECT_FALSE(k.MakeDir(QStringLiteral("meine turniere")));
    // The reason names the folder, and Connected() shows that a refused command does not end the
    // session.
    EXPECT_TRUE(k.Meldung().contains(QStringLiteral("meine turniere"))) << k.Meldung().toStdString();
    EXPECT_TRUE(k.Connected());
    ASSERT_TRUE(k.ChangeDir(QStringLiteral("meine turniere"))) << k.Meldung().toStdString();
    EXPECT_TRUE(k.MakeDir(u8("frühjahr_2025"))) << k.Meldung().toStdString();
    ASSERT_TRUE(k.ChangeDir(u8("frühjahr_2025"))) << k.Meldung().toStdString();
    EXPECT_EQ(k.RetrieveCurrentDir(), u8("/meine turniere/frühjahr_2025"));
    // The target name holds a space, '#', '&' and a non-ASCII letter, each of which needs encoding
    // in a URL.
    ASSERT_TRUE(k.Put(lokal, u8("Hallen Cup #1 & Ä.qvo"))) << k.Meldung().toStdString();
    // A second store replaces the file.
    ASSERT_TRUE(k.Put(lokal, u8("Hallen Cup #1 & Ä.qvo"))) << k.Meldung().toStdString();

    // A folder that is not there leaves the current one as it was.
    EXPECT_FALSE(k.ChangeDir(QStringLiteral("gibt_es_nicht")));
    EXPECT_TRUE(k.Meldung().contains(QStringLiteral("gibt_es_nicht"))) << k.Meldung().toStdString();
    EXPECT_EQ(k.RetrieveCurrentDir(), u8("/meine turniere/frühjahr_2025"));

    // One level up, so the next Put lands in /meine turniere, checked on disk as oben.qvo.
    ASSERT_TRUE(k.ChangeDirUp());
    EXPECT_EQ(k.RetrieveCurrentDir(), QStringLiteral("/meine turniere"));
    ASSERT_TRUE(k.Put(lokal, QStringLiteral("oben.qvo"))) << k.Meldung().toStdString();
    // Disconnect ends the session for good. Put must not reconnect by itself, and danach.qvo must
    // never reach the server.
    k.Disconnect();
    EXPECT_FALSE(k.Connected());
    EXPECT_FALSE(k.Put(lokal, QStringLiteral("danach.qvo")));

    for (const QString& pfad :
         {u8("/meine turniere/frühjahr_2025/Hallen Cup #1 & Ä.qvo"), u8("/meine turniere/oben.qvo")}) {
        const QByteArray angekommen = DateiLesen(s.wurzel() + pfad);
        EXPECT_EQ(angekommen.size(), inhalt.size()) << pfad.toStdString();
        EXPECT_TRUE(angekommen == inhalt) << pfad.toStdString();
    }
    EXPECT_FALSE(QFile::exists(s.wurzel() + QStringLiteral("/meine turniere/danach.qvo")));
}

// A wrong password must fail Connect with the user-name-or-password message. It must also leave
// the client disconnected so later commands fail, and create nothing on the server.
TEST_P(FTPKlient, FalschesPasswortMeldetDieAnmeldung) {
    const QString art = QString::fromLatin1(GetParam().art);
    if (const QString fehlt = TestServerFehlt(art); !fehlt.isEmpty())
        GTEST_SKIP() << fehlt.toStdString();
    tServerMitOrdner s(art);
    ASSERT_TRUE(s.server().laeuft()) << s.server().fehler().toStdString();
    TFTPKlient k;
    s.einrichten(k, QStringLiteral("Xq7-vertippt"));
    EXPECT_FALSE(k.Connect());
    EXPECT_FALSE(k.Connected());
    EXPECT_TRUE(k.Meldung().contains(QStringLiteral("Benutzername oder Passwort ist falsch")))
        << k.Meldung().toStdString();
    // Looking for the first three characters also catches a message that quotes the password in
    // part.
    EXPECT_FALSE(k.Meldung().contains(QStringLiteral("Xq7"))) << "the password must not show";
    EXPECT_FALSE(k.MakeDir(QStringLiteral("x")));
    EXPECT_TRUE(QDir(s.wurzel()).isEmpty());
}

// libcurl is loaded with the first transfer; a file that is missing or is not
// libcurl gives a German reason that names it instead of a crash.
TEST(CurlBibliothek, UnbrauchbareDateiNenntDenGrund) {
    struct tFall {
        const char* datei;
        const char* grund;
    };
    // The first file does not exist. The second is the C library, which loads but lacks curl's
    // functions, so the lookup of curl_global_init fails.
    const tFall faelle[] = {
        {"libcurl-gibt-es-nicht.so.4", "kann nicht geladen werden"},
        {"libc.so.6", "die Funktion curl_global_init fehlt"},
    };
    for (const tFall& f : faelle) {
        QString fehler;
        EXPECT_FALSE(CurlBibliothekOeffnen(f.datei, &fehler).has_value()) << f.datei;
        EXPECT_TRUE(fehler.contains(u8(f.grund))) << f.datei << " → " << fehler.toStdString();
        EXPECT_TRUE(fehler.contains(u8(f.datei))) << fehler.toStdString();
    }
    QString fehler;
    // With the configured library name the open must work. Calling easy_strerror through the
    // result proves its functions were found; "No error" is libcurl's text for CURLE_OK.
    const auto curl = CurlBibliothekOeffnen(cCurlBibliothek, &fehler);
    ASSERT_TRUE(curl.has_value()) << fehler.toStdString();
    EXPECT_STREQ(curl->easy_strerror(CURLE_OK), "No error");
}

INSTANTIATE_TEST_SUITE_P(Server, FTPKlient,
                         ::testing::Values(tServerFall{"ftp", "FTP ohne Verschlüsselung"},
                                           tServerFall{"ftps", "FTP mit TLS"}, tServerFall{"ftps-implizit", "FTPS"},
                                           tServerFall{"sftp", "SFTP"}),
                         [](const ::testing::TestParamInfo<tServerFall>& fall) {
                             // gtest names allow only letters, digits and underscores, so the
                             // hyphen of "ftps-implizit" becomes an underscore.
                             const QString name = QString::fromLatin1(fall.param.art);
                             return name == QLatin1String("ftps-implizit") ? std::string("ftps_implizit")
                                                                           : name.toStdString();
                         });

class FTPKlientSicherheit : public TTestMitHome {};

// With the CA list emptied, nothing vouches for the test certificate. Connect must fail with a
// certificate message and stay disconnected rather than go on without TLS.
TEST_F(FTPKlientSicherheit, UnbekanntesZertifikatFaelltNichtAufKlartextZurueck) {
    if (const QString fehlt = TestServerFehlt(QStringLiteral("ftps")); !fehlt.isEmpty())
        GTEST_SKIP() << fehlt.toStdString();
    tServerMitOrdner s(QStringLiteral("ftps"));
    ASSERT_TRUE(s.server().laeuft()) << s.server().fehler().toStdString();
    TFTPKlient k;
    s.einrichten(k);
    k.CAZertifikate.clear();  // the system's authorities do not know the test certificate
    EXPECT_FALSE(k.Connect());
    EXPECT_TRUE(k.Meldung().contains(QStringLiteral("Zertifikat"))) << k.Meldung().toStdString();
    EXPECT_FALSE(k.Connected());
}

TEST_F(FTPKlientSicherheit, GeaenderterSchluesselEinesSftpServersWirdAbgelehnt) {
    if (const QString fehlt = TestServerFehlt(QStringLiteral("sftp")); !fehlt.isEmpty())
        GTEST_SKIP() << fehlt.toStdString();
    // Two servers on the same host with different keys: to the client the
    // second is the first with a changed key, as a server in the middle would be.
    tServerMitOrdner erster(QStringLiteral("sftp"));
    tServerMitOrdner zweiter(QStringLiteral("sftp"));
    ASSERT_TRUE(erster.server().laeuft() && zweiter.server().laeuft());
    const QString bekannte = datei(QStringLiteral("known_hosts"));
    // A fresh client per call, so only the shared known-hosts file carries over between
    // connections. It returns Connect's result and hands out the message.
    const auto verbinden = [&bekannte](tServerMitOrdner& s, QString& meldung) {
        TFTPKlient k;
        s.einrichten(k);
        k.BekannteHosts = bekannte;
        const bool ok = k.Connect();
        meldung = k.Meldung();
        return ok;
    };
    QString meldung;
    ASSERT_TRUE(verbinden(erster, meldung)) << meldung.toStdString();
    EXPECT_TRUE(DateiLesen(bekannte).contains("127.0.0.1")) << "the key is learnt on first contact";
    // The second contact with the same server matches the stored key. The second server on the
    // same host shows another key and must be refused.
    EXPECT_TRUE(verbinden(erster, meldung)) << meldung.toStdString();
    EXPECT_FALSE(verbinden(zweiter, meldung));
    EXPECT_TRUE(meldung.contains(QStringLiteral("Schlüssel des SFTP Servers"))) << meldung.toStdString();
}

// A server that accepts but never answers is tried as plain FTP, FTPS and SFTP, and each attempt
// must give up after Zeitlimit and say so. Then a port without a listener must fail with a
// connection message.
TEST_F(FTPKlientSicherheit, StummerServerUndGeschlossenerPortEndenMitMeldung) {
    if (const QString fehlt = TestServerFehlt(QStringLiteral("http")); !fehlt.isEmpty())
        GTEST_SKIP() << fehlt.toStdString();
    tTestServer stumm(QStringLiteral("stumm"), {});
    ASSERT_TRUE(stumm.laeuft()) << stumm.fehler().toStdString();
    for (const QString& art : {QString(), QStringLiteral("ftps://"), QStringLiteral("sftp://")}) {
        TFTPKlient k;
        k.Host = art + QStringLiteral("127.0.0.1:") + QString::number(stumm.port());
        k.Username = QStringLiteral("verein");
        k.Password = QStringLiteral("Geheim 123");
        // 2 seconds. The 8000 ms bound leaves room for slow machines yet catches a client that
        // ignores the limit.
        k.Zeitlimit = 2;
        QElapsedTimer uhr;
        uhr.start();
        EXPECT_FALSE(k.Connect()) << k.Host.toStdString();
        EXPECT_LT(uhr.elapsed(), 8000) << k.Host.toStdString();
        EXPECT_TRUE(k.Meldung().contains(QStringLiteral("nicht innerhalb von 2 Sekunden")))
            << k.Host.toStdString() << ": " << k.Meldung().toStdString();
    }
    // A port nobody listens on: the listener of a finished server.
    int frei = 0;
    {
        // The server ends with this block, so its port is known and has no listener.
        tTestServer weg(QStringLiteral("stumm"), {});
        frei = weg.port();
    }
    TFTPKlient k;
    k.Host = QStringLiteral("127.0.0.1:") + QString::number(frei);
    EXPECT_FALSE(k.Connect());
    EXPECT_TRUE(k.Meldung().contains(QStringLiteral("keine Verbindung an"))) << k.Meldung().toStdString();
}

// CR LF ends a line on the FTP control connection, so text after it in a name would be read as a
// command of its own, here DELE. MakeDir, ChangeDir and Put must each refuse such a name, and
// bleibt.txt must remain as the only entry.
TEST_F(FTPKlientSicherheit, NamenMitSteuerzeichenErreichenDenServerNicht) {
    if (const QString fehlt = TestServerFehlt(QStringLiteral("ftp")); !fehlt.isEmpty())
        GTEST_SKIP() << fehlt.toStdString();
    tServerMitOrdner s(QStringLiteral("ftp"));
    ASSERT_TRUE(s.server().laeuft()) << s.server().fehler().toStdString();
    ASSERT_TRUE(DateiSchreiben(s.wurzel() + QStringLiteral("/bleibt.txt"), "da"));
    const QString lokal = datei(QStringLiteral("x.txt"));
    ASSERT_TRUE(DateiSchreiben(lokal, "x"));
    TFTPKlient k;
    s.einrichten(k);
    ASSERT_TRUE(k.Connect()) << k.Meldung().toStdString();
    const QString boese = QStringLiteral("neu\r\nDELE /bleibt.txt");
    EXPECT_FALSE(k.MakeDir(boese));
    EXPECT_TRUE(k.Meldung().contains(QStringLiteral("Steuerzeichen")));
    EXPECT_FALSE(k.ChangeDir(boese));
    EXPECT_FALSE(k.Put(lokal, boese));
    EXPECT_TRUE(QFile::exists(s.wurzel() + QStringLiteral("/bleibt.txt")));
    EXPECT_EQ(QDir(s.wurzel()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("bleibt.txt")});
}

// The "ftp-kuerzend" server ends up with only 1000 of the 5000 bytes sent. Put must compare the
// sizes and fail with a message naming the file and both counts.
TEST_F(FTPKlientSicherheit, UnvollstaendigAngekommeneDateiIstKeinErfolg) {
    if (const QString fehlt = TestServerFehlt(QStringLiteral("ftp")); !fehlt.isEmpty())
        GTEST_SKIP() << fehlt.toStdString();
    tServerMitOrdner s(QStringLiteral("ftp-kuerzend"));
    ASSERT_TRUE(s.server().laeuft()) << s.server().fehler().toStdString();
    const QString lokal = datei(QStringLiteral("gross.json"));
    ASSERT_TRUE(DateiSchreiben(lokal, QByteArray(5000, 'j')));
    TFTPKlient k;
    s.einrichten(k);
    ASSERT_TRUE(k.Connect()) << k.Meldung().toStdString();
    EXPECT_FALSE(k.Put(lokal, QStringLiteral("gross.json")));
    EXPECT_EQ(k.Meldung(), u8("Die Datei „gross.json“ ist unvollständig angekommen (1000 von 5000 Bytes)."));
}
