/*
 * Uploads one tournament to an FTP server, using nothing but the tHochladeAuftrag it is given.
 * TurnierHochladen sets up a client from the order and connects. It then walks into the account
 * directory through VerzeichnisBetreten, and dateienAblegen creates the tournament folder and its
 * "logos" subfolder and puts the files, with the data last. The result carries a German error text
 * (empty on success) and whether the login worked. Log and step lines go to optional callbacks.
 */
#include "publishing/Hochladen.h"

#include "publishing/Ergebnisseite.h"
#include "support/FTPKlient.h"

#include <QStringList>

namespace {

// Empty callbacks are allowed, and their lines are dropped.
void melden(const tHochladeZeile& an, const QString& text) {
    if (an)
        an(text);
}

}  // namespace

// At each level MakeDir is tried first, and a failure is only logged as "already exists".
// ChangeDir decides success, and its message is returned. Example: "a/b//c" gives three levels. An
// empty path enters none, stays in the login directory and logs level 0.
QString VerzeichnisBetreten(TFTPKlient& ftp, const QString& verzeichnis, const tHochladeZeile& protokoll) {
    int ebene = 0;
    for (const QString& teil : verzeichnis.split(u'/', Qt::SkipEmptyParts)) {
        ++ebene;
        if (!ftp.MakeDir(teil))
            melden(protokoll,
                   QStringLiteral("GotoSubDir: Pfad existiert schon, nur ins Verzeichnis wechseln.  Ebene ") +
                       QString::number(ebene) + QStringLiteral(". \r\rMeldung: ") + ftp.Meldung());
        if (!ftp.ChangeDir(teil))
            return ftp.Meldung();
    }
    melden(protokoll, QStringLiteral("GotoSubDir: Ebene ") + QString::number(ebene) + QStringLiteral(" erreicht: ") +
                          ftp.RetrieveCurrentDir());
    return QString();
}

namespace {

// The files in the tournament's folder, the page also in "logos" so that the
// folder is never listed. Empty when all arrived, else the message.
QString dateienAblegen(TFTPKlient& ftp, const tHochladeAuftrag& a, const tHochladeZeile& protokoll,
                       const tHochladeZeile& schritt) {
    // Logs the step and the target directory, then puts the bytes. On failure it logs the client's
    // message and reports false, which ends the chain below.
    const auto ablegen = [&](const QByteArray& daten, const QString& name) {
        melden(schritt, name);
        melden(protokoll,
               QStringLiteral("FTP hochladen: ") + name + QStringLiteral(" nach ") + ftp.RetrieveCurrentDir());
        if (!ftp.Put(daten, name)) {
            melden(protokoll, QStringLiteral("FTP hochladen fehlgeschlagen: ") + ftp.Meldung());
            return false;
        }
        melden(protokoll, QStringLiteral("Erfolgreich.") + ftp.RetrieveCurrentDir());
        return true;
    };
    // Changing into the folder comes first. Only when that fails is it created, and the result of
    // MakeDir is ignored because the second ChangeDir decides.
    const auto betreten = [&](const QString& name) {
        if (ftp.ChangeDir(name)) {
            melden(protokoll,
                   QStringLiteral("FTP Pfad ") + name + QStringLiteral(" existiert: ") + ftp.RetrieveCurrentDir());
            return true;
        }
        melden(protokoll, QStringLiteral("FTP Pfad ") + name + QStringLiteral(" anlegen: ") + ftp.RetrieveCurrentDir());
        ftp.MakeDir(name);
        return ftp.ChangeDir(name);
    };
    const QString logos = QStringLiteral("logos");
    // The && chain stops at the first failure, so the message carries the client's latest reason.
    // "logos" is entered and left only to make sure it exists. Page, script and tournament file
    // then go into the folder, and the page goes into "logos" before the client returns to the
    // folder.
    const bool seiten = betreten(a.Ordner) && betreten(logos) && ftp.ChangeDirUp() &&
                        ablegen(a.Ergebnisseite, cErgebnisseite) && ablegen(a.JsonSkript, cJsonSkript) &&
                        ablegen(a.Turnierdatei, a.TurnierdateiName) && ftp.ChangeDir(logos) &&
                        ablegen(a.Ergebnisseite, cErgebnisseite) && ftp.ChangeDirUp();
    if (!seiten)
        return QStringLiteral(
                   "Die Datei index.html/loadJson.php konnten nicht in den FTP Bereich kopiert werden.\r\r"
                   "Meldung: ") +
               ftp.Meldung();
    // The data last: the page never reads data whose page is not there yet.
    if (!ablegen(a.Json, a.JsonName))
        return QStringLiteral("Die Turnierdaten (") + a.Ordner +
               QStringLiteral(") konnten nicht in den FTP Bereich kopiert werden.\r\rMeldung: ") + ftp.Meldung();
    return QString();
}

}  // namespace

tHochladeErgebnis TurnierHochladen(const tHochladeAuftrag& a, const tHochladeZeile& protokoll,
                                   const tHochladeZeile& schritt, const std::atomic<bool>* abbruch) {
    tHochladeErgebnis ergebnis;
    melden(protokoll, QStringLiteral("FTP_DateienHochladen"));
    melden(schritt, QStringLiteral("FTP login"));
    // The password never reaches the log.
    melden(protokoll,
           QStringLiteral("FTPpruefen: ") + a.Server + QStringLiteral(" - ") + a.Benutzer + QStringLiteral(" - ***"));
    melden(protokoll, QStringLiteral("FTPpruefen: ") + a.Verzeichnis + QStringLiteral(" - ") + a.HTTPpfad);
    // The client lives only for this call. The abort flag is handed on as a pointer, so it must
    // outlive the upload.
    TFTPKlient ftp;
    ftp.Host = a.Server;
    ftp.Username = a.Benutzer;
    ftp.Password = a.Passwort;
    ftp.Zeitlimit = a.Zeitlimit;
    ftp.CAZertifikate = a.CAZertifikate;
    ftp.BekannteHosts = a.BekannteHosts;
    ftp.Abbruch = abbruch;
    // Verbunden comes from the login alone. A failure later on leaves it true and fills only
    // Fehler.
    ergebnis.Verbunden = ftp.Connect();
    melden(protokoll, QStringLiteral("FTPpruefen: erfolgreich=") +
                          (ergebnis.Verbunden ? QStringLiteral("True") : QStringLiteral("False")));
    if (!ergebnis.Verbunden) {
        ergebnis.Fehler = QStringLiteral("Es konnte keine Verbindung zum FTP Server: \r") + a.Server +
                          QStringLiteral(", User: ") + a.Benutzer + QStringLiteral("\r hergestellt werden.\r\r") +
                          QStringLiteral("Meldung: ") + ftp.Meldung();
    } else {
        melden(protokoll, QStringLiteral("FTPpruefen: Verbindung ") + ftp.Verbindungsart());
        melden(protokoll, QStringLiteral("FTP Pfad: ") + ftp.RetrieveCurrentDir());
        // Any failure to reach the directory ends the upload before any file is sent. Fehler stays
        // empty only when dateienAblegen reports nothing.
        if (const QString grund = VerzeichnisBetreten(ftp, a.Verzeichnis, protokoll); !grund.isEmpty())
            ergebnis.Fehler =
                QStringLiteral("Das Verzeichnis „%1“ konnte auf dem FTP Server nicht erreicht werden.\r\rMeldung: ")
                    .arg(a.Verzeichnis) +
                grund;
        else
            ergebnis.Fehler = dateienAblegen(ftp, a, protokoll, schritt);
        // Disconnect is called only on the branch where the connection was made.
        ftp.Disconnect();
    }
    melden(protokoll, QStringLiteral("FTP_DateienHochladen: erfolgreich=") +
                          (ergebnis.Fehler.isEmpty() ? QStringLiteral("True") : QStringLiteral("False")));
    return ergebnis;
}
