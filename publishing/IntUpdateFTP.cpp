// The upload part of the "Internet" window: the web names, the QR picture of
// the results link, the connection to the active account and the files that
// go to the server.

#include "core/TurnierDefinitionen.h"
#include "publishing/Ergebnisseite.h"
#include "publishing/FTPVerwaltung.h"
#include "publishing/Hochladen.h"
#include "publishing/IntUpdate.h"
#include "publishing/Unit_json.h"
#include "support/Dienste.h"

#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace {

// Caption colours of the account window's test button: after an upload black means connected and
// red not; the connection test uses green for success.
constexpr TColor cSchwarz = 0x000000;
constexpr TColor cRot = 0x0000FF;
constexpr TColor cGruen = 0x008000;

QString wahr(bool b) {
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

// A null sender is the silent case, so upload progress then simply reaches no caption.
void beschriften(TButton* Sender, const QString& text) {
    if (Sender)
        Sender->setCaption(text);
}

// A JPEG, as the ".jpg" name of the file promises, written in one step.
bool JpegSchreiben(const QImage& bild, const QString& pfad, QString& fehler) {
    // QSaveFile writes to a temporary file and only commit() replaces the target, so a failed
    // write leaves an earlier picture untouched.
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) {
        fehler = datei.errorString();
        return false;
    }
    QImageWriter schreiber(&datei, "jpeg");
    // Sharp module edges: a blurred JPEG of 2 pixels per module would not scan.
    schreiber.setQuality(100);
    // A null picture means the encoder produced nothing; the reason then says so instead of the
    // writer's error, and cancelWriting drops the temporary file.
    if (bild.isNull() || !schreiber.write(bild)) {
        fehler = bild.isNull() ? QStringLiteral("kein QR Code") : schreiber.errorString();
        datei.cancelWriting();
        return false;
    }
    if (!datei.commit()) {
        fehler = datei.errorString();
        return false;
    }
    return true;
}

}  // namespace

// Derives every web name from the account and the open tournament. The server directory is
// normalised and stored back into the account, and http_jsonPfad joins the HTTP path, that
// directory and the data file's base name. The QR picture lies beside the data file with its last
// extension swapped: a data file "…/Hallencup.json" gives "…/Hallencup.jpg".
void TIntUpdateDlg::NamenAufbereiten() {
    QString dir;
    if (!ftp.getFTP_ServerVerzeichnis().isEmpty()) {
        const QString verzeichnis = VerzeichnisAufbereiten(ftp.getFTP_ServerVerzeichnis());
        ftp.setFTP_ServerVerzeichnis(verzeichnis);
        dir = verzeichnis;
    }
    // The data file names are read on the following lines, so this call comes before them.
    json.JSON_DateiNamenErstellen();
    http_jsonPfad = WebAdresse(ftp.getFTP_HTTPpfad(), {dir, d.json_TurnierdatenDateiNameOhneExt});
    jsonDatei = d.json_TurnierdatenDateiNameOhneExt + QStringLiteral(".json");
    const QFileInfo datei(d.json_TurnierdatenDatei);
    QR_DateiPfad = datei.path() + u'/' + datei.completeBaseName() + QStringLiteral(".jpg");
    // Without a real account the link would be made of placeholders: none at all then.
    const bool eingerichtet = ftp.ZugangEingerichtet();
    QR_htmlPfad = eingerichtet ? ErgebnisLink(Edit_Ergebnisseite.Text(), http_jsonPfad, jsonDatei) : QString();
    Label_Link.setCaption(eingerichtet ? QR_htmlPfad : cKeinFTPZugang);
    // The picture on screen is scanned too: it must never show another link.
    QRBarcode.setQRText(QR_htmlPfad);
}

// Refreshes the names, renders the link at zoom 2 and writes it as JPEG; the on-screen zoom is put
// back whether or not the write worked.
bool TIntUpdateDlg::Button_QRcodeClick(TButton* Sender) {
    Log(QStringLiteral("Button_QRcodeClick"));
    NamenAufbereiten();
    // An empty link means no usable account: only an interactive caller sees a message, the silent
    // one finds it in the log.
    if (QR_htmlPfad.isEmpty()) {
        if (Sender)
            dienste.Meldung(cKeinFTPZugang, TMsgDlgType::mtInformation, mbOK, Name());
        Log(QStringLiteral("QRcode: ") + cKeinFTPZugang);
        return false;
    }
    const int zoom = QRBarcode.Zoom();
    QRBarcode.setZoom(2);
    QRBarcode.setQRText(QR_htmlPfad);
    Image_QRcode.setHint(QR_htmlPfad);
    // fehler starts as the encoder's text, so a failed encoding reports that; the && skips
    // JpegSchreiben then, and it overwrites fehler only on its own failure.
    QString fehler = QRBarcode.ErgebnisText();
    const bool ok = QRBarcode.Ergebnis() == tQRErgebnis::Ok && JpegSchreiben(QRBild.Picture(), QR_DateiPfad, fehler);
    QRBarcode.setZoom(zoom);
    if (!ok) {
        const QString text = QStringLiteral("Der QR Code konnte nicht gespeichert werden: ") + QR_DateiPfad +
                             QStringLiteral("\r") + fehler;
        if (Sender)
            dienste.Meldung(text, TMsgDlgType::mtError, mbOK, Name());
        else
            Log(text);
    } else if (Sender) {
        dienste.Meldung(QStringLiteral("QR Code erstellt: ") + QR_DateiPfad, TMsgDlgType::mtInformation, mbOK, Name());
        QString meldung;
        // After the confirmation the picture is opened in another application; that call's message
        // is not used.
        IntApplStarten(dienste, QR_DateiPfad, 3, meldung);
    }
    Log(QStringLiteral("QRcode:") + QR_htmlPfad);
    return ok;
}

// The order matters: names first, then the account check, then the data file written anew, and
// only then are the four files read. The job therefore carries the bytes of this moment rather
// than paths, and any unreadable file stops it with its name and reason.
std::optional<tHochladeAuftrag> TIntUpdateDlg::HochladeAuftrag(QString& fehler) {
    NamenAufbereiten();
    if (!ftp.ZugangEingerichtet()) {
        fehler = cKeinFTPZugang;
        return std::nullopt;
    }
    QString grund;
    if (!json.Btn_ErstelleJSonClick(&grund)) {
        // Old data must not go out as the current ones.
        fehler = QStringLiteral("Die Daten für die Internetseite konnten nicht geschrieben werden.\r") + grund;
        return std::nullopt;
    }
    // The shipped page and script, in case the user's copies are gone.
    ErgebnisseiteBereitstellen(d.IndexHtmlDatei, d.JsonPHPdatei);
    tHochladeAuftrag a;
    a.Server = ftp.getFTP_ServerName();
    a.Benutzer = ftp.getFTP_Benutzer();
    a.Passwort = ftp.getFTP_PW();
    a.Verzeichnis = VerzeichnisAufbereiten(ftp.getFTP_ServerVerzeichnis());
    a.HTTPpfad = ftp.getFTP_HTTPpfad();
    a.Zeitlimit = FTP.Zeitlimit;
    a.CAZertifikate = FTP.CAZertifikate;
    a.BekannteHosts = FTP.BekannteHosts;
    a.Ordner = d.json_TurnierdatenDateiNameOhneExt;
    // Each entry binds a source path to the job field it fills; the references let the loop write
    // straight into a.
    const struct {
        const QString& pfad;
        QByteArray& ziel;
    } dateien[] = {{d.IndexHtmlDatei, a.Ergebnisseite},
                   {d.JsonPHPdatei, a.JsonSkript},
                   {d.LetzteDatei, a.Turnierdatei},
                   {d.json_TurnierdatenDatei, a.Json}};
    for (const auto& f : dateien) {
        QFile datei(f.pfad);
        if (!datei.open(QIODevice::ReadOnly)) {
            fehler = QStringLiteral("Die Datei „%1“ kann nicht gelesen werden (%2).").arg(f.pfad, datei.errorString());
            return std::nullopt;
        }
        f.ziel = datei.readAll();
    }
    a.TurnierdateiName = QFileInfo(d.LetzteDatei).fileName();
    a.JsonName = jsonDatei;
    return a;
}

// Checks the account before anything else and then writes the QR picture silently. Its result is
// ignored, so a missing picture does not stop the upload. The job then goes to TurnierHochladen,
// whose progress lines reach the log and the sender's caption.
bool TIntUpdateDlg::Button_FTPkopierenClick(TButton* Sender) {
    Log(QStringLiteral("Button_FTPkopierenClick"));
    if (!ftp.ZugangEingerichtet()) {
        dienste.Meldung(cKeinFTPZugang, TMsgDlgType::mtWarning, mbOK, Name());
        return false;
    }
    Button_QRcodeClick(nullptr);
    QString fehler;
    const std::optional<tHochladeAuftrag> auftrag = HochladeAuftrag(fehler);
    if (!auftrag) {
        dienste.Meldung(fehler, TMsgDlgType::mtError, mbOK, Name());
        return false;
    }
    const tHochladeErgebnis ergebnis = TurnierHochladen(
        *auftrag, [this](const QString& zeile) { Log(zeile); }, [Sender](const QString& s) { beschriften(Sender, s); });
    // The test button in the account window shows whether this upload got a connection; the
    // caption is reset in every case.
    ftp.SpeedButton_FTPpruefen.setFontColor(ergebnis.Verbunden ? cSchwarz : cRot);
    beschriften(Sender, QStringLiteral("FTP hochladen"));
    if (!ergebnis.Fehler.isEmpty()) {
        dienste.Meldung(ergebnis.Fehler, TMsgDlgType::mtError, mbOK, Name());
        // A failure without a connection gets a second box naming the missing connection after the
        // detailed reason.
        if (!ergebnis.Verbunden)
            dienste.Meldung(
                QStringLiteral("Es besteht leider keine Verbindung zum FTP Server. Upload nicht möglich !!!"),
                TMsgDlgType::mtError, mbOK, Name());
        return false;
    }
    dienste.Meldung(
        QStringLiteral("Die Turnierdaten (") + auftrag->Ordner + QStringLiteral(") wurden in den FTP Bereich kopiert."),
        TMsgDlgType::mtInformation, mbOK, Name());
    return true;
}

bool TIntUpdateDlg::FTPpruefen() {
    // The password never reaches the log.
    Log(QStringLiteral("FTPpruefen: ") + ftp.getFTP_ServerName() + QStringLiteral(" - ") + ftp.getFTP_Benutzer() +
        QStringLiteral(" - ***"));
    Log(QStringLiteral("FTPpruefen: ") + ftp.getFTP_ServerVerzeichnis() + QStringLiteral(" - ") +
        ftp.getFTP_HTTPpfad());
    // The client takes the account's current values anew on each test, so edits in the account
    // window count at once.
    FTP.Host = ftp.getFTP_ServerName();
    FTP.Username = ftp.getFTP_Benutzer();
    FTP.Password = ftp.getFTP_PW();
    // A failed Connect only produces the message; the outcome is read from Connected() below.
    if (!FTP.Connect())
        dienste.Meldung(QStringLiteral("Es konnte keine Verbindung zum FTP Server: \r") + FTP.Host +
                            QStringLiteral(", User: ") + FTP.Username + QStringLiteral("\r hergestellt werden.\r\r") +
                            QStringLiteral("Meldung: ") + FTP.Meldung(),
                        TMsgDlgType::mtError, mbOK, Name());
    const bool verbunden = FTP.Connected();
    Log(QStringLiteral("FTPpruefen: erfolgreich=") + wahr(verbunden));
    ftp.SpeedButton_FTPpruefen.setFontColor(verbunden ? cGruen : cRot);
    if (!verbunden)
        return false;
    Log(QStringLiteral("FTPpruefen: Verbindung ") + FTP.Verbindungsart());
    const QString verzeichnis = VerzeichnisAufbereiten(ftp.getFTP_ServerVerzeichnis());
    const auto protokoll = [this](const QString& zeile) { Log(zeile); };
    // The test writes the results page into the account's directory only: in
    // the login directory an index.html is often the club's own home page.
    bool seite = false;
    // Without a directory no page is written, yet the success box still appears because the
    // connection stands.
    if (verzeichnis.isEmpty()) {
        Log(
            QStringLiteral("FTP_IndexDatei: kein FTP Server Verzeichnis eingetragen, die Seite wird nicht ins "
                           "Startverzeichnis geschrieben."));
    } else {
        // An empty text means the directory was entered; the page is put only then, and a failure
        // shows either that text or the client's message.
        const QString fehler = VerzeichnisBetreten(FTP, verzeichnis, protokoll);
        Log(QStringLiteral("FTP_IndexDatei hochladen: ") + d.IndexHtmlDatei);
        Log(QStringLiteral("FTP Pfad: ") + FTP.RetrieveCurrentDir());
        ErgebnisseiteBereitstellen(d.IndexHtmlDatei, d.JsonPHPdatei);
        seite = fehler.isEmpty() && FTP.Put(d.IndexHtmlDatei, cErgebnisseite);
        if (seite)
            Log(QStringLiteral("FTP_IndexDatei hochladen erfolgreich."));
        else
            dienste.Meldung(QStringLiteral("Es konnte die INDEX.html nicht hochgeladen werden.\r\rMeldung: ") +
                                (fehler.isEmpty() ? FTP.Meldung() : fehler),
                            TMsgDlgType::mtError, mbOK, Name());
    }
    // Read before the disconnect, for the closing message.
    const QString art = FTP.Verbindungsart();
    FTP.Disconnect();
    Log(QStringLiteral("FTP_IndexDatei hochladen, Verbindung getrennt."));
    // When the page failed only the error box is shown, but the result stays true: it reports the
    // connection, not the page.
    if (verzeichnis.isEmpty() || seite)
        dienste.Meldung(
            QStringLiteral("Die Verbindung zum FTP Server „%1“ steht (%2).").arg(ftp.getFTP_ServerName(), art) +
                (seite ? QStringLiteral("\r\rDie Ergebnisseite liegt zur Probe unter\r") + ftp.WeblinkPruefAdresse()
                       : QString()),
            TMsgDlgType::mtInformation, mbOK, Name());
    return verbunden;
}
