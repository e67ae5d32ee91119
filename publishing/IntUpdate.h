#pragma once
// The "Internet" window: publishes the tournament (results page, its data
// script, the tournament file and the data file go to the active FTP account),
// builds the public results link and its QR code, checks for a newer program
// version, opens the project's web pages and writes mails.

#include "core/Fenster.h"
#include "core/Steuerelemente.h"
#include "publishing/AutoHochladen.h"
#include "publishing/ErgebnisServer.h"
#include "publishing/QREncode.h"
#include "support/FTPKlient.h"
#include "support/INITTools.h"

#include <functional>
#include <optional>

class TurnierDaten;
class TFTPverwaltungDlg;
class TForm_JSon;

class TIntUpdateDlg : public TForm {
    Q_OBJECT
public:
    TIntUpdateDlg(TDienste& dienste, TurnierDaten& daten, TFTPverwaltungDlg& ftp, TForm_JSon& json);
    ~TIntUpdateDlg() override;

    TButton BitBtn_OK{QStringLiteral("BitBtn_OK")};
    TButton Button_Kontakt{QStringLiteral("Button_Kontakt")};
    TButton Button_Homepage{QStringLiteral("Button_Homepage")};
    TButton Button_Forum{QStringLiteral("Button_Forum")};
    TButton Button_Gaestebuch{QStringLiteral("Button_Gaestebuch")};
    TButton Button_Statistik{QStringLiteral("Button_Statistik")};
    TCheckBox CheckBox_Proxy{QStringLiteral("CheckBox_Proxy")};
    TEdit Edit_ProxyName{QStringLiteral("Edit_ProxyName")};
    TEdit Edit_ProxyPort{QStringLiteral("Edit_ProxyPort")};
    TCheckBox CheckBox_UpdateWaechter{QStringLiteral("CheckBox_UpdateWaechter")};
    TButton Button_JetztPruefen{QStringLiteral("Button_JetztPruefen")};
    // Captions "Aktuelle Version:" and "Version im Internet:" are the view's;
    // these are the values.
    TLabel Label_AktuelleVersion{QStringLiteral("Label_AktuelleVersion")};
    TLabel Label_InternetVersion{QStringLiteral("Label_InternetVersion")};
    // The QR image: a click opens the link. Its picture is QRBild.
    TButton Image_QRcode{QStringLiteral("Image_QRcode")};
    TQRBild QRBild;
    TQRBarcode QRBarcode;
    // The results link as text under the picture.
    TLabel Label_Link{QStringLiteral("Label_Link")};
    TButton Button_QRcode{QStringLiteral("Button_QRcode")};
    TButton Button_QRsenden{QStringLiteral("Button_QRsenden")};
    TButton SpeedButton_SpielplanImBrowser{QStringLiteral("SpeedButton_SpielplanImBrowser")};
    TButton Button_FTPKonfiguration{QStringLiteral("Button_FTPKonfiguration")};
    // Another results page than the one the upload puts beside the data; empty:
    // that one. Its address ends in "index.html?pfad=".
    TEdit Edit_Ergebnisseite{QStringLiteral("Edit_Ergebnisseite")};

    // "Live im Hallennetz": the results server for phones and a television in
    // the hall. The label names its addresses (or why it did not start), the
    // picture is the QR code of the first one.
    TCheckBox CheckBox_Hallennetz{QStringLiteral("CheckBox_Hallennetz")};
    // "Nach jedem Ergebnis hochladen": the application hands every change to
    // AutoHochladen, which uploads in the background while the switch is on
    // and an account is set up.
    TCheckBox CheckBox_AutoHochladen{QStringLiteral("CheckBox_AutoHochladen")};
    TAutoHochladen AutoHochladen;
    // Whether the automatic upload may run now.
    bool AutoHochladenErlaubt() const;
    TSpinEdit SpinEdit_Port{QStringLiteral("SpinEdit_Port")};
    TLabel Label_Hallennetz{QStringLiteral("Label_Hallennetz")};
    TQRBild QRBildHalle;
    TErgebnisServer Server;
    // The current data document, fresh (set by the application).
    std::function<QByteArray()> OnLiveDokument;
    // Starts or stops the server as the switch says.
    void HallennetzSchalten();
    // The addresses the server is reached at; empty while it is off.
    QStringList HallenLinks() const { return m_hallenLinks; }

    tVersionNr File_Version;
    tVersionNr Int_Version;
    QString Update_Status;
    QString VerURL;
    QString DownloadURL;
    QString IntStatistikName;
    QString http_jsonPfad;
    QString jsonDatei;
    QString QR_htmlPfad;
    QString QR_DateiPfad;
    bool EtwasGeaendert = false;
    TFTPKlient FTP;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;

    void CheckInternetUpdate();
    QString getUpdateStatus() const { return Update_Status; }
    tVersionNr getIntVersion() const { return Int_Version; }
    // The local copy of the version file.
    QString VersionsDatei() const;
    void Button_JetztPruefenClick();
    void ResetURLBtnClick();

    void NamenAufbereiten();
    // Sender nullptr: silently (printing, the upload). False when no picture was written.
    bool Button_QRcodeClick(TButton* Sender);
    // QR code, data file, upload; the sender's caption shows the steps, a
    // message box the outcome. True when every file arrived.
    bool Button_FTPkopierenClick(TButton* Sender);
    // What an upload takes now: the account and the files, the data file
    // written anew. No value and the German reason when it cannot go up.
    std::optional<tHochladeAuftrag> HochladeAuftrag(QString& fehler);
    // The account's connection test; with a directory the results page goes there for a look.
    bool FTPpruefen();
    // Opens the page the sender stands for (buttons of this window, of the
    // FTP window and of the final round window).
    void HomePageBtnClick(const TSteuerelement* Sender);
    void Button_KontaktClick();
    void Button_QRsendenClick();
    void Button_FTPKonfigurationClick();
    // The publishing switch: the QR and browser buttons need it and an open file.
    void SchalterAnwenden();

    // Whether a tournament file is open (the main window's caption); set by the application.
    std::function<bool()> DateiGeoeffnet;

private:
    void EinstellungenLesen();
    void EinstellungenSchreiben();

    TurnierDaten& d;
    TFTPverwaltungDlg& ftp;
    TForm_JSon& json;
    QStringList m_hallenLinks;
};

// The results link: the results page given the tournament's web directory in
// pfad and the data file in jsondatei, both percent-encoded. ergebnisseite
// empty: the page the upload puts into that directory.
QString ErgebnisLink(const QString& ergebnisseite, const QString& http_jsonPfad, const QString& jsonDatei);
// A mailto address with subject and, when given, body, percent-encoded.
QString MailLink(const QString& an, const QString& betreff, const QString& text = QString());
