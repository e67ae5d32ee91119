/*
 * Drives the "Internet Funktionen" dialog: the update check, the links to web pages and mail, the
 * results QR code, the live results server in the hall network and the automatic upload. It keeps
 * its settings in the same registry section as the FTP dialog. It also hooks into that dialog's
 * callbacks and its upload switch, so that SchalterAnwenden recomputes which buttons work whenever
 * the account or the switch changes. AutoHochladen asks this dialog through callbacks, on each
 * run, whether it may run and what to send.
 */
#include "publishing/IntUpdate.h"

#include "core/TurnierDefinitionen.h"
#include "publishing/Adressen.h"
#include "publishing/FTPVerwaltung.h"
#include "publishing/Unit_json.h"
#include "support/Dienste.h"
#include "support/WinReg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace {

const QString cSektion = QStringLiteral("Quorvel");
const QString cNichtErmittelbar = QStringLiteral("Nicht Ermittelbar");
// Label colours for the version state. cRot marks a newer version, cHellgruen a current one, and
// cButtonFace is set when the state is unknown.
constexpr TColor cRot = 0x0000FF;
constexpr TColor cHellgruen = 0x00FF00;
constexpr TColor cButtonFace = -1;

// Encodes every reserved character. It is used for mail subject, body and attachment values, so
// "&" or "?" can't break the query.
QString kodiert(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

}  // namespace

QString ErgebnisLink(const QString& ergebnisseite, const QString& http_jsonPfad, const QString& jsonDatei) {
    // ":" and "/" may stand in a query value; "%" of the encoded path must not.
    const QByteArray erlaubt = ":/";
    const QString seite = ergebnisseite.trimmed().isEmpty() ? http_jsonPfad + QStringLiteral("/index.html?pfad=")
                                                            : ergebnisseite.trimmed();
    return seite + QString::fromLatin1(QUrl::toPercentEncoding(http_jsonPfad, erlaubt)) +
           QStringLiteral("&jsondatei=") + QString::fromLatin1(QUrl::toPercentEncoding(jsonDatei));
}

QString MailLink(const QString& an, const QString& betreff, const QString& text) {
    // The recipient is inserted unencoded. A body is added only when the text is not empty.
    QString link = QStringLiteral("mailto:") + an + QStringLiteral("?subject=") + kodiert(betreff);
    if (!text.isEmpty())
        link += QStringLiteral("&body=") + kodiert(text);
    return link;
}

TIntUpdateDlg::TIntUpdateDlg(TDienste& ds, TurnierDaten& daten, TFTPverwaltungDlg& ftpDlg, TForm_JSon& jsonDlg)
    : TForm(ds, QStringLiteral("IntUpdateDlg")), d(daten), ftp(ftpDlg), json(jsonDlg) {
    setCaption(QStringLiteral("Internet Funktionen"));
    BitBtn_OK.setCaption(QStringLiteral("&OK"));
    Button_Kontakt.setCaption(QStringLiteral("&Kontakt "));
    Button_Homepage.setCaption(QStringLiteral("&Homepage      "));
    Button_Forum.setCaption(QStringLiteral("&Forum           "));
    Button_Gaestebuch.setCaption(QStringLiteral("&Gästebuch   "));
    Button_Statistik.setCaption(QStringLiteral("Internetstatistik"));
    CheckBox_Proxy.setCaption(QStringLiteral("Mit &Proxy Server"));
    Edit_ProxyName.setCaption(QStringLiteral("Proxy &Name:"));
    Edit_ProxyPort.setCaption(QStringLiteral("Por&t:"));
    Edit_ProxyName.setMaxLength(20);
    Edit_ProxyPort.setMaxLength(20);
    CheckBox_UpdateWaechter.setCaption(QStringLiteral("Internet &Update Wächter"));
    Button_JetztPruefen.setCaption(QStringLiteral("&Jetzt prüfen"));
    Image_QRcode.setHint(QStringLiteral("Link auf QR Code"));
    Button_QRcode.setCaption(QStringLiteral("QR Code erstellen"));
    Button_QRsenden.setCaption(QStringLiteral("QR senden"));
    SpeedButton_SpielplanImBrowser.setCaption(QStringLiteral("Spielplan im Browser darstellen"));
    Button_FTPKonfiguration.setCaption(QStringLiteral("FTP Konfiguration ändern"));
    Edit_Ergebnisseite.setCaption(QStringLiteral("Eigene Ergebnisseite:"));
    CheckBox_Hallennetz.setCaption(QStringLiteral("Live im Hallennetz"));
    CheckBox_Hallennetz.setHint(
        QStringLiteral("Zeigt die Ergebnisse im WLAN der Halle: auf Handys (QR-Code) und unter …/anzeige auf einem "
                       "Fernseher. Ohne Internet und ohne Hochladen."));
    CheckBox_AutoHochladen.setCaption(QStringLiteral("Nach jedem Ergebnis hochladen"));
    CheckBox_AutoHochladen.setHint(
        QStringLiteral("Lädt die Turnierdaten nach jeder Änderung im Hintergrund hoch, höchstens alle 30 Sekunden. "
                       "Die Statusleiste des Hauptfensters zeigt, ob es geklappt hat."));
    SpinEdit_Port.setCaption(QStringLiteral("Port:"));
    SpinEdit_Port.setMinValue(1024);
    SpinEdit_Port.setMaxValue(65535);
    SpinEdit_Port.setValue(8080);
    Label_Hallennetz.setCaption(QStringLiteral("Aus."));
    Edit_Ergebnisseite.setHint(
        QStringLiteral("Leer lassen: der Link zeigt auf die Ergebnisseite, die mit den Turnierdaten hochgeladen "
                       "wird.\nSonst die Adresse einer anderen Ergebnisseite, endend auf „index.html?pfad=“."));

    // Both QR instances of the program are set up like this.
    QRBarcode.setVersion(13);
    // The placeholder QR settings, with automatic version choice so that longer links still fit.
    QRBarcode.setQuietZone(4);
    QRBarcode.setZoom(1);
    QRBarcode.setBlur(0);
    QRBarcode.setColor0(0xFFFFFF);
    QRBarcode.setColor1(0x000000);
    QRBarcode.setShowBorder(true);
    QRBarcode.setShowOverlayBorder(false);
    QRBarcode.setShowOverlay(false);
    QRBarcode.setAutoVersion(true);
    QRBarcode.setDottedQR(false);
    // No picture until there is a real link: a placeholder would be scanned.
    QRBarcode.setQRImage(&QRBild);

    BitBtn_OK.OnClick = [this] { Close(mrOk); };
    Button_Kontakt.OnClick = [this] { Button_KontaktClick(); };
    // All six go to HomePageBtnClick, which picks the address by comparing the sender.
    for (TButton* b : {&Button_Homepage, &Button_Forum, &Button_Gaestebuch, &Button_Statistik, &Image_QRcode,
                       &SpeedButton_SpielplanImBrowser})
        b->OnClick = [this, b] { HomePageBtnClick(b); };
    CheckBox_Proxy.OnClick = [this] {
        // FormCreate calls this handler after reading the settings, so the proxy edits also match
        // a stored state.
        Edit_ProxyName.setEnabled(CheckBox_Proxy.Checked());
        Edit_ProxyPort.setEnabled(CheckBox_Proxy.Checked());
    };
    Button_JetztPruefen.OnClick = [this] { Button_JetztPruefenClick(); };
    Button_QRcode.OnClick = [this] { Button_QRcodeClick(&Button_QRcode); };
    Button_QRsenden.OnClick = [this] { Button_QRsendenClick(); };
    Button_FTPKonfiguration.OnClick = [this] { Button_FTPKonfigurationClick(); };
    CheckBox_Hallennetz.OnClick = [this] { HallennetzSchalten(); };
    // Switched on, the state as it stands goes up at once.
    CheckBox_AutoHochladen.OnClick = [this] {
        // Turning the switch off stops a pending automatic upload.
        if (CheckBox_AutoHochladen.Checked())
            AutoHochladen.Anstossen();
        else
            AutoHochladen.Anhalten();
    };
    // The automatic uploader asks each time whether it may run and for a fresh order, so it always
    // works from the current state and switches.
    AutoHochladen.OnErlaubt = [this] { return AutoHochladenErlaubt(); };
    AutoHochladen.OnAuftrag = [this](QString& fehler) { return HochladeAuftrag(fehler); };
    AutoHochladen.OnProtokoll = [this](const QString& zeile) { Log(QStringLiteral("Automatisch: ") + zeile); };
    // Another port takes effect at once while the server runs.
    SpinEdit_Port.OnChange = [this] {
        // Restarts the server only when it is already running; a stopped server waits for the
        // checkbox.
        if (Server.Laeuft())
            HallennetzSchalten();
    };

    // The FTP dialog's buttons reuse this dialog's actions. An unset DateiGeoeffnet counts as no
    // open file.
    ftp.OnZugangPruefen = [this] { FTPpruefen(); };
    ftp.OnWebseite = [this](TButton& b) { HomePageBtnClick(&b); };
    ftp.DateiGeoeffnet = [this] { return DateiGeoeffnet && DateiGeoeffnet(); };
    // Keeps the FTP dialog's own switch handler and runs it before SchalterAnwenden. This relies
    // on that dialog's constructor having set its handler already.
    const auto schalter = ftp.CheckBox_MitFTPUpload.OnClick;
    ftp.CheckBox_MitFTPUpload.OnClick = [this, schalter] {
        if (schalter)
            schalter();
        SchalterAnwenden();
    };

    // The known-hosts file for this dialog's FTP client, in the user's writable configuration
    // folder.
    FTP.BekannteHosts = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                        QStringLiteral("/Quorvel/known_hosts");
}

TIntUpdateDlg::~TIntUpdateDlg() = default;

void TIntUpdateDlg::FormCreate() {
    TForm::FormCreate();
    // The version must be known before the labels and before any update check compares against it.
    File_Version = d.ProgrammVersionsNummer;
    Label_AktuelleVersion.setCaption(File_Version.Version);
    Label_InternetVersion.setCaption(cNichtErmittelbar);
    Label_InternetVersion.setColor(cButtonFace);
    IntStatistikName = Adressen::Statistik();
    // Sets the update URLs before the settings are read. Of these URLs, EinstellungenLesen reads
    // none back.
    ResetURLBtnClick();
    EinstellungenLesen();
    CheckBox_Proxy.OnClick();
}

void TIntUpdateDlg::FormShow() {
    TForm::FormShow();
    // A snapshot taken on each show of whether the tournament or its final round has changed.
    EtwasGeaendert = d.Geaendert || d.EndrundeGeaendert;
    NamenAufbereiten();
    SchalterAnwenden();
}

void TIntUpdateDlg::FormClose() {
    TForm::FormClose();
    EinstellungenSchreiben();
}

void TIntUpdateDlg::EinstellungenLesen() {
    const TWinRegistry* r = d.Registrierung.get();
    // Without a registry the controls keep the defaults set in the constructor.
    if (!r)
        return;
    CheckBox_UpdateWaechter.setChecked(r->ReadBool(cSektion, QStringLiteral("InternetVersionPruefen"), false));
    CheckBox_Proxy.setChecked(r->ReadBool(cSektion, QStringLiteral("InternetMitProxy"), false));
    Edit_ProxyName.setText(r->ReadString(cSektion, QStringLiteral("InternetProxyName"), QString()));
    Edit_ProxyPort.setText(r->ReadString(cSektion, QStringLiteral("InternetProxyPort"), QString()));
    Edit_Ergebnisseite.setText(r->ReadString(cSektion, QStringLiteral("InternetErgebnisseite"), QString()));
    SpinEdit_Port.setValue(r->ReadInteger(cSektion, QStringLiteral("HallennetzPort"), 8080));
    CheckBox_AutoHochladen.setChecked(r->ReadBool(cSektion, QStringLiteral("AutoHochladen"), false));
    ftp.CheckBox_MitFTPUpload.setChecked(r->ReadBool(cSektion, QStringLiteral("MitFTPUpload"), false));
    // Runs the FTP dialog's switch handler so its buttons reflect the loaded switch, then
    // recomputes this dialog's buttons.
    ftp.CheckBox_MitFTPUploadClick();
    SchalterAnwenden();
}

void TIntUpdateDlg::EinstellungenSchreiben() {
    TWinRegistry* r = d.Registrierung.get();
    if (!r)
        return;
    // Both URLs are written here but not read back in EinstellungenLesen. The results page is
    // stored trimmed.
    const TWinRegistry::Stapel stapel(*r);
    r->WriteBool(cSektion, QStringLiteral("InternetVersionPruefen"), CheckBox_UpdateWaechter.Checked());
    r->WriteBool(cSektion, QStringLiteral("InternetMitProxy"), CheckBox_Proxy.Checked());
    r->WriteString(cSektion, QStringLiteral("InternetProxyName"), Edit_ProxyName.Text());
    r->WriteString(cSektion, QStringLiteral("InternetProxyPort"), Edit_ProxyPort.Text());
    r->WriteString(cSektion, QStringLiteral("InternetDownloadURL"), DownloadURL);
    r->WriteString(cSektion, QStringLiteral("InternetVersionURL"), VerURL);
    r->WriteString(cSektion, QStringLiteral("InternetErgebnisseite"), Edit_Ergebnisseite.Text().trimmed());
    r->WriteInteger(cSektion, QStringLiteral("HallennetzPort"), SpinEdit_Port.Value());
    r->WriteBool(cSektion, QStringLiteral("AutoHochladen"), CheckBox_AutoHochladen.Checked());
}

void TIntUpdateDlg::SchalterAnwenden() {
    // The QR and browser buttons need a set-up account and an open file. The automatic upload
    // switch needs only the account, so it can be set before a file is opened.
    const bool an = ftp.ZugangEingerichtet() && DateiGeoeffnet && DateiGeoeffnet();
    for (TButton* b : {&Button_QRcode, &Image_QRcode, &Button_QRsenden, &SpeedButton_SpielplanImBrowser})
        b->setEnabled(an);
    ftp.SpeedButton_SpielplanImBrowser.setEnabled(an);
    CheckBox_AutoHochladen.setEnabled(ftp.ZugangEingerichtet());
    // A running automatic upload is stopped once its conditions no longer hold, for example when
    // the file is closed or the switch is turned off.
    if (!AutoHochladenErlaubt())
        AutoHochladen.Anhalten();
}

bool TIntUpdateDlg::AutoHochladenErlaubt() const {
    return CheckBox_AutoHochladen.Checked() && ftp.ZugangEingerichtet() && DateiGeoeffnet && DateiGeoeffnet();
}

// --- results server in the hall network ------------------------------------------------

void TIntUpdateDlg::HallennetzSchalten() {
    // The links are cleared first, so a stop or a failed start leaves no stale addresses behind.
    m_hallenLinks.clear();
    if (!CheckBox_Hallennetz.Checked()) {
        Server.Anhalten();
        QRBildHalle.BildSetzen(QImage());
        Label_Hallennetz.setCaption(QStringLiteral("Aus."));
        Log(QStringLiteral("Hallennetz aus"));
        return;
    }
    // The server gets the current live document before it starts, when the owner provides one.
    if (OnLiveDokument)
        Server.DokumentSetzen(OnLiveDokument());
    QString fehler;
    if (!Server.Starten(QString(), quint16(SpinEdit_Port.Value()), &fehler)) {
        Log(fehler);
        // The switch shows what runs; the label keeps the reason.
        CheckBox_Hallennetz.setChecked(false);
        // The checkbox shows what is actually running, and the label keeps the reason for the
        // failure.
        Label_Hallennetz.setCaption(fehler);
        return;
    }
    // One link is made for each local address. The first one feeds the QR code, the public address
    // and the TV hint.
    for (const QString& a : HallenAdressen())
        m_hallenLinks << HallenLink(a, Server.Port());
    const QString erste = m_hallenLinks.value(0);
    Server.setOeffentlicheAdresse(erste);
    if (erste.isEmpty()) {
        QRBildHalle.BildSetzen(QImage());
        Label_Hallennetz.setCaption(
            QStringLiteral("Läuft auf Port %1, aber dieser Rechner ist mit keinem Netz verbunden: WLAN-Router "
                           "anschließen oder WLAN einschalten.")
                .arg(Server.Port()));
    } else {
        // A local QR generator renders into QRBildHalle at zoom 2, which keeps it apart from the
        // dialog's own QR picture.
        TQRBarcode qr;
        qr.setQuietZone(4);
        qr.setZoom(2);
        qr.setQRImage(&QRBildHalle);
        qr.setQRText(erste);
        Label_Hallennetz.setCaption(QStringLiteral("Im Hallennetz: ") + m_hallenLinks.join(QStringLiteral("  ")) +
                                    QStringLiteral("\nFernseher: ") + erste + QStringLiteral("anzeige"));
    }
    Log(QStringLiteral("Hallennetz an: ") + m_hallenLinks.join(u' ') + QStringLiteral(" Port ") +
        QString::number(Server.Port()));
}

// --- update check --------------------------------------------------------------------

QString TIntUpdateDlg::VersionsDatei() const {
    // MyDocDir is joined without a separator, so it must end in one.
    return d.MyDocDir + QStringLiteral("IntVersion/IntVersion.txt");
}

void TIntUpdateDlg::ResetURLBtnClick() {
    VerURL = Adressen::UpdateOrdner();
    DownloadURL = Adressen::UpdateOrdner();
}

void TIntUpdateDlg::CheckInternetUpdate() {
    // Creates the version folder even when the watcher is off.
    QDir().mkpath(QFileInfo(VersionsDatei()).absolutePath());
    if (!CheckBox_UpdateWaechter.Checked()) {
        Update_Status = QStringLiteral("keine Update Prüfung");
        return;
    }
    bool zahl = false;
    // A port that is not a number counts as 0.
    int port = Edit_ProxyPort.Text().trimmed().toInt(&zahl);
    if (!zahl)
        port = 0;
    // The old file is removed first, so a failed download can't leave a stale version to be read.
    QFile::remove(VersionsDatei());
    // The proxy only when the user asked for one.
    const bool proxy = CheckBox_Proxy.Checked();
    // Proxy name and port are passed only when the proxy box is checked; otherwise they are empty
    // and 0.
    if (!GetMyInternetFile(dienste, VerURL + QStringLiteral("QuorvelVersion.txt"), VersionsDatei(),
                           proxy ? Edit_ProxyName.Text().trimmed() : QString(), proxy ? port : 0)) {
        Label_InternetVersion.setCaption(cNichtErmittelbar);
        Label_InternetVersion.setColor(cButtonFace);
        Update_Status = QStringLiteral("kein Internet Zugriff möglich");
        return;
    }
    QFile f(VersionsDatei());
    QString zeile;
    if (f.open(QIODevice::ReadOnly))
        zeile = QString::fromUtf8(f.readLine()).trimmed();
    // Decoding UTF-8 keeps a leading byte-order mark as U+FEFF, and trimming doesn't remove it, so
    // it is stripped here before the version is parsed.
    if (zeile.startsWith(QChar(0xFEFF)))
        zeile.remove(0, 1);
    // A first line that is no version says nothing about being current.
    if (!SplitVersionNr(zeile, Int_Version)) {
        Label_InternetVersion.setCaption(QStringLiteral("keine Versionsdatei"));
        Label_InternetVersion.setColor(cButtonFace);
        Update_Status = QStringLiteral("keine Versionsdatei");
        return;
    }
    Label_InternetVersion.setCaption(Int_Version.Version);
    // A true result from CheckVersion marks the label red and reports a new version; any other
    // result marks it green.
    if (CheckVersion(File_Version, Int_Version)) {
        Label_InternetVersion.setColor(cRot);
        Update_Status = QStringLiteral("Neue Version verfügbar!");
    } else {
        Label_InternetVersion.setColor(cHellgruen);
        Update_Status = QStringLiteral("Version aktuell.");
    }
}

void TIntUpdateDlg::Button_JetztPruefenClick() {
    // Resets the labels first, so a check that ends early shows "Nicht Ermittelbar" rather than an
    // earlier result.
    Update_Status = QStringLiteral("kein Internet Zugriff möglich");
    Label_InternetVersion.setCaption(cNichtErmittelbar);
    Label_InternetVersion.setColor(cButtonFace);
    CheckInternetUpdate();
}

// --- web pages and mails -----------------------------------------------------------

void TIntUpdateDlg::HomePageBtnClick(const TSteuerelement* Sender) {
    // Three buttons are matched by identity. "Spielplan" and "Weblink prüfen" are matched by
    // caption, so the same-named buttons of the FTP dialog land here too. The QR image is matched
    // by identity. Any other sender, including Button_Forum, opens the forum.
    QString adresse;
    const QString caption = Sender ? Sender->Caption() : QString();
    if (Sender == &Button_Homepage) {
        adresse = Adressen::Homepage();
    } else if (Sender == &Button_Gaestebuch) {
        adresse = Adressen::Gaestebuch();
    } else if (Sender == &Button_Statistik) {
        adresse = IntStatistikName;
    } else if (caption == QLatin1String("Spielplan im Browser darstellen")) {
        // Called without a sender to compute QR_htmlPfad. An empty result means no account is set
        // up, and the user is told so.
        Button_QRcodeClick(nullptr);
        adresse = QR_htmlPfad;
        if (adresse.isEmpty()) {
            dienste.Meldung(cKeinFTPZugang, TMsgDlgType::mtInformation, mbOK, Name());
            return;
        }
    } else if (caption == QLatin1String("Weblink prüfen")) {
        NamenAufbereiten();
        adresse = ftp.WeblinkPruefAdresse();
    } else if (Sender == &Image_QRcode) {
        NamenAufbereiten();
        adresse = QR_htmlPfad;
        // A click on the image without a link does nothing.
        if (adresse.isEmpty())
            return;
    } else {
        adresse = Adressen::Forum();
    }
    QString meldung;
    IntApplStarten(dienste, adresse, 3, meldung);
    // Logs the launcher's message when there is one, else the address that was opened.
    Log(QStringLiteral("HomePageBtnClick: ") + (meldung.isEmpty() ? adresse : meldung));
}

void TIntUpdateDlg::Button_KontaktClick() {
    QString link = MailLink(Adressen::Support(), QStringLiteral("Frage zum Quorvel, Version: ") + File_Version.Version);
    // The user's consent is a program setting: asked once, kept with the others.
    bool& logfileVersenden = d.Einstellungen.MitDebugFileSenden;
    // The question comes up only while consent is false. Once granted it is stored in the program
    // settings and not asked again.
    if (!logfileVersenden && dienste.Meldung(QStringLiteral("Darf das Log-File mit gesendet werden ???"),
                                             TMsgDlgType::mtWarning, mbYes | mbNo, Name()) == mrYes)
        logfileVersenden = true;
    if (logfileVersenden) {
        dienste.Meldung(QStringLiteral("Bitte ziehen Sie das Log-File in das eMail Fenster.\rDas geht leider nicht "
                                       "automatisch."),
                        TMsgDlgType::mtInformation, mbOK, Name());
        QString meldung;
        // Opens the log folder so the user can drag the file into the mail, and also passes the
        // path as an attachment parameter.
        IntApplStarten(dienste, QFileInfo(dienste.LogFileName).absolutePath(), 1, meldung);
        link += QStringLiteral("&attachment=") + kodiert(dienste.LogFileName);
    }
    QString meldung;
    const int code = IntApplStarten(dienste, link, 1, meldung);
    Log(QStringLiteral("eMail:") + link + QStringLiteral(" RetCode:") + QString::number(code));
}

void TIntUpdateDlg::Button_QRsendenClick() {
    NamenAufbereiten();
    // The link is recomputed first. Without one the user gets the "no account" text instead of an
    // empty mail.
    if (QR_htmlPfad.isEmpty()) {
        dienste.Meldung(cKeinFTPZugang, TMsgDlgType::mtInformation, mbOK, Name());
        return;
    }
    const QString link =
        MailLink(Adressen::Gast(), QStringLiteral("Link zu unserem Turnier: ") + d.DerTurniername.text(),
                 QStringLiteral("Liebe Turnierfreunde!\r\nUnter diesem Link findet ihr unsere laufend aktualisierte "
                                "Turnierdaten: \r\n") +
                     QR_htmlPfad + QStringLiteral("\r\n"));
    Log(QStringLiteral("eMail:") + link);
    QString meldung;
    IntApplStarten(dienste, link, 1, meldung);
}

void TIntUpdateDlg::Button_FTPKonfigurationClick() {
    // The account or the switch may have changed in the modal dialog, so names and buttons are
    // recomputed afterwards.
    ftp.ShowModal();
    NamenAufbereiten();
    SchalterAnwenden();
}
