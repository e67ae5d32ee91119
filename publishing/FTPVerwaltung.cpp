/*
 * A dialog that keeps six FTP account slots in d.FTPzugaenge and selects one of them through
 * Akt_FTPzugang. Radio item 0 is the built-in account and items 1 to 5 are the user's accounts, so
 * a radio index is also a slot index. Slots 1 to 5 and the upload switch are loaded from the
 * registry once, in FormCreate, and saved on OK and on close. The change button toggles
 * EintraegeAendern; the edits are copied into the slot only when the user leaves edit mode through
 * that button. The owner window supplies the connection test, the web pages and the open-file
 * check as callbacks. The free helpers turn a web address and a directory into the address of a
 * page on the server.
 */
#include "publishing/FTPVerwaltung.h"

#include "core/TurnierDefinitionen.h"
#include "support/WinReg.h"

#include <QUrl>

namespace {

// The registry section for every key this dialog reads and writes. The Internet dialog uses the
// same section, and both write "MitFTPUpload" there.
const QString cSektion = QStringLiteral("Quorvel");
// The change button shows this caption in view mode and cAenderungenUebernehmen while editing.
const QString cEintragAendern = QStringLiteral("  Eintrag ändern");
const QString cAenderungenUebernehmen = QStringLiteral("  Änderungen übernehmen");

QString nr(int i) {
    return QString::number(i);
}

}  // namespace

QString WeblinkMitProtokoll(const QString& weblink) {
    if (weblink.isEmpty() || weblink.contains(QLatin1String("http://"), Qt::CaseInsensitive) ||
        weblink.contains(QLatin1String("https://"), Qt::CaseInsensitive))
        return weblink;
    return QStringLiteral("http://") + weblink;
}

// The steps run in order: blanks become "_", the ends are trimmed, then ASCII letters are lowered.
// Example: "Stadt Cup\t" becomes "Stadt_Cup\t", then "Stadt_Cup", then "stadt_cup".
QString VerzeichnisAufbereiten(const QString& verzeichnis) {
    QString v = verzeichnis;
    v.replace(u' ', u'_');
    // Code points up to 0x20 count as removable, which covers control characters and the blank,
    // and so does DEL (0x7f).
    const auto weg = [](QChar c) { return c.unicode() <= 0x20 || c.unicode() == 0x7f; };
    while (!v.isEmpty() && weg(v.front()))
        v.remove(0, 1);
    while (!v.isEmpty() && weg(v.back()))
        v.chop(1);
    // Only A to Z are shifted. Letters outside ASCII, such as "Ä", keep their case.
    for (QChar& c : v)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return v;
}

QString WebAdresse(const QString& weblink, const QStringList& teile) {
    QString adresse = weblink.trimmed();
    while (adresse.endsWith(u'/'))
        adresse.chop(1);
    for (const QString& teil : teile)
        for (const QString& stueck : teil.split(u'/', Qt::SkipEmptyParts))
            adresse += u'/' + QString::fromLatin1(QUrl::toPercentEncoding(stueck));
    return adresse;
}

// Sets the captions and wires the buttons. Own actions go to member handlers, and the connection
// test and the web pages go to the owner's callbacks. OK saves before it closes with mrOk.
TFTPverwaltungDlg::TFTPverwaltungDlg(TDienste& ds, TurnierDaten& daten)
    : TForm(ds, QStringLiteral("FTPverwaltungDlg")), d(daten) {
    setCaption(QStringLiteral("FTP Zugangsverwaltung"));
    RadioGroup_FTPzugang.setCaption(QStringLiteral("Auswahl des FTP Zuganges"));
    Edit_Bezeichnung.setCaption(QStringLiteral("Bezeichnung:"));
    Edit_ServerName.setCaption(QStringLiteral("Server Name:"));
    Edit_Benutzer.setCaption(QStringLiteral("Benutzername:"));
    Edit_PW.setCaption(QStringLiteral("Passwort:"));
    Edit_ServerVerzeichnis.setCaption(QStringLiteral("FTP Server Verzeichnis:"));
    Edit_HTTPpfad.setCaption(QStringLiteral("Weblink zum FTP Pfad:"));
    Edit_PW.setPasswordChar(u'*');
    Edit_PW.setMaxLength(25);
    Edit_ServerVerzeichnis.setHint(
        QStringLiteral("Verzeichnis auf FTP Server für Spielpläne (ohne Leerzeichen, nur Kleinschrift)."));
    SpeedButton_Aendern.setCaption(cEintragAendern);
    SpeedButton_FTPpruefen.setCaption(QStringLiteral("Zugang prüfen"));
    SpeedButton_HTTPpruefen.setCaption(QStringLiteral("Weblink prüfen"));
    SpeedButton_SpielplanImBrowser.setCaption(QStringLiteral("Spielplan im Browser darstellen"));
    CheckBox_MitFTPUpload.setCaption(QStringLiteral("Internet FTP Zugang aktivieren"));
    BitBtn_ok.setCaption(QStringLiteral("&Schließen"));

    RadioGroup_FTPzugang.OnClick = [this] { RadioGroup_FTPzugangClick(); };
    SpeedButton_Aendern.OnClick = [this] { SpeedButton_AendernClick(); };
    CheckBox_MitFTPUpload.OnClick = [this] { CheckBox_MitFTPUploadClick(); };
    // The owner may not have set the callback yet, so each use is guarded.
    SpeedButton_FTPpruefen.OnClick = [this] {
        if (OnZugangPruefen)
            OnZugangPruefen();
    };
    // Both web buttons pass themselves to the same callback, and the receiver tells them apart by
    // the button it gets.
    SpeedButton_HTTPpruefen.OnClick = [this] {
        if (OnWebseite)
            OnWebseite(SpeedButton_HTTPpruefen);
    };
    SpeedButton_SpielplanImBrowser.OnClick = [this] {
        if (OnWebseite)
            OnWebseite(SpeedButton_SpielplanImBrowser);
    };
    BitBtn_ok.OnClick = [this] {
        FTPspeichern();
        Close(mrOk);
    };
}

QList<TEdit*> TFTPverwaltungDlg::Felder() {
    return {&Edit_Bezeichnung, &Edit_ServerName, &Edit_Benutzer, &Edit_PW, &Edit_ServerVerzeichnis, &Edit_HTTPpfad};
}

// Every getter reads the slot at Akt_FTPzugang. RadioGroup_FTPzugangClick and FTPladen keep that
// index within 0 to 5.
QString TFTPverwaltungDlg::getFTP_Bezeichnung() const {
    return d.FTPzugaenge[size_t(Akt_FTPzugang)].Bezeichnung;
}
QString TFTPverwaltungDlg::getFTP_ServerName() const {
    return d.FTPzugaenge[size_t(Akt_FTPzugang)].Server;
}
QString TFTPverwaltungDlg::getFTP_Benutzer() const {
    return d.FTPzugaenge[size_t(Akt_FTPzugang)].Benutzer;
}
QString TFTPverwaltungDlg::getFTP_ServerVerzeichnis() const {
    return d.FTPzugaenge[size_t(Akt_FTPzugang)].FTP_Verzeichnis;
}
QString TFTPverwaltungDlg::getFTP_HTTPpfad() const {
    return d.FTPzugaenge[size_t(Akt_FTPzugang)].Weblink;
}
QString TFTPverwaltungDlg::getFTP_PW() const {
    return d.FTPzugaenge[size_t(Akt_FTPzugang)].PW;
}

// The slot always takes the value. The edit box shows it only outside edit mode, so text the user
// is typing is not overwritten.
void TFTPverwaltungDlg::setFTP_ServerVerzeichnis(const QString& wert) {
    d.FTPzugaenge[size_t(Akt_FTPzugang)].FTP_Verzeichnis = wert;
    if (!EintraegeAendern)
        Edit_ServerVerzeichnis.setText(wert);
}

// Loading happens once, when the form is created. Later opens of the dialog only show the slot
// again.
void TFTPverwaltungDlg::FormCreate() {
    TForm::FormCreate();
    FTPladen();
}

void TFTPverwaltungDlg::FormShow() {
    TForm::FormShow();
    // Refreshes the edits from the active slot, then applies the enable state that the upload
    // switch implies.
    FelderZeigen();
    CheckBox_MitFTPUploadClick();
}

void TFTPverwaltungDlg::FormClose() {
    TForm::FormClose();
    // Leaves edit mode without taking anything over, so only values confirmed through the change
    // button reach the registry.
    SpeedButton_AendernClick(false);
    FTPspeichern();
}

void TFTPverwaltungDlg::FTPladen() {
    // Without a registry, each read gets its default, so every slot holds its placeholder values.
    const TWinRegistry* r = d.Registrierung.get();
    const auto lesen = [r](const QString& schluessel, const QString& vorgabe) {
        return r ? r->ReadString(cSektion, schluessel, vorgabe) : vorgabe;
    };
    // Settings of the older version name one account only; they become account 1 once.
    // A first start has neither; then account 1 reads its own key names like the others.
    bool alteEinstellungen = lesen(QStringLiteral("Bezeichnung_1"), QStringLiteral("TEST")) == QLatin1String("TEST");
    if (alteEinstellungen) {
        alteEinstellungen = false;
        for (const char* alt : {"Spieldaten_FTPServer", "Spieldaten_FTPUser", "Spieldaten_FTPpfad",
                                "Spieldaten_HTTPpfad", "Spieldaten_FTPPasswort"})
            alteEinstellungen = alteEinstellungen || (r && r->ValueExists(cSektion, QString::fromLatin1(alt)));
    }
    // Item 0 is the built-in account. Items 1 to 5 follow in slot order, so ItemIndex equals the
    // slot number.
    QStringList eintraege{QStringLiteral("Default Zugang \"Quorvel\"")};
    for (int i = 1; i <= 5; ++i) {
        tFTP_Zugang& z = d.FTPzugaenge[size_t(i)];
        if (i == 1 && alteEinstellungen) {
            z.Bezeichnung = QStringLiteral("FTP-Zugang_1");
            z.Server = lesen(QStringLiteral("Spieldaten_FTPServer"), QStringLiteral("FTPServer"));
            z.Benutzer = lesen(QStringLiteral("Spieldaten_FTPUser"), QStringLiteral("FTPUser"));
            z.FTP_Verzeichnis = lesen(QStringLiteral("Spieldaten_FTPpfad"), QStringLiteral("FTPpfad"));
            z.Weblink = lesen(QStringLiteral("Spieldaten_HTTPpfad"), QStringLiteral("HTTPpfad"));
            z.PW = lesen(QStringLiteral("Spieldaten_FTPPasswort"), QString());
        } else {
            // For the numbered keys the default is the key name itself, such as "Server_3" for
            // slot 3. ZugangEingerichtet treats such a value as "not entered".
            const auto schluessel = [i](const char* name) -> QString { return QString::fromLatin1(name) + nr(i); };
            z.Bezeichnung = lesen(schluessel("Bezeichnung_"), QStringLiteral("FTP - Zugang ") + nr(i));
            z.Server = lesen(schluessel("Server_"), schluessel("Server_"));
            z.Benutzer = lesen(schluessel("Benutzer_"), schluessel("Benutzer_"));
            z.FTP_Verzeichnis = lesen(schluessel("FTP_Verzeichnis_"), schluessel("FTP_Verzeichnis_"));
            z.Weblink = lesen(schluessel("Weblink_"), schluessel("Weblink_"));
            z.PW = lesen(schluessel("PW_"), schluessel("PW_"));
        }
        eintraege << z.Bezeichnung;
    }
    RadioGroup_FTPzugang.setItems(eintraege);
    // A stored index outside 0 to 5 falls back to account 1.
    const int akt = r ? r->ReadInteger(cSektion, QStringLiteral("Akt_FTPzugang"), 1) : 1;
    const int index = akt >= 0 && akt <= 5 ? akt : 1;
    // When the index is already the stored one, the handler is called directly, so that
    // Akt_FTPzugang, the hints and the edits are set up in this case too.
    if (RadioGroup_FTPzugang.ItemIndex() == index)
        RadioGroup_FTPzugangClick();
    else
        RadioGroup_FTPzugang.setItemIndex(index);
    // The dialog starts in view mode with the fields enabled to match.
    SpeedButton_AendernClick(false);
    HinweiseAktualisieren();
}

// Without a registry nothing is saved. Slot 0 is not written here; only slots 1 to 5, the active
// index and the upload switch are.
void TFTPverwaltungDlg::FTPspeichern() {
    TWinRegistry* r = d.Registrierung.get();
    if (!r)
        return;
    const TWinRegistry::Stapel stapel(*r);
    for (int i = 1; i <= 5; ++i) {
        const tFTP_Zugang& z = d.FTPzugaenge[size_t(i)];
        r->WriteString(cSektion, QStringLiteral("Bezeichnung_") + nr(i), z.Bezeichnung);
        r->WriteString(cSektion, QStringLiteral("Server_") + nr(i), z.Server);
        r->WriteString(cSektion, QStringLiteral("Benutzer_") + nr(i), z.Benutzer);
        r->WriteString(cSektion, QStringLiteral("FTP_Verzeichnis_") + nr(i), z.FTP_Verzeichnis);
        r->WriteString(cSektion, QStringLiteral("Weblink_") + nr(i), z.Weblink);
        r->WriteString(cSektion, QStringLiteral("PW_") + nr(i), z.PW);
    }
    r->WriteInteger(cSektion, QStringLiteral("Akt_FTPzugang"), Akt_FTPzugang);
    r->WriteBool(cSektion, QStringLiteral("MitFTPUpload"), CheckBox_MitFTPUpload.Checked());
}

void TFTPverwaltungDlg::RadioGroup_FTPzugangClick() {
    const int index = RadioGroup_FTPzugang.ItemIndex();
    // An out-of-range index, such as -1 for no selection, selects account 1. Akt_FTPzugang is set
    // first because the hints and FelderZeigen below read it.
    Akt_FTPzugang = index >= 0 && index <= 5 ? index : 1;
    HinweiseAktualisieren();
    // The built-in slot can't be edited. Leaving edit mode here drops any untaken edits and shows
    // the newly chosen slot.
    SpeedButton_Aendern.setEnabled(Akt_FTPzugang >= 1);
    SpeedButton_AendernClick(false);
    // The built-in account's server and user are not shown.
    const QChar verdeckt = Akt_FTPzugang == 0 ? QChar(u'*') : QChar();
    // A null QChar removes the masking again for slots 1 to 5.
    Edit_ServerName.setPasswordChar(verdeckt);
    Edit_Benutzer.setPasswordChar(verdeckt);
    FelderZeigen();
}

void TFTPverwaltungDlg::SpeedButton_AendernClick(bool mitBenutzer) {
    // A call that is not a click (mitBenutzer false), or any call on slot 0, only leaves edit
    // mode. FelderZeigen then replaces the typed text with the stored slot.
    if (!mitBenutzer || Akt_FTPzugang < 1) {
        if (EintraegeAendern) {
            EintraegeAendern = false;
            SpeedButton_Aendern.setCaption(cEintragAendern);
            FelderZeigen();
        }
        FelderFreigeben();
        HinweiseAktualisieren();
        return;
    }
    // A click toggles the mode. Entering edit mode only relabels the button, while leaving it
    // copies the six edits into the slot.
    EintraegeAendern = !EintraegeAendern;
    if (EintraegeAendern) {
        SpeedButton_Aendern.setCaption(cAenderungenUebernehmen);
    } else {
        SpeedButton_Aendern.setCaption(cEintragAendern);
        tFTP_Zugang& z = d.FTPzugaenge[size_t(Akt_FTPzugang)];
        z.Bezeichnung = Edit_Bezeichnung.Text();
        z.Server = Edit_ServerName.Text();
        z.Benutzer = Edit_Benutzer.Text();
        z.FTP_Verzeichnis = Edit_ServerVerzeichnis.Text();
        Edit_HTTPpfad.setText(WeblinkMitProtokoll(Edit_HTTPpfad.Text()));
        z.Weblink = Edit_HTTPpfad.Text();
        z.PW = Edit_PW.Text();
        QStringList eintraege = RadioGroup_FTPzugang.Items();
        // Renames the radio item so the list matches the new name. The size check guards against a
        // list shorter than the slot index.
        if (Akt_FTPzugang < eintraege.size()) {
            eintraege[Akt_FTPzugang] = z.Bezeichnung;
            RadioGroup_FTPzugang.setItems(eintraege);
        }
    }
    FelderFreigeben();
    HinweiseAktualisieren();
}

void TFTPverwaltungDlg::CheckBox_MitFTPUploadClick() {
    // The test button follows the switch alone. The browser button also needs an open file, and an
    // unset DateiGeoeffnet counts as no file.
    const bool an = CheckBox_MitFTPUpload.Checked();
    SpeedButton_FTPpruefen.setEnabled(an);
    SpeedButton_SpielplanImBrowser.setEnabled(an && DateiGeoeffnet && DateiGeoeffnet());
    FelderFreigeben();
}

void TFTPverwaltungDlg::HinweiseAktualisieren() {
    // Called after each change of slot or of its values, so the hover texts name the account and
    // address that are actually in use.
    SpeedButton_FTPpruefen.setHint(QStringLiteral("FTP Verbindung prüfen: ") + getFTP_Bezeichnung());
    SpeedButton_HTTPpruefen.setHint(QStringLiteral("HTTP Pfad prüfen: ") + WeblinkPruefAdresse());
}

bool TFTPverwaltungDlg::ZugangEingerichtet() const {
    // With the switch off no account counts as set up, not even the built-in one.
    if (!CheckBox_MitFTPUpload.Checked())
        return false;
    // The built-in account is complete by construction.
    if (Akt_FTPzugang == 0)
        return true;
    const QString i = nr(Akt_FTPzugang);
    // What a first start or the take-over of older settings reads when nothing was entered.
    const auto platzhalter = [](QString wert, std::initializer_list<QString> vorgaben) {
        wert = wert.trimmed();
        for (const char* protokoll : {"http://", "https://"})
            if (wert.startsWith(QLatin1String(protokoll), Qt::CaseInsensitive))
                wert.remove(0, qsizetype(qstrlen(protokoll)));
        if (wert.isEmpty())
            return true;
        for (const QString& v : vorgaben)
            if (wert.compare(v, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    // Server, user and weblink must all hold real values. The password and the directory are not
    // checked.
    return !platzhalter(getFTP_ServerName(), {QStringLiteral("Server_") + i, QStringLiteral("FTPServer")}) &&
           !platzhalter(getFTP_Benutzer(), {QStringLiteral("Benutzer_") + i, QStringLiteral("FTPUser")}) &&
           !platzhalter(getFTP_HTTPpfad(), {QStringLiteral("Weblink_") + i, QStringLiteral("HTTPpfad")});
}

QString TFTPverwaltungDlg::WeblinkPruefAdresse() const {
    return WebAdresse(getFTP_HTTPpfad(),
                      {VerzeichnisAufbereiten(getFTP_ServerVerzeichnis()), QStringLiteral("index.html")});
}

void TFTPverwaltungDlg::FelderZeigen() {
    // Overwrites all six edits from the stored slot, discarding anything typed and not taken over.
    const tFTP_Zugang& z = d.FTPzugaenge[size_t(Akt_FTPzugang)];
    Edit_Bezeichnung.setText(z.Bezeichnung);
    Edit_ServerName.setText(z.Server);
    Edit_Benutzer.setText(z.Benutzer);
    Edit_PW.setText(z.PW);
    Edit_ServerVerzeichnis.setText(z.FTP_Verzeichnis);
    Edit_HTTPpfad.setText(z.Weblink);
}

void TFTPverwaltungDlg::FelderFreigeben() {
    // The name can be edited in edit mode on slots 1 to 5. The connection fields also need the
    // upload switch on.
    const bool bearbeiten = EintraegeAendern && Akt_FTPzugang >= 1;
    Edit_Bezeichnung.setEnabled(bearbeiten);
    for (TEdit* e : {&Edit_ServerName, &Edit_Benutzer, &Edit_PW, &Edit_ServerVerzeichnis, &Edit_HTTPpfad})
        e->setEnabled(bearbeiten && CheckBox_MitFTPUpload.Checked());
}
