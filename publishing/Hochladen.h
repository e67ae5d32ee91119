#pragma once
// One upload of the tournament to an FTP account, without a window: what
// goes up is fixed beforehand (tHochladeAuftrag), so that it can run on a
// thread of its own while the organiser goes on typing. The "Internet"
// window's button and the automatic upload both go this way.

#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>

class TFTPKlient;

struct tHochladeAuftrag {
    // The account.
    QString Server;
    QString Benutzer;
    QString Passwort;
    QString Verzeichnis;  // prepared; empty: the login directory
    QString HTTPpfad;     // for the log only
    int Zeitlimit = 20;
    QString CAZertifikate;
    QString BekannteHosts;
    // The tournament's folder below the directory and what goes into it.
    QString Ordner;
    QByteArray Ergebnisseite;
    QByteArray JsonSkript;
    QString TurnierdateiName;
    QByteArray Turnierdatei;
    QString JsonName;
    QByteArray Json;
};

struct tHochladeErgebnis {
    // Why it failed, in German, for a message box; empty: every file arrived.
    QString Fehler;
    // Whether the login worked (a failed login is told twice by the window).
    bool Verbunden = false;
};

using tHochladeZeile = std::function<void(const QString&)>;

// protokoll gets the log lines (never the password), schritt the name of each
// step for a button caption; both may be empty and are called on the calling
// thread. abbruch, set from elsewhere, ends the upload within about a second.
tHochladeErgebnis TurnierHochladen(const tHochladeAuftrag& auftrag, const tHochladeZeile& protokoll = {},
                                   const tHochladeZeile& schritt = {}, const std::atomic<bool>* abbruch = nullptr);

// Walks into the directory level by level, making the levels that are missing.
// Why a level could not be entered; empty once the client stands in it.
QString VerzeichnisBetreten(TFTPKlient& ftp, const QString& verzeichnis, const tHochladeZeile& protokoll = {});
