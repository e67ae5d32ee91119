// The upload part of the "Internet" window: the web names, the QR picture of
// the results link, the connection to the active account and the files that
// go to the server.

#include "core/TurnierDefinitionen.h"
#include "publishing/Ergebnisseite.h"
#include "publishing/FTPVerwaltung.h"
#include "publishing/IntUpdate.h"
#include "publishing/Unit_json.h"
#include "support/Dienste.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace {

constexpr TColor cSchwarz = 0x000000;
constexpr TColor cRot = 0x0000FF;
constexpr TColor cGruen = 0x008000;

QString wahr(bool b) {
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

void beschriften(TButton* Sender, const QString& text) {
    if (Sender)
        Sender->setCaption(text);
}

// A JPEG, as the ".jpg" name of the file promises, written in one step.
bool JpegSchreiben(const QImage& bild, const QString& pfad, QString& fehler) {
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) {
        fehler = datei.errorString();
        return false;
    }
    QImageWriter schreiber(&datei, "jpeg");
    // Sharp module edges: a blurred JPEG of 2 pixels per module would not scan.
    schreiber.setQuality(100);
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

void TIntUpdateDlg::NamenAufbereiten() {
    QString dir;
    if (!ftp.getFTP_ServerVerzeichnis().isEmpty()) {
        const QString verzeichnis = VerzeichnisAufbereiten(ftp.getFTP_ServerVerzeichnis());
        ftp.setFTP_ServerVerzeichnis(verzeichnis);
        dir = verzeichnis;
    }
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

bool TIntUpdateDlg::Button_QRcodeClick(TButton* Sender) {
    Log(QStringLiteral("Button_QRcodeClick"));
    NamenAufbereiten();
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
        IntApplStarten(dienste, QR_DateiPfad, 3, meldung);
    }
    Log(QStringLiteral("QRcode:") + QR_htmlPfad);
    return ok;
}

bool TIntUpdateDlg::Button_FTPkopierenClick(TButton* Sender) {
    Log(QStringLiteral("Button_FTPkopierenClick"));
    if (!ftp.ZugangEingerichtet()) {
        dienste.Meldung(cKeinFTPZugang, TMsgDlgType::mtWarning, mbOK, Name());
        return false;
    }
    Button_QRcodeClick(nullptr);
    QString fehler;
    if (!json.Btn_ErstelleJSonClick(&fehler)) {
        // Old data must not go out as the current ones.
        dienste.Meldung(QStringLiteral("Die Daten für die Internetseite konnten nicht geschrieben werden.\r") + fehler,
                        TMsgDlgType::mtError, mbOK, Name());
        return false;
    }
    return FTP_DateienHochladen(Sender);
}

bool TIntUpdateDlg::FTPpruefen(bool Verbindungstest) {
    // The password never reaches the log.
    Log(QStringLiteral("FTPpruefen: ") + ftp.getFTP_ServerName() + QStringLiteral(" - ") + ftp.getFTP_Benutzer() +
        QStringLiteral(" - ***"));
    Log(QStringLiteral("FTPpruefen: ") + ftp.getFTP_ServerVerzeichnis() + QStringLiteral(" - ") +
        ftp.getFTP_HTTPpfad());
    m_verzeichnisFehler.clear();
    FTP.Host = ftp.getFTP_ServerName();
    FTP.Username = ftp.getFTP_Benutzer();
    FTP.Password = ftp.getFTP_PW();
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
    bool fertig = false;
    int ebenen = 0;
    if (!Verbindungstest) {
        Log(QStringLiteral("FTP Pfad: ") + FTP.RetrieveCurrentDir());
        GotoSubDir(verzeichnis, fertig, ebenen);
        if (!m_verzeichnisFehler.isEmpty()) {
            dienste.Meldung(QStringLiteral("Das Verzeichnis „%1“ konnte auf dem FTP Server nicht erreicht "
                                           "werden.\r\rMeldung: ")
                                    .arg(verzeichnis) +
                                m_verzeichnisFehler,
                            TMsgDlgType::mtError, mbOK, Name());
            return false;
        }
        return true;
    }
    // The test writes the results page into the account's directory only: in
    // the login directory an index.html is often the club's own home page.
    bool seite = false;
    if (verzeichnis.isEmpty()) {
        Log(
            QStringLiteral("FTP_IndexDatei: kein FTP Server Verzeichnis eingetragen, die Seite wird nicht ins "
                           "Startverzeichnis geschrieben."));
    } else {
        GotoSubDir(verzeichnis, fertig, ebenen);
        Log(QStringLiteral("FTP_IndexDatei hochladen: ") + d.IndexHtmlDatei);
        Log(QStringLiteral("FTP Pfad: ") + FTP.RetrieveCurrentDir());
        ErgebnisseiteBereitstellen(d.IndexHtmlDatei, d.JsonPHPdatei);
        seite = m_verzeichnisFehler.isEmpty() && FTP.Put(d.IndexHtmlDatei, cErgebnisseite);
        if (seite)
            Log(QStringLiteral("FTP_IndexDatei hochladen erfolgreich."));
        else
            dienste.Meldung(QStringLiteral("Es konnte die INDEX.html nicht hochgeladen werden.\r\rMeldung: ") +
                                (m_verzeichnisFehler.isEmpty() ? FTP.Meldung() : m_verzeichnisFehler),
                            TMsgDlgType::mtError, mbOK, Name());
    }
    const QString art = FTP.Verbindungsart();
    FTP.Disconnect();
    Log(QStringLiteral("FTP_IndexDatei hochladen, Verbindung getrennt."));
    if (verzeichnis.isEmpty() || seite)
        dienste.Meldung(
            QStringLiteral("Die Verbindung zum FTP Server „%1“ steht (%2).").arg(ftp.getFTP_ServerName(), art) +
                (seite ? QStringLiteral("\r\rDie Ergebnisseite liegt zur Probe unter\r") + ftp.WeblinkPruefAdresse()
                       : QString()),
            TMsgDlgType::mtInformation, mbOK, Name());
    return verbunden;
}

QString TIntUpdateDlg::GotoSubDir(QString SubDir, bool& fertig, int& Ebenen) {
    if (SubDir.isEmpty() || fertig) {
        fertig = true;
        return FTP.RetrieveCurrentDir();
    }
    if (SubDir.startsWith(u'/'))
        SubDir.remove(0, 1);
    if (!SubDir.endsWith(u'/'))
        SubDir += u'/';
    if (SubDir.contains(u'/') && !fertig) {
        const qsizetype schnitt = SubDir.indexOf(u'/');
        const QString teil = SubDir.left(schnitt);
        SubDir.remove(0, schnitt + 1);
        if (!teil.isEmpty()) {
            ++Ebenen;
            if (!FTP.MakeDir(teil))
                Log(QStringLiteral("GotoSubDir: Pfad existiert schon, nur ins Verzeichnis wechseln.  Ebene ") +
                    QString::number(Ebenen) + QStringLiteral(". \r\rMeldung: ") + FTP.Meldung());
            // A level that cannot be entered ends the walk; the caller reports it.
            if (!FTP.ChangeDir(teil)) {
                m_verzeichnisFehler = FTP.Meldung();
                fertig = true;
            }
        }
        return GotoSubDir(SubDir, fertig, Ebenen);
    }
    Log(QStringLiteral("GotoSubDir: Ebene ") + QString::number(Ebenen) + QStringLiteral(" erreicht: ") +
        FTP.RetrieveCurrentDir());
    return FTP.RetrieveCurrentDir();
}

bool TIntUpdateDlg::hochladen(const QString& lokal, const QString& name, TButton* Sender) {
    beschriften(Sender, name);
    Log(QStringLiteral("FTP hochladen: ") + lokal + QStringLiteral(" als ") + name + QStringLiteral(" nach ") +
        FTP.RetrieveCurrentDir());
    if (!FTP.Put(lokal, name)) {
        Log(QStringLiteral("FTP hochladen fehlgeschlagen: ") + FTP.Meldung());
        return false;
    }
    Log(QStringLiteral("Erfolgreich.") + FTP.RetrieveCurrentDir());
    return true;
}

bool TIntUpdateDlg::FTP_DateienHochladen(TButton* Sender) {
    Log(QStringLiteral("FTP_DateienHochladen"));
    beschriften(Sender, QStringLiteral("FTP login"));
    bool ergebnis = false;
    if (!FTPpruefen(false)) {
        if (!FTP.Connected())
            dienste.Meldung(
                QStringLiteral("Es besteht leider keine Verbindung zum FTP Server. Upload nicht möglich !!!"),
                TMsgDlgType::mtError, mbOK, Name());
    } else {
        const QString name = d.json_TurnierdatenDateiNameOhneExt;
        bool ordner = true;
        if (FTP.ChangeDir(name)) {
            Log(QStringLiteral("FTP Pfad ") + name + QStringLiteral(" existiert: ") + FTP.RetrieveCurrentDir());
        } else {
            Log(QStringLiteral("FTP Pfad ") + name + QStringLiteral(" anlegen: ") + FTP.RetrieveCurrentDir());
            FTP.MakeDir(name);
            ordner = FTP.ChangeDir(name);
            Log(QStringLiteral("FTP Pfad, dorthin wechseln: ") + FTP.RetrieveCurrentDir());
        }
        if (ordner) {
            Log(QStringLiteral("FTP Pfad, versuchen ins >logos< Verzeichnis zu wechseln."));
            if (FTP.ChangeDir(QStringLiteral("logos"))) {
                Log(QStringLiteral("FTP Pfad >logos< existiert: ") + FTP.RetrieveCurrentDir());
            } else {
                Log(QStringLiteral("FTP Pfad >logos< anlegen: ") + FTP.RetrieveCurrentDir());
                FTP.MakeDir(QStringLiteral("logos"));
                ordner = FTP.ChangeDir(QStringLiteral("logos"));
            }
            ordner = ordner && FTP.ChangeDirUp();
        }
        // The shipped page and script, in case the user's copies are gone.
        ErgebnisseiteBereitstellen(d.IndexHtmlDatei, d.JsonPHPdatei);
        const bool seiten = ordner && hochladen(d.IndexHtmlDatei, cErgebnisseite, Sender) &&
                            hochladen(d.JsonPHPdatei, cJsonSkript, Sender) &&
                            hochladen(d.LetzteDatei, QFileInfo(d.LetzteDatei).fileName(), Sender) &&
                            FTP.ChangeDir(QStringLiteral("logos")) &&
                            hochladen(d.IndexHtmlDatei, cErgebnisseite, Sender) && FTP.ChangeDirUp();
        if (!seiten) {
            dienste.Meldung(QStringLiteral("Die Datei index.html/loadJson.php konnten nicht in den FTP Bereich kopiert "
                                           "werden.\r\rMeldung: ") +
                                FTP.Meldung(),
                            TMsgDlgType::mtError, mbOK, Name());
        } else if (hochladen(d.json_TurnierdatenDatei, jsonDatei, Sender)) {
            ergebnis = true;
            dienste.Meldung(
                QStringLiteral("Die Turnierdaten (") + name + QStringLiteral(") wurden in den FTP Bereich kopiert."),
                TMsgDlgType::mtInformation, mbOK, Name());
        } else {
            dienste.Meldung(QStringLiteral("Die Turnierdaten (") + name +
                                QStringLiteral(") konnten nicht in den FTP Bereich kopiert werden.\r\rMeldung: ") +
                                FTP.Meldung(),
                            TMsgDlgType::mtError, mbOK, Name());
        }
    }
    if (FTP.Connected()) {
        FTP.Disconnect();
        ftp.SpeedButton_FTPpruefen.setFontColor(cSchwarz);
    }
    beschriften(Sender, QStringLiteral("FTP hochladen"));
    Log(QStringLiteral("FTP_DateienHochladen: erfolgreich=") + wahr(ergebnis));
    return ergebnis;
}
