/*
 * Builds and runs the application object. The constructor installs the print source and, where the
 * platform has no printer of its own, a PDF printer. Starten runs ModuleStarten (folders, log, ini
 * name) and then FensterErzeugen, which creates every window model in a fixed order; it then shows
 * the main window, removes the splash window and hands the command line to the main window.
 * ModelleErzeugen performs only the first two steps, for headless commands. Each window passes
 * through erzeugen and einrichten, which connect its callbacks, run FormCreate, record it in
 * m_fenster and create its platform view; Beenden later runs FormDestroy on all of them once, in
 * reverse order.
 */
#include "application/Anwendung.h"

#include "application/AnwendungsDruckQuelle.h"
#include "application/LiveDaten.h"
#include "application/TurnierMain.h"
#include "core/ErsterStart.h"
#include "core/Intro.h"
#include "finals/Endergebnis.h"
#include "finals/Endrunden.h"
#include "finals/EndrundenPlanung.h"
#include "finals/ZwRunde.h"
#include "printing/DruckDlg.h"
#include "printing/PdfDrucker.h"
#include "printing/Spinnen.h"
#include "publishing/FTPVerwaltung.h"
#include "publishing/IntUpdate.h"
#include "publishing/Unit_json.h"
#include "results/Elfmeter.h"
#include "results/Ergebnisliste.h"
#include "results/Regeln.h"
#include "results/Tabelle.h"
#include "scheduling/NeueStartZeit.h"
#include "scheduling/Schiriwahl.h"
#include "scheduling/Spielplan.h"
#include "scheduling/Turnierdauer.h"
#include "scheduling/Uebersicht.h"
#include "settings/About.h"
#include "settings/Einstell.h"
#include "settings/GrName.h"
#include "settings/TextDlg.h"
#include "settings/Vereinsdaten.h"
#include "support/INITTools.h"
#include "support/WinReg.h"

#include <QCoreApplication>

// plattform and dienste are initialised in declaration order, and dienste is given the platform.
// The print source receives the whole application object before any window exists.
TAnwendung::TAnwendung(TPlattform& p) : plattform(p), dienste(p) {
    druckQuelle = std::make_unique<TAnwendungsDruckQuelle>(*this);
    // Headless runs print into PDF documents.
    if (!plattform.EigenerDrucker() && !plattform.Drucker())
        plattform.DruckerEinsetzen(std::make_shared<TPdfDrucker>());
}

// Beenden runs here only if the caller has not already called it, so FormDestroy reaches each
// window exactly once, whichever path ends the run.
TAnwendung::~TAnwendung() {
    if (!m_beendet)
        Beenden();
}

// Pauses only when MitStartPausen is set. StartWartezeit (150) is passed through to the platform
// unchanged.
void TAnwendung::Pause() {
    if (MitStartPausen)
        plattform.Pause(StartWartezeit);
}

// Order of set-up: the help hook and the callbacks are in place before FormCreate, so FormCreate
// can already trigger them. The window then joins m_fenster, and the platform view is created
// last, from a fully created model.
template <class T>
void TAnwendung::einrichten(T& fenster) {
    // Because this is captured, daten.HelpFileName is read when help is requested rather than now,
    // so a later change of the name takes effect.
    fenster.OnHilfe = [this] { HilfeDateiStarten(dienste, daten.HelpFileName); };
    // The overload is chosen by the static type T. Window types without an overload of their own
    // fall to verbinden(TForm&), which connects nothing.
    verbinden(fenster);
    fenster.FormCreate();
    m_fenster.push_back(&fenster);
    plattform.AnsichtErzeugen(fenster);
}

// Replaces whatever ziel held with a new window built from args. The member holds the window
// before einrichten runs, so FormCreate and the connected callbacks can already reach it through
// this member. Returns a non-owning pointer.
template <class T, class... A>
T* TAnwendung::erzeugen(std::unique_ptr<T>& ziel, A&&... args) {
    ziel = std::make_unique<T>(std::forward<A>(args)...);
    einrichten(*ziel);
    return ziel.get();
}

void TAnwendung::verbinden(TTurnierdauerDlg& f) {
    // EndrundenDlg is checked when the call happens, not at connection time: TurnierdauerDlg is
    // created in the first batch, while EndrundenDlg only appears at the step with progress 24.
    f.OnZeitenNeuBerechnet = [this] {
        if (EndrundenDlg)
            EndrundenDlg->EndrundenFensterAktualisieren();
    };
}

void TAnwendung::verbinden(TUebersichtDlg& f) {
    // RegelnDlg comes at step 78, after UebersichtDlg at 36, so until it exists the matrix choice
    // falls back to cQuorvelMatrix.
    f.OnTurnierMatrixWahl = [this] { return RegelnDlg ? RegelnDlg->TurnierMatrixGroup1.ItemIndex() : cQuorvelMatrix; };
    f.OnGruppenNamenBearbeiten = [this] {
        if (!GrNameDlg)
            return;
        // The group parameters are read from daten at call time, so the names dialog always sees
        // the current team count and group settings.
        const tTurnierParameter& par = daten.Parameter;
        GrNameDlg->GrNameFormShow(par.ZweiGruppen, par.ZweiPlaetze, par.ManuellePlanerstellung, par.AnzMannschaften);
    };
}

void TAnwendung::verbinden(TErgebnisListeDlg& f) {
    f.OnEndrundeAktualisieren = [this] {
        // With no final round planned, or no final round window yet, the result list gets an empty
        // list of newly marked entries. Otherwise the teams are entered first and only then is
        // NeuMarkiert returned.
        if (!daten.EndrundenPlanung.MitEndrunde || !EndrundenDlg)
            return QStringList();
        EndrundenDlg->TeamsEintragen();
        return EndrundenDlg->NeuMarkiert;
    };
}

void TAnwendung::verbinden(TTabelleDlg& f) {
    // Without the group names window the colour passes through unchanged.
    f.OnLigaPlatzFarbe = [this](int platz, TColor farbe) {
        return GrNameDlg ? GrNameDlg->LigaPlatzFarbe(platz, farbe) : farbe;
    };
}

void TAnwendung::verbinden(TEndrundenDlg& f) {
    // Presets the print dialog for a final round: results and the match-day list on, table and
    // spider off, then opens it modally. The dialog keeps these choices afterwards.
    f.OnDrucken = [this] {
        if (!DruckDlg)
            return;
        DruckDlg->MitTabelle.setChecked(false);
        DruckDlg->MitErgebnissen.setChecked(true);
        DruckDlg->MitSpieltagListe.setChecked(true);
        DruckDlg->MitSpinne.setChecked(false);
        DruckDlg->ShowModal();
    };
}

void TAnwendung::ModuleStarten() {
    // The folders exist before the first log line, so that only a folder that
    // vanishes or cannot be created is reported.
    DokumentOrdnerAnlegen(GetMyDocDir() + QStringLiteral("Quorvel/"));
    // Both support modules open the day's log; each start appends to it.
    DebugFileInitialisieren(plattform, dienste.LogFileName, dienste.NichtAnlegbareOrdner, dienste.Befehl);
    Log(QStringLiteral("INITutils"), QStringLiteral("Initialization"));
    DebugFileInitialisieren(plattform, dienste.LogFileName, dienste.NichtAnlegbareOrdner, dienste.Befehl);
    Log(QStringLiteral("INITTools"), QStringLiteral("Initialization"));
    // DebugFileInitialisieren has by now set the log file name in dienste; the tournament data
    // takes a copy.
    daten.LogFileName = dienste.LogFileName;
    // Writes one initialisation line into the log for each of these three modules.
    for (const char* modul : {"WinReg", "TurnierDefinitionen", "TurnierMain"})
        Log(QString::fromLatin1(modul), QStringLiteral("Initialization"));
    // Falls back to "Turnier" when Qt reports no program path, so the ini name is never just
    // ".qvo".
    QString programm = QCoreApplication::applicationFilePath();
    if (programm.isEmpty())
        programm = QStringLiteral("Turnier");
    // The extension is cut only if the last dot lies after the last slash. For example,
    // "/usr/bin/turnier.exe" gives "/usr/bin/turnier.qvo"; "/opt/q.app/turnier" has its dot at 6,
    // before the slash at 10, so it gives "/opt/q.app/turnier.qvo"; "Turnier" has -1 for both, so
    // it gives "Turnier.qvo".
    const int punkt = int(programm.lastIndexOf(u'.'));
    daten.IniName =
        (punkt > int(programm.lastIndexOf(u'/')) ? programm.left(punkt) : programm) + QStringLiteral(".qvo");
}

void TAnwendung::FensterErzeugen(bool mitIntro) {
    Pause();
    Title = QStringLiteral("Quorvel");
    Pause();
    plattform.NachrichtenVerarbeiten();

    // Quorvel keeps a raw pointer to the concrete TQuorvel, while ownership moves to Hauptfenster
    // as its base type. Both are set before einrichten, so the first window's set-up can already
    // use them.
    auto haupt = std::make_unique<TQuorvel>(*this);
    Quorvel = haupt.get();
    Hauptfenster = std::move(haupt);
    einrichten(*Quorvel);
    // One context naming both end result members serves both windows; the name string passed after
    // it tells them apart.
    const TEndergebnisDlg::tKontext endergebnis{
        .dienste = dienste, .EndergebnisDlg = EndergebnisDlg, .EndergebnisDlg2 = EndergebnisDlg2};
    erzeugen(EndergebnisDlg, endergebnis, QStringLiteral("EndergebnisDlg"));
    erzeugen(EndergebnisDlg2, endergebnis, QStringLiteral("EndergebnisDlg2"));
    // This first batch is created before the step loop. Several of its contexts name members that
    // the steps below only fill later, such as UebersichtDlg, ErgebnisListeDlg and EndrundenDlg.
    erzeugen(NeueStartZeitDlg, TNeueStartZeitDlg::tKontext{.dienste = dienste, .daten = daten});
    erzeugen(TurnierdauerDlg, TTurnierdauerDlg::tKontext{.dienste = dienste,
                                                         .plattform = plattform,
                                                         .daten = daten,
                                                         .Hauptfenster = *Hauptfenster,
                                                         .UebersichtDlg = UebersichtDlg});
    erzeugen(Form_JSon, TForm_JSon::tKontext{.dienste = dienste,
                                             .plattform = plattform,
                                             .daten = daten,
                                             .Hauptfenster = *Hauptfenster,
                                             .TurnierdauerDlg = TurnierdauerDlg,
                                             .ErgebnisListeDlg = ErgebnisListeDlg,
                                             .ErgebnisListeDlg2 = ErgebnisListeDlg2,
                                             .TabelleDlg = TabelleDlg,
                                             .EndrundenPlanungDlg = EndrundenPlanungDlg,
                                             .EndrundenDlg = EndrundenDlg,
                                             .GrNameDlg = GrNameDlg});
    erzeugen(EndrundenPlanungDlg, TEndrundenPlanungDlg::tKontext{.dienste = dienste,
                                                                 .daten = daten,
                                                                 .Hauptfenster = *Hauptfenster,
                                                                 .TurnierdauerDlg = TurnierdauerDlg,
                                                                 .EndrundenDlg = EndrundenDlg});
    erzeugen(VereinsdatenDlg,
             TVereinsdatenDlg::tKontext{
                 .dienste = dienste, .plattform = plattform, .daten = daten, .EinstellDlg = EinstellDlg});
    plattform.NachrichtenVerarbeiten();
    Pause();

    // The splash window appears only when the caller asks for it and MitIntroFenster allows it.
    // Its text reads "Version: " followed by the version number, " vom " and the file date.
    if (mitIntro && MitIntroFenster) {
        const QString version = QStringLiteral("Version: ") + daten.ProgrammVersionsNummer.Version +
                                QStringLiteral(" vom ") + Konventionen::DateToStr(daten.FileDateTime);
        erzeugen(Intro, dienste, version);
        Intro->Show();
        Pause();
    }

    // A start-up step: the label shown in the splash window and written to the log, the progress
    // value it sets, and the function creating its window. A step without a function only writes a
    // log line.
    struct Schritt {
        const char* label;
        int fortschritt;  // -1: unchanged
        std::function<void()> erzeugen;
    };
    // The order matters. DruckDlg (54) must exist before TextDlg (60), which dereferences it, and
    // FTPverwaltungDlg must exist before IntUpdateErzeugen, which dereferences it. "Ready" creates
    // nothing and only logs.
    const Schritt schritte[] = {
        {"SchiriWahlDlg", 3,
         [this] {
             erzeugen(SchiriwahlDlg,
                      TSchiriwahlDlg::tKontext{.dienste = dienste, .daten = daten, .Hauptfenster = *Hauptfenster});
         }},
        {"SpielPlanDlg", 6,
         [this] {
             erzeugen(SpielplanDlg,
                      TSpielplanDlg::tKontext{
                          .dienste = dienste, .plattform = plattform, .daten = daten, .UebersichtDlg = UebersichtDlg});
         }},
        {"ZwRundeDlg", 12, [this] { erzeugen(ZwRundeDlg, dienste); }},
        {"EndrundenDlg", 24,
         [this] {
             erzeugen(EndrundenDlg, TEndrundenDlg::tKontext{.dienste = dienste,
                                                            .plattform = plattform,
                                                            .daten = daten,
                                                            .Veroeffentlichung = Veroeffentlichung,
                                                            .Hauptfenster = *Hauptfenster,
                                                            .NeueStartZeitDlg = NeueStartZeitDlg,
                                                            .TurnierdauerDlg = TurnierdauerDlg,
                                                            .SchiriwahlDlg = SchiriwahlDlg,
                                                            .ErgebnisListeDlg = ErgebnisListeDlg,
                                                            .TabelleDlg = TabelleDlg,
                                                            .EndergebnisDlg = EndergebnisDlg,
                                                            .EndergebnisDlg2 = EndergebnisDlg2,
                                                            .EndrundenPlanungDlg = EndrundenPlanungDlg});
         }},
        {"AboutBox", 30, [this] { erzeugen(AboutBox, dienste); }},
        {"UebersichtDlg", 36,
         [this] {
             erzeugen(UebersichtDlg, TUebersichtDlg::tKontext{.dienste = dienste,
                                                              .plattform = plattform,
                                                              .daten = daten,
                                                              .SchiriwahlDlg = SchiriwahlDlg,
                                                              .TurnierdauerDlg = TurnierdauerDlg});
         }},
        {"GrNameDlg", 42,
         [this] {
             erzeugen(GrNameDlg, TGrNameDlg::tKontext{.dienste = dienste,
                                                      .plattform = plattform,
                                                      .daten = daten,
                                                      .Hauptfenster = *Hauptfenster,
                                                      .UebersichtDlg = UebersichtDlg,
                                                      .ErgebnisListeDlg = ErgebnisListeDlg,
                                                      .ErgebnisListeDlg2 = ErgebnisListeDlg2,
                                                      .TabelleDlg = TabelleDlg,
                                                      .TabelleDlg2 = TabelleDlg2,
                                                      .RegelnDlg = RegelnDlg,
                                                      .EndergebnisDlg = EndergebnisDlg,
                                                      .EndergebnisDlg2 = EndergebnisDlg2,
                                                      .EndrundenPlanungDlg = EndrundenPlanungDlg,
                                                      .DruckDlg = DruckDlg,
                                                      .TextDlg = TextDlg});
         }},
        {"EinstellDlg", 48,
         [this] {
             erzeugen(EinstellDlg, TEinstellDlg::tKontext{.dienste = dienste,
                                                          .plattform = plattform,
                                                          .daten = daten,
                                                          .DruckDlg = DruckDlg,
                                                          .GrNameDlg = GrNameDlg});
         }},
        {"DruckDlg", 54, [this] { erzeugen(DruckDlg, dienste, daten, *druckQuelle); }},
        {"TextDlg", 60, [this] { erzeugen(TextDlg, dienste, daten, *DruckDlg); }},
        {"ErgebnislisteDlg", 66,
         [this] {
             const TErgebnisListeDlg::tKontext liste{.dienste = dienste,
                                                     .plattform = plattform,
                                                     .daten = daten,
                                                     .Veroeffentlichung = Veroeffentlichung,
                                                     .SchiriwahlDlg = SchiriwahlDlg,
                                                     .UebersichtDlg = UebersichtDlg,
                                                     .ErgebnisListeDlg = ErgebnisListeDlg,
                                                     .ErgebnisListeDlg2 = ErgebnisListeDlg2,
                                                     .TabelleDlg = TabelleDlg,
                                                     .TabelleDlg2 = TabelleDlg2,
                                                     .RegelnDlg = RegelnDlg,
                                                     .ElfmeterDlg = ElfmeterDlg};
             erzeugen(ErgebnisListeDlg, liste, 1, QStringLiteral("ErgebnisListeDlg"));
             erzeugen(ErgebnisListeDlg2, liste, 2, QStringLiteral("ErgebnisListeDlg2"));
         }},
        {"TabelleDlg", 72,
         [this] {
             const TTabelleDlg::tKontext tabelle{.dienste = dienste,
                                                 .daten = daten,
                                                 .Hauptfenster = *Hauptfenster,
                                                 .TabelleDlg = TabelleDlg,
                                                 .TabelleDlg2 = TabelleDlg2,
                                                 .RegelnDlg = RegelnDlg};
             erzeugen(TabelleDlg, tabelle, QStringLiteral("TabelleDlg"));
             erzeugen(TabelleDlg2, tabelle, QStringLiteral("TabelleDlg2"));
         }},
        {"RegelnDlg", 78,
         [this] {
             erzeugen(RegelnDlg, TRegelnDlg::tKontext{.dienste = dienste, .plattform = plattform, .daten = daten});
         }},
        {"ElfmeterDlg", 84,
         [this] {
             erzeugen(ElfmeterDlg,
                      TElfmeterDlg::tKontext{
                          .dienste = dienste, .plattform = plattform, .daten = daten, .Hauptfenster = *Hauptfenster});
         }},
        {"SpinnenDlg", 90,
         [this] {
             erzeugen(SpinnenDlg,
                      TSpinnenDlg::tKontext{
                          .dienste = dienste, .plattform = plattform, .daten = daten, .TabelleDlg = TabelleDlg});
         }},
        {"FTPverwaltungDlg", -1, [this] { erzeugen(FTPverwaltungDlg, dienste, daten); }},
        {"IntUpdateDlg", 96, [this] { IntUpdateErzeugen(); }},
        {"Ready", 100, {}},
    };
    // For each step: show the label, process pending events, create the window or log the step,
    // process events again, move the progress bar unless the value is -1, then pause.
    for (const Schritt& s : schritte) {
        const QString label = QString::fromLatin1(s.label);
        if (Intro)
            Intro->ModulLabel.setCaption(label);
        plattform.NachrichtenVerarbeiten();
        if (s.erzeugen)
            s.erzeugen();
        else
            Log(Title, QStringLiteral("Startschritt ") + label);
        plattform.NachrichtenVerarbeiten();
        if (Intro && s.fortschritt >= 0)
            Intro->Fortschritt.setPosition(s.fortschritt);
        Pause();
        // After ElfmeterDlg comes an extra pause and an intermediate progress value of 87, between
        // its 84 and SpinnenDlg's 90.
        if (label == QLatin1String("ElfmeterDlg")) {
            Pause();
            if (Intro)
                Intro->Fortschritt.setPosition(87);
        }
    }
}

void TAnwendung::IntUpdateErzeugen() {
    // Requires FTPverwaltungDlg and Form_JSon to exist already, since both are dereferenced here;
    // the step order ensures this.
    erzeugen(IntUpdateDlg, dienste, daten, *FTPverwaltungDlg, *Form_JSon);
    TIntUpdateDlg* internet = IntUpdateDlg.get();
    Live = std::make_unique<TLiveDaten>(*this, LiveDatenDatei());
    // The results server in the hall network serves every new document at once.
    QObject::connect(Live.get(), &TLiveDaten::geaendert, internet, [this] {
        IntUpdateDlg->Server.DokumentSetzen(Live->Dokument());
        IntUpdateDlg->AutoHochladen.Anstossen();
    });
    // Status texts of the automatic upload go to the main window's free status bar panel.
    QObject::connect(&internet->AutoHochladen, &TAutoHochladen::statusGeaendert, internet,
                     [this](const QString& status) { Quorvel->StatusBar.setPanel(cStaFeld_Frei, status); });
    internet->OnLiveDokument = [this] {
        // The live data is checked before its document is returned, so the caller gets the current
        // state even before Live has been started.
        Live->Pruefen();
        return Live->Dokument();
    };
    internet->DateiGeoeffnet = [this] { return Quorvel->DateiGeoeffnet(); };
    // Publishing is possible only with an FTP access configured and a tournament file open. The
    // remaining functions capture the raw pointer to IntUpdateDlg, so they are valid only as long
    // as that window lives.
    Veroeffentlichung.Moeglich = [this] { return FTPverwaltungDlg->ZugangEingerichtet() && Quorvel->DateiGeoeffnet(); };
    Veroeffentlichung.Hochladen = [internet](TButton* knopf) { return internet->Button_FTPkopierenClick(knopf); };
    Veroeffentlichung.ImBrowser = [internet](TButton& knopf) { internet->HomePageBtnClick(&knopf); };
    Veroeffentlichung.UpdatePruefen = [internet] {
        internet->CheckInternetUpdate();
        return internet->getUpdateStatus();
    };
    Veroeffentlichung.Fenster = [internet] {
        internet->ShowModal();
        return internet->getUpdateStatus();
    };
}

void TAnwendung::ModelleErzeugen() {
    // The same modules and windows as Starten, without the splash window, without showing the main
    // window and without evaluating the command line.
    ModuleStarten();
    FensterErzeugen(false);
}

void TAnwendung::Starten(const QStringList& argumente, bool mitIntro) {
    ModuleStarten();
    FensterErzeugen(mitIntro);
    // Shows the main window only if its creation left it hidden.
    if (!Quorvel->Visible())
        Quorvel->Show();
    if (Intro) {
        // The splash window is closed, runs FormDestroy and is removed from m_fenster, so that
        // Beenden does not destroy it a second time; only then is it freed.
        Intro->Close();
        Intro->FormDestroy();
        std::erase(m_fenster, static_cast<TForm*>(Intro.get()));
        Intro.reset();
    }
    plattform.NachrichtenVerarbeiten();
    // The command line is evaluated last, once every window exists and pending events have been
    // processed, so a file named there opens into a complete set of windows.
    Quorvel->AufrufParameterAuswerten(argumente);
}

void TAnwendung::Beenden() {
    // m_beendet makes repeated calls do nothing, whether they come from main or the destructor.
    if (m_beendet)
        return;
    m_beendet = true;
    // Live is stopped before any window runs FormDestroy.
    if (Live)
        Live->Anhalten();
    Log(Title.isEmpty() ? QStringLiteral("Quorvel") : Title, QStringLiteral("Quorvel beendet"));
    // Reverse creation order: each window's FormDestroy runs while every window created before it
    // still exists. The platform views are removed only after all models are done.
    for (auto it = m_fenster.rbegin(); it != m_fenster.rend(); ++it)
        (*it)->FormDestroy();
    m_fenster.clear();
    plattform.AnsichtenEntfernen();
}
