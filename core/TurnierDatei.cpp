// The tournament file of the main window: saving, loading, reset, the file
// commands and the change tracking.

#include "core/Anwendung.h"
#include "core/TurnierMain.h"
#include "scheduling/Schiriwahl.h"
#include "scheduling/Turnierdauer.h"
#include "scheduling/Uebersicht.h"
#include "support/INITutils.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Section name used by most tournament keys when saving and loading. Both sides must spell it the
// same, or loading silently falls back to every default.
const QString sTurnier = QStringLiteral("Turnier");

// Booleans are stored as "Ja"/"Nein". The ja() reader in TurnierLaden treats any value other than
// exactly "Ja" as false, so these spellings must match.
QString jaNein(bool b) { return b ? QStringLiteral("Ja") : QStringLiteral("Nein"); }

}  // namespace

// Shortens long paths for the window caption. A path over 60 characters keeps its first 10 and
// last 50 characters around " ... ". For example, a 100-character path becomes 65 characters
// between the parentheses.
QString TQuorvel::CaptionFuerPfad(const QString& pfad) {
    QString p = pfad;
    if (p.size() > 60)
        p = p.left(10) + QStringLiteral(" ... ") + p.right(50);
    return QStringLiteral("Quorvel    (") + p + u')';
}

// --- change tracking -----------------------------------------------------------------

void TQuorvel::AenderungVermerken() {
    // Only Geaendert is set here. TurnierOeffnenBtnClick offers to save whenever this flag or
    // EndrundeGeaendert is set.
    d.Geaendert = true;
    // These are the same five buttons that TurnierInitialisieren disables on a reset.
    for (TButton* b : {&AusdruckBtn, &ErgebnisBtn, &EndrundenBtn, &SpinnenBtn, &GrNameBtn})
        b->setEnabled(false);
    StatusBar.setPanel(cStaFeld_Geaendert, QStringLiteral("Geändert"));
    OffeneErgebnisFensterSchliessen();
}

// Clears both flags, whereas AenderungVermerken only sets one. After opening a file, this makes
// the changes made by loading and recalculating count as saved.
void TQuorvel::AenderungsVermerkZuruecknehmen() {
    d.Geaendert = false;
    d.EndrundeGeaendert = false;
    StatusBar.setPanel(cStaFeld_Geaendert, QStringLiteral("-"));
}

void TQuorvel::OffeneErgebnisFensterSchliessen() {}

// --- saving ----------------------------------------------------------------------------

bool TQuorvel::TurnierSpeichern(const QString& MeineDatei, QString* fehler) {
    app.Log(Name(), QStringLiteral("Datei speichern ") + MeineDatei);
    // The caption shows the new path before anything is written, so it shows that path even when
    // saving fails.
    setCaption(CaptionFuerPfad(MeineDatei));
    // All writes below target this session. Its abschliessen result at the end decides whether the
    // save succeeded.
    TIniSitzung sitzung(MeineDatei);
    const QString& f = MeineDatei;
    // The lambdas bind the target file, so each write names only the section, key and value.
    auto text = [&f](const QString& s, const QString& k, const QString& w) { MyWritePrivateProfileString(s, k, w, f); };
    auto zahl = [&f](const QString& s, const QString& k, int w) { MyWritePrivateProfileInt(s, k, w, f); };

    text(QStringLiteral("Version"), QStringLiteral("Version"), d.ProgrammVersionsNummer.Version);
    text(QStringLiteral("Pfade"), QStringLiteral("MyDocDir"), d.MyDocDir);
    zahl(sTurnier, QStringLiteral("AnzMannschaften"), AnzMannschaften.Value());
    zahl(sTurnier, QStringLiteral("Spieldauer"), Spieldauer.Value());
    zahl(sTurnier, QStringLiteral("AnzHalbzeiten"), AnzHalbzeiten.Value());
    zahl(sTurnier, QStringLiteral("HalbzeitPause"), HalbzeitPause.Value());
    zahl(sTurnier, QStringLiteral("SpielPause"), SpielPause.Value());
    zahl(sTurnier, QStringLiteral("Zeitversatz"), Zeitversatz.Value());
    zahl(sTurnier, QStringLiteral("VeranstalterMannschaft"), d.VeranstalterMannschaft);
    text(sTurnier, QStringLiteral("OhneZeiten"), jaNein(OhneZeiten.Checked()));
    // The referee and duration dialogs write their own keys, and only when they exist.
    if (app.SchiriwahlDlg)
        app.SchiriwahlDlg->SchirisSpeichern(d.Progname, MeineDatei);
    // Schiedsrichterplan is always written as "Ohne". It is also one of the keys
    // TurnierdateiLeseFehler accepts as proof of a tournament file.
    text(sTurnier, QStringLiteral("Schiedsrichterplan"), QStringLiteral("Ohne"));
    text(sTurnier, QStringLiteral("ZweiGruppen"), jaNein(ZweiGruppen.Checked()));
    if (app.TurnierdauerDlg)
        app.TurnierdauerDlg->TurnierSpeichern(d.Progname, MeineDatei);
    text(sTurnier, QStringLiteral("MitHinRueckSpielen"), jaNein(MitHinRueckSpielen.Checked()));
    text(sTurnier, QStringLiteral("ZweiPlaetze"), jaNein(ZweiPlaetze.Checked()));
    // Every team slot from 1 to MaxAnzMannschaften is written, not just the current team count.
    // This keeps the names of unused slots in the file.
    for (int i = 1; i <= MaxAnzMannschaften; ++i) {
        zahl(sTurnier, QStringLiteral("Elfmetertore") + Strg(i), d.Mannschaften[i].ElfmeterTore);
        text(sTurnier, QStringLiteral("Name") + Strg(i), d.TeamName(i));
    }
    // Index 1 of Ergebnisse is group A and index 2 is group B. Loading reads a missing entry as
    // -1.
    for (int k = 1; k <= MaxPaarungen; ++k) {
        const QString nr = Strg(k);
        zahl(QStringLiteral("ErgebnisseGruppeA"), QStringLiteral("Heim") + nr, d.Ergebnisse[1][k].Heim);
        zahl(QStringLiteral("ErgebnisseGruppeA"), QStringLiteral("Gast") + nr, d.Ergebnisse[1][k].Gast);
        zahl(QStringLiteral("ErgebnisseGruppeB"), QStringLiteral("Heim") + nr, d.Ergebnisse[2][k].Heim);
        zahl(QStringLiteral("ErgebnisseGruppeB"), QStringLiteral("Gast") + nr, d.Ergebnisse[2][k].Gast);
    }
    if (app.UebersichtDlg)
        app.UebersichtDlg->PaarungenSpeichern(MeineDatei);
    // Loading treats any value other than "Auto" as manual planning, so only "Auto" has to be
    // spelled exactly.
    text(QStringLiteral("Spielplan"), QStringLiteral("Erstellung"),
         ManuellePlanerstellung.Checked() ? QStringLiteral("Manuel") : QStringLiteral("Auto"));
    QString grund;
    // On failure the reason goes to the optional fehler pointer. The change flags stay as they
    // were, so the plan still counts as unsaved.
    const bool ok = sitzung.abschliessen(&grund);
    if (!ok) {
        if (fehler)
            *fehler = grund;
        return false;
    }
    // The change flags are cleared only after the session has completed successfully.
    d.Geaendert = false;
    d.EndrundeGeaendert = false;
    return true;
}

// --- loading ---------------------------------------------------------------------------

void TQuorvel::TurnierLaden(const QString& MeineDatei) {
    app.Log(Name(), QStringLiteral("Datei öffnen ") + MeineDatei);
    // Set for the whole load, while the setters below run their change handlers as a user change
    // would. It is cleared at the end.
    d.LadenOderInit = true;
    setCaption(CaptionFuerPfad(MeineDatei));
    TIniSitzung sitzung(MeineDatei);
    const QString& f = MeineDatei;
    auto text = [&f](const QString& s, const QString& k, const QString& def, int size) {
        return MyGetPrivateProfileString(s, k, def, size, f);
    };
    auto zahl = [&f](const QString& s, const QString& k, int def) { return MyGetPrivateProfileInt(s, k, def, f); };
    auto ja = [&](const QString& k) { return text(sTurnier, k, QStringLiteral("Nein"), 10) == QLatin1String("Ja"); };

    // A file without a Version key is treated as version 1.0.0.0.
    SplitVersionNr(text(QStringLiteral("Version"), QStringLiteral("Version"), QStringLiteral("1.0.0.0"), 80),
                   d.DateiVersionsNummer);
    app.Log(Name(), QStringLiteral("Datei Version: ") + d.DateiVersionsNummer.Version);
    d.Used_MyDocDir = text(QStringLiteral("Pfade"), QStringLiteral("MyDocDir"), QString(), 100);
    // Manual planning is checked for any stored value other than "Auto". A missing key means
    // automatic planning.
    ManuellePlanerstellung.setChecked(text(QStringLiteral("Spielplan"), QStringLiteral("Erstellung"),
                                           QStringLiteral("Auto"), 10) != QLatin1String("Auto"));
    ZweiGruppen.setChecked(ja(QStringLiteral("ZweiGruppen")));
    // Missing keys fall back to 4 teams, Spieldauer 5, one half, no half-time break, SpielPause 1
    // and no offset.
    AnzMannschaften.setValue(zahl(sTurnier, QStringLiteral("AnzMannschaften"), 4));
    Spieldauer.setValue(zahl(sTurnier, QStringLiteral("Spieldauer"), 5));
    AnzHalbzeiten.setValue(zahl(sTurnier, QStringLiteral("AnzHalbzeiten"), 1));
    HalbzeitPause.setValue(zahl(sTurnier, QStringLiteral("HalbzeitPause"), 0));
    SpielPause.setValue(zahl(sTurnier, QStringLiteral("SpielPause"), 1));
    Zeitversatz.setValue(zahl(sTurnier, QStringLiteral("Zeitversatz"), 0));
    // The host is reset first. The click handler then gets a label only for a stored number from 1
    // to MaxAnzMannschaften; for example, 3 gives TeamNrLabel[3]. A value of 0 or one out of range
    // passes nullptr.
    d.VeranstalterMannschaft = 0;
    const int v = zahl(sTurnier, QStringLiteral("VeranstalterMannschaft"), 0);
    TeamNrLabelClick(v >= 1 && v <= MaxAnzMannschaften ? TeamNrLabel[v].get() : nullptr);
    if (app.TurnierdauerDlg)
        app.TurnierdauerDlg->TurnierLaden(d.Progname, MeineDatei);
    OhneZeiten.setChecked(ja(QStringLiteral("OhneZeiten")));
    if (app.SchiriwahlDlg)
        app.SchiriwahlDlg->SchirisLaden(d.Progname, MeineDatei);
    MitHinRueckSpielen.setChecked(ja(QStringLiteral("MitHinRueckSpielen")));
    ZweiPlaetze.setChecked(ja(QStringLiteral("ZweiPlaetze")));
    for (int i = 1; i <= MaxAnzMannschaften; ++i) {
        d.Mannschaften[i].ElfmeterTore = zahl(sTurnier, QStringLiteral("Elfmetertore") + Strg(i), 0);
        // Names are set through the edit fields, so their change handlers run. Up to 255
        // characters are read.
        Edit[i]->setText(text(sTurnier, QStringLiteral("Name") + Strg(i), QString(), 255));
    }
    for (int k = 1; k <= MaxPaarungen; ++k) {
        const QString nr = Strg(k);
        // A result missing from the file becomes -1.
        d.Ergebnisse[1][k].Heim = zahl(QStringLiteral("ErgebnisseGruppeA"), QStringLiteral("Heim") + nr, -1);
        d.Ergebnisse[1][k].Gast = zahl(QStringLiteral("ErgebnisseGruppeA"), QStringLiteral("Gast") + nr, -1);
        d.Ergebnisse[2][k].Heim = zahl(QStringLiteral("ErgebnisseGruppeB"), QStringLiteral("Heim") + nr, -1);
        d.Ergebnisse[2][k].Gast = zahl(QStringLiteral("ErgebnisseGruppeB"), QStringLiteral("Gast") + nr, -1);
    }
    if (app.UebersichtDlg)
        app.UebersichtDlg->PaarungenLaden(MeineDatei);
    AllesEinstellen();
    // Whatever the handlers did, the print and spin buttons end up disabled after a load.
    AusdruckBtn.setEnabled(false);
    SpinnenBtn.setEnabled(false);
    // The flags are cleared last, so values set while loading never count as unsaved changes.
    d.Geaendert = false;
    d.EndrundeGeaendert = false;
    d.LadenOderInit = false;
}

// --- reset -----------------------------------------------------------------------------

void TQuorvel::TurnierInitialisieren(bool LigaPlan) {
    const QString modul = QStringLiteral("Turniermain-TurnierInitialisieren");
    d.LadenOderInit = true;
    // Both plans start with 4 teams. The league plan uses Spieldauer 30, 2 halves, a break of 10,
    // no pause, manual planning and team 1 as host. The tournament plan uses 10, 1, 0 and 2,
    // automatic planning and no host.
    AnzMannschaften.setValue(4);
    if (LigaPlan) {
        app.Log(modul, QStringLiteral("Test: LigaPlan"));
        Spieldauer.setValue(30);
        AnzHalbzeiten.setValue(2);
        HalbzeitPause.setValue(10);
        SpielPause.setValue(0);
        app.Log(modul, QStringLiteral("Test: ManuellePlanerstellungClick"));
        // setChecked runs OnClick only when the state changes. Calling ManuellePlanerstellungClick
        // directly makes it run even when the box already had this state.
        ManuellePlanerstellung.setChecked(true);
        ManuellePlanerstellungClick();
        app.Log(modul, QStringLiteral("Test: TeamNrLabelClick"));
        TeamNrLabelClick(TeamNrLabel[1].get());
    } else {
        app.Log(modul, QStringLiteral("Test: TurnierPlan"));
        Spieldauer.setValue(10);
        AnzHalbzeiten.setValue(1);
        HalbzeitPause.setValue(0);
        SpielPause.setValue(2);
        app.Log(modul, QStringLiteral("Test: ManuellePlanerstellungClick"));
        ManuellePlanerstellung.setChecked(false);
        ManuellePlanerstellungClick();
        app.Log(modul, QStringLiteral("Test: TeamNrLabelClick"));
        TeamNrLabelClick(nullptr);
    }
    // Today's date comes from the platform clock and is reduced to its date part. The same value
    // also goes to the duration dialog, followed by its click handler.
    const double heute = Konventionen::DatumsTeil(Konventionen::ausQDateTime(app.plattform.Jetzt()));
    Turniertag.setWert(heute);
    app.Log(modul, QStringLiteral("Test: Setze TurnierTag.Date := ") + Konventionen::DateTimeToStr(heute));
    if (app.TurnierdauerDlg) {
        app.TurnierdauerDlg->Turniertag.setWert(heute);
        app.TurnierdauerDlg->TurniertagClick();
    }
    d.ErgebnisseZuruecksetzen();
    for (int i = 1; i <= MaxAnzMannschaften; ++i) {
        tMannschaften& m = d.Mannschaften[i];
        // Each team's statistics are zeroed, and both games against the host are marked
        // NochNichtGespielt.
        m.Tore = m.GegenTore = m.ElfmeterTore = m.TorDifferenz = m.Punkte = m.Platz = 0;
        m.hGegenVeranstalter = m.aGegenVeranstalter = NochNichtGespielt;
        // Slots up to Teamanzahl() get "n. Team" and the rest are left empty. For example, with 4
        // teams they read "1. Team" to "4. Team". Slot 1 is then overwritten with
        // DefaultTeilnehmer.
        Edit[i]->setText(i <= Teamanzahl() ? QString::number(i) + QStringLiteral(". Team") : QString());
    }
    Edit[1]->setText(d.DefaultTeilnehmer);
    AllesEinstellen();
    setCaption(QStringLiteral("Quorvel    (Keine Datei geöffnet)"));
    for (TButton* b : {&AusdruckBtn, &ErgebnisBtn, &EndrundenBtn, &SpinnenBtn, &GrNameBtn})
        b->setEnabled(false);
    // The logo files are forgotten and both logo boxes are put back at fixed positions and sizes.
    d.LogoVFile.clear();
    d.LogoHFile.clear();
    d.LogoVLeft = 100;
    d.LogoVTop = 100;
    d.LogoVWidth = 150;
    d.LogoVHeight = 150;
    d.LogoHLeft = 120;
    d.LogoHTop = 350;
    d.LogoHWidth = 150;
    d.LogoHHeight = 150;
    d.Geaendert = false;
    d.EndrundeGeaendert = false;
    d.LadenOderInit = false;
    app.Log(modul, QStringLiteral("Test: Fertig"));
}

void TQuorvel::LogoDateiPruefen(QString& LogoName) { (void)LogoName; }

// --- file commands ---------------------------------------------------------------------

void TQuorvel::NeuesTurnierBtnClick() {
    // Only a Yes answer resets the plan. Any other answer keeps the current one.
    if (dienste.Meldung(QStringLiteral("Turnierplan initialisieren. Alle bisherigen Einstellungen gehen verloren !!!"),
                        TMsgDlgType::mtWarning, mbYes | mbNo, Name()) == mrYes)
        TurnierInitialisieren(false);
}

void TQuorvel::NeuerLigaPlanBtnClick() {
    if (dienste.Meldung(QStringLiteral("Liga- Plan initialisieren. Alle bisherigen Einstellungen gehen verloren !!!"),
                        TMsgDlgType::mtWarning, mbYes | mbNo, Name()) == mrYes)
        TurnierInitialisieren(true);
}

void TQuorvel::TurnierOeffnenBtnClick(bool mitSender) {
    // Disabled while the command runs, and enabled again both on cancel and at the end.
    TurnierOeffnenBtn.setEnabled(false);
    // With unsaved changes, the user is offered a save first; answering No discards them. Opening
    // continues even if the save dialog is cancelled.
    if (d.Geaendert || d.EndrundeGeaendert) {
        if (dienste.Meldung(QStringLiteral("Der Turnierplan wurde noch nicht gespeichert !!!\nSoll jetzt gespeichert werden ???"),
                            TMsgDlgType::mtWarning, mbYes | mbNo, Name()) == mrYes)
            TurnierSpeichernBtnClick();
    }
    QString datei;
    // With mitSender the user picks the file. Without it, the file name of LetzteDatei is reopened
    // inside LetzterPfad; for example, "/t/" and "/x/a.qvo" give "/t/a.qvo".
    if (mitSender) {
        TDateiDialogAngaben a;
        a.Titel = QStringLiteral("Turnierplan öffnen");
        a.Filter = QStringLiteral("Turnierplan|*.qvo");
        a.Verzeichnis = d.LetzterPfad;
        a.DateiName = QFileInfo(d.LetzteDatei).fileName();
        a.MussExistieren = true;
        const auto wahl = app.plattform.DateiOeffnenDialog(a);
        if (!wahl) {
            TurnierOeffnenBtn.setEnabled(true);
            return;
        }
        datei = QFileInfo(*wahl).absoluteFilePath();
    } else {
        datei = QFileInfo(QDir(d.LetzterPfad), QFileInfo(d.LetzteDatei).fileName()).absoluteFilePath();
    }
    // Resetting first means that anything TurnierLaden does not read, such as logos and team
    // statistics, starts from its reset value.
    TurnierInitialisieren(false);
    d.LetzteDatei = datei;
    // The path is stored with a trailing slash.
    d.LetzterPfad = QFileInfo(datei).path() + u'/';
    TurnierLaden(d.LetzteDatei);
    // The plan is recalculated before the flags are cleared, so neither loading nor recalculating
    // leaves it marked as changed.
    BerechnenBtnClick();
    AenderungsVermerkZuruecknehmen();
    TurnierOeffnenBtn.setEnabled(true);
}

// Always asks for a file name. Cancelling the dialog does nothing.
void TQuorvel::TurnierSpeichernBtnClick() {
    TDateiDialogAngaben a;
    a.Titel = QStringLiteral("Turnierplan speichern");
    a.Filter = QStringLiteral("Turnierplan|*.qvo");
    a.StandardEndung = QStringLiteral("qvo");
    a.Verzeichnis = d.LetzterPfad;
    a.DateiName = QFileInfo(d.LetzteDatei).fileName();
    a.UeberschreibenFragen = true;
    const auto wahl = app.plattform.DateiSpeichernDialog(a);
    if (!wahl)
        return;
    const QString datei = QFileInfo(*wahl).absoluteFilePath();
    QString grund;
    // On failure, the user sees the reason, and LetzteDatei and LetzterPfad stay unchanged. The
    // new path is remembered only after a successful save.
    if (!TurnierSpeichern(datei, &grund)) {
        dienste.Meldung(QStringLiteral("Der Turnierplan konnte nicht gespeichert werden:\n") + datei + u'\n' + grund +
                            QStringLiteral("\nDie bisherige Datei ist unverändert."),
                        TMsgDlgType::mtError, mbOK, Name());
        return;
    }
    d.LetzteDatei = datei;
    d.LetzterPfad = QFileInfo(datei).path() + u'/';
}
