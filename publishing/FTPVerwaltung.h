#pragma once
// The FTP accounts: the built-in account 0 and the user's accounts 1 to 5,
// the active one, and the switch that turns publishing on. The upload and the
// printed page read the active account through the getters only.

#include "core/Fenster.h"
#include "core/Steuerelemente.h"

#include <functional>

class TurnierDaten;

class TFTPverwaltungDlg : public TForm {
    Q_OBJECT
public:
    TFTPverwaltungDlg(TDienste& dienste, TurnierDaten& daten);

    TRadioGroup RadioGroup_FTPzugang{QStringLiteral("RadioGroup_FTPzugang")};
    TEdit Edit_Bezeichnung{QStringLiteral("Edit_Bezeichnung")};
    TEdit Edit_ServerName{QStringLiteral("Edit_ServerName")};
    TEdit Edit_Benutzer{QStringLiteral("Edit_Benutzer")};
    TEdit Edit_PW{QStringLiteral("Edit_PW")};
    TEdit Edit_ServerVerzeichnis{QStringLiteral("Edit_ServerVerzeichnis")};
    TEdit Edit_HTTPpfad{QStringLiteral("Edit_HTTPpfad")};
    TButton SpeedButton_Aendern{QStringLiteral("SpeedButton_Aendern")};
    TButton SpeedButton_FTPpruefen{QStringLiteral("SpeedButton_FTPpruefen")};
    TButton SpeedButton_HTTPpruefen{QStringLiteral("SpeedButton_HTTPpruefen")};
    TButton SpeedButton_SpielplanImBrowser{QStringLiteral("SpeedButton_SpielplanImBrowser")};
    TCheckBox CheckBox_MitFTPUpload{QStringLiteral("CheckBox_MitFTPUpload")};
    TButton BitBtn_ok{QStringLiteral("BitBtn_ok")};
    // The six edits in the order of the window; their captions are the labels.
    QList<TEdit*> Felder();

    int Akt_FTPzugang = 1;
    bool EintraegeAendern = false;

    // The active account.
    QString getFTP_Bezeichnung() const;
    QString getFTP_ServerName() const;
    QString getFTP_Benutzer() const;
    QString getFTP_ServerVerzeichnis() const;
    QString getFTP_HTTPpfad() const;
    QString getFTP_PW() const;
    void setFTP_ServerVerzeichnis(const QString& wert);

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    void FTPladen();
    void FTPspeichern();
    void RadioGroup_FTPzugangClick();
    // mitBenutzer false: only leaves edit mode, edits not taken over are lost.
    void SpeedButton_AendernClick(bool mitBenutzer = true);
    void CheckBox_MitFTPUploadClick();
    void HinweiseAktualisieren();
    // Publishing has somewhere real to go: the switch is on and the active
    // account holds more than the placeholders a first start reads.
    bool ZugangEingerichtet() const;
    // The page "Weblink prüfen" opens: the results page that the connection
    // test puts into the account's directory below the web address.
    QString WeblinkPruefAdresse() const;

    // Set by the upload window: the connection test, the web pages the
    // buttons open (the button is the sender), and whether a tournament file
    // is open.
    std::function<void()> OnZugangPruefen;
    std::function<void(TButton&)> OnWebseite;
    std::function<bool()> DateiGeoeffnet;

private:
    void FelderZeigen();
    void FelderFreigeben();
    TurnierDaten& d;
};

// The one line shown instead of a link, and by --publish, when no account is set up.
inline const QString cKeinFTPZugang = QStringLiteral(
    "Kein FTP Zugang eingerichtet: unter „Internet Funktionen“ → „FTP Konfiguration ändern“ einen Zugang "
    "mit Server, Benutzer, Passwort und Weblink eintragen und „Internet FTP Zugang aktivieren“ einschalten.");

// A web address without "http://" or "https://" gets "http://" in front.
QString WeblinkMitProtokoll(const QString& weblink);
// An account directory as the server gets it: blanks become "_", blanks and
// control characters at the ends go, ASCII letters are lower case.
QString VerzeichnisAufbereiten(const QString& verzeichnis);
// The web address below an account's web address: each part of the path
// percent-encoded, so that blanks, "#", "&" or umlauts keep the address whole.
QString WebAdresse(const QString& weblink, const QStringList& teile);
