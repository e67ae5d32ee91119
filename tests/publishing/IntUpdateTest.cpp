// The "Internet" window against real servers on 127.0.0.1: what the upload
// leaves on the FTP server, the results link and its QR picture, the failures
// an organiser meets (wrong password, a server that never answers), the update
// check over HTTP, and the mails.

#include "application/LiveDaten.h"
#include "core/TurnierDefinitionen.h"
#include "finals/Endrunden.h"
#include "printing/DruckQuelle.h"
#include "publishing/Ergebnisseite.h"
#include "publishing/FTPVerwaltung.h"
#include "publishing/IntUpdate.h"
#include "results/Ergebnisliste.h"
#include "settings/Einstell.h"
#include "support/WinReg.h"
#include "tests/common/AnwendungsTest.h"
#include "tests/common/TestServer.h"
#include "tests/publishing/QRPruefung.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Turns UTF-8 literals such as "möglich" into QStrings for the expected texts.
QString u8(const char* s) {
    return QString::fromUtf8(s);
}

// This is the password of the test accounts. Its blank makes the percent-encoded form
// ("Geheim%20123") differ from the plain one, so ohnePasswortImLog searches for two distinct
// texts.
const QString cPasswort = QStringLiteral("Geheim 123");

// Skips the test when this machine has no FTP test server; otherwise starts
// one serving a fresh folder as `name` (further arguments: the password).
#define MIT_FTP_SERVER(name, ...)                                           \
    if (const QString fehlt = TestServerFehlt(u8("ftp")); !fehlt.isEmpty()) \
        GTEST_SKIP() << fehlt.toStdString();                                \
    tServerMitOrdner name(u8("ftp") __VA_OPT__(, ) __VA_ARGS__);            \
    ASSERT_TRUE(name.server().laeuft()) << name.server().fehler().toStdString()

// The accessors reach the Internet window and the FTP account dialog of the application under
// test.
class IntUpdate : public TAnwendungsTest {
protected:
    void SetUp() override {
        TAnwendungsTest::SetUp();
        // No test here may reach beyond this machine.
        internet().VerURL = QStringLiteral("http://127.0.0.1:9/");
        // Messages recorded during start-up are dropped, so that each test's checks see only its
        // own messages.
        p.meldungen.clear();
    }
    TIntUpdateDlg& internet() { return *app->IntUpdateDlg; }
    TFTPverwaltungDlg& konten() { return *app->FTPverwaltungDlg; }

    // The two-group tournament with a final round, opened under this name.
    QString oeffnen(const QString& name) {
        // The copy goes to a freshly removed path, because QFile::copy does not overwrite an
        // existing file.
        const QString pfad = datei(name);
        QFile::remove(pfad);
        EXPECT_TRUE(QFile::copy(TestDaten(QStringLiteral("json_zwei_gruppen.qvo")), pfad));
        // The path is queued before the open button is clicked, so it is ready as the answer to
        // the file choice the click asks for.
        p.dateiAntworten.push_back(pfad);
        q().TurnierOeffnenBtnClick();
        EXPECT_TRUE(q().DateiGeoeffnet());
        // The results step runs after opening, and its messages are cleared too, so callers start
        // with an empty list.
        q().ErgebnisBtnClick();
        p.meldungen.clear();
        return pfad;
    }
    // Account 1 on this server, active, publishing on.
    void zugang(const QString& server, const QString& verzeichnis, const QString& passwort = cPasswort) {
        tFTP_Zugang& z = d().FTPzugaenge[1];
        z = {u8("Verein"), server, u8("verein"), verzeichnis, u8("http://verein.de/turniere"), passwort};
        konten().RadioGroup_FTPzugang.setItemIndex(1);
        konten().RadioGroup_FTPzugangClick();
        konten().CheckBox_MitFTPUpload.setChecked(true);
        // A short time limit keeps a failing connection from holding up the test.
        internet().FTP.Zeitlimit = 5;
    }
    QStringList meldungen() const { return p.meldungsTexte(); }
    QByteArray logDatei() const { return DateiLesen(app->dienste.LogFileName); }
    // Every file below the folder, "a/b" relative to it.
    static QStringList baum(const QString& wurzel) {
        QStringList liste;
        QDir dir(wurzel);
        for (const QFileInfo& f : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
            if (f.isDir())
                for (const QString& unten : baum(f.absoluteFilePath()))
                    liste << f.fileName() + u'/' + unten;
            else
                liste << f.fileName();
        }
        return liste;
    }
    void ohnePasswortImLog() {
        const QByteArray log = logDatei();
        // An empty log fails at once, so a log that was never written can't pass the checks below.
        ASSERT_FALSE(log.isEmpty());
        // Builds the password backwards with a dash around each character, e.g. "Geheim 123" gives
        // "-3-2-1- -m-i-e-h-e-G-".
        QString rueckwaerts = QStringLiteral("-");
        for (qsizetype i = cPasswort.size() - 1; i >= 0; --i)
            rueckwaerts += cPasswort.at(i) + QStringLiteral("-");
        // The plain, reversed and percent-encoded forms are each searched for in the log.
        for (const QString& form : {cPasswort, rueckwaerts, QString::fromLatin1(QUrl::toPercentEncoding(cPasswort))})
            EXPECT_FALSE(log.contains(form.toUtf8())) << form.toStdString();
        // The log must hold a "FTPpruefen: " line, so the search ran over a log that recorded FTP
        // work.
        EXPECT_TRUE(log.contains("FTPpruefen: ")) << log.toStdString();
    }
};

}  // namespace

// Each row gives the account directory, the tournament file, the directory the account keeps
// afterwards, and the link. The web name is the file name lowered, with blanks turned into
// underscores and the extension dropped: "Winter Cup.qvo" gives winter_cup.
TEST_F(IntUpdate, WebnamenUndLink) {
    const struct {
        const char* verzeichnis;
        const char* datei;
        const char* gespeichert;
        const char* link;
    } faelle[] = {
        {"Meine Turniere/Hallen Cup 2017", "Winter Cup.qvo", "meine_turniere/hallen_cup_2017",
         "http://verein.de/turniere/meine_turniere/hallen_cup_2017/winter_cup/index.html"
         "?pfad=http://verein.de/turniere/meine_turniere/hallen_cup_2017/winter_cup&jsondatei=winter_cup.json"},
        {"", "Winter Cup.qvo", "",
         "http://verein.de/turniere/winter_cup/index.html?pfad=http://verein.de/turniere/winter_cup"
         "&jsondatei=winter_cup.json"},
        // A query would end at "&" or "#", and "+" would become a blank.
        {"turniere", "A&B #1+2.qvo", "turniere",
         "http://verein.de/turniere/turniere/a%26b_%231%2B2/index.html"
         "?pfad=http://verein.de/turniere/turniere/a%2526b_%25231%252B2&jsondatei=a%26b_%231%2B2.json"},
    };
    for (const auto& f : faelle) {
        zugang(u8("ftp.verein.de"), u8(f.verzeichnis));
        d().LetzteDatei = datei(u8(f.datei));
        // NamenAufbereiten builds every name from LetzteDatei and the active account. It also
        // stores the prepared directory back into the account, as the next check shows.
        internet().NamenAufbereiten();
        EXPECT_EQ(konten().getFTP_ServerVerzeichnis(), u8(f.gespeichert));
        // With an empty directory the link goes straight from the Weblink to the web name, with no
        // empty segment.
        EXPECT_EQ(internet().QR_htmlPfad, u8(f.link));
        // The page reads back exactly the directory and the data file.
        const QUrlQuery abfrage(QUrl(internet().QR_htmlPfad).query(QUrl::FullyEncoded));
        // The pfad value carries the name encoded twice ("%2526" for "&"), so decoding the query
        // once gives back http_jsonPfad with its single "%26".
        EXPECT_EQ(abfrage.queryItemValue(u8("pfad"), QUrl::FullyDecoded), internet().http_jsonPfad);
        EXPECT_EQ(abfrage.queryItemValue(u8("jsondatei"), QUrl::FullyDecoded), internet().jsonDatei);
        EXPECT_TRUE(internet().QR_DateiPfad.endsWith(u8(".jpg")));
    }
    // Another results page, when the organiser names one.
    internet().Edit_Ergebnisseite.setText(u8("https://ergebnisse.example.org/index.html?pfad="));
    zugang(u8("ftp.verein.de"), u8("x"));
    d().LetzteDatei = datei(u8("Cup.qvo"));
    internet().NamenAufbereiten();
    EXPECT_EQ(internet().QR_htmlPfad, u8("https://ergebnisse.example.org/index.html?pfad=http://verein.de/turniere/x/"
                                         "cup&jsondatei=cup.json"));
}

TEST_F(IntUpdate, QRBildIstEinJpegMitDemLink) {
    // The picture goes next to the tournament file under the web name, here home()/winter_cup.jpg.
    oeffnen(u8("Winter Cup.qvo"));
    zugang(u8("ftp.verein.de"), u8("turniere"));
    internet().Button_QRcode.Click();
    const QString bild = internet().QR_DateiPfad;
    EXPECT_EQ(bild, home() + u8("/winter_cup.jpg"));
    // Every JPEG file begins with the bytes FF D8 FF.
    EXPECT_TRUE(DateiLesen(bild).startsWith("\xFF\xD8\xFF")) << "kein JPEG";
    EXPECT_TRUE(meldungen().contains(u8("QR Code erstellt: ") + bild));
    // The picture is also opened for the user, and its hint is the link itself.
    EXPECT_TRUE(p.geoeffneteDokumente.contains(bild));
    EXPECT_EQ(internet().Image_QRcode.Hint(), internet().QR_htmlPfad);
    // Without zbarimg the file checks above have still run; only reading the code back is skipped.
    if (ZbarPfad().isEmpty())
        GTEST_SKIP() << "zbarimg fehlt: Lesen des Bildes übersprungen";
    const tGelesen gelesen = QRLesenDatei(bild);
    ASSERT_TRUE(gelesen.Ok) << gelesen.Fehler.toStdString();
    EXPECT_EQ(QString::fromUtf8(gelesen.Bytes), internet().QR_htmlPfad);
}

TEST_F(IntUpdate, HochladenLegtDasVerzeichnisAnUndWiederholt) {
    MIT_FTP_SERVER(s);
    const QString turnier = oeffnen(u8("Winter Cup.qvo"));
    zugang(s.adresse(), u8("Meine Turniere/Hallen Cup 2017"));
    // The result list's button is the sender and shows the steps.
    TErgebnisListeDlg& liste = *app->ErgebnisListeDlg;
    liste.FormShow();
    // The button shows because publishing is on and a file is open.
    ASSERT_TRUE(liste.Button_FTPkopieren.Visible());
    liste.Button_FTPkopieren.Click();

    // The server folder is the prepared account directory plus the web name.
    const QString ordner = s.wurzel() + u8("/meine_turniere/hallen_cup_2017/winter_cup");
    // There are five files: the tournament file under its own name, the JSON data under the web
    // name, the page from the resources twice (once in logos), and loadJson.php.
    EXPECT_EQ(baum(s.wurzel()), QStringList({u8("meine_turniere/hallen_cup_2017/winter_cup/Winter Cup.qvo"),
                                             u8("meine_turniere/hallen_cup_2017/winter_cup/index.html"),
                                             u8("meine_turniere/hallen_cup_2017/winter_cup/loadJson.php"),
                                             u8("meine_turniere/hallen_cup_2017/winter_cup/logos/index.html"),
                                             u8("meine_turniere/hallen_cup_2017/winter_cup/winter_cup.json")}));
    EXPECT_EQ(DateiLesen(ordner + u8("/Winter Cup.qvo")), DateiLesen(turnier));
    EXPECT_EQ(DateiLesen(ordner + u8("/winter_cup.json")), DateiLesen(d().json_TurnierdatenDatei));
    EXPECT_EQ(DateiLesen(ordner + u8("/index.html")), DateiLesen(u8(":/internet/index.html")));
    EXPECT_EQ(DateiLesen(ordner + u8("/logos/index.html")), DateiLesen(u8(":/internet/index.html")));
    EXPECT_EQ(DateiLesen(ordner + u8("/loadJson.php")), DateiLesen(u8(":/internet/loadJson.php")));
    // Exactly one message is shown, and it names the web name.
    EXPECT_EQ(meldungen(), QStringList(u8("Die Turnierdaten (winter_cup) wurden in den FTP Bereich kopiert.")));
    // After the upload the button's caption is back and the connection is closed.
    EXPECT_EQ(liste.Button_FTPkopieren.Caption(), u8("FTP hochladen"));
    EXPECT_FALSE(internet().FTP.Connected());
    // The check button's font colour marks the last outcome. The tests expect 0x000000 here,
    // 0x008000 after a passed check and 0x0000FF after a refused login.
    EXPECT_EQ(konten().SpeedButton_FTPpruefen.FontColor(), 0x000000);
    EXPECT_TRUE(QFile::exists(internet().QR_DateiPfad));

    // Tournament day: a new result, the same button again, the folders exist.
    liste.ErgebnisseDerGruppe.setCells(cErgebnisListeErgebnis, 1, u8("7 : 0"));
    liste.CloseBtnClick();
    p.meldungen.clear();
    EXPECT_TRUE(app->Veroeffentlichung.Hochladen(nullptr));
    EXPECT_TRUE(DateiLesen(ordner + u8("/winter_cup.json")).contains("\"Ergebnis\":\"7 : 0\""))
        << "neues Ergebnis fehlt";
    EXPECT_EQ(meldungen(), QStringList(u8("Die Turnierdaten (winter_cup) wurden in den FTP Bereich kopiert.")));
    ohnePasswortImLog();
}

// An empty account directory puts the tournament folder straight into the login directory.
TEST_F(IntUpdate, LeeresKontoverzeichnisUndZugangPruefen) {
    MIT_FTP_SERVER(s);
    oeffnen(u8("Winter Cup.qvo"));
    zugang(s.adresse(), QString());
    // This is called without a sender button; the return value reports success.
    EXPECT_TRUE(internet().Button_FTPkopierenClick(nullptr));
    EXPECT_EQ(baum(s.wurzel()),
              QStringList({u8("winter_cup/Winter Cup.qvo"), u8("winter_cup/index.html"), u8("winter_cup/loadJson.php"),
                           u8("winter_cup/logos/index.html"), u8("winter_cup/winter_cup.json")}));
    EXPECT_EQ(internet().QR_htmlPfad, u8("http://verein.de/turniere/winter_cup/index.html?pfad="
                                         "http://verein.de/turniere/winter_cup&jsondatei=winter_cup.json"));

    // The test writes nothing into the login directory, where the club's own
    // home page may be; with a directory the sample page goes there.
    p.meldungen.clear();
    // With no directory the check writes no sample page and passes, and its one message contains
    // "steht".
    konten().SpeedButton_FTPpruefen.Click();
    EXPECT_FALSE(QFile::exists(s.wurzel() + u8("/index.html")));
    EXPECT_EQ(konten().SpeedButton_FTPpruefen.FontColor(), 0x008000);
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(meldungen().at(0).contains(u8("steht"))) << meldungen().at(0).toStdString();
    // With the directory "Probe", the sample page lands in its lowered form, probe/index.html.
    zugang(s.adresse(), u8("Probe"));
    konten().SpeedButton_FTPpruefen.Click();
    EXPECT_EQ(DateiLesen(s.wurzel() + u8("/probe/index.html")), DateiLesen(u8(":/internet/index.html")));
    EXPECT_FALSE(internet().FTP.Connected());
}

TEST_F(IntUpdate, FalschesPasswortMeldetNurDenFehler) {
    // The server expects "richtig" while the account sends cPasswort, so the login is refused.
    MIT_FTP_SERVER(s, u8("richtig"));
    oeffnen(u8("Winter Cup.qvo"));
    zugang(s.adresse(), u8("turniere"));
    // A separate button passed as the sender lets the test read the caption the failed upload
    // leaves on it.
    TButton knopf{u8("knopf")};
    EXPECT_FALSE(internet().Button_FTPkopierenClick(&knopf));
    const QStringList m = meldungen();
    ASSERT_EQ(m.size(), 2) << m.join(u8(" | ")).toStdString();
    // The first message names the server and the user, separated by "\r". The second message is an
    // error saying the upload is not possible.
    EXPECT_TRUE(m.at(0).startsWith(u8("Es konnte keine Verbindung zum FTP Server: \r") + s.adresse() +
                                   u8(", User: verein\r hergestellt werden.\r\rMeldung: ")))
        << m.at(0).toStdString();
    EXPECT_EQ(m.at(1), u8("Es besteht leider keine Verbindung zum FTP Server. Upload nicht möglich !!!"));
    EXPECT_EQ(p.meldungen.at(1).art, TMsgDlgType::mtError);
    EXPECT_EQ(knopf.Caption(), u8("FTP hochladen"));
    // After the failure, nothing has reached the server, the log records the failed upload, and
    // the password appears in none of its forms in the log.
    EXPECT_EQ(konten().SpeedButton_FTPpruefen.FontColor(), 0x0000FF);
    EXPECT_TRUE(baum(s.wurzel()).isEmpty());
    EXPECT_TRUE(logDatei().contains("FTP_DateienHochladen: erfolgreich=False"));
    ohnePasswortImLog();
}

TEST_F(IntUpdate, StummerServerEndetInBegrenzterZeit) {
    if (const QString fehlt = TestServerFehlt(u8("stumm")); !fehlt.isEmpty())
        GTEST_SKIP() << fehlt.toStdString();
    // A server that never answers: the upload must give up by its own time limit.
    tTestServer stumm(u8("stumm"), {});
    ASSERT_TRUE(stumm.laeuft()) << stumm.fehler().toStdString();
    oeffnen(u8("Winter Cup.qvo"));
    zugang(u8("127.0.0.1:") + QString::number(stumm.port()), u8("turniere"));
    // With a limit of 2, the whole attempt must end in under 8000 ms.
    internet().FTP.Zeitlimit = 2;
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_FALSE(internet().Button_FTPkopierenClick(nullptr));
    EXPECT_LT(uhr.elapsed(), 8000);
    ASSERT_FALSE(meldungen().isEmpty());
    EXPECT_TRUE(meldungen().at(0).contains(u8("Es konnte keine Verbindung zum FTP Server")));
    // No success message may follow the failure.
    EXPECT_FALSE(meldungen().join(u8("|")).contains(u8("wurden in den FTP Bereich kopiert")));
}

TEST_F(IntUpdate, UpdatePruefungUeberHttp) {
    if (const QString fehlt = TestServerFehlt(u8("http")); !fehlt.isEmpty())
        GTEST_SKIP() << fehlt.toStdString();
    // This is the update folder under home()/web; chopped(2) drops the "/x" from the path datei()
    // builds.
    const QString ordner = datei(u8("web/update/x")).chopped(2);
    // The HTTP server serves home()/web, so VerURL's /update/ path maps to that folder.
    tTestServer web(u8("http"), {home() + u8("/web")});
    ASSERT_TRUE(web.laeuft()) << web.fehler().toStdString();
    SplitVersionNr(u8("8.1.3.8"), internet().File_Version);
    const struct {
        const char* datei;  // nullptr: no version file on the server
        const char* status;
        const char* anzeige;
        TColor farbe;
    } faelle[] = {
        {"8.1.10.0\r\nNeu: Ergebnisseite\r\n", "Neue Version verfügbar!", "8.1.10.0", 0x0000FF},
        {"8.1.3.8\r\n", "Version aktuell.", "8.1.3.8", 0x00FF00},
        {"\xEF\xBB\xBF"
         "8.0.9.9",
         "Version aktuell.", "8.0.9.9", 0x00FF00},
        {"<html>Seite nicht gefunden</html>\n", "keine Versionsdatei", "keine Versionsdatei", -1},
        {nullptr, "kein Internet Zugriff möglich", "Nicht Ermittelbar", -1},
    };
    internet().VerURL = u8("http://127.0.0.1:") + QString::number(web.port()) + u8("/update/");
    internet().CheckBox_UpdateWaechter.setChecked(true);
    for (const auto& f : faelle) {
        QFile::remove(ordner + u8("/QuorvelVersion.txt"));
        if (f.datei) {
            ASSERT_TRUE(DateiSchreiben(ordner + u8("/QuorvelVersion.txt"), f.datei));
        }
        internet().Button_JetztPruefen.Click();
        EXPECT_EQ(internet().getUpdateStatus(), u8(f.status)) << f.status;
        EXPECT_EQ(internet().Label_InternetVersion.Caption(), u8(f.anzeige));
        EXPECT_EQ(internet().Label_InternetVersion.Color(), f.farbe) << f.anzeige;
    }
    // There is one request per row, the first for /update/QuorvelVersion.txt.
    EXPECT_EQ(web.anfragen().size(), 5);
    EXPECT_TRUE(web.anfragen().at(0).startsWith(u8("/update/QuorvelVersion.txt")));

    // Switched off: not one request, and the main window says so.
    internet().CheckBox_UpdateWaechter.setChecked(false);
    // With the watcher off, showing the main window sends no request, and both status texts say
    // that no check runs.
    q().FormShow();
    EXPECT_EQ(internet().getUpdateStatus(), u8("keine Update Prüfung"));
    EXPECT_EQ(q().StatusBar.Panel(cStaFeld_Update), u8("keine Update Prüfung"));
    EXPECT_EQ(web.anfragen().size(), 5);
}

TEST_F(IntUpdate, MailsMitLinkUndLogDatei) {
    oeffnen(u8("Winter Cup.qvo"));
    zugang(u8("ftp.verein.de"), u8("turniere"));
    internet().Button_QRsenden.Click();
    ASSERT_FALSE(p.geoeffneteDokumente.isEmpty());
    const QString mail = p.geoeffneteDokumente.last();
    ASSERT_TRUE(mail.startsWith(u8("mailto:"))) << mail.toStdString();
    // Only the mail's own fields are separated by "&"; the link's "&" arrives as "%26".
    EXPECT_EQ(mail.count(u'&'), 1) << mail.toStdString();
    EXPECT_TRUE(mail.contains(u8("%26jsondatei"))) << mail.toStdString();
    // Parsing the mail link's query gives the subject and the body back.
    const QUrlQuery felder(QUrl(mail).query(QUrl::FullyEncoded));
    EXPECT_EQ(felder.queryItemValue(u8("subject"), QUrl::FullyDecoded),
              u8("Link zu unserem Turnier: ") + d().DerTurniername.text());
    const QString text = felder.queryItemValue(u8("body"), QUrl::FullyDecoded);
    EXPECT_TRUE(text.startsWith(u8("Liebe Turnierfreunde!\r\n"))) << text.toStdString();
    // The link stands on its own line between CRLF pairs.
    EXPECT_TRUE(text.contains(u8("\r\n") + internet().QR_htmlPfad + u8("\r\n"))) << text.toStdString();

    // Contact: the log file only when the user allows it.
    p.geoeffneteDokumente.clear();
    // p.antworten holds the answer to the question about the log file. "No" opens one mail without
    // an attachment and leaves the setting off.
    p.antworten = {mrNo};
    internet().Button_Kontakt.Click();
    ASSERT_EQ(p.geoeffneteDokumente.size(), 1);
    EXPECT_FALSE(p.geoeffneteDokumente.at(0).contains(u8("attachment")));
    EXPECT_TRUE(
        QUrl(p.geoeffneteDokumente.at(0)).query(QUrl::FullyDecoded).contains(u8("Frage zum Quorvel, Version: ")));
    EXPECT_FALSE(app->daten.Einstellungen.MitDebugFileSenden);
    p.geoeffneteDokumente.clear();
    // "Yes" switches the setting on and opens two documents, the second of which carries an
    // attachment. A message then asks the user to drag the log file in by hand.
    p.antworten = {mrYes};
    internet().Button_Kontakt.Click();
    EXPECT_TRUE(app->daten.Einstellungen.MitDebugFileSenden);
    ASSERT_EQ(p.geoeffneteDokumente.size(), 2);
    EXPECT_TRUE(p.geoeffneteDokumente.at(1).contains(u8("&attachment=")));
    EXPECT_TRUE(
        meldungen().contains(u8("Bitte ziehen Sie das Log-File in das eMail Fenster.\rDas geht leider nicht "
                                "automatisch.")));
}

TEST_F(IntUpdate, KnoepfeNurMitSchalterUndOffenerDatei) {
    TEndrundenDlg& endrunde = *app->EndrundenDlg;
    zugang(u8("ftp.verein.de"), u8("turniere"));
    internet().FormShow();
    // No file is open yet.
    EXPECT_FALSE(internet().Button_QRcode.Enabled());
    EXPECT_FALSE(konten().SpeedButton_SpielplanImBrowser.Enabled());
    oeffnen(u8("Winter Cup.qvo"));
    internet().FormShow();
    EXPECT_TRUE(internet().Button_QRsenden.Enabled());
    EXPECT_TRUE(konten().SpeedButton_SpielplanImBrowser.Enabled());
    endrunde.FormShow();
    EXPECT_TRUE(endrunde.Button_FTPkopieren.Visible());
    EXPECT_TRUE(endrunde.SpeedButton_SpielplanImBrowser.Visible());
    p.geoeffneteDokumente.clear();
    endrunde.SpeedButton_SpielplanImBrowser.Click();
    // The final round's browser button opens exactly the results link.
    EXPECT_EQ(p.geoeffneteDokumente, QStringList(internet().QR_htmlPfad));

    // Turning the switch off disables the QR button at once. The result dialogs hide their upload
    // buttons the next time they are shown.
    konten().CheckBox_MitFTPUpload.setChecked(false);
    EXPECT_FALSE(internet().Button_QRcode.Enabled());
    endrunde.FormShow();
    EXPECT_FALSE(endrunde.Button_FTPkopieren.Visible());
    app->ErgebnisListeDlg->FormShow();
    EXPECT_FALSE(app->ErgebnisListeDlg->Button_FTPkopieren.Visible());
}

// Without a real account nothing shows or writes a link made of placeholders:
// one line says what to set up instead.
TEST_F(IntUpdate, OhneZugangKeinPlatzhalterLink) {
    const QString pfad = oeffnen(u8("Winter Cup.qvo"));
    const QString json = QFileInfo(pfad).path() + u8("/winter_cup.json");
    const QString jpg = QFileInfo(pfad).path() + u8("/winter_cup.jpg");
    const struct {
        const char* name;
        std::function<void()> einstellen;
    } faelle[] = {
        {"erster Start, Schalter an", [&] { konten().CheckBox_MitFTPUpload.setChecked(true); }},
        {"Weblink nur mit http:// davor",
         [&] {
             d().FTPzugaenge[1] = {u8("FTP - Zugang 1"),    u8("Server_1"),         u8("Benutzer_1"),
                                   u8("FTP_Verzeichnis_1"), u8("http://Weblink_1"), u8("PW_1")};
             konten().CheckBox_MitFTPUpload.setChecked(true);
         }},
        {"Zugang echt, Schalter aus",
         [&] {
             zugang(u8("ftp.verein.de"), u8("turniere"));
             konten().CheckBox_MitFTPUpload.setChecked(false);
         }},
        {"alte Einstellungen ohne Server",
         [&] {
             d().FTPzugaenge[1] = {u8("FTP-Zugang_1"), u8("FTPServer"), u8("FTPUser"),
                                   u8("FTPpfad"),      u8("HTTPpfad"),  QString()};
             konten().CheckBox_MitFTPUpload.setChecked(true);
         }},
    };
    for (const auto& f : faelle) {
        f.einstellen();
        p.meldungen.clear();
        internet().FormShow();
        // In each case the label names what to set up instead of showing a link.
        EXPECT_EQ(internet().Label_Link.Caption(), cKeinFTPZugang) << f.name;
        EXPECT_TRUE(internet().QRBild.Picture().isNull()) << f.name;
        EXPECT_TRUE(internet().QR_htmlPfad.isEmpty()) << f.name;
        EXPECT_FALSE(internet().Button_QRcode.Enabled()) << f.name;
        // Called directly, both actions refuse. The only messages in the case are then two copies
        // of cKeinFTPZugang.
        EXPECT_FALSE(internet().Button_QRcodeClick(&internet().Button_QRcode)) << f.name;
        EXPECT_FALSE(internet().Button_FTPkopierenClick(nullptr)) << f.name;
        // The print source gets no picture either.
        EXPECT_TRUE(app->druckQuelle->ErgebnisLinkQRCode().isNull()) << f.name;
        EXPECT_EQ(meldungen(), QStringList({cKeinFTPZugang, cKeinFTPZugang})) << f.name;
        // Neither the picture nor the JSON file is written next to the tournament file.
        EXPECT_FALSE(QFile::exists(jpg)) << f.name;
        EXPECT_FALSE(QFile::exists(json)) << f.name;
        p.geoeffneteDokumente.clear();
        // Clicking the empty picture opens nothing.
        internet().Image_QRcode.Click();
        EXPECT_TRUE(p.geoeffneteDokumente.isEmpty()) << f.name;
    }
    // set up: the real link and its picture at once
    zugang(u8("ftp.verein.de"), u8("turniere"));
    internet().FormShow();
    EXPECT_TRUE(internet().Label_Link.Caption().startsWith(u8("http://verein.de/turniere/turniere/winter_cup/")));
    EXPECT_FALSE(internet().QRBild.Picture().isNull());
}

TEST_F(IntUpdate, DruckseiteBekommtDenLinkAlsQR) {
    oeffnen(u8("Winter Cup.qvo"));
    zugang(u8("ftp.verein.de"), u8("turniere"));
    konten().CheckBox_MitFTPUpload.setChecked(false);
    // The print source's QR picture exists only while publishing is on, and making it also writes
    // the picture file.
    EXPECT_TRUE(app->druckQuelle->ErgebnisLinkQRCode().isNull());
    konten().CheckBox_MitFTPUpload.setChecked(true);
    const QImage bild = app->druckQuelle->ErgebnisLinkQRCode();
    ASSERT_FALSE(bild.isNull());
    EXPECT_TRUE(QFile::exists(internet().QR_DateiPfad));
    if (ZbarPfad().isEmpty())
        GTEST_SKIP() << "zbarimg fehlt: Lesen des Bildes übersprungen";
    // The picture is read back at three times its size and must hold the results link.
    const tGelesen gelesen = QRLesen(bild.scaled(bild.size() * 3));
    ASSERT_TRUE(gelesen.Ok) << gelesen.Fehler.toStdString();
    EXPECT_EQ(QString::fromUtf8(gelesen.Bytes), internet().QR_htmlPfad);
}

// --- "Nach jedem Ergebnis hochladen" ------------------------------------------------------

namespace {

// Runs the event loop until the condition holds or the time is up.
bool warten(const std::function<bool()>& bedingung, int ms) {
    QElapsedTimer uhr;
    uhr.start();
    // Events are processed in slices of at most 10 ms. The condition is checked once more after
    // time is up, so a timeout returns false.
    while (!bedingung() && uhr.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return bedingung();
}

// When each upload began and when each ended, in ms since the recording began.
struct tUploadZeiten {
    QElapsedTimer uhr;
    QList<qint64> beginn;
    QList<qint64> ende;
    // The lambdas hold this, so the record must stay in place while uploads run. A non-empty
    // status counts as the end of an upload; an empty one does not.
    explicit tUploadZeiten(TAutoHochladen& a) {
        uhr.start();
        QObject::connect(&a, &TAutoHochladen::begonnen, &a, [this] { beginn << uhr.elapsed(); });
        QObject::connect(&a, &TAutoHochladen::statusGeaendert, &a, [this](const QString& s) {
            if (!s.isEmpty())
                ende << uhr.elapsed();
        });
    }
};

}  // namespace

TEST_F(IntUpdate, AutomatischHoechstensEinmalJeAbstandMitNeuestemStand) {
    MIT_FTP_SERVER(s);
    oeffnen(u8("Winter Cup.qvo"));
    zugang(s.adresse(), u8("turniere"));
    TAutoHochladen& autom = internet().AutoHochladen;
    // The tests read Takt as the least time between uploads, the first pause after a failure, and
    // the longest pause; here uploads are at least 800 ms apart.
    autom.Takt = {800, 200, 800};
    tUploadZeiten zeiten(autom);
    TErgebnisListeDlg& liste = *app->ErgebnisListeDlg;
    liste.FormShow();
    // Entering one result means: set the cell, take it over by closing, reopen the list, and let
    // Live->Pruefen notice the change.
    const auto ergebnis = [&](int zeile, const char* text) {
        liste.ErgebnisseDerGruppe.setCells(cErgebnisListeErgebnis, zeile, u8(text));
        liste.CloseBtnClick();
        liste.FormShow();
        app->Live->Pruefen();
    };

    // Switched on, the state as it stands goes up at once, and typing goes on meanwhile.
    QElapsedTimer eingabe;
    // Two results must go in within 700 ms while the first upload runs, so the input never waits
    // on the upload.
    eingabe.start();
    internet().CheckBox_AutoHochladen.setChecked(true);
    ASSERT_TRUE(warten([&] { return zeiten.beginn.size() == 1; }, 2000));
    EXPECT_TRUE(autom.Laeuft());
    ergebnis(1, "7 : 0");
    ergebnis(2, "8 : 1");
    EXPECT_LT(eingabe.elapsed(), 700) << "die Eingabe wartet auf das Hochladen";

    // Both changes go up together with the second upload, not before the interval.
    ASSERT_TRUE(warten([&] { return zeiten.beginn.size() == 2 && !autom.Laeuft(); }, 15000));
    EXPECT_GE(zeiten.beginn.at(1) - zeiten.beginn.at(0), 800);
    warten([] { return false; }, 1800);
    EXPECT_EQ(zeiten.beginn.size(), 2) << "ohne Änderung kein weiteres Hochladen";
    const QByteArray daten = DateiLesen(s.wurzel() + u8("/turniere/winter_cup/winter_cup.json"));
    EXPECT_TRUE(daten.contains("\"Ergebnis\":\"7 : 0\"") && daten.contains("\"Ergebnis\":\"8 : 1\""))
        << daten.left(400).toStdString();
    // The free status field reports "Hochgeladen" with the time as hh:mm.
    EXPECT_TRUE(
        QRegularExpression(u8("^Hochgeladen \\d\\d:\\d\\d$")).match(q().StatusBar.Panel(cStaFeld_Frei)).hasMatch())
        << q().StatusBar.Panel(cStaFeld_Frei).toStdString();
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(u8(" | ")).toStdString();
    // Background uploads show no message box, and the log marks them with "Automatisch: ".
    EXPECT_TRUE(logDatei().contains("Automatisch: FTP_DateienHochladen: erfolgreich=True"));
    ohnePasswortImLog();

    // The switch is a program setting.
    internet().FormClose();
    EXPECT_TRUE(d().Registrierung->ReadBool(u8("Quorvel"), u8("AutoHochladen"), false));
}

TEST_F(IntUpdate, AutomatischFehlschlagGezeigtUndMitWachsenderPauseWiederholt) {
    // The login always fails here, so every try counts as a failure.
    MIT_FTP_SERVER(s, u8("richtig"));
    oeffnen(u8("Winter Cup.qvo"));
    zugang(s.adresse(), u8("turniere"));
    TAutoHochladen& autom = internet().AutoHochladen;
    // With {50, 200, 400} the pauses after failures are 200, then 400, then no more than 400.
    autom.Takt = {50, 200, 400};
    tUploadZeiten zeiten(autom);
    internet().CheckBox_AutoHochladen.setChecked(true);
    ASSERT_TRUE(warten([&] { return zeiten.ende.size() >= 4; }, 20000)) << zeiten.ende.size();
    EXPECT_EQ(autom.Fehlschlaege(), 4);
    const QString status = q().StatusBar.Panel(cStaFeld_Frei);
    EXPECT_TRUE(status.startsWith(
        u8("Hochladen fehlgeschlagen: Die Anmeldung wurde abgelehnt: Benutzername oder Passwort ist falsch.")))
        << status.toStdString();
    // The pause after each failure: 200, 400, then no longer than 400.
    const qint64 pausen[] = {zeiten.beginn.at(1) - zeiten.ende.at(0), zeiten.beginn.at(2) - zeiten.ende.at(1),
                             zeiten.beginn.at(3) - zeiten.ende.at(2)};
    // Each pause runs from the end of one try to the start of the next. The lower bounds leave 10
    // ms of slack.
    EXPECT_GE(pausen[0], 190);
    EXPECT_GE(pausen[1], 390);
    EXPECT_GE(pausen[2], 390);
    // A bound under 780 shows that the third pause did not grow to 800.
    EXPECT_LT(pausen[2], 780) << "die Pause wächst über ihre Grenze";
    // In the background no message box ever waits for a click.
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(u8(" | ")).toStdString();
    EXPECT_TRUE(baum(s.wurzel()).isEmpty());

    // The password mended: the next try goes through without another change.
    zugang(s.adresse(), u8("turniere"), u8("richtig"));
    ASSERT_TRUE(warten([&] { return q().StatusBar.Panel(cStaFeld_Frei).startsWith(u8("Hochgeladen ")); }, 10000))
        << q().StatusBar.Panel(cStaFeld_Frei).toStdString();
    // A successful upload resets the failure counter.
    EXPECT_EQ(autom.Fehlschlaege(), 0);
    EXPECT_TRUE(baum(s.wurzel()).contains(u8("turniere/winter_cup/winter_cup.json")))
        << baum(s.wurzel()).join(u8(" ")).toStdString();
}

TEST_F(IntUpdate, AutomatischNieOhneZugang) {
    MIT_FTP_SERVER(s, u8("richtig"));
    TAutoHochladen& autom = internet().AutoHochladen;
    // Short Takt values make any upload that started show up within the 300 ms wait.
    autom.Takt = {20, 20, 20};
    tUploadZeiten zeiten(autom);
    const struct {
        const char* name;
        std::function<void()> einstellen;
    } faelle[] = {
        {"keine Datei offen", [&] { zugang(s.adresse(), u8("turniere"), u8("richtig")); }},
        {"nur Platzhalter",
         [&] {
             oeffnen(u8("Winter Cup.qvo"));
             d().FTPzugaenge[1] = {u8("FTP - Zugang 1"),    u8("Server_1"),         u8("Benutzer_1"),
                                   u8("FTP_Verzeichnis_1"), u8("http://Weblink_1"), u8("PW_1")};
             konten().RadioGroup_FTPzugangClick();
             konten().CheckBox_MitFTPUpload.setChecked(true);
         }},
        {"Veröffentlichen aus",
         [&] {
             zugang(s.adresse(), u8("turniere"), u8("richtig"));
             konten().CheckBox_MitFTPUpload.setChecked(false);
         }},
    };
    // The timing record is shared by all cases, so no upload may begin in any of them. The auto
    // switch is turned off and on to restart it, and a changed result plus Live->Pruefen give it
    // something to upload. The first case runs before any file is opened.
    for (const auto& f : faelle) {
        f.einstellen();
        internet().CheckBox_AutoHochladen.setChecked(false);
        internet().CheckBox_AutoHochladen.setChecked(true);
        app->ErgebnisListeDlg->ErgebnisseDerGruppe.setCells(cErgebnisListeErgebnis, 1, u8("3 : 3"));
        app->Live->Pruefen();
        warten([] { return false; }, 300);
        EXPECT_TRUE(zeiten.beginn.isEmpty()) << f.name;
        // The status field stays empty.
        EXPECT_EQ(q().StatusBar.Panel(cStaFeld_Frei), QString()) << f.name;
    }
    EXPECT_TRUE(baum(s.wurzel()).isEmpty());

    // Publishing switched off while failures are being retried: the retries stop.
    zugang(s.adresse(), u8("turniere"));
    autom.Takt = {20, 100, 100};
    internet().CheckBox_AutoHochladen.setChecked(false);
    internet().CheckBox_AutoHochladen.setChecked(true);
    ASSERT_TRUE(warten([&] { return zeiten.ende.size() >= 2; }, 10000));
    // Publishing is switched off after two failed tries. Once the current try has ended, no new
    // one starts within 500 ms, and the status is cleared.
    konten().CheckBox_MitFTPUpload.setChecked(false);
    warten([&] { return !autom.Laeuft(); }, 10000);
    const qsizetype versuche = zeiten.beginn.size();
    warten([] { return false; }, 500);
    EXPECT_EQ(zeiten.beginn.size(), versuche);
    EXPECT_EQ(q().StatusBar.Panel(cStaFeld_Frei), QString());
    EXPECT_TRUE(baum(s.wurzel()).isEmpty());
}
