/*
 * Runs the main tournament window, where the user sets the team count, match timing and plan mode,
 * and from which every other dialog is opened. The constructor sets the ranges, defaults and hints
 * and only then connects each control to its handler. FormCreate sets up folders, the log, the
 * registry, the last-used file and the help file, and creates the team rows; FormShow then
 * initialises the tournament. A parameter change runs through ParameterChange into
 * AllesEinstellen, HoeheAnpassen, time recalculation and the change mark, and can be batched. The
 * shared data d holds the Geaendert and EndrundeGeaendert flags, which FormCloseQuery checks
 * before the window may close.
 */
#include "application/TurnierMain.h"

#include "application/Anwendung.h"
#include "core/ExtRegistrieren.h"
#include "finals/Endergebnis.h"
#include "finals/Endrunden.h"
#include "finals/EndrundenPlanung.h"
#include "printing/DruckDlg.h"
#include "printing/DrutilsDrucker.h"
#include "printing/Spinnen.h"
#include "publishing/Unit_json.h"
#include "results/Elfmeter.h"
#include "results/Ergebnisliste.h"
#include "results/Regeln.h"
#include "results/Tabelle.h"
#include "scheduling/Schiriwahl.h"
#include "scheduling/Spielplan.h"
#include "scheduling/Turnierdauer.h"
#include "scheduling/Uebersicht.h"
#include "settings/About.h"
#include "settings/Einstell.h"
#include "settings/GrName.h"
#include "settings/Vereinsdaten.h"
#include "support/INITutils.h"
#include "support/WinReg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <utility>
#include <vector>

namespace {

// Joins the UTF-8 pieces with newlines, so {"a", "b"} gives "a\nb". An empty piece gives an empty
// line, as in the shuffle warning, and an empty list gives an empty string.
QString zeilen(std::initializer_list<const char*> teile) {
    QStringList l;
    for (const char* t : teile)
        l << QString::fromUtf8(t);
    return l.join(u'\n');
}

// Colours for the team rows: TeamFarbenSetzen paints unused rows silver and one-group rows white,
// and TeamNrLabelClick uses black for normal team labels and cBlau for the host team.
constexpr TColor cSilber = 0xC0C0C0;
constexpr TColor cWeiss = 0xFFFFFF;
constexpr TColor cSchwarz = 0x000000;
constexpr TColor cBlau = 0xFF0000;

// Shared hint for the number label and the name edit of every team row.
const char* const cTeamHint =
    "Veranstalter Team. Markieren/Zurücksetzen durch Click. Wird im Tabellenausdruck hervorgehoben";

}  // namespace

// d refers to app.daten, so each change made here goes straight into the application's shared
// data. The team count starts capped at the one-group tournament limit, and FormCreate raises the
// cap later.
TQuorvel::TQuorvel(TAnwendung& a) : THauptfenster(a.dienste, a.plattform, a.daten.Parameter), app(a), d(a.daten) {
    AnzMannschaften.setCaption(QStringLiteral("Mannschaften"));
    AnzMannschaften.setHint(QStringLiteral("Anzahl der am Turnier teilnehmenden Mannschaften"));
    AnzMannschaften.setMinValue(3);
    AnzMannschaften.setMaxValue(MaxAnzTurnierMannschaften1Gruppe);
    AnzMannschaften.setValue(4);
    Spieldauer.setCaption(QStringLiteral("Min. Spieldauer"));
    Spieldauer.setHint(QStringLiteral("Gesamte Spielzeit"));
    Spieldauer.setMinValue(5);
    Spieldauer.setMaxValue(90);
    Spieldauer.setValue(5);
    AnzHalbzeiten.setCaption(QStringLiteral("Halbzeit/en"));
    AnzHalbzeiten.setHint(QStringLiteral("Anzahl der Halbzeiten"));
    AnzHalbzeiten.setMinValue(1);
    AnzHalbzeiten.setMaxValue(2);
    AnzHalbzeiten.setValue(1);
    HalbzeitPause.setCaption(QStringLiteral("Min. Halbzeitpause"));
    HalbzeitPause.setHint(QStringLiteral("Zeit zwischen den Halbzeiten eines Spieles"));
    HalbzeitPause.setMinValue(0);
    HalbzeitPause.setMaxValue(15);
    HalbzeitPause.setValue(0);
    // The halftime pause stays disabled while only one half is set; AllesEinstellen enables it
    // once two halves are chosen.
    HalbzeitPause.setEnabled(false);
    SpielPause.setCaption(QStringLiteral("Min. Spielpause"));
    SpielPause.setHint(QStringLiteral("Zeit zwischen zwei Spielen"));
    SpielPause.setMinValue(1);
    SpielPause.setMaxValue(60);
    SpielPause.setValue(1);
    // The same hint text serves both the time offset field and the two-fields check box.
    const QString zweiPlaetzeHint = zeilen(
        {"Es kann abwechselnd auf zwei Plätzen ", "gespielt werden. Die Spiele erfolgen ggf.", "Zeitversetzt. "});
    Zeitversatz.setCaption(QStringLiteral("Zeitversatz"));
    Zeitversatz.setHint(zweiPlaetzeHint);
    Zeitversatz.setMinValue(0);
    Zeitversatz.setMaxValue(60);
    Zeitversatz.setValue(0);
    // The time offset only makes sense with two fields; ZweiPlaetzeClick enables it and sets it
    // back to 0.
    Zeitversatz.setEnabled(false);
    ManuellePlanerstellung.setCaption(QStringLiteral("  Liga Spielplan"));
    ManuellePlanerstellung.setHint(
        zeilen({"Ligaspielbetrieb.", "Spielplan wird selbst erstellt.", "Für jeden Spieltag müssen die Paarungen ",
                "individuell zusammengestellt werden."}));
    ZweiGruppen.setCaption(QStringLiteral("  Zwei Gruppen"));
    ZweiGruppen.setHint(QStringLiteral("Aufteilen der Mannschaften in zwei Gruppen"));
    ZweiPlaetze.setCaption(QStringLiteral("  Spiel auf zwei Plätzen"));
    ZweiPlaetze.setHint(zweiPlaetzeHint);
    MitHinRueckSpielen.setCaption(QStringLiteral("  Hin- und Rückspiele"));
    MitHinRueckSpielen.setHint(zeilen({"Es werden Hin- und Rückspiele", "ausgetragen."}));
    OhneZeiten.setCaption(QStringLiteral("  Ausdruck ohne Zeiten"));
    OhneZeiten.setHint(
        zeilen({"Ausdruck ohne Zeiten !!!", "Wichtig für Dummy Plan, bei dem der", "Turnierablauf ungewiß ist."}));
    Turniertag.setHint(QStringLiteral("Turniertag auswählen"));
    // The default tournament day is today with the time of day removed.
    Turniertag.setWert(Konventionen::DatumsTeil(Konventionen::ausQDateTime(a.plattform.Jetzt())));

    ZeitplanungBtn.setCaption(QStringLiteral("Zeitplanung"));
    ZeitplanungBtn.setHint(QStringLiteral("Endrunden Dialog aufrufen"));
    EndrundenplanungBtn.setCaption(QStringLiteral("Endrundenplanung"));
    EndrundenplanungBtn.setHint(QStringLiteral("Endrunden Dialog aufrufen"));
    // Final round planning is only possible with two groups; ZweiGruppenClick and
    // ManuellePlanerstellungClick switch this button.
    EndrundenplanungBtn.setEnabled(false);
    SchliessenBtn.setCaption(QStringLiteral("    Schließen"));
    LigaBild.setVisible(false);
    KnoepfeBeschriften();

    // These panels start with fixed texts; the timer, the update check and the computing step
    // overwrite them later.
    StatusBar.setPanel(cStaFeld_Update, QStringLiteral("Update"));
    StatusBar.setPanel(cStaFeld_Geaendert, QStringLiteral("Geändert"));
    StatusBar.setPanel(cStaFeld_MatrixDatei, QStringLiteral("--"));
    StatusBar.setPanel(cStaFeld_Feiertage, QStringLiteral("Feiertage"));

    // Handlers are installed after the defaults so that setting them runs nothing.
    for (TSpinEdit* feld : {&AnzMannschaften, &Spieldauer, &AnzHalbzeiten, &HalbzeitPause, &SpielPause})
        feld->OnChange = [this] { ParameterChange(); };
    // Only another team count makes the league plan invalid; a new game length
    // must not throw away the pairings, byes and dates the user has set.
    AnzMannschaften.OnChange = [this] {
        // This handler replaces the one the loop above gave AnzMannschaften, because it is
        // assigned later. It marks the league plan window with -1, as the mode and home/away
        // handlers also do, and then runs the common parameter path.
        if (app.SpielplanDlg)
            app.SpielplanDlg->MussInitialisiertWerden = -1;
        ParameterChange();
    };
    // A new time offset only marks a change and does not recompute the tournament times.
    Zeitversatz.OnChange = [this] { AenderungVermerken(); };
    ManuellePlanerstellung.OnClick = [this] { ManuellePlanerstellungClick(); };
    ZweiGruppen.OnClick = [this] { ZweiGruppenClick(); };
    ZweiPlaetze.OnClick = [this] { ZweiPlaetzeClick(); };
    MitHinRueckSpielen.OnClick = [this] { MitHinRueckSpielenClick(); };
    NeuesTurnierBtn.OnClick = [this] { NeuesTurnierBtnClick(); };
    NeuerLigaPlanBtn.OnClick = [this] { NeuerLigaPlanBtnClick(); };
    // The button passes true, while a file named on the command line is opened with false.
    TurnierOeffnenBtn.OnClick = [this] { TurnierOeffnenBtnClick(true); };
    TurnierSpeichernBtn.OnClick = [this] { TurnierSpeichernBtnClick(); };
    AusdruckBtn.OnClick = [this] { AusdruckBtnClick(); };
    DruckConfigBtn.OnClick = [this] { DruckConfigBtnClick(); };
    WuerfelBtn.OnClick = [this] { WuerfelBtnClick(); };
    BerechnenBtn.OnClick = [this] { BerechnenBtnClick(); };
    ErgebnisBtn.OnClick = [this] { ErgebnisBtnClick(); };
    UhrBtn.OnClick = [this] { UhrBtnClick(); };
    HilfeBtn.OnClick = [this] { HilfeBtnClick(); };
    RegelnBtn.OnClick = [this] { RegelnBtnClick(); };
    GrNameBtn.OnClick = [this] { GrNameBtnClick(); };
    VereinDBBtn.OnClick = [this] { VereinDBBtnClick(); };
    EinstellBtn.OnClick = [this] { EinstellBtnClick(); };
    InfoBtn.OnClick = [this] { InfoBtnClick(); };
    HomePageBtn.OnClick = [this] { HomePageBtnClick(); };
    // Closing with mrCancel still goes through FormCloseQuery, which may ask to save first.
    SchliessenBtn.OnClick = [this] { Close(mrCancel); };
    // These four handlers use the dialogs without a null check, so the dialogs must exist before
    // the window can receive clicks.
    ZeitplanungBtn.OnClick = [this] { app.TurnierdauerDlg->ShowModal(); };
    SchiriBtn.OnClick = [this] { app.SchiriwahlDlg->ShowModal(); };
    EndrundenplanungBtn.OnClick = [this] { app.EndrundenPlanungDlg->ShowModal(); };
    // The final round window is shown modeless, unlike the modal dialogs around it.
    EndrundenBtn.OnClick = [this] { app.EndrundenDlg->Show(); };
    SpinnenBtn.OnClick = [this] { SpinnenBtnClick(); };
    // Every 3000 ms the timer shows the next holiday in the status bar; FormShow starts it and
    // FormClose stops it.
    FeiertagTimer.setInterval(3000);
    FeiertagTimer.OnTimer = [this] { FeiertagTimerTimer(); };
}

TQuorvel::~TQuorvel() = default;

// Sets the caption of each toolbar button and builds its hint from the table below. The hint
// pieces go through zeilen, so the trailing "" in the clubs entry adds an empty last line.
void TQuorvel::KnoepfeBeschriften() {
    struct K {
        TButton* knopf;
        const char* text;
        std::initializer_list<const char*> hint;
    };
    const K knoepfe[] = {
        {&NeuesTurnierBtn, "Neues Turnier", {"Neues Turnier. ", "Vorgabewerte setzen."}},
        {&NeuerLigaPlanBtn, "Neuer Liga-Plan", {"Neuer Liga- Plan. ", "Vorgabewerte setzen."}},
        {&TurnierOeffnenBtn, "Öffnen", {"Turnier oder Liga-Plan laden."}},
        {&TurnierSpeichernBtn, "Speichern", {"Turnier oder Liga-Plan speichern."}},
        {&AusdruckBtn, "Drucken", {"Turnier oder Liga-Plan drucken."}},
        {&DruckConfigBtn, "Drucker", {"Drucker einrichten."}},
        {&WuerfelBtn, "Mischen", {"Mischen.", "Mannschaften nach dem", "Zufallsprinzip aufstellen."}},
        {&BerechnenBtn, "Berechnen", {"Turnier/Liga-Plan berechnen"}},
        {&ErgebnisBtn, "Ergebnisse", {"Ergebnisse eintragen"}},
        {&EndrundenBtn, "Endrunde", {"Endrunden Dialog aufrufen"}},
        {&SpinnenBtn, "Saison", {"Graphischer Saisonüberblick"}},
        {&GrNameBtn, "Namen", {"Turnier-/Liga-/Gruppennamen, ", "Platzkennung, Auf-/Absteiger", "eintragen"}},
        {&VereinDBBtn, "Vereine", {"Kontaktadressen", "Vereinsübersicht", ""}},
        {&SchiriBtn, "Schiris", {"Schiedrichter auswählen"}},
        {&UhrBtn, "Uhr", {"Chronolix"}},
        {&RegelnBtn, "Regeln", {"Regeln.", "Auswahl der Regeln zur Tabellenberechnung"}},
        {&EinstellBtn, "Einstellungen", {"Programmeinstellungen"}},
        {&HomePageBtn, "Internet", {"Aufruf von Homepage, Gästebuch, Forum, eMail", "und Update Wächter"}},
        {&HilfeBtn, "Hilfe", {"Aufruf der Hilfedatei", "Auch mit <F1> möglich !"}},
        {&InfoBtn, "Info", {"Wichtiger Hinweis ..."}},
    };
    for (const K& k : knoepfe) {
        k.knopf->setCaption(QString::fromUtf8(k.text));
        k.knopf->setHint(zeilen(k.hint));
    }
    // Windows that need a computed plan.
    for (TButton* b : {&AusdruckBtn, &ErgebnisBtn, &EndrundenBtn, &SpinnenBtn, &GrNameBtn})
        b->setEnabled(false);
}

// Returns the same 20 buttons in the same order as the table in KnoepfeBeschriften. The time
// planning, final round planning and close buttons are not in the list. The const_cast is needed
// because the method is const but hands out non-const pointers to members.
QList<TButton*> TQuorvel::Knopfleiste() const {
    auto* s = const_cast<TQuorvel*>(this);
    return {&s->NeuesTurnierBtn,
            &s->NeuerLigaPlanBtn,
            &s->TurnierOeffnenBtn,
            &s->TurnierSpeichernBtn,
            &s->AusdruckBtn,
            &s->DruckConfigBtn,
            &s->WuerfelBtn,
            &s->BerechnenBtn,
            &s->ErgebnisBtn,
            &s->EndrundenBtn,
            &s->SpinnenBtn,
            &s->GrNameBtn,
            &s->VereinDBBtn,
            &s->SchiriBtn,
            &s->UhrBtn,
            &s->RegelnBtn,
            &s->EinstellBtn,
            &s->HomePageBtn,
            &s->HilfeBtn,
            &s->InfoBtn};
}

// --- start-up --------------------------------------------------------------------

void TQuorvel::FormCreate() {
    // The log file name is set before the first Log call below, so the start-up report is written
    // to that file, which is named after today's date.
    const QString myDocs = GetMyDocDir();
    d.AppDataFolder = GetCommonAppDataDir() + QStringLiteral("Quorvel/");
    d.MyDocDir = myDocs + QStringLiteral("Quorvel/");
    d.LogFileName = LogDateiName(myDocs, app.plattform.Jetzt().date());
    app.dienste.LogFileName = d.LogFileName;
    d.IndexHtmlDatei = d.MyDocDir + QStringLiteral("Internet/index.html");
    d.JsonPHPdatei = d.MyDocDir + QStringLiteral("Internet/loadJson.php");

    // The version data must be read before it is split into the version number and the file date.
    app.exeInfo.lesen();
    SplitVersionNr(app.exeInfo.FileVersion, d.ProgrammVersionsNummer);
    d.FileDateTime = Konventionen::ausQDateTime(app.exeInfo.FileDateTime);

    TForm::FormCreate();
    const QLocale benutzer = QLocale::system();
    Log(QStringLiteral("Version ") + d.ProgrammVersionsNummer.Version + QStringLiteral(" vom ") +
        Konventionen::DatumZeit(app.exeInfo.FileDateTime));
    Log(QStringLiteral("OS: ") + app.exeInfo.BetriebssystemName);
    Log(QStringLiteral("WindowsDir: ") + app.exeInfo.SystemOrdner);
    Log(QStringLiteral("SystemDir: ") + app.exeInfo.SystemBibliotheksOrdner);
    Log(QStringLiteral("TempDir: ") + app.exeInfo.TempOrdner);
    Log(QStringLiteral("AppDataDir: ") + d.AppDataFolder);
    Log(QStringLiteral("MyDocDir: ") + d.MyDocDir);
    Log(QStringLiteral("ComputerName: ") + app.exeInfo.ComputerName);
    Log(QStringLiteral("UserLanguage: ") + QLocale::languageToString(benutzer.language()) +
        QStringLiteral(" - Systemlanguage: ") + QLocale::languageToString(QLocale::c().language()));
    // Logs the time format before and after SetSystemDefaults, so the log shows what the defaults
    // changed.
    Log(QStringLiteral("Zeitformat setzen."));
    Log(QStringLiteral("Zeitformat beim Aufruf: ") + benutzer.toString(app.plattform.Jetzt(), QLocale::ShortFormat) +
        QStringLiteral(" Uhr"));
    SetSystemDefaults();
    Log(QStringLiteral("Zeitformat nach Defaults: ") + Konventionen::DatumZeit(app.plattform.Jetzt()) +
        QStringLiteral(" Uhr"));

    // The registry must exist before the ReadString calls below; until then
    // DatenFuerChronolixMerken returns without writing.
    d.Registrierung = std::make_unique<TWinRegistry>(QStringLiteral("Software"));
    // File associations are only registered when a desktop is available.
    if (app.plattform.HatDesktop())
        ExtRegistrieren(app.dienste, QCoreApplication::applicationFilePath(),
                        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));

    const QString sektion = QStringLiteral("Quorvel");
    d.LetzterPfad = d.Registrierung->ReadString(sektion, QStringLiteral("LetzterPfad"), QString());
    d.LetzteDatei = d.Registrierung->ReadString(sektion, QStringLiteral("LetzteDatei"), QString());
    if (d.LetzteDatei.isEmpty() || !QFileInfo(d.LetzteDatei).isFile()) {
        d.LetzteDatei = d.MyDocDir + QStringLiteral("Turnierplan/*.qvo");
        d.LetzterPfad = QFileInfo(d.LetzteDatei).path() + u'/';
        // The file dialogs open there, so it has to exist.
        QDir().mkpath(d.LetzterPfad);
    }
    d.DruckFileName = d.MyDocDir + QStringLiteral("DruckParameter/Druckparameter.prn");
    const QString hilfeStandard = ProgrammOrdner() + QStringLiteral("Help/Quorvel-Hilfe.pdf");
    d.HelpFileName = d.Registrierung->ReadString(sektion, QStringLiteral("HelpFileName"), hilfeStandard);
    // A stored help name containing Turnier.hlp, or one that no longer exists, falls back to the
    // bundled PDF; FormShow asks the user if that file is missing too.
    if (d.HelpFileName.contains(QLatin1String("Turnier.hlp")) || !QFileInfo(d.HelpFileName).isFile())
        d.HelpFileName = hilfeStandard;
    // Loading the printer settings is handed to the platform as a callback instead of being done
    // here.
    app.plattform.DruckerVorbereiten([this] { DruckerEinstellen(); });

    // Raises the cap from the constructor's one-group limit to the overall maximum;
    // ManuellePlanerstellungClick and TeamanzahlGrenzeSetzen narrow it again depending on the
    // mode.
    AnzMannschaften.setMaxValue(MaxAnzMannschaften);
    TeamZeilenErzeugen();
    TTFResourceSpeichern(app.dienste, QStringLiteral("Brushsci"));
    TTFResourceSpeichern(app.dienste, QStringLiteral("Maturasc"));
    HoeheAnpassen();
}

// Index 0 is a hidden edit holding "Dummys" and has no number label; rows 1 to MaxAnzMannschaften
// each get a label "i." and a name edit. Each label's click handler captures its own label, and
// TeamNrLabelClick reads the team number back from the caption.
void TQuorvel::TeamZeilenErzeugen() {
    Edit[0] = std::make_unique<TEdit>(QStringLiteral("Edit0"));
    Edit[0]->setText(QStringLiteral("Dummys"));
    Edit[0]->setVisible(false);
    for (int i = 1; i <= MaxAnzMannschaften; ++i) {
        TeamNrLabel[i] = std::make_unique<TLabel>(QStringLiteral("TeamNrLabel") + QString::number(i));
        TeamNrLabel[i]->setCaption(QString::number(i) + u'.');
        TeamNrLabel[i]->setHint(QString::fromUtf8(cTeamHint));
        TLabel* label = TeamNrLabel[i].get();
        TeamNrLabel[i]->OnClick = [this, label] { TeamNrLabelClick(label); };
        Edit[i] = std::make_unique<TEdit>(QStringLiteral("Edit") + QString::number(i));
        Edit[i]->setHint(QString::fromUtf8(cTeamHint));
        Edit[i]->OnChange = [this] {
            AenderungVermerken();
            // A running match clock shows the names as they are typed. Reset
            // and load give it all names at once when they are done.
            if (!d.LadenOderInit)
                DatenFuerChronolixMerken();
        };
    }
    // Links every entry of d.Mannschaften, including entry 0, to its edit and label. Entry 0 gets
    // the label slot that this method never fills.
    for (int i = 0; i <= MaxAnzMannschaften; ++i) {
        d.Mannschaften[i].Nr = i;
        d.Mannschaften[i].Name = Edit[i].get();
        d.Mannschaften[i].TeamNrLabel = TeamNrLabel[i].get();
        Edit[i]->setMaxLength(254);
    }
}

// TurnierInitialisieren sets up a fresh tournament before the help file is checked. If the user
// cancels the help file dialog, HelpFileName is cleared and an information message is shown.
void TQuorvel::FormShow() {
    TForm::FormShow();
    TurnierInitialisieren(false);
    if (!QFileInfo(d.HelpFileName).isFile()) {
        TDateiDialogAngaben a;
        a.Titel = QStringLiteral("Hilfedatei für den Quorvel ...");
        a.Filter = QStringLiteral("Bedienungsanleitung|*.pdf");
        a.Verzeichnis = QFileInfo(d.HelpFileName).path();
        a.DateiName = QFileInfo(d.HelpFileName).fileName();
        a.MussExistieren = true;
        if (const auto wahl = app.plattform.DateiOeffnenDialog(a)) {
            d.HelpFileName = QFileInfo(*wahl).absoluteFilePath();
        } else {
            d.HelpFileName.clear();
            dienste.Meldung(QStringLiteral("Es wurde keine Hilfedatei gefunden !!!"), TMsgDlgType::mtInformation, mbOK,
                            Name());
        }
    }
    // The flags are cleared after initialisation, so a window that was just shown does not ask to
    // save when it is closed.
    d.Geaendert = false;
    d.EndrundeGeaendert = false;
    // UpdatePruefen is an optional callable; when it is set, its returned text goes into the
    // update panel.
    if (app.Veroeffentlichung.UpdatePruefen)
        StatusBar.setPanel(cStaFeld_Update, app.Veroeffentlichung.UpdatePruefen());
    FeiertagTimer.setAktiv(true);
}

// Joins arguments that were split at spaces until the result names an existing file, using at most
// arguments 0 to 9. For example, ["Mein", "Plan.qvo"] gives "Mein" (not a file) and then "Mein
// Plan.qvo" (a file), which stops the loop. If no combination matches, all the joined parts are
// returned. An empty list or an empty first argument gives an empty string.
QString TQuorvel::AufrufParameterZusammensetzen(const QStringList& argumente) {
    if (argumente.isEmpty() || argumente.first().isEmpty())
        return QString();
    QString name = argumente.first();
    for (int i = 1; i < argumente.size() && i < 10 && !QFileInfo(name).isFile(); ++i)
        name += u' ' + argumente[i];
    return name;
}

void TQuorvel::AufrufParameterAuswerten(const QStringList& argumente) {
    const QString name = AufrufParameterZusammensetzen(argumente);
    // The panel's first text is "Geändert"; an untouched start must not claim a
    // change, not even behind the plan overview of a file opened now.
    StatusBar.setPanel(cStaFeld_Geaendert, QStringLiteral("-"));
    // IniName is stored even when no file matches, but only an existing file is opened.
    if (!name.isEmpty()) {
        d.IniName = name;
        app.Log(Name(), QStringLiteral("Aufrufparameter: ") + d.IniName);
        if (QFileInfo(d.IniName).isFile()) {
            d.Geaendert = false;
            d.EndrundeGeaendert = false;
            d.LetzteDatei = QFileInfo(d.IniName).absoluteFilePath();
            d.LetzterPfad = QFileInfo(d.LetzteDatei).path() + u'/';
            TurnierOeffnenBtnClick(false);
        }
    }
    // Opening marks changes along the way; clearing the flags again makes a file loaded at
    // start-up count as unchanged.
    d.Geaendert = false;
    d.EndrundeGeaendert = false;
    StatusBar.setPanel(cStaFeld_Geaendert, QStringLiteral("-"));
}

// --- shut-down -----------------------------------------------------------------

bool TQuorvel::FormCloseQuery() {
    // Returns true to let the window close. Answering No closes without saving. After a save, the
    // window only closes if both flags were cleared, so a save that failed or was cancelled keeps
    // it open.
    if (!d.Geaendert && !d.EndrundeGeaendert)
        return true;
    const TModalResult antwort = dienste.Meldung(QStringLiteral("Soll der Turnierplan gespeichert werden ???"),
                                                 TMsgDlgType::mtWarning, mbYes | mbNo, Name());
    if (antwort != mrYes)
        return true;
    TurnierSpeichernBtnClick();
    return !d.Geaendert && !d.EndrundeGeaendert;
}

void TQuorvel::FormClose() {
    TForm::FormClose();
    FeiertagTimer.setAktiv(false);
    // The program must close also when the printer file cannot be written.
    // A run that ends before it needed the printer (right after the start)
    // keeps the last run's choice instead of asking the system for it.
    QString fehler;
    // The printer file is written when the printer was prepared during this run or when no file
    // exists yet; a write error is only logged.
    const bool schreiben = app.plattform.DruckerBereit() || !QFileInfo(d.DruckFileName).isFile();
    if (schreiben && !DruckerInDateischreiben(app.plattform.Drucker(), d.DruckFileName, &fehler))
        Log(fehler);
    // Program settings are saved last, after the timer has stopped and the printer file was
    // handled.
    ProgrammeinstellungenSpeichern();
}

void TQuorvel::DruckerEinstellen() {
    // Gives an empty name when there is no printer, so both log lines still work without one.
    const auto name = [this] {
        const TDrucker* drucker = app.plattform.Drucker();
        return drucker ? drucker->DruckerName() : QString();
    };
    Log(QStringLiteral("Printersettings vor DruckFileName: ") + name());
    if (QFileInfo(d.DruckFileName).isFile()) {
        DruckerAusDateiEinstellen(app.dienste, d.DruckFileName);
        Log(QStringLiteral("Printersettings aus DruckFileName: ") + name());
    }
}

// Does nothing when the settings dialog was never created.
void TQuorvel::ProgrammeinstellungenSpeichern() {
    if (app.EinstellDlg)
        app.EinstellDlg->EinstellungenSpeichern();
}

// --- keeping the controls consistent -----------------------------------------------

void TQuorvel::AllesEinstellen() {
    // With two halves the match length must be even. The step becomes 2 and an odd value goes up
    // by one, for example 15 becomes 16. Setting a value fires that field's OnChange, so
    // ParameterChange runs once more inside this call. The inner run finds an even value or a
    // pause of 0 and changes nothing further.
    AnzMannschaften.setIncrement(1);
    if (AnzHalbzeiten.Value() == 2) {
        Spieldauer.setIncrement(2);
        if (Spieldauer.Value() % 2 != 0)
            Spieldauer.setValue(Spieldauer.Value() + 1);
        HalbzeitPause.setEnabled(true);
    } else {
        Spieldauer.setIncrement(1);
        HalbzeitPause.setValue(0);
        HalbzeitPause.setEnabled(false);
    }
    const int n = Teamanzahl();
    TeamFarbenSetzen();
    // Edit[1] is empty before TeamZeilenErzeugen has run, so the row loop is skipped then. Rows up
    // to the team count are enabled and, if empty, get a default name such as "3. Team". Rows
    // above are cleared, so their names are lost when the count goes down.
    if (Edit[1]) {
        for (int i = 1; i <= MaxAnzMannschaften; ++i) {
            TEdit& feld = *Edit[i];
            if (i <= n) {
                feld.setEnabled(true);
                if (feld.Text().isEmpty())
                    feld.setText(QString::number(i) + QStringLiteral(". Team"));
            } else {
                feld.setEnabled(false);
                feld.setText(QString());
            }
        }
    }
    // The clock data is rewritten last, after the names and rows match the new count.
    DatenFuerChronolixMerken();
}

// Rows 1 to 14 are always visible, and each team from 15 up adds 20 pixels. For example, n = 17
// gives Hoehe = 40 + 395 + StatusBarHoehe, SchliessenBtnTop 365 and PanelHoehe 310. Below 15 the
// values are fixed at 375 + StatusBarHoehe, 315 and 265, so going from 14 to 15 teams adds 20
// pixels. The signal lets the view apply the new sizes.
void TQuorvel::HoeheAnpassen() {
    const int n = Teamanzahl();
    if (n >= 15) {
        Hoehe = (n - 15) * 20 + 395 + StatusBarHoehe;
        SchliessenBtnTop = (n - 15) * 20 + 325;
        PanelHoehe = (n - 15) * 20 + 270;
    } else {
        Hoehe = StatusBarHoehe + 375;
        SchliessenBtnTop = 315;
        PanelHoehe = 265;
    }
    for (int i = 15; i <= MaxAnzMannschaften; ++i) {
        if (TeamNrLabel[i])
            TeamNrLabel[i]->setVisible(n >= i);
        if (Edit[i])
            Edit[i]->setVisible(n >= i);
    }
    Q_EMIT geometrieGeaendert();
}

// Starts batching: from now on ParameterChange only records that a change happened. Each call must
// be followed by GesammelteParameterAnwenden, or parameter changes stay suppressed.
void TQuorvel::ParameterSammeln() {
    m_parameterSammeln = true;
    m_parameterGesammelt = false;
}

// Ends batching and runs ParameterChange once if at least one change was recorded; std::exchange
// also resets the record.
void TQuorvel::GesammelteParameterAnwenden() {
    m_parameterSammeln = false;
    if (std::exchange(m_parameterGesammelt, false))
        ParameterChange();
}

// Order matters: the controls and row count are adjusted first, then the height, then the
// tournament times are recomputed from the adjusted values, and only then is the change marked.
void TQuorvel::ParameterChange() {
    if (m_parameterSammeln) {
        m_parameterGesammelt = true;
        return;
    }
    const QString modul = QStringLiteral("Turniermain-AnzMannschaftenChange");
    app.Log(modul, QStringLiteral("Test: AllesEinstellen"));
    AllesEinstellen();
    HoeheAnpassen();
    app.Log(modul, QStringLiteral("Test: AlleTurnierzeitenNeuBerechnen"));
    if (app.TurnierdauerDlg)
        app.TurnierdauerDlg->AlleTurnierzeitenNeuBerechnen();
    app.Log(modul, QStringLiteral("Test: AenderungVermerken"));
    AenderungVermerken();
    app.Log(modul, QStringLiteral("Test: Fertig"));
}

void TQuorvel::ManuellePlanerstellungClick() {
    // L is true for the league mode, where pairings are entered by hand. That mode turns off two
    // groups, two fields and the no-times print, resets the final round options, and turns on home
    // and away matches. Leaving it turns home and away matches off again.
    const bool L = ManuellePlanerstellung.Checked();
    app.Log(QStringLiteral("Turniermain-ManuellePlanerstellungClick"),
            L ? QStringLiteral("Liga") : QStringLiteral("Turnier"));
    ZweiGruppen.setChecked(false);
    ZweiGruppen.setEnabled(!L);
    // ZweiGruppen was unchecked just above, so this always disables the final round planning
    // button.
    EndrundenplanungBtn.setEnabled(ZweiGruppen.Checked());
    if (TEndrundenPlanungDlg* e = app.EndrundenPlanungDlg.get()) {
        e->Initialisieren(false);
        e->MitEndrunde.setChecked(false);
        e->MitPlatzierungsspielen.setChecked(false);
        e->CheckBoxEndrEinPlatz.setChecked(true);
        e->MitZwRunde.setChecked(false);
    }
    OhneZeiten.setChecked(false);
    OhneZeiten.setEnabled(!L);
    ZweiPlaetze.setChecked(false);
    ZweiPlaetze.setEnabled(!L);
    MitHinRueckSpielen.setChecked(L);
    DatumPanel.setVisible(!L);
    LigaBild.setVisible(L);
    SpielPause.setEnabled(!L);
    // The league mode allows the overall maximum number of teams; the tournament mode falls back
    // to the group limit, which may lower the current count.
    if (L)
        AnzMannschaften.setMaxValue(MaxAnzMannschaften);
    else
        TeamanzahlGrenzeSetzen();
    if (app.SchiriwahlDlg)
        app.SchiriwahlDlg->SetmitSchiriListe(L ? keineSchiriListe : SchirisVonTeams);
    // The pairings of the other mode are no league plan.
    if (app.SpielplanDlg)
        app.SpielplanDlg->MussInitialisiertWerden = -1;
    AllesEinstellen();
    AenderungVermerken();
}

void TQuorvel::ZweiGruppenClick() {
    // Two groups always turn on play on two fields.
    if (ZweiGruppen.Checked())
        ZweiPlaetze.setChecked(true);
    EndrundenplanungBtn.setEnabled(ZweiGruppen.Checked());
    if (TEndrundenPlanungDlg* e = app.EndrundenPlanungDlg.get()) {
        // A final round pairs the places of two groups; with one group it
        // cannot take place.
        if (!ZweiGruppen.Checked())
            e->MitEndrunde.setChecked(false);
        e->Initialisieren(ZweiGruppen.Checked());
    }
    TeamanzahlGrenzeSetzen();
    if (app.SchiriwahlDlg)
        app.SchiriwahlDlg->TurnierIn2Gruppen = ZweiGruppen.Checked();
    AllesEinstellen();
    AenderungVermerken();
}

// Caps the team count at the limit for one or two groups. Lowering the value fires
// AnzMannschaften's OnChange, which resets the league plan and runs ParameterChange.
void TQuorvel::TeamanzahlGrenzeSetzen() {
    const int max = ZweiGruppen.Checked() ? MaxAnzTurnierMannschaften2Gruppen : MaxAnzTurnierMannschaften1Gruppe;
    AnzMannschaften.setMaxValue(max);
    if (AnzMannschaften.Value() > max)
        AnzMannschaften.setValue(max);
}

void TQuorvel::ZweiPlaetzeClick() {
    const bool P = ZweiPlaetze.Checked();
    // With one field the final round's single-field box is checked and locked. With two fields it
    // is unchecked but can be changed. The final round offset is read after that box was set, so
    // with two fields it becomes enabled; any disabled offset is set to 0.
    if (TEndrundenPlanungDlg* e = app.EndrundenPlanungDlg.get()) {
        e->CheckBoxEndrEinPlatz.setChecked(!P);
        e->CheckBoxEndrEinPlatz.setEnabled(P);
        e->Zeitversatz.setEnabled(P && !e->CheckBoxEndrEinPlatz.Checked());
        if (!e->Zeitversatz.Enabled())
            e->Zeitversatz.setValue(0);
    }
    Zeitversatz.setEnabled(P);
    if (!P)
        Zeitversatz.setValue(0);
    if (app.SchiriwahlDlg)
        app.SchiriwahlDlg->TurnierAuf2Plaetzen = P;
    // ZweiPlaetze is part of the clock data, so that data is rewritten.
    DatenFuerChronolixMerken();
    AenderungVermerken();
}

void TQuorvel::MitHinRueckSpielenClick() {
    // Home and away matches change the pairings, so the league plan window is marked with -1, as
    // in the other mode handlers.
    if (app.SpielplanDlg)
        app.SpielplanDlg->MussInitialisiertWerden = -1;
    AenderungVermerken();
}

void TQuorvel::TeamNrLabelClick(TLabel* label) {
    // A null label resets every label to black and removes the host team.
    if (!label) {
        for (int i = 1; i <= MaxAnzMannschaften; ++i)
            if (TeamNrLabel[i])
                TeamNrLabel[i]->setFontColor(cSchwarz);
        d.VeranstalterMannschaft = 0;
        return;
    }
    // The number comes from the caption, for example "5." for team 5; labels above the current
    // team count are ignored.
    const int a = ProfilIntAusText(label->Caption());
    if (a > Teamanzahl())
        return;
    d.Geaendert = true;
    for (int i = 1; i <= MaxAnzMannschaften; ++i)
        if (TeamNrLabel[i])
            TeamNrLabel[i]->setFontColor(cSchwarz);
    // Only the league mode can have a host team. Clicking a different team makes it the host and
    // colours it; clicking the current host again, or any team in tournament mode, clears the host
    // to 0. For example, with host 3, clicking 3 again gives 0.
    if (a != d.VeranstalterMannschaft && ManuellePlanerstellung.Checked()) {
        d.VeranstalterMannschaft = a;
        label->setFontColor(cBlau);
    } else {
        d.VeranstalterMannschaft = 0;
    }
}

void TQuorvel::WuerfelBtnClick() {
    const QString frage = zeilen({"Die Mannschaften werden nach dem Zufallsprinzip neu zusammengestellt.", "",
                                  "Dies darf nur dann geschehen, wenn noch kein Turnierplan ausgegeben wurde,",
                                  "da sich auch die Spielfolge ändert !!!"});
    if (dienste.Meldung(frage, TMsgDlgType::mtWarning, mbYes | mbNo, Name()) != mrYes)
        return;
    // Seeded from the current time in milliseconds; the lambda turns bounded(G), which gives 0 to
    // G-1, into 1 to G.
    QRandomGenerator zufall{quint32(QDateTime::currentMSecsSinceEpoch())};
    Mischen([&zufall](int G) { return int(zufall.bounded(G)) + 1; });
}

// Builds a random order of 1 to G by drawing until each free slot is filled: r[s] gets the next
// value of k, and values outside the range or repeated are ignored. zufall must eventually return
// every value from 1 to G, or the loop never ends. Each Edit up to MaxAnzMannschaften must exist.
void TQuorvel::Mischen(const std::function<int(int)>& zufall) {
    const int n = Teamanzahl();
    const int G = ZweiGruppen.Checked() ? n / 2 : n;
    std::array<int, MaxAnzMannschaften + 1> r{};
    int k = 0;
    while (k < G) {
        const int s = zufall(G);
        if (s >= 1 && s <= G && r[s] == 0)
            r[s] = ++k;
    }
    std::array<QString, MaxAnzMannschaften + 1> alt;
    for (int i = 1; i <= MaxAnzMannschaften; ++i)
        alt[i] = Edit[i]->Text();
    // With two groups, G is n / 2 and the second half uses the same order moved by G, so teams
    // stay in their own group. For example, with n = 6 and r[1] = 2, row 1 gets old name 2 and row
    // 4 gets old name 5.
    for (int i = 1; i <= G; ++i) {
        Edit[i]->setText(alt[r[i]]);
        if (ZweiGruppen.Checked())
            Edit[i + G]->setText(alt[r[i] + G]);
    }
    AenderungVermerken();
}

// Builds one menu line per played match of the team, limited to MaxSpieltage. Numbers up to 9 get
// two leading spaces so the columns line up, as in "  3)  2 : 1  A - B". A team number out of
// range gives an empty list.
QStringList TQuorvel::EditContextPopup(int team) const {
    QStringList menue;
    if (team < 1 || team > MaxAnzMannschaften)
        return menue;
    const tTeamSpieluebersicht& u = d.Spieluebersicht[team];
    for (int j = 1; j <= u.SpielNr && j <= MaxSpieltage; ++j) {
        const tSpieluebersicht& s = u.Spiel[j];
        menue << (j <= 9 ? QStringLiteral("  ") : QString()) + QString::number(j) + QStringLiteral(")  ") +
                     QString::number(s.HeimTore) + QStringLiteral(" : ") + QString::number(s.GegnerTore) +
                     QStringLiteral("  ") + d.TeamName(s.HeimNr) + QStringLiteral(" - ") + d.TeamName(s.GegnerNr);
    }
    return menue;
}

void TQuorvel::TurniertagClick() {
    const double heute = Konventionen::ausQDateTime(app.plattform.Jetzt());
    // A date in the past only causes a warning; the date is still passed on.
    if (Turniertag.Wert() < Konventionen::DatumsTeil(heute)) {
        dienste.Meldung(zeilen({"!!! Achtung !!! Achtung !!! Achtung !!!",
                                "Das eingestellte Datum liegt in der Vergangenheit !!!"}),
                        TMsgDlgType::mtWarning, mbOK, Name());
    }
    // The time planning dialog gets the new date, runs its own date handler and opens modally.
    if (app.TurnierdauerDlg) {
        app.TurnierdauerDlg->Turniertag.setWert(Turniertag.Wert());
        app.TurnierdauerDlg->TurniertagClick();
        app.TurnierdauerDlg->ShowModal();
    }
    AenderungVermerken();
}

void TQuorvel::DatenFuerChronolixMerken() {
    // Writes nothing until FormCreate has created the registry.
    if (!d.Registrierung)
        return;
    const QString s = QStringLiteral("Quorvel");
    const TWinRegistry::Stapel stapel(*d.Registrierung);
    // At least one half is used, so the division never divides by zero. With the default
    // round-to-nearest mode, 25 minutes in 2 halves is 12.5 and becomes 12, while 27 / 2 = 13.5
    // becomes 14.
    const int halbzeiten = qMax(1, AnzHalbzeiten.Value());
    // Rounded half to even, as the clock program expects.
    const double zeit = double(Spieldauer.Value()) / halbzeiten;
    d.Registrierung->WriteInteger(s, QStringLiteral("Spielzeit"), int(std::nearbyint(zeit)));
    // The final round's match time is only written when both final round dialogs exist.
    if (app.EndrundenDlg && app.EndrundenPlanungDlg) {
        const double endrunde = double(d.EndrundenPlanung.Spieldauer) / halbzeiten;
        d.Registrierung->WriteInteger(s, QStringLiteral("SpielzeitEndRd"), int(std::nearbyint(endrunde)));
    }
    d.Registrierung->WriteInteger(s, QStringLiteral("AnzMannschaften"), Teamanzahl());
    // Not read by the Windows clock; ours shows and counts the halves with it.
    d.Registrierung->WriteInteger(s, QStringLiteral("AnzHalbzeiten"), halbzeiten);
    d.Registrierung->WriteBool(s, QStringLiteral("ZweiPlaetze"), ZweiPlaetze.Checked());
    if (app.EndrundenPlanungDlg)
        d.Registrierung->WriteBool(s, QStringLiteral("EndrundeEinPlatz"), d.EndrundenPlanung.EinPlatz);
    // Only Team1 to Team n are written; keys for higher numbers from an earlier, larger count are
    // left unchanged.
    for (int i = 1; i <= Teamanzahl(); ++i)
        d.Registrierung->WriteString(s, QStringLiteral("Team") + QString::number(i), d.TeamName(i));
}

void TQuorvel::FeiertagTimerTimer() {
    if (app.RegelnDlg)
        StatusBar.setPanel(cStaFeld_MatrixDatei, app.RegelnDlg->AktiveMatrix());
    // Easter is calculated for the year of the selected tournament day, not the current year, and
    // each holiday is a fixed number of days away from it.
    const int jahr = Konventionen::zuQDate(Turniertag.Wert()).year();
    const double E = CalcEasterday(jahr);
    static const std::pair<const char*, int> feiertage[8] = {
        {"Aschermittwoch: ", -46}, {"Karfreitag: ", -2}, {"Ostern: ", 0},         {"Ostermontag: ", 1},
        {"Himmelfahrt: ", 39},     {"Pfingsten: ", 49},  {"Pfingstmontag: ", 50}, {"Fronleichnam: ", 60},
    };
    // Tag moves through 0 to 7 and then back to 0, so at 3 seconds per tick all eight dates are
    // shown every 24 seconds. For example, Tag 5 shows Pfingsten at Easter + 49 and Tag becomes 6.
    // qBound keeps an out-of-range Tag inside the table.
    const int c = qBound(0, FeiertagTimer.Tag, 7);
    StatusBar.setPanel(cStaFeld_Feiertage,
                       QString::fromUtf8(feiertage[c].first) + Konventionen::DateToStr(E + feiertage[c].second));
    FeiertagTimer.Tag = c >= 7 ? 0 : c + 1;
    // The change panel is also refreshed on every tick.
    StatusBar.setPanel(cStaFeld_Geaendert, d.Geaendert ? QStringLiteral("Geändert") : QStringLiteral("-"));
}

void TQuorvel::UhrBtnClick() {
    // The clock reads its data once it starts; names typed since are in it too.
    DatenFuerChronolixMerken();
    // The clock program is started from the program folder.
    AnderesProgrammStarten(app.dienste, ProgrammOrdner() + QStringLiteral("chronolix"), QString(), 10);
}

void TQuorvel::RegelnBtnClick() {
    // The rules dialog is used without a null check. A change is only marked when the rules matrix
    // changed.
    app.RegelnDlg->ShowModal();
    if (app.RegelnDlg->MatrixGeaendert)
        AenderungVermerken();
}

void TQuorvel::HilfeBtnClick() {
    HilfeDateiStarten(app.dienste, d.HelpFileName);
}

void TQuorvel::BerechnenBtnClick() {
    // Computing derives the plan and saves nothing: what was typed before it
    // stays an unsaved change.
    const bool warGeaendert = d.Geaendert;
    const bool endrundeWarGeaendert = d.EndrundeGeaendert;
    if (app.UebersichtDlg)
        app.UebersichtDlg->BerechnenInitialisieren();
    const bool liga = ManuellePlanerstellung.Checked();
    // Edits in the league plan window stay unsaved changes after the plan is computed.
    bool ligaGeaendert = false;
    // In league mode the plan window is initialised with the count, groups and home/away mode, and
    // then edited modally. The flag read right after it decides whether the league ends up marked
    // as changed.
    if (liga && app.SpielplanDlg) {
        app.SpielplanDlg->Initialisieren(Teamanzahl(), ZweiGruppen.Checked(), MitHinRueckSpielen.Checked());
        app.SpielplanDlg->ShowModal();
        ligaGeaendert = d.Geaendert;
        AenderungVermerken();
    }
    if (app.UebersichtDlg) {
        app.UebersichtDlg->Berechnen();
        app.UebersichtDlg->ShowModal();
    }
    AenderungsVermerkZuruecknehmen();
    // A tournament gets result lists sized to each group's real number of matches and a fresh
    // penalty layout. It then takes back the flags it had before computing. The league branch
    // keeps only what the plan window changed.
    if (!liga) {
        const bool zwei = ZweiGruppen.Checked();
        app.ErgebnisListeDlg->InitialisiereLayout(1, d.Turniergruppe[1].TatsaechlicheSpielanzahl, zwei);
        app.ErgebnisListeDlg2->InitialisiereLayout(2, d.Turniergruppe[2].TatsaechlicheSpielanzahl, zwei);
        app.ElfmeterDlg->InitialisiereLayout();
        DatenFuerChronolixMerken();
        if (app.EndrundenDlg) {
            // The final round never pairs places that the groups of this plan do not have.
            if (app.EndrundenPlanungDlg)
                app.EndrundenPlanungDlg->GrenzenAnTeilnehmerzahl();
            app.EndrundenDlg->FensterGestaltung();
            app.EndrundenDlg->TeamsEintragen();
        }
        d.Geaendert = warGeaendert;
        d.EndrundeGeaendert = endrundeWarGeaendert;
    } else {
        d.Geaendert = ligaGeaendert;
    }
    StatusBar.setPanel(cStaFeld_Geaendert, d.Geaendert ? QStringLiteral("Geändert") : QStringLiteral("-"));
}

void TQuorvel::TeamFarbenSetzen() {
    const int n = Teamanzahl();
    for (int i = 1; i <= MaxAnzMannschaften; ++i) {
        if (!Edit[i])
            continue;
        TColor& farbe = d.TeamFarben[size_t(i)];
        // Rows above the count are silver. With two groups the first (n + 1) / 2 rows get group
        // 1's colour, so n = 7 gives rows 1 to 4 for group 1 and rows 5 to 7 for group 2. One
        // group gives white. The colour is stored in d.TeamFarben and applied to the edit.
        if (i > n)
            farbe = cSilber;
        else if (ZweiGruppen.Checked())
            farbe = i <= (n + 1) / 2 ? d.Turniergruppe[1].Gruppenfarbe : d.Turniergruppe[2].Gruppenfarbe;
        else
            farbe = cWeiss;
        Edit[i]->setColor(farbe);
    }
}

void TQuorvel::ErgebnisseAuswerten() {
    // The lists take their rows from the stored results first: a list still
    // holds the texts of the tournament shown before.
    const bool zwei = ZweiGruppen.Checked();
    app.ErgebnisListeDlg->Update(1, zwei);
    if (zwei)
        app.ErgebnisListeDlg2->Update(2, zwei);
    // Evaluating shows the standings windows as entering a result does; here
    // nobody asked for them.
    std::vector<TForm*> verborgen;
    for (TForm* f : std::initializer_list<TForm*>{app.TabelleDlg.get(), app.TabelleDlg2.get(), app.EndergebnisDlg.get(),
                                                  app.EndergebnisDlg2.get()})
        if (f && !f->Visible())
            verborgen.push_back(f);
    app.ErgebnisListeDlg->ErgebnissePruefen(zwei);
    for (TForm* f : verborgen)
        if (f->Visible())
            f->Hide();
}

void TQuorvel::ErgebnisBtnClick() {
    // The season overview is closed before the result lists open.
    if (app.SpinnenDlg)
        app.SpinnenDlg->Close();
    const bool zwei = ZweiGruppen.Checked();
    ErgebnisFensterBeschriften();
    app.ErgebnisListeDlg->Show();
    if (zwei)
        app.ErgebnisListeDlg2->Show();
    // The check runs after the windows are shown and captioned, so the results appear in labelled
    // windows.
    app.ErgebnisListeDlg->ErgebnissePruefen(zwei);
}

void TQuorvel::SpinnenBtnClick() {
    app.SpinnenDlg->Show();
    app.SpinnenDlg->Darstellen();
}

void TQuorvel::ErgebnisFensterBeschriften() {
    // Captions take the form "Ergebnisse - group name - field name"; the second table window is
    // captioned even with one group.
    app.ErgebnisListeDlg->setCaption(QStringLiteral("Ergebnisse - ") + d.Turniergruppe[1].Gruppenname.text() +
                                     QStringLiteral(" - ") + Platzkennung(1));
    if (ZweiGruppen.Checked())
        app.ErgebnisListeDlg2->setCaption(QStringLiteral("Ergebnisse - ") + d.Turniergruppe[2].Gruppenname.text() +
                                          QStringLiteral(" - ") + Platzkennung(2));
    const QString titel = d.DerTurniername.text() + QStringLiteral(" - ") + d.Untertitelname.text();
    app.TabelleDlg->setCaption(QStringLiteral("Tabelle - ") + titel);
    app.TabelleDlg2->setCaption(QStringLiteral("Tabelle(2) - ") + titel);
}

// Returns an empty string when there is no names dialog; g == 1 reads box 1 and any other value
// reads box 2.
QString TQuorvel::Platzkennung(int g) const {
    if (!app.GrNameDlg)
        return QString();
    return (g == 1 ? app.GrNameDlg->PlatzNameBox1 : app.GrNameDlg->PlatzNameBox2).Text();
}

void TQuorvel::AusdruckBtnClick() {
    // The result windows are opened first when the table is not visible, and closed again after
    // printing.
    if (!app.TabelleDlg->Visible())
        ErgebnisBtnClick();
    // The data file follows every print; a print must not fail because of it.
    QString fehler;
    if (!app.Form_JSon->Btn_ErstelleJSonClick(&fehler)) {
        // The JSON error is only shown as a message when the plan has been saved to a file;
        // otherwise it is only logged. In both cases printing continues.
        if (QFileInfo(d.LetzteDatei).isFile())
            dienste.Meldung(
                QStringLiteral("Die Daten für die Internetseite konnten nicht geschrieben werden.\n") + fehler,
                TMsgDlgType::mtError, mbOK, Name());
        else
            Log(fehler);
    }
    if (app.DruckDlg)
        app.DruckDlg->ShowModal();
    OffeneErgebnisFensterSchliessen();
}

void TQuorvel::DruckConfigBtnClick() {
    // Whatever the user chose, the layouts are planned on A4.
    app.plattform.DruckerEinrichtenDialog();
    DruckerPapierA4setzen(app.dienste);
}

void TQuorvel::GrNameBtnClick() {
    // The names dialog receives the current mode, the field setting and the team count so it can
    // show the matching fields.
    if (app.GrNameDlg)
        app.GrNameDlg->GrNameFormShow(ZweiGruppen.Checked(), ZweiPlaetze.Checked(), ManuellePlanerstellung.Checked(),
                                      Teamanzahl());
}

void TQuorvel::VereinDBBtnClick() {
    if (app.VereinsdatenDlg)
        app.VereinsdatenDlg->Show();
}

void TQuorvel::EinstellBtnClick() {
    if (app.EinstellDlg)
        app.EinstellDlg->ShowModal();
}

void TQuorvel::HomePageBtnClick() {
    // Fenster is an optional callable; its returned text goes into the update panel.
    if (app.Veroeffentlichung.Fenster)
        StatusBar.setPanel(cStaFeld_Update, app.Veroeffentlichung.Fenster());
}

void TQuorvel::InfoBtnClick() {
    if (app.AboutBox)
        app.AboutBox->ShowModal();
}
