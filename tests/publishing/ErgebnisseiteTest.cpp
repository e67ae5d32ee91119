// The results web page as spectators get it: the program ships the page and
// its data script into the documents folder, a folder laid out like an
// uploaded tournament directory is served by PHP's own web server, and a
// headless Chromium shows the page. Values from the data must appear as text
// only; the data script hands out nothing but a data file of its directory.

#include "publishing/Ergebnisseite.h"
#include "tests/common/KommandoLauf.h"
#include "tests/common/TestUmgebung.h"
#include "tests/publishing/JsonTestHilfe.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

namespace {

QString u8(const char* s) {
    return QString::fromUtf8(s);
}

bool nimmtVerbindungAn(int port) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(quint16(port));
    const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

// `php -S` on a free port of 127.0.0.1, serving one folder; stopped with the
// object. ohnePhp: a plain web server instead, which hands out loadJson.php as
// text, like a web space where PHP does not run.
class tPhpServer {
public:
    explicit tPhpServer(const QString& wurzel, bool ohnePhp = false) {
        for (int versuch = 0; versuch < 5 && !laeuft(); ++versuch) {
            m_port = FreierPort();
            m_php.setProcessChannelMode(QProcess::MergedChannels);
            if (ohnePhp)
                m_php.start(
                    QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral("-m"), QStringLiteral("http.server"), QStringLiteral("--bind"),
                     QStringLiteral("127.0.0.1"), QStringLiteral("--directory"), wurzel, QString::number(m_port)});
            else
                m_php.start(QStringLiteral("php"), {QStringLiteral("-S"), QStringLiteral("127.0.0.1:%1").arg(m_port),
                                                    QStringLiteral("-t"), wurzel});
            for (int i = 0; i < 100 && m_php.state() == QProcess::Running && !nimmtVerbindungAn(m_port); ++i)
                QThread::msleep(50);
            if (m_php.state() != QProcess::Running)
                m_php.waitForFinished(1000);  // port taken meanwhile: next try
        }
    }
    ~tPhpServer() {
        m_php.kill();
        m_php.waitForFinished(5000);
    }
    bool laeuft() const { return m_php.state() == QProcess::Running && nimmtVerbindungAn(m_port); }
    QString adresse() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

private:
    QProcess m_php;
    int m_port = 0;
};

struct tBrowserLauf {
    QByteArray dom;
    QByteArray konsole;  // the page's console messages among Chromium's own lines
};

// Headless Chromium: the DOM after scripts and fetches ran, or a screenshot.
// virtuelleMs below 0: that many real milliseconds instead of virtual time.
tBrowserLauf chromium(const QString& adresse, const QStringList& extra, int virtuelleMs = 8000) {
    QTemporaryDir profil;
    QProcess p;
    QStringList argumente{QStringLiteral("--headless"),
                          QStringLiteral("--no-sandbox"),
                          QStringLiteral("--disable-gpu"),
                          QStringLiteral("--disable-quic"),
                          QStringLiteral("--no-first-run"),
                          QStringLiteral("--disable-background-networking"),
                          QStringLiteral("--disable-component-update"),
                          QStringLiteral("--disable-sync"),
                          QStringLiteral("--hide-scrollbars"),
                          QStringLiteral("--enable-logging=stderr"),
                          QStringLiteral("--v=0"),
                          QStringLiteral("--user-data-dir=") + profil.path()};
    // A page with an open event stream never lets virtual time run out: real time then.
    argumente << (virtuelleMs > 0 ? QStringLiteral("--virtual-time-budget=%1").arg(virtuelleMs)
                                  : QStringLiteral("--timeout=%1").arg(-virtuelleMs));
    argumente << extra << adresse;
    p.start(QStringLiteral("chromium"), argumente);
    tBrowserLauf l;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
    }
    l.dom = p.readAllStandardOutput();
    for (const QByteArray& z : p.readAllStandardError().split('\n'))
        if (z.contains(":CONSOLE"))
            l.konsole += z + '\n';
    return l;
}

// What a reader sees of a dumped DOM: the text without markup, blanks collapsed.
QString sichtbarerText(const QByteArray& dom) {
    QString t = QString::fromUtf8(dom);
    static const QRegularExpression unsichtbar(QStringLiteral("<(head|script|style)\\b.*?</\\1>"),
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    t.remove(unsichtbar).replace(markup, QStringLiteral(" "));
    t.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&nbsp;"), QStringLiteral(" "))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return t.simplified();
}

struct tHttpAntwort {
    long status = 0;
    QByteArray kopf;
    QByteArray inhalt;
};

size_t sammeln(char* daten, size_t groesse, size_t anzahl, void* ziel) {
    static_cast<QByteArray*>(ziel)->append(daten, qsizetype(groesse * anzahl));
    return groesse * anzahl;
}

// The address is sent as it stands ("../" included).
tHttpAntwort abrufen(const QByteArray& adresse, bool post = false) {
    tHttpAntwort a;
    CURL* c = curl_easy_init();
    curl_easy_setopt(c, CURLOPT_URL, adresse.constData());
    curl_easy_setopt(c, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, 20L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &sammeln);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &a.inhalt);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &sammeln);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &a.kopf);
    if (post)
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, "x=1");
    if (curl_easy_perform(c) == CURLE_OK)
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &a.status);
    curl_easy_cleanup(c);
    return a;
}

QByteArray kopfzeile(const QByteArray& kopf, const QByteArray& name) {
    for (const QByteArray& z : kopf.split('\n'))
        if (z.toLower().startsWith(QByteArray(name.toLower() + ':')))
            return z.mid(name.size() + 1).trimmed();
    return {};
}

// A tournament file of tests/data with some lines changed (texts in UTF-8,
// the file is Windows-1252).
struct tAenderung {
    const char* alt;
    const char* neu;
};

class Ergebnisseite : public TTestMitHome {
protected:
    void SetUp() override {
        TTestMitHome::SetUp();
        for (const char* programm : {"php", "chromium"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(programm)).isEmpty())
                GTEST_SKIP() << programm << " fehlt: Test der Ergebnisseite übersprungen "
                             << "(bash werkzeuge/turnier.sh testen installiert es)";
        BeispielAdressenUndPlaetzeEintragen();
        m_www = home() + QStringLiteral("/www");
    }

    static QByteArray cp1252(const char* utf8) { return QStringEncoder("windows-1252").encode(u8(utf8)); }

    // Exports the tournament as the program does before an upload and lays
    // out its directory as the upload does: account directory / tournament
    // directory / {index.html, loadJson.php, tournament file, data file}.
    // The page files are the ones the program put into the documents folder.
    QString hochladen(const char* fixtur, const QString& name, std::initializer_list<tAenderung> aenderungen = {}) {
        QByteArray qvo = DateiLesen(TestDaten(QString::fromLatin1(fixtur)));
        for (const auto& a : aenderungen) {
            EXPECT_TRUE(qvo.contains(cp1252(a.alt))) << a.alt;
            qvo.replace(cp1252(a.alt), cp1252(a.neu));
        }
        const QString turnier = datei(QStringLiteral("Turniere/") + name + QStringLiteral(".qvo"));
        EXPECT_TRUE(DateiSchreiben(turnier, qvo));
        const tLauf l = KommandoStarten({QStringLiteral("--export-json"), turnier});
        EXPECT_EQ(l.exitCode, 0) << l.fehler.toStdString();
        const QString json = QString::fromUtf8(l.ausgabe).trimmed();
        const QString ordner = m_www + QStringLiteral("/meine_turniere/") + QFileInfo(json).completeBaseName();
        EXPECT_TRUE(QDir().mkpath(ordner + QStringLiteral("/logos")));
        for (const QString& f : {cErgebnisseite, cJsonSkript}) {
            const QString geliefert = myDocDir() + QStringLiteral("Internet/") + f;
            EXPECT_EQ(DateiLesen(geliefert), ErgebnisseiteDatei(f)) << f.toStdString();
            QFile::remove(ordner + u'/' + f);
            EXPECT_TRUE(QFile::copy(geliefert, ordner + u'/' + f));
        }
        QFile::copy(myDocDir() + QStringLiteral("Internet/index.html"), ordner + QStringLiteral("/logos/index.html"));
        QFile::remove(ordner + u'/' + QFileInfo(json).fileName());
        EXPECT_TRUE(QFile::copy(json, ordner + u'/' + QFileInfo(json).fileName()));
        QFile::copy(turnier, ordner + u'/' + QFileInfo(turnier).fileName());
        return ordner;
    }

    // The public link as the upload builds it: the page in the tournament
    // directory, the directory's web address in pfad.
    static QString link(const tPhpServer& server, const QString& ordner, bool mitPfad = true) {
        const QString web = server.adresse() + QStringLiteral("/meine_turniere/") + QFileInfo(ordner).fileName();
        return web + QStringLiteral("/index.html?") + (mitPfad ? QStringLiteral("pfad=") + web + u'&' : QString()) +
               QStringLiteral("jsondatei=") + QFileInfo(ordner).fileName() + QStringLiteral(".json");
    }

    static void bilder(const QString& adresse, const QString& name) {
        const QString ordner = qEnvironmentVariable("TURNIER_BILDER_ORDNER");
        if (ordner.isEmpty())
            return;
        QDir().mkpath(ordner);
        for (const auto& [breite, hoehe] : {std::pair{390, 2400}, std::pair{1280, 1800}})
            chromium(adresse,
                     {QStringLiteral("--window-size=%1,%2").arg(breite).arg(hoehe),
                      QStringLiteral("--screenshot=%1/ergebnisseite_%2_%3.png").arg(ordner, name).arg(breite)});
    }

    QString m_www;
};

TEST_F(Ergebnisseite, ZeigtTurnierEndrundeLigaUndFehlerVerstaendlich) {
    const QString turnier = hochladen("json_zwei_gruppen.qvo", u8("Frühjahr 2025"));
    const QString endstand = hochladen("json_zwei_gruppen.qvo", u8("Endstand 2025"),
                                       {{"PlatzAEndrundenErgebnis2=", "PlatzAEndrundenErgebnis2=0 : 3"},
                                        {"PlatzBEndrundenErgebnis1=", "PlatzBEndrundenErgebnis1=2 : 2"}});
    const QString liga = hochladen("json_liga.qvo", QStringLiteral("Kreisliga B"));
    tPhpServer server(m_www);
    ASSERT_TRUE(server.laeuft());
    // a results page elsewhere (another origin) that reads the data where pfad points
    ASSERT_TRUE(QFile::copy(liga + QStringLiteral("/index.html"), m_www + QStringLiteral("/index.html")));
    tPhpServer anderer(m_www);
    ASSERT_TRUE(anderer.laeuft());
    const QString webLiga = server.adresse() + QStringLiteral("/meine_turniere/kreisliga_b");

    const struct {
        const char* name;
        QString adresse;
        std::vector<const char*> zu_sehen;  // each a run of text as the page shows it
        std::vector<const char*> nicht_zu_sehen;
    } faelle[] = {
        {"turnier",
         link(server, turnier),
         {"Frühjahrsturnier E-Jugend Samstag, 5. April 2025 ab 09 : 30", "Stand: ",
          // standings of both groups
          "1. Cobras 6:3 +3 10 2. Dachse 5:4 +1 7 3. Bären 6:6 0 6 4. Adler 1:2 -1 3 5. Elche 3:6 -3 1",
          "1. Hirsche 6:3 +3 10",
          // match lists with times, results and referees, pitch of each group
          "Gruppe Nord Platz: Kunstrasen Nord", "Gruppe Süd Platz: Kunstrasen Süd",
          "Spiel 1 9:30 Adler 1 : 2 Bären Schiri: Elche", "Spiel 10 11:18 Jaguare 1 : 2 Geier Schiri: Igel",
          // intermediate round, placement games and final on two pitches
          "Zwischenrunde 13:00 1.GrA - 2.GrB Kunstrasen Süd Cobras 1 : 1 Igel",
          "Als Nächstes 13:12 Spiel um Platz 3 Kunstrasen Süd Hirsche – : – Cobras",
          "13:24 Finale Kunstrasen Nord Dachse – : – Igel Schiri: Herr Pfeifer",
          // the next games first: group stage done, so those of the final round per pitch
          "Als Nächstes Kunstrasen Süd 13:12 Spiel um Platz 3 Hirsche – : – Cobras Kunstrasen Nord 13:12 "
          "Spiel um Platz 5 Bären – : – Geier 13:24 Finale Dachse – : – Igel",
          "Spielort Sporthalle Nord Hallenstr. 3 12345 Musterstadt",
          "Veranstalter SV Beispiel Sportweg 1 12345 Musterstadt Tel.: 0123 45678",
          "Veranstalter: SV Beispiel Spielzeit: 1x 10 Minuten Es gelten die Richtlinien des DFB",
          "Platz Gruppe Nord: Kunstrasen Nord / Platz Gruppe Süd: Kunstrasen Süd"},
         {"Endstand", "nicht geladen", "Spieltag"}},
        // two games decided: their places, the open game's teams share place 5,
        // the teams outside the final round place 7
        {"endstand",
         link(server, endstand),
         {"Endstand Platz Mannschaft 1. Igel 2. Dachse 3. Cobras 4. Hirsche 5. Bären 5. Geier 7. Adler 7. Elche "
          "7. Füchse 7. Jaguare",
          "Finale Kunstrasen Nord Dachse 0 : 3 Igel"},
         {}},
        // a league, and a link without pfad: the data beside the page
        {"liga",
         link(server, liga, false),
         {"Kreisliga B 2024/25",
          "Als Nächstes 3. Spieltag Spiel 8 VfB West – : – ESV Bahn Spiel 9 SC Mitte – : – DJK Ufer",
          "1. TSV Ost 6:5 +1 5", "7. VfB West 1:7 -6 0", "2. Spieltag gespielt",
          "3. Spieltag 1 von 3 gespielt Spiel 7 TSV Ost 3 : 2 FC Nord", "14. Spieltag 0 von 3 gespielt"},
         {"Endrunde", "Zwischenrunde", "Endstand", "nicht geladen"}},
        {"Seite anderswo",
         anderer.adresse() + QStringLiteral("/index.html?pfad=") + webLiga +
             QStringLiteral("&jsondatei=kreisliga_b.json"),
         {"1. TSV Ost 6:5 +1 5"},
         {"nicht geladen"}},
        {"pfad kein Web",
         webLiga + QStringLiteral("/index.html?pfad=javascript:alert(5)&jsondatei=kreisliga_b.json"),
         {"Dieser Link ist unvollständig. Die Adresse im Link (pfad=…) ist keine Internetadresse."},
         {"Gruppe A"}},
        {"ohne Daten",
         link(server, liga).replace(QStringLiteral("kreisliga_b.json"), QStringLiteral("fehlt.json")),
         {"Die Turnierdaten können gerade nicht geladen werden. Der Server meldet Fehler 404",
          "versucht es alle 30 Sekunden von selbst erneut"},
         {"Gruppe A"}},
        {"ohne Dateinamen",
         link(server, liga).section(u'&', 0, 0),
         {"Dieser Link ist unvollständig. Im Link fehlt der Name der Turnierdatei"},
         {"Gruppe A"}},
    };
    for (const auto& f : faelle) {
        const tBrowserLauf l =
            chromium(f.adresse, {QStringLiteral("--window-size=390,844"), QStringLiteral("--dump-dom")});
        const QString text = sichtbarerText(l.dom);
        for (const char* t : f.zu_sehen)
            EXPECT_TRUE(text.contains(u8(t))) << f.name << ": fehlt \"" << t << "\" in\n" << text.toStdString();
        for (const char* t : f.nicht_zu_sehen)
            EXPECT_FALSE(text.contains(u8(t))) << f.name << ": \"" << t << '"';
        // no script error, nothing refused by the page's policy
        EXPECT_TRUE(l.konsole.isEmpty()) << f.name << ": " << l.konsole.toStdString();
    }
    // The map link is made from street and town, not taken from the data.
    const QByteArray dom =
        chromium(link(server, turnier), {QStringLiteral("--window-size=390,844"), QStringLiteral("--dump-dom")}).dom;
    EXPECT_TRUE(
        dom.contains(R"(href="https://www.openstreetmap.org/search?query=Hallenstr.%203%2C%2012345%20Musterstadt")"));
    EXPECT_FALSE(dom.contains("maps.google"));

    bilder(link(server, turnier), QStringLiteral("turnier"));
    bilder(link(server, endstand), QStringLiteral("endstand"));
    bilder(link(server, liga), QStringLiteral("liga"));
}

// A web space without PHP: the script is missing, or comes back as its own
// text. The page then reads the data file itself from where pfad points.
TEST_F(Ergebnisseite, OhnePhpLiestSieDieDatendateiDirekt) {
    const QString ordner = hochladen("json_zwei_gruppen.qvo", QStringLiteral("Statisch"));
    const tPhpServer alsText(m_www, true);
    ASSERT_TRUE(alsText.laeuft());
    EXPECT_TRUE(abrufen(link(alsText, ordner)
                            .section(u'?', 0, 0)
                            .replace(QStringLiteral("index.html"), QStringLiteral("loadJson.php"))
                            .toUtf8())
                    .inhalt.startsWith("<?php"));
    // PHP's own server, but the script was never uploaded
    const QString ohneSkript = hochladen("json_zwei_gruppen.qvo", QStringLiteral("Ohne Skript"));
    ASSERT_TRUE(QFile::remove(ohneSkript + u'/' + cJsonSkript));
    const tPhpServer php(m_www);
    ASSERT_TRUE(php.laeuft());
    const struct {
        const char* name;
        QString adresse;
        const char* zu_sehen;
    } faelle[] = {
        {"Skript als Text", link(alsText, ordner), "1. Cobras 6:3 +3 10"},
        {"Skript fehlt", link(php, ohneSkript), "1. Cobras 6:3 +3 10"},
        // neither script nor data: the script's 404 is what the reader learns
        {"nichts da", link(php, ohneSkript).replace(QStringLiteral("ohne_skript.json"), QStringLiteral("fehlt.json")),
         "Die Turnierdaten können gerade nicht geladen werden. Der Server meldet Fehler 404"},
    };
    for (const auto& f : faelle) {
        const tBrowserLauf l =
            chromium(f.adresse, {QStringLiteral("--window-size=390,844"), QStringLiteral("--dump-dom")});
        const QString text = sichtbarerText(l.dom);
        EXPECT_TRUE(text.contains(u8(f.zu_sehen))) << f.name << ": fehlt \"" << f.zu_sehen << "\" in\n"
                                                   << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("<?php"))) << f.name;
        EXPECT_TRUE(l.konsole.isEmpty()) << f.name << ": " << l.konsole.toStdString();
    }
}

// The results server of the hall network as phones and a television see it:
// `turnier --serve` on 127.0.0.1, no PHP, no web space, hostile names.
TEST_F(Ergebnisseite, HallennetzSeiteUndFernsehanzeige) {
    QByteArray qvo = DateiLesen(TestDaten(u8("json_zwei_gruppen.qvo")));
    for (const auto& [alt, neu] : {std::pair{"Name3=Cobras", "Name3=<img src=x onerror=alert(1)>"},
                                   std::pair{"Name8=Hirsche", "Name8=</script><script>alert(2)</script>"}}) {
        ASSERT_TRUE(qvo.contains(cp1252(alt))) << alt;
        qvo.replace(cp1252(alt), cp1252(neu));
    }
    const QString turnier = datei(u8("Halle.qvo"));
    ASSERT_TRUE(DateiSchreiben(turnier, qvo));
    const int port = FreierPort();
    QProcess server;
    server.start(QStringLiteral(TURNIER_PROGRAMM),
                 {u8("--serve"), turnier, u8("--port"), QString::number(port), u8("--adresse"), u8("127.0.0.1")});
    ASSERT_TRUE(server.waitForStarted(10000));
    QByteArray ausgabe;
    for (int i = 0; i < 300 && !ausgabe.contains("Quorvel im Hallennetz"); ++i) {
        server.waitForReadyRead(100);
        ausgabe += server.readAllStandardOutput();
    }
    ASSERT_TRUE(ausgabe.contains("Quorvel im Hallennetz")) << server.readAllStandardError().constData();
    const QString adresse = QStringLiteral("http://127.0.0.1:%1").arg(port);
    // An open event stream would keep the browser's virtual time from running
    // out: the pages here poll (the stream itself is tested on the socket).
    const struct {
        const char* name;
        QString pfad;
        QString fenster;
        std::vector<const char*> zu_sehen;
    } faelle[] = {
        // without live=1 and without PHP: the data file beside the page
        {"Seite",
         u8("/index.html?jsondatei=daten.json"),
         u8("390,844"),
         {"Frühjahrsturnier E-Jugend", "1. <img src=x onerror=alert(1)> 6:3 +3 10",
          "1. </script><script>alert(2)</script> 6:3 +3 10"}},
        {"Anzeige groß",
         u8("/anzeige?ereignisse=0"),
         u8("1920,1080"),
         {"Frühjahrsturnier E-Jugend", "Auf den Plätzen", "Kunstrasen Nord – jetzt, 13:12", "Bären –:– Geier",
          "danach, 13:24", "Gruppe Nord", "1. <img src=x onerror=alert(1)> 6:3 10",
          "1. </script><script>alert(2)</script> 6:3 10", "Seite 1 von"}},
        {"Anzeige klein",
         u8("/anzeige?ereignisse=0"),
         u8("1280,720"),
         {"Frühjahrsturnier E-Jugend", "Auf den Plätzen", "Seite 1 von"}},
    };
    for (const auto& f : faelle) {
        const tBrowserLauf l = chromium(adresse + f.pfad, {u8("--window-size=") + f.fenster, u8("--dump-dom")});
        const QString text = sichtbarerText(l.dom);
        for (const char* t : f.zu_sehen)
            EXPECT_TRUE(text.contains(u8(t))) << f.name << ": fehlt \"" << t << "\" in\n" << text.toStdString();
        const QString html = QString::fromUtf8(l.dom);
        EXPECT_FALSE(html.contains(u8("<img"), Qt::CaseInsensitive)) << f.name;
        EXPECT_EQ(html.count(u8("<script")), 1) << f.name;
        EXPECT_TRUE(l.konsole.isEmpty()) << f.name << ": " << l.konsole.toStdString();
    }
    const QString ordner = qEnvironmentVariable("TURNIER_BILDER_ORDNER");
    if (!ordner.isEmpty()) {
        QDir().mkpath(ordner);
        for (const char* groesse : {"1920,1080", "1280,720"})
            chromium(adresse + u8("/anzeige?ereignisse=0"),
                     {u8("--window-size=") + u8(groesse),
                      QStringLiteral("--screenshot=%1/anzeige_%2.png").arg(ordner, u8(groesse).section(u',', 0, 0))});
    }
    server.terminate();
    EXPECT_TRUE(server.waitForFinished(10000));
}

TEST_F(Ergebnisseite, FremdeNamenErscheinenAlsText) {
    const QString ordner = hochladen("json_zwei_gruppen.qvo", QStringLiteral("Feindlich"),
                                     {{"Name1=Adler", "Name1=<img src=x onerror=alert(1)>"},
                                      {"Frühjahrsturnier E-Jugend", "</title><script>alert(2)</script>"},
                                      {"[GruppeA]\r\nName=Gruppe Nord", "[GruppeA]\r\nName=<b onclick=alert(3)>N</b>"},
                                      {"Herr Pfeifer", "\"><svg onload=alert(4)>"}});
    tPhpServer server(m_www);
    ASSERT_TRUE(server.laeuft());
    const tBrowserLauf l =
        chromium(link(server, ordner), {QStringLiteral("--window-size=390,844"), QStringLiteral("--dump-dom")});
    const QString text = sichtbarerText(l.dom);
    for (const char* t : {"</title><script>alert(2)</script> Samstag", "<img src=x onerror=alert(1)> 1 : 2 Bären",
                          "<b onclick=alert(3)>N</b> Platz: Kunstrasen Nord", "Schiri: \"><svg onload=alert(4)>"})
        EXPECT_TRUE(text.contains(u8(t))) << "fehlt \"" << t << "\" in\n" << text.toStdString();
    // None of it became an element; the page's own script is the only one.
    const QString html = QString::fromUtf8(l.dom);
    for (const char* tag : {"<img", "<svg", "<b ", "<title><script"})
        EXPECT_FALSE(html.contains(QString::fromLatin1(tag), Qt::CaseInsensitive)) << tag;
    EXPECT_EQ(html.count(QStringLiteral("<script")), 1);
    EXPECT_TRUE(l.konsole.isEmpty()) << l.konsole.toStdString();
}

// The page's own 30-second timer fetches again; a changed document keeps the
// game the reader looked at where it was, a failed fetch keeps the last data.
// Nothing is wider than a phone, not even a long name without blanks.
TEST_F(Ergebnisseite, AktualisiertAlleDreissigSekundenOhneZuSpringen) {
    const QString ordner = hochladen("json_zwei_gruppen.qvo", u8("Frühjahr 2025"),
                                     {{"Name5=Elche", "Name5=Spielvereinigung_Unterhaching_Nordost"}});
    QFile::copy(TestDaten(QStringLiteral("ergebnisseite_pruefung.html")), m_www + QStringLiteral("/pruefung.html"));
    tPhpServer server(m_www);
    ASSERT_TRUE(server.laeuft());
    const QString seite = QString::fromUtf8(QUrl::toPercentEncoding(link(server, ordner)));
    const tBrowserLauf l =
        chromium(server.adresse() + QStringLiteral("/pruefung.html?breite=390&hoehe=700&seite=") + seite,
                 {QStringLiteral("--window-size=500,800"), QStringLiteral("--dump-dom")}, 90000);
    auto wert = [&](const char* name) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("<p id=\"%1\">%1=(.*?)</p>").arg(QString::fromLatin1(name)))
                .match(QString::fromUtf8(l.dom));
        return m.hasMatch() ? sichtbarerText(m.captured(1).toUtf8()) : QStringLiteral("(fehlt)");
    };
    ASSERT_EQ(wert("fertig"), QStringLiteral("ja")) << l.dom.toStdString();
    ASSERT_EQ(wert("geladen"), QStringLiteral("true"));
    EXPECT_LE(wert("ueberlauf").toInt(), 0);
    // the first tick comes 30 s after the page showed its data (polled every 50 ms)
    EXPECT_NEAR(wert("erste_aktualisierung_ms").toInt(), 30000, 300);
    EXPECT_NEAR(wert("zweite_aktualisierung_ms").toInt(), 30000, 300);
    // the box of next games above shrank and the final standings appeared: the game stays put
    EXPECT_EQ(wert("lage_vorher"), QStringLiteral("120"));
    EXPECT_NEAR(wert("lage_nachher").toInt(), 120, 1);
    EXPECT_NEAR(wert("lage_fehler").toInt(), 120, 1);
    EXPECT_TRUE(wert("text_nachher").contains(u8("Spiel um Platz 3 Kunstrasen Süd Hirsche 2 : 2 Cobras")));
    EXPECT_TRUE(wert("text_nachher").contains(u8("3. Cobras 4. Hirsche")));
    const QString nachFehler = wert("text_fehler");
    EXPECT_TRUE(
        nachFehler.contains(u8("Aktualisierung fehlgeschlagen: Keine Verbindung zum Server. "
                               "Angezeigt wird der letzte Stand.")))
        << nachFehler.toStdString();
    EXPECT_TRUE(nachFehler.contains(u8("3. Cobras 4. Hirsche")));
    EXPECT_TRUE(l.konsole.isEmpty()) << l.konsole.toStdString();
}

TEST_F(Ergebnisseite, DatenSkriptGibtNurDatendateienSeinesOrdnersHeraus) {
    const QString ordner = hochladen("json_zwei_gruppen.qvo", u8("Frühjahr 2025"));
    const QByteArray json = DateiLesen(ordner + QStringLiteral("/frühjahr_2025.json"));
    ASSERT_TRUE(json.startsWith("\xEF\xBB\xBF"));
    // What must stay unreachable: beside the directory, below it, hidden in it.
    ASSERT_TRUE(DateiSchreiben(m_www + QStringLiteral("/meine_turniere/geheim.json"), "GEHEIM"));
    ASSERT_TRUE(DateiSchreiben(ordner + QStringLiteral("/unter/geheim.json"), "GEHEIM"));
    ASSERT_TRUE(DateiSchreiben(ordner + QStringLiteral("/.geheim.json"), "GEHEIM"));
    // Names the program derives from tournament files, umlauts and hyphens included.
    for (const char* name : {"hallen_cup_Ä_2017.json", "e-jugend_cup_2.0.json", "cup_a&b_#2+(finale).json"})
        ASSERT_TRUE(DateiSchreiben(ordner + u'/' + u8(name), json));
    tPhpServer server(m_www);
    ASSERT_TRUE(server.laeuft());
    const QByteArray skript =
        (server.adresse() + QStringLiteral("/meine_turniere/frühjahr_2025/loadJson.php")).toUtf8();

    const struct {
        const char* abfrage;
        long status;
    } faelle[] = {
        {"?jsondatei=fr%C3%BChjahr_2025.json", 200},
        {"?jsondatei=hallen_cup_%C3%84_2017.json", 200},
        {"?jsondatei=e-jugend_cup_2.0.json", 200},
        {"?jsondatei=cup_a%26b_%232%2B(finale).json", 200},
        {"?jsondatei=fehlt.json", 404},
        {"", 400},
        {"?jsondatei=", 400},
        {"?datei=fr%C3%BChjahr_2025.json", 400},
        {"?jsondatei[]=fr%C3%BChjahr_2025.json", 400},
        {"?jsondatei=../geheim.json", 400},
        {"?jsondatei=..%2Fgeheim.json", 400},
        {"?jsondatei=..%5Cgeheim.json", 400},
        {"?jsondatei=unter/geheim.json", 400},
        {"?jsondatei=%2Fetc%2Fpasswd", 400},
        {"?jsondatei=.geheim.json", 400},
        {"?jsondatei=http://127.0.0.1/meine_turniere/geheim.json", 400},
        {"?jsondatei=file:///etc/passwd", 400},
        {"?jsondatei=php://filter/resource=geheim.json", 400},
        {"?jsondatei=loadJson.php", 400},
        {"?jsondatei=index.html", 400},
        {"?jsondatei=Fr%C3%BChjahr%202025.qvo", 400},
        {"?jsondatei=FR%C3%9CHJAHR_2025.JSON", 400},
        {"?jsondatei=fr%C3%BChjahr_2025.json%00.txt", 400},
        {"?jsondatei=fr%C3%BChjahr_2025.json%0A", 400},
        {"?jsondatei=%FF.json", 400},
        {"?jsondatei=c%3Ageheim.json", 400},
        {"?jsondatei=geheim.json%3A%3A%24DATA", 400},
        {"?jsondatei=gr%C3%BCn%C2%85.json", 400},
    };
    for (const auto& f : faelle) {
        const tHttpAntwort a = abrufen(skript + f.abfrage);
        EXPECT_EQ(a.status, f.status) << f.abfrage;
        EXPECT_FALSE(a.inhalt.contains("GEHEIM")) << f.abfrage;
        EXPECT_TRUE(kopfzeile(a.kopf, "Cache-Control").contains("no-store")) << f.abfrage;
        if (f.status == 200) {
            // the file without its byte-order mark, which JSON does not allow
            EXPECT_EQ(a.inhalt, json.mid(3)) << f.abfrage;
            EXPECT_EQ(kopfzeile(a.kopf, "Content-Type"), QByteArray("application/json; charset=utf-8"));
            EXPECT_TRUE(StrengPruefen(a.inhalt.trimmed()).Ok()) << f.abfrage;
        } else {
            EXPECT_TRUE(kopfzeile(a.kopf, "Content-Type").startsWith("text/plain")) << f.abfrage;
            EXPECT_FALSE(a.inhalt.trimmed().isEmpty()) << f.abfrage;
            EXPECT_LT(a.inhalt.size(), 100) << f.abfrage;
        }
    }
    EXPECT_EQ(abrufen(skript + "?jsondatei=fr%C3%BChjahr_2025.json", true).status, 405);
}

class ErgebnisseiteDateien : public TTestMitHome {};

TEST_F(ErgebnisseiteDateien, BereitstellenErgaenztNurWasFehlt) {
    const QString seite = myDocDir() + QStringLiteral("Internet/index.html");
    const QString skript = myDocDir() + QStringLiteral("Internet/loadJson.php");
    ASSERT_TRUE(DateiSchreiben(seite, "<p>meine eigene Seite</p>"));
    ASSERT_TRUE(ErgebnisseiteBereitstellen(seite, skript));
    EXPECT_EQ(DateiLesen(seite), QByteArray("<p>meine eigene Seite</p>"));
    EXPECT_EQ(DateiLesen(skript), ErgebnisseiteDatei(cJsonSkript));
    EXPECT_TRUE(ErgebnisseiteDatei(cJsonSkript).startsWith("<?php"));
    EXPECT_TRUE(ErgebnisseiteDatei(cErgebnisseite).startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(ErgebnisseiteDatei(QStringLiteral("Quorvel-Hilfe.pdf")).isEmpty());

    // A file where the folder should be: reported, not thrown.
    const QString blockiert = home() + QStringLiteral("/blockiert");
    ASSERT_TRUE(DateiSchreiben(blockiert, QByteArray()));
    QString grund;
    EXPECT_FALSE(ErgebnisseiteBereitstellen(blockiert + QStringLiteral("/index.html"),
                                            blockiert + QStringLiteral("/loadJson.php"), &grund));
    EXPECT_TRUE(grund.contains(QStringLiteral("blockiert")));
}

// The shipped pages may run exactly their own script: the hash in each policy must fit.
TEST_F(ErgebnisseiteDateien, SkriptPasstZurSicherheitsrichtlinie) {
    for (const QString& name : {cErgebnisseite, cAnzeigeSeite}) {
        const QString seite = QString::fromUtf8(ErgebnisseiteDatei(name));
        const QRegularExpressionMatch skript =
            QRegularExpression(QStringLiteral("<script>(.*)</script>"), QRegularExpression::DotMatchesEverythingOption)
                .match(seite);
        ASSERT_TRUE(skript.hasMatch()) << name.toStdString();
        const QByteArray hash =
            QCryptographicHash::hash(skript.captured(1).toUtf8(), QCryptographicHash::Sha256).toBase64();
        EXPECT_TRUE(seite.contains(QStringLiteral("script-src 'sha256-") + QString::fromLatin1(hash) + u'\''))
            << name.toStdString() << ": Skript geändert: in der Content-Security-Policy 'sha256-" << hash.toStdString()
            << "' eintragen";
    }
}

}  // namespace
