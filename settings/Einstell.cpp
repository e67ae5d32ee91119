/*
 * Reads the user's program-wide settings from the settings store into TurnierDaten and the
 * window's controls, and writes them back when Ok is pressed. The constructor sets captions and
 * length limits, and ties each sound row's switch and button to its row index in m_klangZeilen. It
 * also binds three check boxes to TurnierDaten::Einstellungen and hooks the player's end and error
 * callbacks. FormCreate copies the default sound files into the Song folder, reads every value
 * with a fallback default, and then previews the start song. EinstellungenSpeichern writes the
 * same keys back, with the addresses going through AdressenSpeichern, and passes the pitch names
 * to the group-name window. Without a store in TurnierDaten, reading yields the defaults and
 * writing returns at once.
 */
#include "settings/Einstell.h"

#include "core/Datenbindung.h"
#include "printing/DruckDlg.h"
#include "printing/DrutilsSchrift.h"
#include "settings/GrName.h"
#include "settings/Klaenge.h"
#include "settings/VereinInfo.h"
#include "support/INITTools.h"
#include "support/WinReg.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Store section under which every key of this window is read and written.
const QString sQuorvel = QStringLiteral("Quorvel");
// Store keys of the ten pitch fields, index-aligned with Platzfelder(): index i is pitch i/2+1,
// even i the "a" side and odd i the "b" side.
const QString sPlatzSchluessel[10] = {
    QStringLiteral("Platz1a"), QStringLiteral("Platz1b"), QStringLiteral("Platz2a"), QStringLiteral("Platz2b"),
    QStringLiteral("Platz3a"), QStringLiteral("Platz3b"), QStringLiteral("Platz4a"), QStringLiteral("Platz4b"),
    QStringLiteral("Platz5a"), QStringLiteral("Platz5b"),
};

// Store keys of the organiser's and the venue's address, in the order of the address fields.
const char* const cVeranstalterSchluessel[cAnzAdressfelder] = {
    "Veranstalter",      "Veranstalter_Strasse", "Veranstalter_Plz", "Veranstalter_Ort",
    "Veranstalter_Land", "Veranstalter_Tel",     "Veranstalter_Logo"};
// Both key arrays must have cAnzAdressfelder entries, in the order that Adressfelder and
// Adresswerte use for the fields of a tVereinInfo.
const char* const cSpielortSchluessel[cAnzAdressfelder] = {"Spielort_Vereinsname", "Spielort_Strasse", "Spielort_Plz",
                                                           "Spielort_Ort",         "Spielort_Land",    "Spielort_Tel",
                                                           "Spielort_Logo"};

// Turns the UTF-8 lines into one hint text joined by newlines; {"x", "y"} gives "x\ny", and an
// empty list gives an empty text.
QString hint(std::initializer_list<const char*> zeilen) {
    QStringList l;
    for (const char* z : zeilen)
        l << QString::fromUtf8(z);
    return l.join(u'\n');
}

}  // namespace

// The player comes from the platform in the initialiser list, because the end of the body hooks
// its callbacks.
TEinstellDlg::TEinstellDlg(const tKontext& a)
    : TForm(a.dienste, QStringLiteral("EinstellDlg")),
      kontext(a),
      d(a.daten),
      m_player(a.plattform.KlangSpielerErzeugen()) {
    setCaption(QStringLiteral("Programmeinstellungen"));
    DefaultMannschaft.setCaption(QStringLiteral("Gesetzte Mannschaft (beim Initialisien) :"));
    DefaultMannschaft.setHint(
        hint({"Dieser Mannschaftsname wird bei jedem", "neuen Turnier als Teilnehmer eingesetz."}));
    NameVeranstalter.setCaption(QStringLiteral("Veranstalter :"));
    NameVeranstalter.setHint(
        hint({"Name des Turnierveranstalters.", "Er erscheint in der Fußzeile des", "Turnierplanes."}));
    // Team and organiser names take up to 254 characters; each pitch name takes up to 25.
    for (TEdit* e : {&DefaultMannschaft, &NameVeranstalter})
        e->setMaxLength(254);
    for (TEdit* e : Platzfelder())
        e->setMaxLength(25);
    CheckBoxGruppeAuf1Platz.setCaption(QStringLiteral("Jede Gruppe spielt immer auf dem gleichen Platz"));

    // Rows 0 to 3 are start song, kick-off, final whistle and final minutes. KlangWaehlen reaches
    // the setting of a row through its member pointer, so each row's pointer must name the
    // TurnierDaten field of that sound.
    m_klangZeilen = {{
        {QStringLiteral("Start Song :"), &CheckBoxMitSong, &SongBtn, &TurnierDaten::SongName,
         QStringLiteral("Start Song wählen ..."), QStringLiteral("Neuer Startsong ausgewählt: "),
         QStringLiteral("Startsong")},
        {QStringLiteral("Anpfiff sound :"), &CheckBoxMitSpielStartSound, &SpielStartSoundBtn,
         &TurnierDaten::SpielStartSoundName, QStringLiteral("Anpfiff sound wählen ..."),
         QStringLiteral("Neuer Anpfiff sound ausgewählt: "), QStringLiteral("Anpfiff sound")},
        {QStringLiteral("Abpfiff sound :"), &CheckBoxMitSpielStoppSound, &SpielStoppSoundBtn,
         &TurnierDaten::SpielStoppSoundname, QStringLiteral("Abpfiff sound wählen ..."),
         QStringLiteral("Neuer Abpfiff sound ausgewählt: "), QStringLiteral("Abpfiff sound")},
        {QStringLiteral("Schlußminuten sound :"), &CheckBoxMitSchlussMinutenSound, &SchlussMinutenSoundBtn,
         &TurnierDaten::SchlussMinutenSoundName, QStringLiteral("Schlussminuten Song wählen ..."),
         QStringLiteral("Neuer Schlussminuten sound ausgewählt: "), QStringLiteral("Schlussminuten sound")},
    }};
    SongBtn.setCaption(QStringLiteral("   Start Song wählen ..."));
    SpielStartSoundBtn.setCaption(QStringLiteral("Anpfiff sound wählen ..."));
    SpielStoppSoundBtn.setCaption(QStringLiteral("Abpfiff sound wählen ..."));
    SchlussMinutenSoundBtn.setCaption(QStringLiteral("Schlussminuten sound wählen ..."));
    // The index i captured by both closures is the only link between a control and its row, so it
    // must stay a valid index of m_klangZeilen.
    for (int i = 0; i < int(m_klangZeilen.size()); ++i) {
        const tKlangZeile& z = m_klangZeilen[size_t(i)];
        z.MitSound->setCaption(QStringLiteral("abspielen"));
        // Switched on as the window starts, so that reading "on" opens no dialog.
        z.MitSound->setChecked(true);
        z.MitSound->OnClick = [this, i] { KlangCheckBoxClick(i); };
        z.Knopf->OnClick = [this, i] { KlangWaehlen(i); };
    }

    FontDefBtn.setCaption(QStringLiteral("&Defaultschrift : "));
    FontDefBtn.OnClick = [this] { FontDefBtnClick(); };
    HilfeZeigen.setCaption(QStringLiteral("Hilfetexte anzeigen"));
    HilfeZeigen.setChecked(true);
    CheckBox_TabHeimAusw.setCaption(QStringLiteral("Tabelle mit Heim-/Auswärts Spielen"));
    MitDebugFileSenden.setCaption(QStringLiteral("Logfile versenden"));
    LogPfadBtn.setCaption(QStringLiteral("Logfile Ordner"));
    LogPfadBtn.setHint(QStringLiteral("Pfad zum Logfile öffnen"));
    LogPfadBtn.OnClick = [this] { LogPfadBtnClick(); };
    LogZeigenBtn.setCaption(QStringLiteral("einsehen"));
    LogZeigenBtn.setHint(hint(
        {"Das Logfile wird beim versenden ", "einer eMail automatisch angehängt.", "Es kann hier eingesehen werden."}));
    LogZeigenBtn.OnClick = [this] { LogZeigenBtnClick(); };
    OkBtn.setCaption(QStringLiteral("&Ok"));
    OkBtn.setHint(QStringLiteral("Neue Eingaben übernehmen."));
    OkBtn.OnClick = [this] { OkBtnClick(); };

    // Other windows read these three settings from the data, not from the boxes, and
    // EinstellungenSpeichern stores them from there.
    tProgrammEinstellungen& e = d.Einstellungen;
    DatenBinden(this, CheckBoxGruppeAuf1Platz, e.GruppeAufEinemPlatz);
    DatenBinden(this, CheckBox_TabHeimAusw, e.TabHeimAusw);
    DatenBinden(this, MitDebugFileSenden, e.MitDebugFileSenden);

    // Both callbacks capture this; the destructor clears them again.
    m_player->BeiEnde = [this] { AbspielenBeendet(); };
    m_player->BeiFehler = [this](const TKlangFehler& f) { AbspielFehler(f); };
}

TEinstellDlg::~TEinstellDlg() {
    // The player outlives no callback target.
    m_player->BeiEnde = nullptr;
    m_player->BeiFehler = nullptr;
}

// Same order as sPlatzSchluessel; reading and writing pair keys and fields by index.
std::array<TEdit*, 10> TEinstellDlg::Platzfelder() {
    return {&Platz1aEdit, &Platz1bEdit, &Platz2aEdit, &Platz2bEdit, &Platz3aEdit,
            &Platz3bEdit, &Platz4aEdit, &Platz4bEdit, &Platz5aEdit, &Platz5bEdit};
}

// MyDocDir is concatenated as it is, so it must end in a separator: "/home/u/Docs/" gives
// "/home/u/Docs/Song/".
QString TEinstellDlg::SongOrdner() const {
    return d.MyDocDir + QStringLiteral("Song/");
}

// --- reading ---------------------------------------------------------------------

void TEinstellDlg::FormCreate() {
    TForm::FormCreate();
    // The default sounds point into the Song folder; a new installation gets
    // the program's own files there.
    QString grund;
    // A failure is only logged; reading goes on, and the sound defaults below still point into
    // this folder.
    if (!KlangDateienBereitstellen(SongOrdner(), &grund))
        Log(QStringLiteral("Klangdateien nicht angelegt: ") + grund);

    // With no store, both lambdas return the given default, so every setting takes its default.
    const TWinRegistry* r = d.Registrierung.get();
    auto text = [r](const QString& schluessel, const QString& vorgabe) {
        return r ? r->ReadString(sQuorvel, schluessel, vorgabe) : vorgabe;
    };
    auto ja = [r](const QString& schluessel, bool vorgabe) {
        return r ? r->ReadBool(sQuorvel, schluessel, vorgabe) : vorgabe;
    };
    d.DefaultTeilnehmer = text(QStringLiteral("DefaultTeilnehmer"), QStringLiteral("1. Team"));
    // The organiser's defaults are fixed; the venue keeps what it holds.
    tVereinInfo veranstalter;
    veranstalter.Vereinsname = QStringLiteral("1. Team");
    veranstalter.Land = QStringLiteral("Deutschland");
    // Default per address field, taken from a fresh tVereinInfo in which only the name and the
    // country are set.
    const auto vorgaben = Adresswerte(veranstalter);
    const auto v = Adressfelder(d.VeranstalterInfo);
    const auto s = Adressfelder(d.SpielOrt);
    // Organiser fields fall back to those fixed defaults; venue fields fall back to what
    // d.SpielOrt already holds.
    for (int k = 0; k < cAnzAdressfelder; ++k)
        *v[size_t(k)] = text(QString::fromLatin1(cVeranstalterSchluessel[k]), vorgaben[size_t(k)]);
    for (int k = 0; k < cAnzAdressfelder; ++k)
        *s[size_t(k)] = text(QString::fromLatin1(cSpielortSchluessel[k]), *s[size_t(k)]);
    // The hint switch lives in the platform; Initialisieren copies it into HilfeZeigen.
    kontext.plattform.setHinweiseZeigen(ja(QStringLiteral("Hilfezeigen"), true));
    CheckBox_TabHeimAusw.setChecked(ja(QStringLiteral("TabHeimAusw"), true));
    CheckBoxGruppeAuf1Platz.setChecked(ja(QStringLiteral("GruppeAufEinemPlatz"), true));
    // Runs after DefaultTeilnehmer, the organiser name and the hint switch were read, so that the
    // controls it fills show the stored values.
    Initialisieren();

    const std::array<TEdit*, 10> felder = Platzfelder();
    // Default names: i=0 gives "Platz 1", i=1 gives "Platz 1 rechts", i=9 gives "Platz 5 rechts".
    for (int i = 0; i < 10; ++i) {
        const QString vorgabe = QStringLiteral("Platz ") + QString::number(i / 2 + 1) +
                                (i % 2 == 1 ? QStringLiteral(" rechts") : QString());
        felder[size_t(i)]->setText(text(sPlatzSchluessel[i], vorgabe));
    }
    // Called only after all ten fields are filled, because it hands their texts to the group-name
    // window.
    PlatznamenEintragen();
    MitDebugFileSenden.setChecked(ja(QStringLiteral("MitDebugFileSenden"), false));

    // Kick-off, final-whistle and final-minutes sounds share this one default file.
    const QString pfeife = SongOrdner() + cAnpfiffDatei;
    d.SongName = text(QStringLiteral("SongName"), SongOrdner() + cStartSongDatei);
    CheckBoxMitSong.setChecked(ja(QStringLiteral("MitSong"), true));
    d.SpielStartSoundName = text(QStringLiteral("SpielStartSoundName"), pfeife);
    CheckBoxMitSpielStartSound.setChecked(ja(QStringLiteral("MitSpielStartSound"), true));
    d.SpielStoppSoundname = text(QStringLiteral("SpielStoppSoundName"), pfeife);
    CheckBoxMitSpielStoppSound.setChecked(ja(QStringLiteral("MitSpielStoppSound"), true));
    d.SchlussMinutenSoundName = text(QStringLiteral("SchlussMinutenSoundName"), pfeife);
    CheckBoxMitSchlussMinutenSound.setChecked(ja(QStringLiteral("MitSchlussMinutenSound"), true));
    // Previews the start song; PlayerInitialisierenSong skips it when the switch is off or the
    // file is missing.
    PlayerTesten(true);
}

// Each show refills the fields from the data, so texts typed earlier and not saved with Ok are
// replaced.
void TEinstellDlg::FormShow() {
    TForm::FormShow();
    DefaultMannschaft.setMaxLength(254);
    NameVeranstalter.setMaxLength(254);
    Initialisieren();
}

void TEinstellDlg::Initialisieren() {
    DefaultMannschaft.setText(d.DefaultTeilnehmer);
    NameVeranstalter.setText(d.VeranstalterInfo.Vereinsname);
    HilfeZeigen.setChecked(kontext.plattform.HinweiseZeigen());
    // The internet window records the user's consent to send the log file.
    MitDebugFileSenden.setChecked(d.Einstellungen.MitDebugFileSenden);
    // The font caption changes only when the print window exists and its default font string
    // parses.
    if (kontext.DruckDlg) {
        if (const auto schrift = StrToFont(kontext.DruckDlg->DefNormFont))
            FontDefBtn.setCaption(QStringLiteral(" &Defaultschrift : ") + schrift->Name);
    }
}

// Without the group-name window this does nothing. Otherwise the ten texts, in Platzfelder order,
// become the item list of both of its pitch boxes.
void TEinstellDlg::PlatznamenEintragen() {
    if (!kontext.GrNameDlg)
        return;
    QStringList namen;
    for (TEdit* e : Platzfelder())
        namen << e->Text();
    kontext.GrNameDlg->PlatznamenEintragen(namen);
}

// --- writing ---------------------------------------------------------------------

void TEinstellDlg::AdressenSpeichern() {
    // With no store, the organiser name from the field is not copied into the data either, since
    // that happens after this return.
    TWinRegistry* r = d.Registrierung.get();
    if (!r)
        return;
    const TWinRegistry::Stapel stapel(*r);
    // Only the name comes from the edit field; the other organiser fields are written as
    // FormCreate read them.
    d.VeranstalterInfo.Vereinsname = NameVeranstalter.Text();
    const auto v = Adresswerte(d.VeranstalterInfo);
    const auto s = Adresswerte(d.SpielOrt);
    for (int k = 0; k < cAnzAdressfelder; ++k)
        r->WriteString(sQuorvel, QString::fromLatin1(cVeranstalterSchluessel[k]), v[size_t(k)]);
    for (int k = 0; k < cAnzAdressfelder; ++k)
        r->WriteString(sQuorvel, QString::fromLatin1(cSpielortSchluessel[k]), s[size_t(k)]);
}

// EinstellungenSpeichern: with no store, it returns before anything is written. DefaultTeilnehmer,
// the platform hint switch and the pitch names handed to other windows then also stay unchanged.
void TEinstellDlg::EinstellungenSpeichern() {
    TWinRegistry* r = d.Registrierung.get();
    if (!r)
        return;
    const TWinRegistry::Stapel stapel(*r);
    auto text = [r](const char* schluessel, const QString& wert) {
        r->WriteString(sQuorvel, QString::fromLatin1(schluessel), wert);
    };
    auto ja = [r](const char* schluessel, bool wert) { r->WriteBool(sQuorvel, QString::fromLatin1(schluessel), wert); };
    text("LetzterPfad", d.LetzterPfad);
    text("LetzteDatei", d.LetzteDatei);
    text("HelpFileName", d.HelpFileName);
    d.DefaultTeilnehmer = DefaultMannschaft.Text();
    text("DefaultTeilnehmer", d.DefaultTeilnehmer);
    AdressenSpeichern();
    // Applied to the platform at once, besides being stored.
    kontext.plattform.setHinweiseZeigen(HilfeZeigen.Checked());
    ja("Hilfezeigen", HilfeZeigen.Checked());
    const tProgrammEinstellungen& e = d.Einstellungen;
    ja("TabHeimAusw", e.TabHeimAusw);
    ja("GruppeAufEinemPlatz", e.GruppeAufEinemPlatz);
    ja("MitDebugFileSenden", e.MitDebugFileSenden);
    // The font keys are written only while the print window exists.
    if (const TDruckDlg* druck = kontext.DruckDlg.get()) {
        text("DefNormFont", druck->DefNormFont);
        text("DefNormFontBold", druck->DefNormFontBold);
        text("DefKleinFont", druck->DefKleinFont);
    }
    const std::array<TEdit*, 10> felder = Platzfelder();
    for (int i = 0; i < 10; ++i)
        r->WriteString(sQuorvel, sPlatzSchluessel[i], felder[size_t(i)]->Text());
    // File names come from the data, which KlangWaehlen updates; the on/off states come from the
    // boxes.
    text("SpielStartSoundName", d.SpielStartSoundName);
    ja("MitSpielStartSound", CheckBoxMitSpielStartSound.Checked());
    text("SpielStoppSoundName", d.SpielStoppSoundname);
    ja("MitSpielStoppSound", CheckBoxMitSpielStoppSound.Checked());
    text("SchlussMinutenSoundName", d.SchlussMinutenSoundName);
    ja("MitSchlussMinutenSound", CheckBoxMitSchlussMinutenSound.Checked());
    text("SongName", d.SongName);
    ja("MitSong", CheckBoxMitSong.Checked());
    PlatznamenEintragen();
}

void TEinstellDlg::OkBtnClick() {
    // Saving comes before closing, so the window's controls are still read as the user left them.
    EinstellungenSpeichern();
    Close(mrOk);
}

// --- sound -----------------------------------------------------------------------

void TEinstellDlg::PlayerTesten(bool Ausfuehren) {
    // With true, only the start song is tried; the other three sounds are not previewed here.
    if (Ausfuehren) {
        PlayerInitialisierenSong(d.SongName, QStringLiteral("Startsong"), CheckBoxMitSong, true);
        return;
    }
    if (m_player->Spielt())
        m_player->Anhalten();
}

void TEinstellDlg::PlayerInitialisierenSong(const QString& WavName, const QString& WelcherSound,
                                            const TCheckBox& pMitSound, bool Abspielen) {
    // The file is loaded before the checks, so PlayerHint names it even when the sound is switched
    // off or missing.
    m_player->Schliessen();
    m_player->Laden(WavName);
    PlayerHint = QStringLiteral("Gespielt wird : ") + WavName;
    // Switch off or no such file: only logged. The player is left loaded but not opened.
    if (!pMitSound.Checked() || !QFileInfo(WavName).isFile()) {
        Log(QStringLiteral("Kein ") + WelcherSound + QStringLiteral(" ausgewählt."));
        return;
    }
    // An error state after loading is reported with its number and text, and nothing is opened.
    if (const TKlangFehler f = m_player->Zustand()) {
        dienste.Meldung(QStringLiteral("Fehler ") + QString::number(f.Nummer) +
                            QStringLiteral(" vor dem Öffnen des Startsongs (") + WavName + QStringLiteral("): ") +
                            f.Text + QStringLiteral(" !!!"),
                        TMsgDlgType::mtWarning, mbOK, Name());
        return;
    }
    // Logged only when opening succeeded; a failure has already been reported by AbspielFehler.
    if (OeffnenUndAbspielen(WavName, WelcherSound, Abspielen))
        Log(WelcherSound + QStringLiteral(": ") + WavName);
}

// File and sound name are stored first, because AbspielFehler and AbspielenBeendet build their
// messages from them, also when the player calls back later. With abspielen false, the file is
// opened and closed again, which only checks that it opens.
bool TEinstellDlg::OeffnenUndAbspielen(const QString& datei, const QString& welcherSound, bool abspielen) {
    m_spielendeDatei = datei;
    m_spielenderKlang = welcherSound;
    if (const TKlangFehler f = m_player->Oeffnen()) {
        AbspielFehler(f);
        return false;
    }
    if (abspielen)
        m_player->Abspielen();
    else
        m_player->Schliessen();
    return true;
}

// Called through the player's BeiEnde callback when playback ends.
void TEinstellDlg::AbspielenBeendet() {
    m_player->Anhalten();
    Log(QStringLiteral("Abspielen von: ") + m_spielendeDatei + QStringLiteral(" beendet."));
}

// Closes the player before the warning, so a failed file stays neither open nor playing.
void TEinstellDlg::AbspielFehler(const TKlangFehler& f) {
    m_player->Schliessen();
    dienste.Meldung(QStringLiteral("Fehler ") + QString::number(f.Nummer) + QStringLiteral(" beim Öffnen des ") +
                        m_spielenderKlang + QStringLiteral(" (") + m_spielendeDatei + QStringLiteral("): ") + f.Text +
                        QStringLiteral(" !!!"),
                    TMsgDlgType::mtWarning, mbOK, Name());
}

// KlangWaehlen: an out-of-range row is ignored. The dialog starts at the current setting:
// "/x/Song/pfiff.mp3" gives the folder "/x/Song" and the name "pfiff.mp3". A cancelled dialog
// leaves the setting untouched.
void TEinstellDlg::KlangWaehlen(int zeile) {
    if (zeile < 0 || zeile >= int(m_klangZeilen.size()))
        return;
    const tKlangZeile& z = m_klangZeilen[size_t(zeile)];
    QString& einstellung = d.*(z.Datei);
    TDateiDialogAngaben a;
    a.Titel = z.DialogTitel;
    // Pairs of description and pattern separated by "|"; the first entry accepts both mp3 and wav.
    a.Filter = QStringLiteral("Alle abspielbaren Formate|*.mp3;*.wav|mp3-Datei|*.mp3|wav-Datei|*.wav");
    a.StandardEndung = QStringLiteral("mp3");
    a.Verzeichnis = QFileInfo(einstellung).path();
    a.DateiName = QFileInfo(einstellung).fileName();
    a.MussExistieren = true;
    const auto wahl = kontext.plattform.DateiOeffnenDialog(a);
    if (!wahl)
        return;
    // Stored as an absolute path. The preview below plays whatever the row's switch shows, unlike
    // PlayerInitialisierenSong.
    einstellung = QFileInfo(*wahl).absoluteFilePath();
    m_player->Schliessen();
    m_player->Laden(einstellung);
    PlayerHint = QStringLiteral("Gespielt wird : ") + einstellung;
    OeffnenUndAbspielen(einstellung, z.WelcherSound, true);
    Log(z.LogText + einstellung);
}

// The button's enabled state records the switch's last state. Example: the button is disabled and
// the user checks the box; then an is true and warAn false, so the file dialog opens. Unchecking
// only disables the button. zeile is not range-checked, so it must come from the constructor's
// closures.
void TEinstellDlg::KlangCheckBoxClick(int zeile) {
    const tKlangZeile& z = m_klangZeilen[size_t(zeile)];
    const bool an = z.MitSound->Checked();
    const bool warAn = z.Knopf->Enabled();
    z.Knopf->setEnabled(an);
    if (an && !warAn)
        z.Knopf->Click();
}

// --- font and log ----------------------------------------------------------------

void TEinstellDlg::FontDefBtnClick() {
    // Needs the print window; a cancelled dialog or a font without a name changes nothing.
    TDruckDlg* druck = kontext.DruckDlg.get();
    if (!druck)
        return;
    const auto wahl = kontext.plattform.SchriftDialog(druck->DefNormFont, true);
    if (!wahl)
        return;
    const auto schrift = StrToFont(*wahl);
    if (!schrift || schrift->Name.isEmpty())
        return;
    // Only the chosen name is kept; the three print fonts are built from it with fixed values, so
    // the size and style picked in the dialog are dropped.
    const QString N = schrift->Name;
    FontDefBtn.setCaption(QStringLiteral("&Defaultschrift : ") + N);
    druck->DefNormFont = FontToStr(TFont{N, 10, 0, 0});
    druck->DefNormFontBold = FontToStr(TFont{N, 10, 1, 0});
    druck->DefKleinFont = FontToStr(TFont{N, 6, 0, 0});
}

// Opens the folder of the log file; the message returned by IntApplStarten is not used.
void TEinstellDlg::LogPfadBtnClick() {
    QString meldung;
    IntApplStarten(kontext.dienste, QFileInfo(d.LogFileName).absolutePath(), 1, meldung);
}

void TEinstellDlg::LogZeigenBtnClick() {
    QString meldung;
    // Shows the log file itself; the return code goes into the log.
    const int code = IntApplStarten(kontext.dienste, d.LogFileName, 3, meldung);
    Log(QStringLiteral("DebugFile zeigen:") + d.LogFileName + QStringLiteral(" RetCode:") + QString::number(code));
}
