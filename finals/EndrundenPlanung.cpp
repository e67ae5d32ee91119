// The final-round settings window: enabling rules, the spin bounds that follow
// the team count, the derived game counts and the file keys.

#include "finals/EndrundenPlanung.h"
#include "core/Datenbindung.h"

#include "core/Hauptfenster.h"
#include "core/TurnierDefinitionen.h"
#include "finals/Endrunden.h"
#include "scheduling/Turnierdauer.h"
#include "support/INITutils.h"

#include <utility>

namespace {

// The file stores check boxes as "Ja" or "Nein"; TurnierLaden compares against "Ja" and reads a
// missing key as "Nein".
QString jaNein(bool b) {
    return b ? QStringLiteral("Ja") : QStringLiteral("Nein");
}

void spinEinrichten(TSpinEdit& s, const char* caption, int min, int max, int schritt, int wert) {
    s.setCaption(QString::fromUtf8(caption));
    s.setMinValue(min);
    s.setMaxValue(max);
    s.setIncrement(schritt);
    s.setValue(wert);
}

}  // namespace

TEndrundenPlanungDlg::TEndrundenPlanungDlg(const tKontext& a)
    : TForm(a.dienste, QStringLiteral("EndrundenPlanungDlg")), kontext(a), d(a.daten) {
    setCaption(QStringLiteral("Endrunden Einstellungen"));
    MitEndrunde.setCaption(QStringLiteral("  Mit Endrunde"));
    MitEndrunde.setHint(QStringLiteral("Der Turniersieger wird nach den Gruppenspielen über Kreuz ausgespielt."));
    MitZwRunde.setCaption(QStringLiteral("  Mit Zwischenrunde"));
    MitZwRunde.setHint(QStringLiteral("Benachbarte Mannschaften spielen gegen die der anderen Gruppe."));
    // Intermediate-round places go in steps of 4, because each step of 4 becomes one pair of games
    // in FensterGestaltung. Placement places go in steps of 2, one game each.
    spinEinrichten(AdvSpinEditAnzZwiRundenPlaetze, "", 4, 20, 4, 4);
    LabelZwiRundenPlaetze.setCaption(QStringLiteral("Platz 1 - "));
    MitPlatzierungsspielen.setCaption(QStringLiteral("  Mit Platzierungsspielen"));
    spinEinrichten(AdvSpinEditAnzPlatzierungsPlaetze, "", 4, 20, 2, 4);
    LabelPlatzierungsspiele.setCaption(QStringLiteral("Platz 3 -"));
    CheckBoxEndrEinPlatz.setCaption(QStringLiteral("Endr. auf einem Platz"));
    spinEinrichten(Spieldauer, "Min. Spieldauer", 5, 90, 1, 5);
    Spieldauer.setHint(QStringLiteral("Gesamte Spielzeit"));
    spinEinrichten(SpielPause, "Min. Spielpause", 1, 10, 1, 1);
    SpielPause.setHint(QStringLiteral("Zeit zwischen zwei Spielen"));
    spinEinrichten(Zeitversatz, "Zeitversatz", 0, 10, 1, 0);
    // Stays disabled until CheckBoxEndrEinPlatzClick finds two pitches in use.
    Zeitversatz.setEnabled(false);
    CheckBoxEndrundenZeitManuell.setCaption(QStringLiteral("Manuelle Zeiteinstellung"));
    OkBtn.setCaption(QStringLiteral("   OK"));

    tEndrundenPlanung& p = d.EndrundenPlanung;
    // Ties each box and spin edit to its field in d.EndrundenPlanung, which ZweiPlatzLayout and
    // the final-round window read.
    DatenBinden(this, MitEndrunde, p.MitEndrunde);
    DatenBinden(this, MitZwRunde, p.MitZwRunde);
    DatenBinden(this, MitPlatzierungsspielen, p.MitPlatzierungsspielen);
    DatenBinden(this, CheckBoxEndrEinPlatz, p.EinPlatz);
    DatenBinden(this, CheckBoxEndrundenZeitManuell, p.ZeitManuell);
    DatenBinden(this, Spieldauer, p.Spieldauer);
    DatenBinden(this, SpielPause, p.SpielPause);
    DatenBinden(this, Zeitversatz, p.Zeitversatz);
    MitEndrunde.OnClick = [this] { MitEndrundeClick(); };
    MitZwRunde.OnClick = [this] { MitZwRundeClick(); };
    MitPlatzierungsspielen.OnClick = [this] { MitPlatzierungsspielenClick(); };
    AdvSpinEditAnzZwiRundenPlaetze.OnChange = [this] { AdvSpinEditAnzZwiRundenPlaetzeChange(); };
    AdvSpinEditAnzPlatzierungsPlaetze.OnChange = [this] { AdvSpinEditAnzPlatzierungsPlaetzeChange(); };
    CheckBoxEndrEinPlatz.OnClick = [this] { CheckBoxEndrEinPlatzClick(); };
    CheckBoxEndrundenZeitManuell.OnClick = [this] { CheckBoxEndrundenZeitManuellClick(); };
    OkBtn.OnClick = [this] { OkBtnClick(); };
}

// In TurnierLaden each box comes with the handler that its OnClick is bound to in the constructor.
void TEndrundenPlanungDlg::Schalten(TCheckBox& box, bool wert, void (TEndrundenPlanungDlg::*handler)()) {
    // The handler runs once, also when the value stays.
    if (box.Checked() == wert)
        (this->*handler)();
    else
        box.setChecked(wert);
}

void TEndrundenPlanungDlg::AenderungImHauptfenster() {
    kontext.Hauptfenster.AenderungVermerken();
}

bool TEndrundenPlanungDlg::AufZweiPlaetzen() const {
    return d.EndrundenPlanung.AufZweiPlaetzen(d.Parameter.ZweiPlaetze);
}

// --- creation and showing ------------------------------------------------------------------

void TEndrundenPlanungDlg::FormCreate() {
    // The handlers run in dependency order: final round, intermediate round and its places, then
    // placement games and their places, so every derived count follows the controls' initial
    // state. The closing Initialisieren(false) leaves MitZwRunde, the one-pitch box and both
    // pictures disabled, whatever the calls before it set.
    TForm::FormCreate();
    d.ZwischenrundeBisPlatz = 16;
    d.PlatzierungsSpieleBisPlatz = 18;
    MitEndrundeClick();
    MitZwRundeClick();
    AdvSpinEditAnzZwiRundenPlaetzeChange();
    MitPlatzierungsspielenClick();
    AdvSpinEditAnzPlatzierungsPlaetzeChange();
    Initialisieren(false);
}

// Intermediate places are capped at the team count rounded down to a multiple of 4, and placement
// places at the count rounded down to an even number. 18 teams give 16 and 18. Larger values are
// pulled down to the cap.
void TEndrundenPlanungDlg::GrenzenAnTeilnehmerzahl() {
    const int n = kontext.daten.Parameter.AnzMannschaften;
    AdvSpinEditAnzZwiRundenPlaetze.setMaxValue(n / 4 * 4);
    AdvSpinEditAnzPlatzierungsPlaetze.setMaxValue(n / 2 * 2);
    if (AdvSpinEditAnzZwiRundenPlaetze.Value() > AdvSpinEditAnzZwiRundenPlaetze.MaxValue())
        AdvSpinEditAnzZwiRundenPlaetze.setValue(AdvSpinEditAnzZwiRundenPlaetze.MaxValue());
    if (AdvSpinEditAnzPlatzierungsPlaetze.Value() > AdvSpinEditAnzPlatzierungsPlaetze.MaxValue())
        AdvSpinEditAnzPlatzierungsPlaetze.setValue(AdvSpinEditAnzPlatzierungsPlaetze.MaxValue());
}

// The bounds follow the current team count each time the window is shown.
void TEndrundenPlanungDlg::FormShow() {
    TForm::FormShow();
    GrenzenAnTeilnehmerzahl();
    // With two halves the match length stays even. Showing the window is no
    // change of the tournament, and an earlier unsaved change stays marked.
    if (kontext.daten.Parameter.AnzHalbzeiten == 2) {
        Spieldauer.setIncrement(2);
        // An odd match length is raised to the next even one, so 7 becomes 8.
        if (Spieldauer.Value() % 2 != 0)
            Spieldauer.setValue(Spieldauer.Value() + 1);
    } else {
        Spieldauer.setIncrement(1);
    }
    // Recomputes the game counts and the final-round window for the values as they now stand.
    EndrundenGrafikSuchen();
}

// --- enabling rules ------------------------------------------------------------------------

void TEndrundenPlanungDlg::Initialisieren(bool InitMitEndrunde) {
    // Unchecking the final round also unchecks both extra rounds. The spin edits are only usable
    // while their round is checked. The pitch choice needs a final round and a two-pitch
    // tournament.
    MitEndrunde.setEnabled(true);
    if (!MitEndrunde.Checked()) {
        MitZwRunde.setChecked(false);
        MitPlatzierungsspielen.setChecked(false);
    }
    MitZwRunde.setEnabled(InitMitEndrunde);
    AdvSpinEditAnzZwiRundenPlaetze.setEnabled(MitZwRunde.Checked());
    AdvSpinEditAnzPlatzierungsPlaetze.setEnabled(MitPlatzierungsspielen.Checked());
    const bool bildWahl = InitMitEndrunde && kontext.daten.Parameter.ZweiPlaetze;
    CheckBoxEndrEinPlatz.setEnabled(bildWahl);
    ImagePlatz1.setEnabled(bildWahl);
    ImagePlatz2.setEnabled(bildWahl);
    kontext.TurnierdauerDlg->InitialisierenFuerEndrunde(MitEndrunde.Checked());
}

// Returns true only when it has just forced the one-pitch box on; EndrundenGrafikSuchen then stops
// without recomputing.
bool TEndrundenPlanungDlg::ActionEndrAuf1PlatzUpdate() {
    // A final only is always played on one pitch.
    const bool frei = MitEndrunde.Checked() && (MitZwRunde.Checked() || MitPlatzierungsspielen.Checked());
    CheckBoxEndrEinPlatz.setEnabled(frei);
    if (frei || CheckBoxEndrEinPlatz.Checked())
        return false;
    CheckBoxEndrEinPlatz.setChecked(true);
    return true;
}

void TEndrundenPlanungDlg::EndrundenGrafikSuchen() {
    if (ActionEndrAuf1PlatzUpdate())
        return;
    // Placement places halve into games: 12 places give 6 games. With only an intermediate round,
    // its Z games settle 2 * Z places. Otherwise a final decides places 1 and 2. Example: 8
    // intermediate places (Z = 4) plus 12 placement places give 4 + 6 = 10 final-round games.
    if (MitPlatzierungsspielen.Checked()) {
        d.PlatzierungsSpieleBisPlatz = AdvSpinEditAnzPlatzierungsPlaetze.Value();
        d.AnzPlatzierungsSpiele = d.PlatzierungsSpieleBisPlatz / 2;
    } else if (MitZwRunde.Checked()) {
        d.PlatzierungsSpieleBisPlatz = 2 * d.AnzZwischenrundenSpiele;
        d.AnzPlatzierungsSpiele = d.AnzZwischenrundenSpiele;
    } else {
        d.PlatzierungsSpieleBisPlatz = 2;
        d.AnzPlatzierungsSpiele = MitEndrunde.Checked() ? 1 : 0;
    }
    d.AnzEndrundenSpiele = d.AnzZwischenrundenSpiele + d.AnzPlatzierungsSpiele;
    const int n = d.AnzEndrundenSpiele;
    if (n <= 0)
        LabelAnzEndrundenSpiele.setCaption(QStringLiteral("Es finden keine Endrundenspiele statt."));
    else if (n == 1)
        LabelAnzEndrundenSpiele.setCaption(QStringLiteral("Es muss 1 Endrundenspiel angesetzt werden."));
    else
        LabelAnzEndrundenSpiele.setCaption(QStringLiteral("Es müssen ") + QString::number(n) +
                                           QStringLiteral(" Endrundenspiele angesetzt werden."));
    ImagePlatz2.setVisible(MitEndrunde.Checked() && !CheckBoxEndrEinPlatz.Checked());
    // While TurnierLaden runs, the window is only marked as stale, so the many handler calls of a
    // load lead to one refresh at its end.
    if (m_laden)
        m_fensterVeraltet = true;
    else if (kontext.EndrundenDlg)
        kontext.EndrundenDlg->EndrundenFensterAktualisieren();
}

// --- spin edits ----------------------------------------------------------------------------

void TEndrundenPlanungDlg::AdvSpinEditAnzZwiRundenPlaetzeChange() {
    // Z is half the places: 8 places give 4 games. Placement games then start right after them,
    // with a minimum of 10 and the label "Platz 9 -". If the intermediate round already reaches
    // the placement maximum, placement games are switched off.
    const int wert = AdvSpinEditAnzZwiRundenPlaetze.Value();
    d.ZwischenrundeBisPlatz = wert;
    TSpinEdit& platzierung = AdvSpinEditAnzPlatzierungsPlaetze;
    if (MitZwRunde.Checked()) {
        d.AnzZwischenrundenSpiele = wert / 2;
        if (wert < platzierung.MaxValue()) {
            MitPlatzierungsspielen.setEnabled(true);
        } else {
            MitPlatzierungsspielen.setChecked(false);
            MitPlatzierungsspielen.setEnabled(false);
        }
        platzierung.setMinValue(wert + 2);
        LabelPlatzierungsspiele.setCaption(QStringLiteral("Platz ") + QString::number(wert + 1) + QStringLiteral(" -"));
        if (platzierung.Value() < platzierung.MinValue())
            platzierung.setValue(platzierung.MinValue());
    } else {
        d.AnzZwischenrundenSpiele = 0;
        MitPlatzierungsspielen.setEnabled(true);
        platzierung.setMinValue(4);
        LabelPlatzierungsspiele.setCaption(QStringLiteral("Platz 3 -"));
    }
    // The placement spin is re-checked against its maximum before the counts are recomputed.
    AdvSpinEditAnzPlatzierungsPlaetzeChange();
    EndrundenGrafikSuchen();
    d.Geaendert = true;
}

// The maximum is set again on every change, because the team count may have changed since the
// window was last shown.
void TEndrundenPlanungDlg::AdvSpinEditAnzPlatzierungsPlaetzeChange() {
    const int n = kontext.daten.Parameter.AnzMannschaften;
    TSpinEdit& s = AdvSpinEditAnzPlatzierungsPlaetze;
    s.setMaxValue(n / 2 * 2);
    if (s.Value() > s.MaxValue())
        s.setValue(s.MaxValue());
    EndrundenGrafikSuchen();
    d.Geaendert = true;
}

// --- check boxes ---------------------------------------------------------------------------

void TEndrundenPlanungDlg::MitEndrundeClick() {
    // Marks the change in the main window before the enabling rules and the counts follow the box.
    AenderungImHauptfenster();
    Initialisieren(MitEndrunde.Checked());
    EndrundenGrafikSuchen();
    d.Geaendert = true;
}

// Shared by both extra rounds. Checking one also checks the final round. When neither extra round
// is checked, the final is on one pitch: the box is forced on and disabled through Schalten, so
// that its handler runs in any case.
void TEndrundenPlanungDlg::ZusatzrundeClick(TCheckBox& box, TSpinEdit& spin,
                                            void (TEndrundenPlanungDlg::*spinHandler)()) {
    if (box.Checked() && !MitEndrunde.Checked())
        MitEndrunde.setChecked(true);
    if (!MitZwRunde.Checked() && !MitPlatzierungsspielen.Checked()) {
        CheckBoxEndrEinPlatz.setEnabled(false);
        Schalten(CheckBoxEndrEinPlatz, true, &TEndrundenPlanungDlg::CheckBoxEndrEinPlatzClick);
    } else {
        CheckBoxEndrEinPlatz.setEnabled(true);
    }
    AenderungImHauptfenster();
    // The spin edit is usable only while its round is checked; its handler then brings the counts
    // in line with it.
    spin.setEnabled(box.Checked());
    (this->*spinHandler)();
    EndrundenGrafikSuchen();
    d.Geaendert = true;
}

void TEndrundenPlanungDlg::MitZwRundeClick() {
    ZusatzrundeClick(MitZwRunde, AdvSpinEditAnzZwiRundenPlaetze,
                     &TEndrundenPlanungDlg::AdvSpinEditAnzZwiRundenPlaetzeChange);
}

void TEndrundenPlanungDlg::MitPlatzierungsspielenClick() {
    ZusatzrundeClick(MitPlatzierungsspielen, AdvSpinEditAnzPlatzierungsPlaetze,
                     &TEndrundenPlanungDlg::AdvSpinEditAnzPlatzierungsPlaetzeChange);
}

// A time offset between the pitches only applies with two pitches and the final round not on one
// pitch; otherwise it is disabled and reset to 0.
void TEndrundenPlanungDlg::CheckBoxEndrEinPlatzClick() {
    const bool frei = kontext.daten.Parameter.ZweiPlaetze && !CheckBoxEndrEinPlatz.Checked();
    Zeitversatz.setEnabled(frei);
    if (!frei)
        Zeitversatz.setValue(0);
    EndrundenGrafikSuchen();
    d.Geaendert = true;
}

// The picture acts as the one-pitch box by clicking it.
void TEndrundenPlanungDlg::ImagePlatz1Click() {
    CheckBoxEndrEinPlatz.Click();
    EndrundenGrafikSuchen();
    d.Geaendert = true;
}

// Manual times hide the panel of computed times. The message comes only while the window is
// visible, so setting the box during a load with the window hidden shows none.
void TEndrundenPlanungDlg::CheckBoxEndrundenZeitManuellClick() {
    const bool manuell = CheckBoxEndrundenZeitManuell.Checked();
    PanelEndrZeiten.setVisible(!manuell);
    if (manuell && Visible())
        dienste.Meldung(QStringLiteral("Die Endrundenzeiten können nur manuell geändert werden.\n"
                                       "Bitte klicke mit der rechten-Maus-Taste in das entsprechende\n"
                                       "Zeitfeld der Endrundenübersicht."),
                        TMsgDlgType::mtInformation, mbOK, Name());
}

// --- tournament file -----------------------------------------------------------------------

void TEndrundenPlanungDlg::TurnierSpeichern(const QString& ProgName, TIniSitzung& MeineDatei) const {
    // The keys and value forms have to match those that TurnierLaden reads.
    auto schreibe = [&](const char* k, const QString& w) {
        MyWritePrivateProfileString(ProgName, QString::fromLatin1(k), w, MeineDatei);
    };
    auto zahl = [&](const char* k, int w) {
        MyWritePrivateProfileInt(ProgName, QString::fromLatin1(k), w, MeineDatei);
    };
    schreibe("MitEndrunde", jaNein(MitEndrunde.Checked()));
    schreibe("MitZwRunde", jaNein(MitZwRunde.Checked()));
    schreibe("MitPlatzierungsspielen", jaNein(MitPlatzierungsspielen.Checked()));
    schreibe("EndrundeEinPlatz", jaNein(CheckBoxEndrEinPlatz.Checked()));
    zahl("AnzZwiRundenPlaetze", AdvSpinEditAnzZwiRundenPlaetze.Value());
    zahl("AnzPlatzierungsPlaetze", AdvSpinEditAnzPlatzierungsPlaetze.Value());
    zahl("EndrundenSpieldauer", Spieldauer.Value());
    zahl("EndrundenSpielpause", SpielPause.Value());
    zahl("EndrundenZeitversatz", Zeitversatz.Value());
    MyWritePrivateProfileBool(ProgName, QStringLiteral("EndrundenZeitManuell"), CheckBoxEndrundenZeitManuell.Checked(),
                              MeineDatei);
}

// Missing keys give "Nein", 20 places for both spins, 5 minutes of play, 1 minute of break and no
// offset.
void TEndrundenPlanungDlg::TurnierLaden(const QString& ProgName, const TIniSitzung& MeineDatei) {
    auto ja = [&](const char* k) {
        return MyGetPrivateProfileString(ProgName, QString::fromLatin1(k), QStringLiteral("Nein"), 10, MeineDatei) ==
               QLatin1String("Ja");
    };
    auto zahl = [&](const char* k, int def) {
        return MyGetPrivateProfileInt(ProgName, QString::fromLatin1(k), def, MeineDatei);
    };
    // A final round belongs to a tournament in two groups; a file that says
    // otherwise would pair teams of a group B that does not exist.
    const bool zweiGruppen = kontext.daten.Parameter.ZweiGruppen;
    // m_laden suppresses the final-round window refresh in EndrundenGrafikSuchen until the load
    // ends; m_fensterVeraltet collects whether any handler wanted one.
    m_laden = true;
    m_fensterVeraltet = false;
    // The final round comes first, because ZusatzrundeClick would check it anyway when an extra
    // round is checked.
    Schalten(MitEndrunde, ja("MitEndrunde") && zweiGruppen, &TEndrundenPlanungDlg::MitEndrundeClick);
    Schalten(MitZwRunde, ja("MitZwRunde") && zweiGruppen, &TEndrundenPlanungDlg::MitZwRundeClick);
    Schalten(MitPlatzierungsspielen, ja("MitPlatzierungsspielen") && zweiGruppen,
             &TEndrundenPlanungDlg::MitPlatzierungsspielenClick);
    CheckBoxEndrEinPlatz.setChecked(ja("EndrundeEinPlatz"));
    // The bounds follow the loaded team count before the values are set, so
    // that the final round never pairs places a group does not have.
    GrenzenAnTeilnehmerzahl();
    AdvSpinEditAnzZwiRundenPlaetze.setValue(zahl("AnzZwiRundenPlaetze", 20));
    AdvSpinEditAnzPlatzierungsPlaetze.setValue(zahl("AnzPlatzierungsPlaetze", 20));
    Spieldauer.setValue(zahl("EndrundenSpieldauer", 5));
    SpielPause.setValue(zahl("EndrundenSpielpause", 1));
    Zeitversatz.setValue(zahl("EndrundenZeitversatz", 0));
    Schalten(CheckBoxEndrundenZeitManuell,
             MyGetPrivateProfileBool(ProgName, QStringLiteral("EndrundenZeitManuell"), false, MeineDatei),
             &TEndrundenPlanungDlg::CheckBoxEndrundenZeitManuellClick);
    m_laden = false;
    // std::exchange returns the flag and clears it in one step, so a stale window is refreshed
    // once, and only if some handler asked for it during the load.
    if (std::exchange(m_fensterVeraltet, false) && kontext.EndrundenDlg)
        kontext.EndrundenDlg->EndrundenFensterAktualisieren();
    // The final round's start moves behind the group games as they stand with
    // the loaded times and final round, also while the open holds the plan back.
    kontext.TurnierdauerDlg->AlleTurnierzeitenNeuBerechnen(true);
}
