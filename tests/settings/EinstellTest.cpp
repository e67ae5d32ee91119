// The settings window: first start, the settings store round trip, the start
// song and the sound choices, the default font and the log buttons.

#include "printing/DruckDlg.h"
#include "settings/Einstell.h"
#include "settings/GrName.h"
#include "support/WinReg.h"
#include "tests/common/AnwendungsTest.h"
#include "tests/common/BindungPruefen.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// Reads the log file and returns each nonempty line without its first tab-separated field;
// section(u'\t', 1) keeps every later field, so "x\tEinstellDlg: \tFormShow" becomes "EinstellDlg:
// \tFormShow" with its inner tab intact. A log that cannot be opened gives an empty list, so
// contains() checks on it simply fail.
QStringList logEintraege(const TurnierDaten& d) {
    QFile f(d.LogFileName);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList l;
    for (const QString& z : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts))
        l << z.section(u'\t', 1);
    return l;
}

// A failed write records a fatal failure, but ASSERT_TRUE in a void helper returns only from this
// helper, so the calling test keeps running.
void schreibe(const QString& pfad, const QByteArray& inhalt) {
    ASSERT_TRUE(DateiSchreiben(pfad, inhalt));
}

// Ten default pitch names, a plain and a "rechts" entry for each of five pitches, in the order of
// the settings fields and of both name boxes; the fifth entry, index 4, belongs to Platz3aEdit.
const QStringList cPlatzVorgaben = {QStringLiteral("Platz 1"), QStringLiteral("Platz 1 rechts"),
                                    QStringLiteral("Platz 2"), QStringLiteral("Platz 2 rechts"),
                                    QStringLiteral("Platz 3"), QStringLiteral("Platz 3 rechts"),
                                    QStringLiteral("Platz 4"), QStringLiteral("Platz 4 rechts"),
                                    QStringLiteral("Platz 5"), QStringLiteral("Platz 5 rechts")};

// Fixture whose e() reaches the settings window of the running application, with helpers for the
// sound player and the pitch fields.
class EinstellTest : public TAnwendungsTest {
protected:
    TEinstellDlg& e() { return *app->EinstellDlg; }
    // The first player recorded by the test platform; the start song at start-up creates it, as
    // ErsterStartMitLeeremSpeicher checks, and the other tests reuse it.
    TStummerKlangSpieler& spieler() { return *p.klangSpieler.front(); }
    // Collects the text of each pitch field in the order Platzfelder() returns them, so the list
    // compares directly with cPlatzVorgaben.
    QStringList platzNamen() {
        QStringList l;
        for (TEdit* f : e().Platzfelder())
            l << f->Text();
        return l;
    }
    // A fresh start on the same home: what the store and the files keep.
    void neuStarten() {
        // The old application is destroyed before the new one is built on the same platform object
        // p, so both share the home directory and the store. Clearing the players and messages
        // keeps spieler() and the message checks limited to the new start.
        app.reset();
        p.klangSpieler.clear();
        p.meldungen.clear();
        // Starts with an empty argument list, so no file is opened on start.
        app = std::make_unique<TAnwendung>(p);
        app->Starten({});
    }
};

TEST_F(EinstellTest, ErsterStartMitLeeremSpeicher) {
    EXPECT_EQ(d().DefaultTeilnehmer, QStringLiteral("1. Team"));
    EXPECT_EQ(d().TeamName(1), QStringLiteral("1. Team"));
    EXPECT_EQ(d().VeranstalterInfo.Vereinsname, QStringLiteral("1. Team"));
    EXPECT_EQ(platzNamen(), cPlatzVorgaben);
    EXPECT_EQ(app->GrNameDlg->PlatzNameBox1.Items(), cPlatzVorgaben);
    EXPECT_EQ(app->GrNameDlg->PlatzNameBox2.Items(), cPlatzVorgaben);
    // Every sound row must have its switch ticked and its choose button enabled; the label is
    // streamed so a failure names the row.
    for (const auto& z : e().KlangZeilen()) {
        EXPECT_TRUE(z.MitSound->Checked()) << z.Label.toStdString();
        EXPECT_TRUE(z.Knopf->Enabled()) << z.Label.toStdString();
    }
    EXPECT_TRUE(e().HilfeZeigen.Checked());
    EXPECT_TRUE(p.HinweiseZeigen());
    EXPECT_TRUE(e().CheckBox_TabHeimAusw.Checked());
    EXPECT_TRUE(e().CheckBoxGruppeAuf1Platz.Checked());
    EXPECT_FALSE(e().MitDebugFileSenden.Checked());

    // The program's own sounds are installed and are what the defaults name.
    const QString song = myDocDir() + QStringLiteral("Song/Applause.wav");
    const QString pfiff = myDocDir() + QStringLiteral("Song/Anpfiff.wav");
    EXPECT_EQ(d().SongName, song);
    // The start, stop and final-minutes sounds all default to the same whistle file.
    for (const QString* s : {&d().SpielStartSoundName, &d().SpielStoppSoundname, &d().SchlussMinutenSoundName})
        EXPECT_EQ(*s, pfiff);
    EXPECT_FALSE(KlangDateiPruefen(song));
    EXPECT_FALSE(KlangDateiPruefen(pfiff));
    EXPECT_TRUE(QFileInfo::exists(myDocDir() + QStringLiteral("Datenbank/Vereinsdaten.json")));

    // The start song plays at start-up.
    ASSERT_EQ(p.klangSpieler.size(), 1u);
    EXPECT_TRUE(spieler().Spielt());
    EXPECT_EQ(spieler().Datei(), song);
    EXPECT_EQ(e().PlayerHint, QStringLiteral("Gespielt wird : ") + song);
    EXPECT_TRUE(logEintraege(d()).contains(QStringLiteral("EinstellDlg: \tStartsong: ") + song));
    // EndeMelden stands for the player finishing; the window must then log the end of that same
    // file.
    spieler().EndeMelden();
    EXPECT_TRUE(logEintraege(d()).contains(QStringLiteral("EinstellDlg: \tAbspielen von: ") + song +
                                           QStringLiteral(" beendet.")));
    // No message shown during start-up may mention an error; the text is streamed so a failure
    // shows it.
    for (const QString& m : p.meldungsTexte())
        EXPECT_FALSE(m.contains(QStringLiteral("Fehler"))) << m.toStdString();
}

TEST_F(EinstellTest, EinstellungenUeberlebenNeustartInDerVorgegebenenReihenfolge) {
    // The edits below go through the fields of the shown window, as a user makes them.
    e().Show();
    e().DefaultMannschaft.setText(QStringLiteral("FC Heimat"));
    e().NameVeranstalter.setText(QStringLiteral("TSV Gästehaus"));
    e().Platz3aEdit.setText(QStringLiteral("Halle Süd"));
    e().HilfeZeigen.setChecked(false);
    e().CheckBox_TabHeimAusw.setChecked(false);
    e().CheckBoxGruppeAuf1Platz.setChecked(false);
    e().MitDebugFileSenden.setChecked(true);
    e().CheckBoxMitSong.setChecked(false);
    // These three values are set in the data directly, not through fields; the restart below
    // proves that the store write still takes them up.
    d().SpielOrt.Ort = QStringLiteral("Neustadt");
    d().VeranstalterInfo.Tel = QStringLiteral("0761 12");
    d().LetzterPfad = myDocDir();
    // Display options act at once, the hint switch only with OK.
    EXPECT_TRUE(p.HinweiseZeigen());
    // OK hides the window and applies everything. Platz3aEdit is the fifth field, so its text
    // replaces item 4 of the name boxes, shown in the check after this one.
    e().OkBtn.Click();
    EXPECT_FALSE(e().Visible());
    EXPECT_FALSE(p.HinweiseZeigen());
    EXPECT_EQ(d().DefaultTeilnehmer, QStringLiteral("FC Heimat"));
    EXPECT_EQ(app->GrNameDlg->PlatzNameBox1.Items().at(4), QStringLiteral("Halle Süd"));
    EXPECT_EQ(d().Registrierung->ReadString(QStringLiteral("Quorvel"), QStringLiteral("LetzterPfad"), QString()),
              myDocDir());

    // Every key of the window, in the order it writes them.
    QFile store(d().Registrierung->dateiPfad());
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    QStringList schluessel;
    const QRegularExpression zeile(QStringLiteral("^([A-Za-z0-9_]+)="));
    for (const QString& z : QString::fromLatin1(store.readAll()).split(QStringLiteral("\r\n"))) {
        const auto m = zeile.match(z);
        if (m.hasMatch())
            schluessel << m.captured(1);
    }
    QStringList erwartet;
    for (const char* k : {"LetzterPfad",
                          "LetzteDatei",
                          "HelpFileName",
                          "DefaultTeilnehmer",
                          "Veranstalter",
                          "Veranstalter_Strasse",
                          "Veranstalter_Plz",
                          "Veranstalter_Ort",
                          "Veranstalter_Land",
                          "Veranstalter_Tel",
                          "Veranstalter_Logo",
                          "Spielort_Vereinsname",
                          "Spielort_Strasse",
                          "Spielort_Plz",
                          "Spielort_Ort",
                          "Spielort_Land",
                          "Spielort_Tel",
                          "Spielort_Logo",
                          "Hilfezeigen",
                          "TabHeimAusw",
                          "GruppeAufEinemPlatz",
                          "MitDebugFileSenden",
                          "DefNormFont",
                          "DefNormFontBold",
                          "DefKleinFont",
                          "Platz1a",
                          "Platz1b",
                          "Platz2a",
                          "Platz2b",
                          "Platz3a",
                          "Platz3b",
                          "Platz4a",
                          "Platz4b",
                          "Platz5a",
                          "Platz5b",
                          "SpielStartSoundName",
                          "MitSpielStartSound",
                          "SpielStoppSoundName",
                          "MitSpielStoppSound",
                          "SchlussMinutenSoundName",
                          "MitSchlussMinutenSound",
                          "SongName",
                          "MitSong"})
        erwartet << QString::fromLatin1(k);
    // The main window's clock data share the section; they are not ours.
    schluessel.removeIf([&erwartet](const QString& s) { return !erwartet.contains(s); });
    // The comparison covers order and count, so a key written twice or moved fails here.
    EXPECT_EQ(schluessel, erwartet);

    // Restart on the same store; everything set above must come back from it.
    neuStarten();
    EXPECT_EQ(d().TeamName(1), QStringLiteral("FC Heimat"));
    EXPECT_EQ(d().VeranstalterInfo.Vereinsname, QStringLiteral("TSV Gästehaus"));
    EXPECT_EQ(d().VeranstalterInfo.Tel, QStringLiteral("0761 12"));
    EXPECT_EQ(d().SpielOrt.Ort, QStringLiteral("Neustadt"));
    EXPECT_EQ(e().Platz3aEdit.Text(), QStringLiteral("Halle Süd"));
    EXPECT_FALSE(p.HinweiseZeigen());
    EXPECT_FALSE(e().HilfeZeigen.Checked());
    EXPECT_FALSE(e().CheckBox_TabHeimAusw.Checked());
    EXPECT_FALSE(e().CheckBoxGruppeAuf1Platz.Checked());
    EXPECT_TRUE(e().MitDebugFileSenden.Checked());
    // After loading, the settings structure must agree with the restored checkboxes.
    EXPECT_FALSE(d().Einstellungen.TabHeimAusw);
    EXPECT_FALSE(d().Einstellungen.GruppeAufEinemPlatz);
    EXPECT_TRUE(d().Einstellungen.MitDebugFileSenden);
    EXPECT_FALSE(e().CheckBoxMitSong.Checked());
    // With the song switched off, its choose button stays disabled.
    EXPECT_FALSE(e().SongBtn.Enabled());
    // Reading a switched-off sound opens no file dialog; the song stays silent.
    EXPECT_TRUE(p.dateiDialoge.empty() || p.dateiDialoge.back().Titel != QStringLiteral("Start Song wählen ..."));
    EXPECT_FALSE(spieler().Spielt());
    EXPECT_TRUE(logEintraege(d()).contains(QStringLiteral("EinstellDlg: \tKein Startsong ausgewählt.")));
}

TEST_F(EinstellTest, ProgrammendeSchreibtDieEinstellungen) {
    d().LetzteDatei = myDocDir() + QStringLiteral("Turnierplan/Sommer.qvo");
    e().CheckBox_TabHeimAusw.setChecked(false);
    ASSERT_TRUE(q().Close());
    EXPECT_EQ(d().Registrierung->ReadString(QStringLiteral("Quorvel"), QStringLiteral("LetzteDatei"), QString()),
              d().LetzteDatei);
    EXPECT_FALSE(d().Registrierung->ReadBool(QStringLiteral("Quorvel"), QStringLiteral("TabHeimAusw"), true));
}

// Each pair couples a checkbox with the settings field that must already hold its new state when
// its handler runs; BindungPruefen carries out that check.
TEST_F(EinstellTest, SchalterStehenInDenEinstellungenBevorIhrHandlerLaeuft) {
    const tProgrammEinstellungen& einst = d().Einstellungen;
    BindungPruefen(e().CheckBoxGruppeAuf1Platz, einst.GruppeAufEinemPlatz);
    BindungPruefen(e().CheckBox_TabHeimAusw, einst.TabHeimAusw);
    BindungPruefen(e().MitDebugFileSenden, einst.MitDebugFileSenden);
}

// The field is set directly, as the internet window does when the user agrees; Show must copy it
// into the checkbox and OK must write it to the store.
TEST_F(EinstellTest, ZustimmungZumLogfileAusDemInternetfensterZeigtUndSpeichertDasFenster) {
    ASSERT_FALSE(e().MitDebugFileSenden.Checked());
    d().Einstellungen.MitDebugFileSenden = true;
    e().Show();
    EXPECT_TRUE(e().MitDebugFileSenden.Checked());
    e().OkBtn.Click();
    EXPECT_TRUE(d().Registrierung->ReadBool(QStringLiteral("Quorvel"), QStringLiteral("MitDebugFileSenden"), false));
}

// One start-song case: vorabFehler is the error the silent player reports before opening (0 for
// none), logzeile the expected last log entry (nullptr for none), spielt whether the song must be
// playing afterwards.
struct tSongFall {
    const char* name;
    bool mitSong;
    QByteArray inhalt;  // empty: no file
    int vorabFehler;
    const char* meldung;  // expected start of the warning; nullptr: none
    const char* logzeile;
    bool spielt;
};

TEST_F(EinstellTest, StartsongFaelle) {
    // A short RIFF/WAVE header followed by filler; the explicit length 20 (4 + 4 + 4 + 8 bytes)
    // keeps the embedded zero bytes, where the char-pointer constructor alone would stop at the
    // first one.
    QByteArray kaputt("RIFF\x10\x00\x00\x00WAVEjunkjunk", 20);
    // The installed start song supplies valid WAV bytes for the playable cases.
    QFile gut(d().SongName);
    ASSERT_TRUE(gut.open(QIODevice::ReadOnly));
    const QByteArray wav = gut.readAll();
    // Switched off, missing file, damaged file (warning with error 5 on opening), player failing
    // before opening (warning with error 1), and a good file that plays.
    const tSongFall faelle[] = {
        {"aus", false, wav, 0, nullptr, "Kein Startsong ausgewählt.", false},
        {"fehlt", true, QByteArray(), 0, nullptr, "Kein Startsong ausgewählt.", false},
        {"beschaedigt", true, kaputt, 0, "Fehler 5 beim Öffnen des Startsong (", nullptr, false},
        {"kein Abspielen", true, wav, cKlangKeineWiedergabe, "Fehler 1 vor dem Öffnen des Startsongs (", nullptr,
         false},
        {"gut", true, wav, 0, nullptr, "Startsong: ", true},
    };
    for (const tSongFall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString pfad = datei(QStringLiteral("Lieder/") + QString::fromLatin1(f.name) + QStringLiteral(".wav"));
        // Empty content writes no file, so the "fehlt" case points at a path that does not exist.
        if (!f.inhalt.isEmpty())
            schreibe(pfad, f.inhalt);
        d().SongName = pfad;
        e().CheckBoxMitSong.setChecked(f.mitSong);
        // The queued std::nullopt answers that dialog as cancelled, so the path set above stays
        // the song.
        p.dateiAntworten = {std::nullopt};  // ticking the box opens the song dialog
        // Only a nonzero error carries a reason text; zero means the player opens normally.
        spieler().VorabFehler = {f.vorabFehler, f.vorabFehler ? QStringLiteral("Keine Medienwiedergabe") : QString()};
        p.meldungen.clear();
        // Runs the start-song logic the way start-up does, against the settings prepared above.
        e().PlayerTesten(true);
        EXPECT_EQ(spieler().Spielt(), f.spielt);
        if (f.meldung) {
            ASSERT_EQ(p.meldungen.size(), 1u);
            const QString text = p.meldungen.front().text;
            // The warning reads prefix + path + "): " + reason + " !!!", e.g. "Fehler 5 beim
            // Öffnen des Startsong (<pfad>): … !!!" for the damaged file.
            EXPECT_TRUE(text.startsWith(QString::fromUtf8(f.meldung) + pfad + QStringLiteral("): ")))
                << text.toStdString();
            EXPECT_TRUE(text.endsWith(QStringLiteral(" !!!")));
            EXPECT_EQ(p.meldungen.front().art, TMsgDlgType::mtWarning);
            // The same warning text is also logged under the window's prefix.
            EXPECT_TRUE(logEintraege(d()).contains(QStringLiteral("EinstellDlg: \t") + text));
        } else {
            EXPECT_TRUE(p.meldungen.empty());
        }
        if (f.logzeile) {
            QString erwartet = QStringLiteral("EinstellDlg: \t") + QString::fromUtf8(f.logzeile);
            // Only the playing case appends the path, giving "Startsong: <pfad>".
            if (f.spielt)
                erwartet += pfad;
            EXPECT_EQ(logEintraege(d()).last(), erwartet);
        }
    }
}

// The song still playing from start-up must stop when a tournament is loaded; saving first gives
// the load a real file.
TEST_F(EinstellTest, TurnierLadenHaeltDenStartsongAn) {
    ASSERT_TRUE(spieler().Spielt());
    const QString pfad = datei(QStringLiteral("t.qvo"));
    ASSERT_TRUE(q().TurnierSpeichern(pfad));
    q().TurnierLaden(pfad);
    EXPECT_FALSE(spieler().Spielt());
}

TEST_F(EinstellTest, KlangWaehlenUeberHaekchenUndKnopf) {
    const QString alt = d().SpielStartSoundName;
    p.dateiDialoge.clear();
    // Unticking disables the button and must open no dialog.
    e().CheckBoxMitSpielStartSound.setChecked(false);
    EXPECT_FALSE(e().SpielStartSoundBtn.Enabled());
    EXPECT_TRUE(p.dateiDialoge.empty());

    // Ticking it again opens the dialog at once; cancelling changes nothing.
    e().CheckBoxMitSpielStartSound.setChecked(true);
    ASSERT_EQ(p.dateiDialoge.size(), 1u);
    const TDateiDialogAngaben& a = p.dateiDialoge.back();
    EXPECT_EQ(a.Titel, QStringLiteral("Anpfiff sound wählen ..."));
    EXPECT_EQ(a.Filter, QStringLiteral("Alle abspielbaren Formate|*.mp3;*.wav|mp3-Datei|*.mp3|wav-Datei|*.wav"));
    EXPECT_EQ(a.StandardEndung, QStringLiteral("mp3"));
    // The dialog starts at the current sound: directory and file name joined give the old path
    // back.
    EXPECT_EQ(a.Verzeichnis + u'/' + a.DateiName, alt);
    EXPECT_TRUE(a.MussExistieren);
    // The cancelled answer leaves the setting as it was.
    EXPECT_EQ(d().SpielStartSoundName, alt);

    // A chosen file becomes the setting at once and plays as a preview.
    const QString neu = datei(QStringLiteral("Pfeifen/Tor.wav"));
    ASSERT_TRUE(QFile::copy(d().SongName, neu));
    // The queued answer is returned by the dialog the next button click opens.
    p.dateiAntworten = {neu};
    e().SchlussMinutenSoundBtn.Click();
    EXPECT_EQ(p.dateiDialoge.back().Titel, QStringLiteral("Schlussminuten Song wählen ..."));
    EXPECT_EQ(d().SchlussMinutenSoundName, neu);
    // Choosing one sound leaves the others untouched.
    EXPECT_EQ(d().SpielStartSoundName, alt);
    EXPECT_TRUE(spieler().Spielt());
    EXPECT_EQ(spieler().Datei(), neu);
    EXPECT_EQ(logEintraege(d()).last(), QStringLiteral("EinstellDlg: \tNeuer Schlussminuten sound ausgewählt: ") + neu);

    // A file that cannot be played is still chosen, with the warning.
    const QString text = datei(QStringLiteral("Pfeifen/liesmich.mp3"));
    schreibe(text, "kein Klang");
    p.dateiAntworten = {text};
    e().SpielStoppSoundBtn.Click();
    EXPECT_EQ(d().SpielStoppSoundname, text);
    ASSERT_FALSE(p.meldungen.empty());
    // Error 4 on opening is reported under the stop sound's label, and the preview does not play.
    EXPECT_TRUE(p.meldungen.back().text.startsWith(QStringLiteral("Fehler 4 beim Öffnen des Abpfiff sound (") + text));
    EXPECT_FALSE(spieler().Spielt());
}

// Font strings here read family,size,style,colour. Of the answer "DejaVu Serif,14,3,$000000FF"
// only the family is taken: the three print fonts become that family at 10, 10 with style 1, and
// 6, all colour $00000000.
TEST_F(EinstellTest, DefaultschriftSetztDieDreiDruckschriften) {
    e().Show();
    EXPECT_EQ(e().FontDefBtn.Caption(), QStringLiteral(" &Defaultschrift : Arial"));
    // The first answer cancels and leaves the caption unchanged; the second chooses the serif
    // font.
    p.schriftAntworten = {std::nullopt, QStringLiteral("DejaVu Serif,14,3,$000000FF")};
    e().FontDefBtn.Click();
    EXPECT_EQ(e().FontDefBtn.Caption(), QStringLiteral(" &Defaultschrift : Arial"));
    // The dialog was opened with the current normal font.
    EXPECT_EQ(p.schriftDialoge.back(), QStringLiteral("Arial,10,0,$00000000"));
    e().FontDefBtn.Click();
    EXPECT_EQ(e().FontDefBtn.Caption(), QStringLiteral("&Defaultschrift : DejaVu Serif"));
    const TDruckDlg& druck = *app->DruckDlg;
    EXPECT_EQ(druck.DefNormFont, QStringLiteral("DejaVu Serif,10,0,$00000000"));
    EXPECT_EQ(druck.DefNormFontBold, QStringLiteral("DejaVu Serif,10,1,$00000000"));
    EXPECT_EQ(druck.DefKleinFont, QStringLiteral("DejaVu Serif,6,0,$00000000"));
    // OK stores the fonts; the small font is checked in the store.
    e().OkBtn.Click();
    EXPECT_EQ(d().Registrierung->ReadString(QStringLiteral("Quorvel"), QStringLiteral("DefKleinFont"), QString()),
              QStringLiteral("DejaVu Serif,6,0,$00000000"));
}

TEST_F(EinstellTest, LogfileKnoepfe) {
    // The path button opens the directory that holds the log file.
    e().LogPfadBtn.Click();
    ASSERT_FALSE(p.geoeffneteDokumente.isEmpty());
    EXPECT_EQ(p.geoeffneteDokumente.last(), QFileInfo(d().LogFileName).absolutePath());

    // The view button opens the log file itself and logs the return code of that call, here 42.
    e().LogZeigenBtn.Click();
    EXPECT_EQ(p.geoeffneteDokumente.last(), d().LogFileName);
    EXPECT_EQ(logEintraege(d()).last(),
              QStringLiteral("EinstellDlg: \tDebugFile zeigen:") + d().LogFileName + QStringLiteral(" RetCode:42"));

    // With result 31 the window shows an error naming the file between ">" and "<", followed by
    // the text for a missing associated application.
    p.dokumentErgebnis = 31;
    p.meldungen.clear();
    e().LogZeigenBtn.Click();
    ASSERT_EQ(p.meldungen.size(), 1u);
    EXPECT_EQ(p.meldungen.front().text, u'>' + d().LogFileName +
                                            QStringLiteral("< There is no application associated with the given "
                                                           "filename extension."));
    EXPECT_EQ(p.meldungen.front().art, TMsgDlgType::mtError);
}

// After Click returns, both FormShow and FormClose are in the log and the window is hidden, so the
// click ran the whole show-and-close cycle before returning.
TEST_F(EinstellTest, HauptfensterOeffnetDieEinstellungenModal) {
    EXPECT_TRUE(q().EinstellBtn.Enabled());
    q().EinstellBtn.Click();
    const QStringList log = logEintraege(d());
    EXPECT_TRUE(log.contains(QStringLiteral("EinstellDlg: \tFormShow")));
    EXPECT_TRUE(log.contains(QStringLiteral("EinstellDlg: \tFormClose")));
    EXPECT_FALSE(e().Visible());
}

TEST_F(EinstellTest, StartfolgeErzeugtDieFensterAnIhrenStellen) {
    // The address book comes right after the main window, before the splash;
    // the others at their splash steps, the settings window before the print dialog.
    const QStringList log = logEintraege(d());
    const QStringList folge = {
        QStringLiteral("Quorvel: \tFormCreate"),      QStringLiteral("VereinsdatenDlg: \tFormCreate"),
        QStringLiteral("IntroFenster: \tFormCreate"), QStringLiteral("ZwRundeDlg: \tFormCreate"),
        QStringLiteral("AboutBox: \tFormCreate"),     QStringLiteral("GrNameDlg: \tFormCreate"),
        QStringLiteral("EinstellDlg: \tFormCreate"),  QStringLiteral("DruckDlg: \tFormCreate")};
    // Starting at -1 means a line missing from the log (indexOf gives -1) fails EXPECT_GT even
    // when it is the first in the list.
    qsizetype pos = -1;
    for (const QString& zeile : folge) {
        const qsizetype gefunden = log.indexOf(zeile);
        EXPECT_GT(gefunden, pos) << zeile.toStdString();
        pos = gefunden;
    }
    // These three windows are created at their places in the order, but not as named start steps
    // of their own.
    for (const char* schritt : {"AboutBox", "GrNameDlg", "EinstellDlg"})
        EXPECT_FALSE(log.contains(QStringLiteral("Quorvel: \tStartschritt ") + QString::fromLatin1(schritt)));
}

}  // namespace
