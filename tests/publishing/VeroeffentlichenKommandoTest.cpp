// The headless upload run as the built program against an FTP server on
// 127.0.0.1, with the account in the program settings of the test's home.

#include "publishing/FTPVerwaltung.h"
#include "support/WinReg.h"
#include "tests/common/KommandoLauf.h"
#include "tests/common/TestServer.h"
#include "tests/common/TestUmgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Shorthand for turning a UTF-8 literal into a QString.
QString u8(const char* s) {
    return QString::fromUtf8(s);
}

class VeroeffentlichenKommando : public TTestMitHome {
protected:
    // Fills account slot 2 under Software, key Quorvel, with the given server and password. It
    // makes slot 2 the active account and switches upload on.
    void konto(const QString& server, const QString& passwort) {
        TWinRegistry r(QStringLiteral("Software"));
        const QString s = QStringLiteral("Quorvel");
        r.WriteString(s, u8("Bezeichnung_2"), u8("Verein"));
        r.WriteString(s, u8("Server_2"), server);
        r.WriteString(s, u8("Benutzer_2"), u8("verein"));
        r.WriteString(s, u8("PW_2"), passwort);
        r.WriteString(s, u8("FTP_Verzeichnis_2"), u8("Meine Turniere"));
        r.WriteString(s, u8("Weblink_2"), u8("http://verein.de"));
        r.WriteInteger(s, u8("Akt_FTPzugang"), 2);
        r.WriteBool(s, u8("MitFTPUpload"), true);
    }
    // The name with spaces and a year determines the lower-case, underscored remote folder and
    // JSON name that the tests expect.
    QString turnier() {
        const QString pfad = datei(u8("Hallen Cup 2017.qvo"));
        EXPECT_TRUE(QFile::copy(TestDaten(u8("json_zwei_gruppen.qvo")), pfad));
        return pfad;
    }
};

}  // namespace

// Skipped where no FTP test server can run.
TEST_F(VeroeffentlichenKommando, LaedtHochUndNenntDenLink) {
    if (const QString fehlt = TestServerFehlt(u8("ftp")); !fehlt.isEmpty())
        GTEST_SKIP() << fehlt.toStdString();
    tServerMitOrdner s(u8("ftp"));
    ASSERT_TRUE(s.server().laeuft()) << s.server().fehler().toStdString();
    konto(s.adresse(), u8("Geheim 123"));
    const QString pfad = turnier();
    const tLauf l = KommandoStarten({u8("--publish"), pfad});
    EXPECT_EQ(l.exitCode, 0) << l.fehler.toStdString();
    // stdout is exactly the link as one line. It is Weblink plus the FTP folder and the file name,
    // both lower-cased with underscores. The pfad parameter repeats that folder and jsondatei
    // names the JSON file.
    EXPECT_EQ(l.ausgabe,
              "http://verein.de/meine_turniere/hallen_cup_2017/index.html?pfad=http://verein.de/"
              "meine_turniere/hallen_cup_2017&jsondatei=hallen_cup_2017.json\n");
    const QString ordner = s.wurzel() + u8("/meine_turniere/hallen_cup_2017/");
    // The tournament file arrives unchanged under its own name, and the JSON under the lower-cased
    // name.
    EXPECT_EQ(DateiLesen(ordner + u8("Hallen Cup 2017.qvo")), DateiLesen(pfad));
    EXPECT_TRUE(DateiLesen(ordner + u8("hallen_cup_2017.json")).contains("\"Gruppen\""));
    for (const char* name : {"index.html", "loadJson.php", "logos/index.html"})
        EXPECT_TRUE(QFile::exists(ordner + u8(name))) << name;
}

TEST_F(VeroeffentlichenKommando, FehlerEndenMitZwei) {
    if (const QString fehlt = TestServerFehlt(u8("ftp")); !fehlt.isEmpty())
        GTEST_SKIP() << fehlt.toStdString();
    tServerMitOrdner s(u8("ftp"));
    ASSERT_TRUE(s.server().laeuft()) << s.server().fehler().toStdString();
    // The run is expected to fail with this password.
    konto(s.adresse(), u8("Xq7zPw"));
    const QString pfad = turnier();
    tLauf l = KommandoStarten({u8("--publish"), pfad});
    EXPECT_EQ(l.exitCode, 2);
    EXPECT_TRUE(l.ausgabe.isEmpty()) << l.ausgabe.toStdString();
    const QString fehler = QString::fromUtf8(l.fehler);
    EXPECT_TRUE(fehler.contains(u8("Es konnte keine Verbindung zum FTP Server"))) << l.fehler.toStdString();
    EXPECT_TRUE(fehler.contains(u8("Upload nicht möglich !!!"))) << l.fehler.toStdString();
    // The password given must not appear anywhere in the error output.
    EXPECT_FALSE(fehler.contains(u8("Xq7zPw"))) << "das Passwort gehört nicht in die Ausgabe";

    // A missing argument and a missing file also end with 2 and some message.
    for (const QStringList& aufruf :
         {QStringList{u8("--publish")}, QStringList{u8("--publish"), home() + u8("/fehlt.qvo")}}) {
        l = KommandoStarten(aufruf);
        EXPECT_EQ(l.exitCode, 2) << aufruf.join(u' ').toStdString();
        EXPECT_FALSE(l.fehler.isEmpty());
    }
}

// With no account set up (first start, or publishing switched off) nothing is
// tried: one line says what to set up, and no data file is written.
TEST_F(VeroeffentlichenKommando, OhneZugangEndetMitZweiUndSagtWas) {
    const QString pfad = turnier();
    // First round: nothing is set up. Second round: an account exists but upload is switched off.
    // Both must give the no-account message.
    for (const bool eingetragen : {false, true}) {
        if (eingetragen) {
            konto(u8("ftp.verein.de"), u8("Geheim 123"));
            TWinRegistry(QStringLiteral("Software")).WriteBool(u8("Quorvel"), u8("MitFTPUpload"), false);
        }
        const tLauf l = KommandoStarten({u8("--publish"), pfad});
        EXPECT_EQ(l.exitCode, 2) << eingetragen;
        EXPECT_TRUE(l.ausgabe.isEmpty()) << l.ausgabe.toStdString();
        EXPECT_TRUE(QString::fromUtf8(l.fehler).contains(cKeinFTPZugang)) << l.fehler.toStdString();
        // The message must not name a settings key such as Server_1.
        EXPECT_FALSE(QString::fromUtf8(l.fehler).contains(u8("Server_1"))) << l.fehler.toStdString();
        // No JSON file may appear next to the tournament file.
        EXPECT_FALSE(QFile::exists(QFileInfo(pfad).path() + u8("/hallen_cup_2017.json")));
    }
}

// libcurl is loaded with the first upload. A machine where it cannot be
// loaded (here: a broken file found first) gets the reason like any other
// failed connection, and the program ends normally.
TEST_F(VeroeffentlichenKommando, OhneLadbaresLibcurlEndetMitZweiUndNenntDenGrund) {
    konto(u8("127.0.0.1:9"), u8("Geheim 123"));
    const QString pfad = turnier();
    const QString ordner = home() + u8("/bibliotheken");
    ASSERT_TRUE(QDir().mkpath(ordner));
    // An empty libcurl.so.4 in a folder placed first in LD_LIBRARY_PATH is found before the real
    // library and cannot be loaded.
    QFile kaputt(ordner + u8("/libcurl.so.4"));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.close();
    QProcessEnvironment umgebung;
    const QString bisher = qEnvironmentVariable("LD_LIBRARY_PATH");
    // Any existing search path is kept after the new folder.
    umgebung.insert(u8("LD_LIBRARY_PATH"), bisher.isEmpty() ? ordner : ordner + u':' + bisher);
    const tLauf l = KommandoStarten({u8("--publish"), pfad}, umgebung);
    EXPECT_EQ(l.exitCode, 2) << l.fehler.toStdString();
    EXPECT_TRUE(l.ausgabe.isEmpty()) << l.ausgabe.toStdString();
    const QString fehler = QString::fromUtf8(l.fehler);
    EXPECT_TRUE(fehler.contains(u8("Die Bibliothek libcurl (libcurl.so.4) kann nicht geladen werden")))
        << l.fehler.toStdString();
    EXPECT_TRUE(fehler.contains(u8("Upload nicht möglich !!!"))) << l.fehler.toStdString();
}
